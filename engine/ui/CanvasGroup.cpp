#include "engine/ui/CanvasGroup.h"

#include "engine/math/MathUtil.h"
#include "engine/runtime/GameObject.h"

void CanvasGroup::alpha(float value) {
    alpha_ = MathUtil::Clamp01(value);
}

namespace {

// Walks the enabled groups from `object` up; `test` returns false to refuse. A group that
// ignores its parents ends the walk after its own object.
template <class Test>
bool WalkGroups(const GameObject* object, Test test) {
    for (const GameObject* g = object; g; g = g->parentObject()) {
        bool stop = false;
        for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!test(*group)) return false;
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) break;
    }
    return true;
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    return WalkGroups(object, [](const CanvasGroup& g) { return g.interactable(); });
}

bool CanvasGroup::BlocksRaycasts(const GameObject* object) {
    return WalkGroups(object, [](const CanvasGroup& g) { return g.blocksRaycasts(); });
}

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1.0f;
    WalkGroups(object, [&alpha](const CanvasGroup& g) {
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}
