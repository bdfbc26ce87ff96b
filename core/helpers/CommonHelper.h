// Show, hide and activate UI elements given as a scene object or any of its components; pop-in
// and shrink tweens of buttons; canvas-group switches; colour texts; numbers with group
// separators and abbreviated with "k", "M", "B", "T", "P", "E". Depends on the engine runtime,
// UI and tweens, ColorUtility and the invariant number texts.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/runtime/Object.h"

class CanvasGroup;

// The error ExpandAbbreviatedNumber raises for a number part that does not parse.
class NumberFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CommonHelper {
public:
    // Powers of one thousand: index n stands for 1000^n.
    static constexpr std::array<const char*, 7> suffixes = {"", "k", "M", "B", "T", "P", "E"};

    // A scene object is (de)activated itself; a component stands for the object carrying it.
    // None, and values of any other kind, are ignored.
    static void ShowObject(Object* obj) { ActiveObject(obj, true); }
    static void HideObject(Object* obj) { ActiveObject(obj, false); }
    static void ActiveObject(Object* obj, bool active);
    template <class V>
    requires(!std::is_convertible_v<const V&, Object*>) static void ShowObject(const V&) {}
    template <class V>
    requires(!std::is_convertible_v<const V&, Object*>) static void HideObject(const V&) {}
    template <class V>
    requires(!std::is_convertible_v<const V&, Object*>) static void ActiveObject(const V&, bool) {}

    // A component (any transform included): activates its object, sets its scale to 0 and
    // tweens it to 1 over `time` seconds of unscaled time. Anything else does nothing.
    static void ShowButtonTween(Object* obj, float time = 0.2f);
    // A component: tweens its transform's scale to 0 over 0.2 s of scaled time; the object stays
    // active. Anything else does nothing.
    static void HideButtonTween(Object* obj);
    template <class V>
    requires(!std::is_convertible_v<const V&, Object*>) static void ShowButtonTween(const V&,
                                                                                    float = 0.2f) {}
    template <class V>
    requires(!std::is_convertible_v<const V&, Object*>) static void HideButtonTween(const V&) {}

    // Interactable, blocking rays and opaque; or none of these (alpha 0). None is reported.
    static void ActiveCvg(CanvasGroup* group);
    static void HideCvg(CanvasGroup* group);

    // "#RRGGBBAA" in upper-case hexadecimal, each channel clamped and rounded to 0-255.
    static std::string ColorToHex(const Color& color);
    // An HTML colour text (ColorUtility::TryParseHtmlString); opaque black when it does not
    // parse.
    static Color HexToColor(std::string_view hex);

    // Below 1000: the number with group separators and no decimals. Otherwise divided by 1000
    // (at most six times) while at least 1000, then with one decimal when it has a fraction
    // (999999 gives "1000.0k") or as a whole number, followed by the suffix.
    static std::string AbbreviateNumber(double number);
    // "1.5k" gives 1500. Throws std::invalid_argument ("Input cannot be null or empty.",
    // "Invalid suffix: m") or NumberFormatError ("Invalid number format: x").
    static double ExpandAbbreviatedNumber(std::string_view text);
    // "1,234,567".
    static std::string FormatNumber(int number);
};
