/*
 * Keeps no state between calls: the helpers work on their arguments or on the current input,
 * screen, platform and class registry. The trigger helpers that add and remove one listener meet
 * in FirstEntry, so both reach the same entry. The method checks meet in NamedMethod, and
 * DetectEventError builds its list of indices on top of them. ConvertSecond and ConvertSecond2
 * share WholeSeconds for rounding and sign. A null scene object is answered with an early return
 * (-1, false, null or no action), not with an error.
 */
#include "core/utils/Master.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/runtime/ClassRegistry.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"

namespace VQ_Library::Common {

namespace {

// Cuts the fraction toward zero and drops the sign, so -75.9 gives 75. NaN and the infinities give
// 0, since they have no integer value to cast to.
long long WholeSeconds(double second) {
    if (!std::isfinite(second)) return 0;
    return std::llabs(static_cast<long long>(second));
}

// Null slots in the list are skipped. The trigger itself is not tested, so callers must do that
// first.
EventTrigger::Entry* FirstEntry(EventTrigger* trigger, EventTriggerType eventType) {
    for (auto& entry : trigger->triggers)
        if (entry && entry->eventID == eventType) return entry.get();
    return nullptr;
}

void SetAlpha(Graphic* g, float a) {
    if (!g) return;
    Color c = g->color();
    c.a = a;
    g->color(c);
}

const ClassInfo::Method* NamedMethod(const Object* target, std::string_view name) {
    return target ? ClassRegistry::FindMethod(*target, name) : nullptr;
}

}  // namespace

int Master::AddEventTriggerListener(EventTrigger* trigger, EventTriggerType eventType,
                                    TriggerCallback callback) {
    // -1 means that no trigger was given and nothing was added.
    if (!trigger) return -1;
    EventTrigger::Entry* entry = FirstEntry(trigger, eventType);
    if (entry) return entry->callback.AddListener(std::move(callback));
    return trigger->Add(eventType).AddListener(std::move(callback));
}

void Master::RemoveEventTriggerListener(EventTrigger* trigger, EventTriggerType eventType,
                                        int listenerId) {
    if (!trigger) return;
    if (EventTrigger::Entry* entry = FirstEntry(trigger, eventType))
        entry->callback.RemoveListener(listenerId);
}

void Master::RemoveAllEventTriggerListener(EventTrigger* trigger, EventTriggerType eventType) {
    if (!trigger) return;
    auto& list = trigger->triggers;
    // Whole entries go, with the listeners in them, whoever added those. Null slots stay in the
    // list.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const auto& e) { return e && e->eventID == eventType; }),
               list.end());
}

GameObject* Master::GetChildByName(Transform* parent, std::string_view childName) {
    if (!parent) return nullptr;
    if (parent->gameObject()->name() == childName) return parent->gameObject();
    // With duplicate names, an earlier child's whole subtree wins over a later child, even if the
    // later one sits higher up.
    for (int i = 0; i < parent->childCount(); ++i)
        if (GameObject* found = GetChildByName(parent->GetChild(i), childName)) return found;
    return nullptr;
}

std::string Master::ConvertSecond(double second) {
    const long long total = WholeSeconds(second);
    // 93784 splits into 1 day, 2 h, 3 min and 4 s, written "1d 02:03:04". The format is chosen by
    // the total, so 3600 already reads "01:00:00".
    const long long days = total / 86400, h = total / 3600 % 24, m = total / 60 % 60,
                    s = total % 60;
    if (total < 60) return fmt::format("{:02}", s);
    if (total < 3600) return fmt::format("{:02}:{:02}", m, s);
    if (total < 86400) return fmt::format("{:02}:{:02}:{:02}", h, m, s);
    return fmt::format("{}d {:02}:{:02}:{:02}", days, h, m, s);
}

std::string Master::ConvertSecond2(double second) {
    const long long total = WholeSeconds(second);
    // The minutes wrap at 60 and whole hours are dropped: 3725 gives "02:05".
    return fmt::format("{:02}:{:02}", total / 60 % 60, total % 60);
}

std::string Master::ConvertSecondWithPara(int second) {
    if (second < 60) return fmt::format("{}s", second);
    if (second < 3600) return fmt::format("{:02}m {:02}s", second / 60, second % 60);
    // Hours do not wrap into days: 90061 gives "25h 01m 01s".
    return fmt::format("{:02}h {:02}m {:02}s", second / 3600, second / 60 % 60, second % 60);
}

std::string Master::ConvertMinute(int minute) {
    if (minute < 60) return fmt::format("{}m", minute);
    std::string text;
    if (minute < 1440) {
        text = fmt::format("{}h", minute / 60);
    } else {
        text = fmt::format("{}d", minute / 1440);
        // Parts equal to zero are left out: 1505 gives "1d 1h 5m", while 1445 gives "1d 5m".
        if (minute / 60 % 24 != 0) text += fmt::format(" {}h", minute / 60 % 24);
    }
    if (minute % 60 != 0) text += fmt::format(" {}m", minute % 60);
    return text;
}

bool Master::IsAndroid() {
    const DevicePlatform p = Application::platform();
    return p == DevicePlatform::Android || p == DevicePlatform::WindowsEditing;
}

bool Master::IsPortrait() {
    // A square screen counts as not portrait.
    return Screen::width() < Screen::height();
}

std::vector<int> Master::DetectEventError(const BoundEventBase& e) {
    std::vector<int> broken;
    for (int i = 0; i < e.GetPersistentEventCount(); ++i) {
        const Object* target = e.GetPersistentTarget(i);
        // The null test comes first because typeid(*target) needs a live object to read the
        // runtime class from.
        const ClassInfo* cls = target ? ClassRegistry::Find(typeid(*target)) : nullptr;
        if (!target || !cls || !ClassExist(cls->fullName()) ||
            !FunctionExistAsPublicInTarget(target, e.GetPersistentMethodName(i)))
            broken.push_back(i);
    }
    return broken;
}

bool Master::ClassExist(std::string_view className) {
    return ClassRegistry::Find(className) != nullptr;
}

bool Master::FunctionExistAsPublicInTarget(const Object* target, std::string_view name) {
    const ClassInfo::Method* m = NamedMethod(target, name);
    return m && m->isPublic;
}

bool Master::FunctionExistAsPrivateInTarget(const Object* target, std::string_view name) {
    const ClassInfo::Method* m = NamedMethod(target, name);
    // A missing method or null target gives false here and in the public check, so false from both
    // means nothing was found.
    return m && !m->isPublic;
}

// Filters character by character: "9Level Up-2!" gives "level_up2". Only one leading digit goes,
// so "12ab" gives "2ab", and "7" alone gives an empty text.
std::string Master::ConvertString(std::string_view inputString) {
    if (inputString.empty()) return {};
    if (std::isdigit(static_cast<unsigned char>(inputString.front()))) inputString.remove_prefix(1);
    std::string out;
    for (char c : inputString) {
        // The cctype functions need a non-negative value, and the 0x80 limit drops the bytes of
        // non-ASCII letters whatever the locale.
        const auto u = static_cast<unsigned char>(c);
        if (c == ' ')
            out += '_';
        else if (u < 0x80 && (std::isalnum(u) || c == '_'))
            out += static_cast<char>(std::tolower(u));
    }
    // Cutting after the filter means that removed characters do not count toward the 30.
    if (out.size() > 30) out.resize(30);
    return out;
}

void Master::ChangeAlpha(Image* ima, float a) {
    SetAlpha(ima, a);
}

void Master::ChangeAlpha(Text* text, float a) {
    SetAlpha(text, a);
}

void Master::ChangeAlpha(SpriteRenderer* spriteRen, float a) {
    if (!spriteRen) return;
    Color c = spriteRen->color();
    c.a = a;
    spriteRen->color(c);
}

std::string Master::ColorRichText(std::string_view st, std::string_view hexaColor) {
    // The "#" is added here, so hexaColor must come without one.
    return fmt::format("<color=#{}>{}</color>", hexaColor, st);
}

Canvas* Master::GetTopmostCanvas(const Component* component) {
    if (!component) return nullptr;
    Canvas* top = nullptr;
    // The walk does not stop at the first canvas; each later hit replaces it, which leaves the one
    // farthest up.
    for (const GameObject* g = component->gameObject(); g; g = g->parentObject())
        if (Canvas* c = g->GetComponent<Canvas>()) top = c;
    return top;
}

Canvas* Master::GetNearestCanvas(const Component* component) {
    return component ? component->GetComponentInParent<Canvas>(true) : nullptr;
}

bool Master::HasTouchScreen() {
    if (Input::GetMouseButton(0)) return true;
    // Touch 0 may be read only once a touch is known to exist.
    if (Input::touchCount() == 0) return false;
    const TouchPhase phase = Input::GetTouch(0).phase;
    return phase != TouchPhase::Ended && phase != TouchPhase::Canceled;
}

void Master::SetPivot(RectTransform* rectTransform, Vector2 pivot) {
    if (!rectTransform) return;
    const Vector2 size = rectTransform->rect().size();
    const Vector3 scale = rectTransform->localScale();
    // The old pivot must be read before the new one is written, or the difference would be zero.
    // Unrotated at scale 1, a width of 100 and a pivot x going from 0 to 0.5 give an offset of
    // -50, so the position moves by +50.
    const Vector2 old = rectTransform->pivot();
    const Vector3 offset =
        rectTransform->transform()->rotation() *
        Vector3(scale.x * size.x * (old.x - pivot.x), scale.y * size.y * (old.y - pivot.y), 0.0f);
    rectTransform->pivot(pivot);
    rectTransform->localPosition(rectTransform->localPosition() - offset);
}

}  // namespace VQ_Library::Common
