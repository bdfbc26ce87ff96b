/*
 * Converts the custom_config JSON text into typed records, strictly for values and leniently for
 * names. Read checks the nesting, parses the text and hands three top-level keys to TopLevel; from
 * there the Convert overloads call one another down the tree, with FieldReader finding each field
 * and the Fields functions listing what a record holds. A value that does not fit throws
 * ConvertError, which passes up through all levels to TopLevel and costs that one top-level
 * record. Numbers that are valid but too large or small for their use are clamped instead. The
 * path string grows on the way down so that a warning can name the exact spot.
 */
#include "services/remoteconfig/CustomConfig.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/data/JsonTool.h"
#include "engine/system/Debug.h"
#include "engine/system/JsonText.h"

namespace WendoLib::Scripts::Common {

using namespace WendoLib::Splash;
using Json = nlohmann::ordered_json;

namespace {

// A value that cannot be converted: the record it belongs to is none.
struct ConvertError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes of non-ASCII text can be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Enum names in member order (member i has number i).
template <class E>
struct EnumNames;
template <>
struct EnumNames<SplashType> {
    static constexpr std::array<const char*, 5> names{"AgeLeft", "AgeRight", "Intro", "Language",
                                                      "Reward"};
};
template <>
struct EnumNames<CompleteAdsType> {
    static constexpr std::array<const char*, 5> names{"Inter", "NA", "InterImage", "InterVideo",
                                                      "Appopen"};
};
template <>
struct EnumNames<AdFormatType> {
    static constexpr std::array<const char*, 5> names{"Native", "MREC", "Inter", "Banner",
                                                      "AppOpen"};
};
template <>
struct EnumNames<ButtonCustomEnums::ButtonType> {
    static constexpr std::array<const char*, 3> names{"ScreenButton", "TextOnly", "WithImage"};
};
template <>
struct EnumNames<ButtonCustomEnums::ButtonPosition> {
    static constexpr std::array<const char*, 6> names{"Center",      "TopRight",   "TopLeft",
                                                      "BottomRight", "BottomLeft", "Bottom"};
};
template <>
struct EnumNames<StepSelectAgeEnums::NextType> {
    static constexpr std::array<const char*, 2> names{"AnyClick", "ClickPolicy"};
};

void Convert(const Json& v, const std::string& path, bool& out) {
    // No substitutes are accepted: 1 or "true" in place of true throws.
    if (!v.is_boolean()) throw ConvertError(path + ": expected true or false");
    out = v.get<bool>();
}

void Convert(const Json& v, const std::string& path, int& out) {
    if (v.is_number_integer()) {
        // Non-negative integers are parsed as unsigned 64-bit. Reading one as signed first could
        // wrap: 18446744073709551615 would turn into -1 and pass the range test.
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                throw ConvertError(path + ": number out of range");
            out = static_cast<int>(u);
            return;
        }
        const auto i = v.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
            throw ConvertError(path + ": number out of range");
        out = static_cast<int>(i);
        return;
    }
    if (v.is_number_float()) {  // a whole number written with a fraction part, e.g. 5.0
        const double d = v.get<double>();
        // All tests come before the cast, which is undefined for a value outside int. 5.0 gives 5
        // and 1e3 gives 1000, while 5.5 throws.
        if (!std::isfinite(d) || d != std::trunc(d) || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max())
            throw ConvertError(path + ": expected a whole number in range");
        out = static_cast<int>(d);
        return;
    }
    throw ConvertError(path + ": expected a whole number");
}

void Convert(const Json& v, const std::string& path, float& out) {
    if (!v.is_number()) throw ConvertError(path + ": expected a number");
    const double d = v.get<double>();
    // Checked as a double before narrowing: 1e39 is a valid double but lies above the largest
    // float, about 3.4e38. Whole numbers are accepted here as well.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        throw ConvertError(path + ": number out of range");
    out = static_cast<float>(d);
}

void Convert(const Json& v, const std::string& path, std::string& out) {
    // Null is accepted for texts and optionals; for a bool, a number, an enum, a list or a record
    // it throws.
    if (v.is_null()) {
        out.clear();  // a null text reads as none (the empty text)
        return;
    }
    if (!v.is_string()) throw ConvertError(path + ": expected a text");
    out = v.get<std::string>();
}

template <class E>
requires std::is_enum_v<E>
void Convert(const Json& v, const std::string& path, E& out) {
    // The table's order must match the enum's declaration, since the index found is cast straight
    // to the enum. Its size is also the upper bound for numeric input.
    const auto& names = EnumNames<E>::names;
    if (v.is_string()) {
        // Names match whatever their case, so "appopen" finds "AppOpen". A number inside quotes is
        // treated as a name: "3" throws, while a plain 3 is taken as the fourth member.
        const std::string wanted = Lower(v.get<std::string>());
        for (std::size_t i = 0; i < names.size(); ++i)
            if (Lower(names[i]) == wanted) {
                out = static_cast<E>(i);
                return;
            }
        throw ConvertError(path + ": unknown name \"" + v.get<std::string>() + "\"");
    }
    int n = 0;
    Convert(v, path, n);
    if (n < 0 || n >= static_cast<int>(names.size()))
        throw ConvertError(fmt::format("{}: {} is not a member", path, n));
    out = static_cast<E>(n);
}

// The records read field by field (Fields below).
template <class T>
inline constexpr bool kIsRecord =
    std::is_same_v<T, SplashConfig> || std::is_same_v<T, SelectAgeConfig> ||
    std::is_same_v<T, IntroConfig> || std::is_same_v<T, SplashCustomConfigValue> ||
    std::is_same_v<T, GameplayNative> || std::is_same_v<T, NativeInterConfig> ||
    std::is_same_v<T, NativeAfterInterConfig> || std::is_same_v<T, D_AdsConfig> ||
    std::is_same_v<T, CommonConfig>;

// Declared ahead because records, lists and optionals nest in one another, and FieldReader calls
// these before their bodies appear.
template <class T>
void Convert(const Json& v, const std::string& path, std::optional<T>& out);
template <class T>
void Convert(const Json& v, const std::string& path, std::vector<T>& out);
template <class T>
requires kIsRecord<T>
void Convert(const Json& v, const std::string& path, T& out);

// Finds fields of one JSON object by case-free name; a later key of the same name wins.
class FieldReader {
public:
    // Keeps a reference to the object, so the JSON value has to outlive the reader; the path is
    // the reader's own copy.
    FieldReader(const Json& object, std::string path) : object_(object), path_(std::move(path)) {}

    template <class V>
    FieldReader& operator()(const char* name, V& field) {
        const std::string wanted = Lower(name);
        const Json* found = nullptr;
        // Scans every key without stopping at the first match. With {"Pos": 1, "pos": 2} the field
        // becomes 2, and the 1 is not even converted.
        for (auto it = object_.begin(); it != object_.end(); ++it)
            if (Lower(it.key()) == wanted) found = &it.value();
        // A missing key leaves the field at its default, and keys that no Fields function asks for
        // are ignored. Returning the reader allows the chained calls below.
        if (found) Convert(*found, path_ + "." + name, field);
        return *this;
    }
    const std::string& path() const { return path_; }

private:
    const Json& object_;
    std::string path_;
};

// Keeps a number that later code uses as a duration or a count inside [lo, hi] (logged).
template <class N>
void Clamp(N& value, N lo, N hi, const std::string& path) {
    const N clamped = std::clamp(value, lo, hi);
    // A value already in range returns without a log line. Otherwise it is corrected and the
    // record survives: a nextTime of 900 becomes 600, and -5 becomes 0.
    if (clamped == value) return;
    Debug::LogWarning(fmt::format("custom_config: {} = {} clamped to {}", path, value, clamped));
    value = clamped;
}
constexpr int kMaxSeconds = 600;
constexpr int kMaxPages = 20;

// Each record type needs a Fields overload like this one and an entry in kIsRecord; without the
// entry, the record form of Convert does not accept the type.
void Fields(SplashConfig& r, FieldReader& f) {
    f("type", r.type);
}

// Reads the members that the age and intro records share through their base, so a field added to
// the base is read for both from here.
void BaseFields(SplashBaseConfig& r, FieldReader& f) {
    f("adsType", r.adsType)("buttonType", r.buttonType)("buttonPos", r.buttonPos)("adsPosition",
                                                                                  r.adsPosition);
}

void Fields(SelectAgeConfig& r, FieldReader& f) {
    BaseFields(r, f);
    f("nextTime", r.nextTime)("textValue", r.textValue)("buttonColor", r.buttonColor)(
        "textColor", r.textColor)("delayShowButtonTime", r.delayShowButtonTime)("nextType",
                                                                                r.nextType);
    Clamp(r.nextTime, 0, kMaxSeconds, f.path() + ".nextTime");
    // The bounds are written as floats because Clamp deduces a single type from all three numbers;
    // the field of the same name in IntroConfig is an int and takes int bounds.
    Clamp(r.delayShowButtonTime, 0.0f, float(kMaxSeconds), f.path() + ".delayShowButtonTime");
}

void Fields(IntroConfig& r, FieldReader& f) {
    BaseFields(r, f);
    f("delayShowButtonTime", r.delayShowButtonTime)("tutorialCount", r.tutorialCount)(
        "isAutoNext", r.isAutoNext)("delayShowClose", r.delayShowClose)("nextTime", r.nextTime)(
        "textValue", r.textValue)("buttonColor", r.buttonColor)("textColor", r.textColor)(
        "tipText", r.tipText);
    // Clamping follows the reading, so it covers the default of a missing field as well as a value
    // from the text.
    Clamp(r.delayShowButtonTime, 0, kMaxSeconds, f.path() + ".delayShowButtonTime");
    Clamp(r.tutorialCount, 0, kMaxPages, f.path() + ".tutorialCount");
    Clamp(r.delayShowClose, 0, kMaxSeconds, f.path() + ".delayShowClose");
    Clamp(r.nextTime, 0, kMaxSeconds, f.path() + ".nextTime");
}

void Fields(SplashCustomConfigValue& r, FieldReader& f) {
    f("loadIntro", r.loadIntro)("testSegment", r.testSegment)("launchInter", r.launchInter)(
        "completeAdsType", r.completeAdsType)("timeoutMin", r.timeoutMin)(
        "timeoutMax", r.timeoutMax)("splashConfigs", r.splashConfigs)(
        "selectAgeConfig", r.selectAgeConfig)("introConfig", r.introConfig);
    // The path in the log starts at the top-level key, so this one appears as "Splash.timeoutMin".
    Clamp(r.timeoutMin, 0, kMaxSeconds, f.path() + ".timeoutMin");
    Clamp(r.timeoutMax, 0, kMaxSeconds, f.path() + ".timeoutMax");
}

void Fields(GameplayNative& r, FieldReader& f) {
    f("id", r.id)("adsPosition", r.adsPosition)("active", r.active);
}

void Fields(NativeInterConfig& r, FieldReader& f) {
    f("isEnabled", r.isEnabled)("pos", r.pos)("displayName", r.displayName)("isAutoReload",
                                                                            r.isAutoReload);
}

void Fields(NativeAfterInterConfig& r, FieldReader& f) {
    f("isEnabled", r.isEnabled)("isReload", r.isReload)("nativePosition", r.nativePosition)(
        "nativeUIName", r.nativeUIName)("interAdPositions", r.interAdPositions);
}

void Fields(D_AdsConfig& r, FieldReader& f) {
    // These fields hold further records, and a failure inside any of them leaves the whole
    // "AdsConfig" record unset.
    f("relocationNative", r.relocationNative)("naAfterInter", r.naAfterInter)("naInterConfigs",
                                                                              r.naInterConfigs);
}

void Fields(CommonConfig& r, FieldReader& f) {
    f("isProduct", r.isProduct);
}

template <class T>
requires kIsRecord<T>
void Convert(const Json& v, const std::string& path, T& out) {
    if (!v.is_object()) throw ConvertError(path + ": expected an object");
    // Filled in a local that starts with the type's defaults and moved out at the end, so an
    // exception midway leaves the caller's value as it was.
    T record;
    FieldReader reader(v, path);
    Fields(record, reader);
    out = std::move(record);
}

template <class T>
void Convert(const Json& v, const std::string& path, std::vector<T>& out) {
    if (!v.is_array()) throw ConvertError(path + ": expected a list");
    std::vector<T> items;
    items.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        T item{};
        // One bad element rejects the entire list, not just itself. The index goes into the path,
        // so the third element of a list is reported with "[2]".
        Convert(v[i], fmt::format("{}[{}]", path, i), item);
        items.push_back(std::move(item));
    }
    out = std::move(items);
}

template <class T>
void Convert(const Json& v, const std::string& path, std::optional<T>& out) {
    // Null empties the optional, whereas a missing key never gets here and leaves the default. Any
    // other value must convert fully.
    if (v.is_null()) {
        out.reset();
        return;
    }
    T value{};
    Convert(v, path, value);
    out = std::move(value);
}

// One top-level record: none when absent, null or not convertible.
template <class T>
std::optional<T> TopLevel(const Json& doc, const char* key) {
    // The top-level key is matched exactly, unlike the fields inside a record: "splash" does not
    // count as "Splash".
    auto it = doc.find(key);
    if (it == doc.end() || it->is_null()) return std::nullopt;
    try {
        T record{};
        Convert(*it, key, record);
        return record;
    } catch (const ConvertError& e) {
        // The error stops here, so an unusable "AdsConfig" does not affect "Splash" or
        // "CommonConfig". The message already holds the path of the offending value.
        Debug::LogWarning(fmt::format("custom_config: {}; \"{}\" is not used", e.what(), key));
        return std::nullopt;
    }
}

}  // namespace

int CustomConfigReader::NestingDepth(const std::string& text) {
    return VQ_Library::Common::JsonTool::NestingDepth(text);
}

CustomConfigDocument CustomConfigReader::Read(const std::string& text) {
    CustomConfigDocument out;
    // Measured on the raw text, so a document over the limit does not reach the parser; a depth of
    // exactly kMaxDepth is still accepted.
    if (NestingDepth(text) > kMaxDepth) {
        Debug::LogWarning(fmt::format(
            "custom_config: nested deeper than {} levels; read as a document without keys",
            kMaxDepth));
        return out;
    }
    const std::optional<Json> parsed = JsonText::Parse<Json>(text);
    if (!parsed || !parsed->is_object()) {
        // An empty text is the ordinary case of nothing configured and gets no warning; the result
        // is the same empty document as for unreadable text.
        if (!text.empty())
            Debug::LogWarning("custom_config: not a JSON object; read as a document without keys");
        return out;
    }
    const Json& doc = *parsed;
    out.splash = TopLevel<SplashCustomConfigValue>(doc, "Splash");
    out.adsConfig = TopLevel<D_AdsConfig>(doc, "AdsConfig");
    out.commonConfig = TopLevel<CommonConfig>(doc, "CommonConfig");
    return out;
}

}  // namespace WendoLib::Scripts::Common
