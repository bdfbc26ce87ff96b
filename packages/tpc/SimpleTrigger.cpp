/*
 * Filters trigger contacts by tag before raising events: both handlers go through Detected, so
 * leaving is judged by the same rule as entering.
 */
#include "packages/tpc/SimpleTrigger.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace tpc {

GameObject* SimpleTrigger::Detected(Collider* other) const {
    if (!other) return nullptr;
    GameObject* object = other->gameObject();
    // An empty tag list matches nothing, so the zone then raises no events.
    const bool listed =
        std::any_of(tagsToDetect.begin(), tagsToDetect.end(),
                    [&](const std::string& tag) { return object->CompareTag(tag); });
    return listed ? object : nullptr;
}

void SimpleTrigger::OnTriggerEnter(Collider* other) {
    if (GameObject* object = Detected(other)) onTriggerEnter.Invoke(object);
}

void SimpleTrigger::OnTriggerExit(Collider* other) {
    if (GameObject* object = Detected(other)) onTriggerExit.Invoke(object);
}

}  // namespace tpc
