/*
 * Groups helpers for showing and hiding UI objects with conversions between colours, numbers and
 * text. The number functions share the suffixes table, where the entry at index i stands for a
 * factor of 1000 to the power i, so its order matters for both shortening and expanding.
 */
#include "core/helpers/CommonHelper.h"

#include <cmath>

#include <fmt/format.h>

#include "core/helpers/InvariantNumber.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/system/ColorUtility.h"
#include "engine/system/Debug.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"

void CommonHelper::ActiveObject(Object* obj, bool active) {
    // A null obj fails both casts and is ignored, as is an object of any other type. For a
    // component the whole game object is switched.
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        go->SetActive(active);
    } else if (auto* component = dynamic_cast<Component*>(obj)) {
        component->gameObject()->SetActive(active);
    }
}

void CommonHelper::ShowButtonTween(Object* obj, float time) {
    auto* component = dynamic_cast<Component*>(obj);
    if (!component) return;
    ShowObject(component);
    Transform* t = component->transform();
    // Set to zero after the object is shown, so that the tween grows it from nothing to full size.
    t->localScale(Vector3::zero);
    Tweens::Scale(t, Vector3::one, time)->SetUpdate(true);
}

void CommonHelper::HideButtonTween(Object* obj) {
    auto* component = dynamic_cast<Component*>(obj);
    if (!component) return;
    // The object is only shrunk and stays active at scale zero.
    Tweens::Scale(component->transform(), Vector3::zero, 0.2f);
}

namespace {

// Both switches of a canvas group: interactable, blocking rays and opaque, or none of these.
void SwitchGroup(CanvasGroup* group, bool on, const char* operation) {
    if (!group) {
        Debug::LogError("CommonHelper::{}: no canvas group given", operation);
        return;
    }
    group->interactable(on);
    group->blocksRaycasts(on);
    group->alpha(on ? 1.0f : 0.0f);
}

}  // namespace

void CommonHelper::ActiveCvg(CanvasGroup* group) {
    SwitchGroup(group, true, "ActiveCvg");
}

void CommonHelper::HideCvg(CanvasGroup* group) {
    SwitchGroup(group, false, "HideCvg");
}

std::string CommonHelper::ColorToHex(const Color& color) {
    // Color32 holds byte channels, which fit two hex digits each; opaque red becomes #FF0000FF,
    // with alpha last.
    const Color32 c(color);
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

Color CommonHelper::HexToColor(std::string_view hex) {
    Color color;
    if (ColorUtility::TryParseHtmlString(hex, color)) return color;
    // Unreadable text gives opaque black, which a caller cannot tell from a real black.
    return Color(0.0f, 0.0f, 0.0f, 1.0f);
}

std::string CommonHelper::AbbreviateNumber(double number) {
    // Infinity would otherwise be divided up to the last suffix and printed with it.
    if (!std::isfinite(number)) return core::detail::FormatFixed(number, 0, true);
    if (number < 1000) return core::detail::FormatFixed(number, 0, true);
    std::size_t n = 0;
    // 1234567 is divided twice to 1.234567 and printed with one decimal and suffixes[2]. The bound
    // stops at the last suffix, so larger values keep their remaining digits.
    while (number >= 1000 && n < suffixes.size() - 1) {
        number /= 1000;
        ++n;
    }
    // A whole value of any size is printed in full, without group separators.
    const bool whole = number == std::floor(number);
    return core::detail::FormatFixed(number, whole ? 0 : 1, false) + suffixes[n];
}

double CommonHelper::ExpandAbbreviatedNumber(std::string_view text) {
    if (text.empty()) throw std::invalid_argument("Input cannot be null or empty.");
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    // Trailing letters are split off from the end: "12.5ab" gives "12.5" and "ab".
    std::size_t cut = text.size();
    while (cut > 0 && isLetter(text[cut - 1])) --cut;
    const std::string_view numberPart = text.substr(0, cut);
    const std::string_view suffix = text.substr(cut);

    double value = 0.0;
    if (!core::detail::ParseDouble(numberPart, value, true))
        throw NumberFormatError("Invalid number format: " + std::string(numberPart));
    for (std::size_t i = 0; i < suffixes.size(); ++i) {
        // The match is exact, including case. A number part of 1.5 with the suffix at index 2
        // gives 1.5 * 1000000 = 1500000.
        if (suffix == suffixes[i]) return value * std::pow(1000.0, static_cast<double>(i));
    }
    throw std::invalid_argument("Invalid suffix: " + std::string(suffix));
}

std::string CommonHelper::FormatNumber(int number) {
    return core::detail::FormatFixed(static_cast<double>(number), 0, true);
}
