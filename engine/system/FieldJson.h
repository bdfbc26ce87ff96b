// Field-name JSON for plain records: a record lists its public fields once (JSON_FIELDS or a
// static JsonFields() of JsonField entries), then FromJson / FromJsonOverwrite / ToJson read and
// write them by exact name. Depends on nlohmann-json, Debug and the math types.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

// One field of a record: its JSON name and the member it maps to.
template <class T, class M>
struct JsonField {
    const char* name;
    M T::*member;
};

template <class T, class M>
constexpr JsonField<T, M> MakeJsonField(const char* name, M T::*member) {
    return {name, member};
}

// Inside a record: JSON_FIELDS(Record, a, b, c) declares fields a, b and c under their own names.
// A field whose JSON name is not a usable C++ name is listed by hand instead:
//   static auto JsonFields() { return std::make_tuple(MakeJsonField("default", &R::default_)); }
#define JSON_FIELDS(Type, ...)                                                                  \
    static auto JsonFields() {                                                                  \
        return std::make_tuple(HEROCITY_JSON_FOR_EACH(HEROCITY_JSON_FIELD, Type, __VA_ARGS__)); \
    }

#define HEROCITY_JSON_FIELD(Type, m) MakeJsonField(#m, &Type::m)
#define HEROCITY_JSON_PARENS ()
// Four levels of four rescans: up to 256 fields.
#define HEROCITY_JSON_EXPAND(...) \
    HEROCITY_JSON_EXPAND4(        \
        HEROCITY_JSON_EXPAND4(HEROCITY_JSON_EXPAND4(HEROCITY_JSON_EXPAND4(__VA_ARGS__))))
#define HEROCITY_JSON_EXPAND4(...) \
    HEROCITY_JSON_EXPAND3(         \
        HEROCITY_JSON_EXPAND3(HEROCITY_JSON_EXPAND3(HEROCITY_JSON_EXPAND3(__VA_ARGS__))))
#define HEROCITY_JSON_EXPAND3(...) \
    HEROCITY_JSON_EXPAND2(         \
        HEROCITY_JSON_EXPAND2(HEROCITY_JSON_EXPAND2(HEROCITY_JSON_EXPAND2(__VA_ARGS__))))
#define HEROCITY_JSON_EXPAND2(...) \
    HEROCITY_JSON_EXPAND1(         \
        HEROCITY_JSON_EXPAND1(HEROCITY_JSON_EXPAND1(HEROCITY_JSON_EXPAND1(__VA_ARGS__))))
#define HEROCITY_JSON_EXPAND1(...) __VA_ARGS__
#define HEROCITY_JSON_FOR_EACH(macro, Type, ...) \
    __VA_OPT__(HEROCITY_JSON_EXPAND(HEROCITY_JSON_FOR_EACH_STEP(macro, Type, __VA_ARGS__)))
#define HEROCITY_JSON_FOR_EACH_STEP(macro, Type, first, ...) \
    macro(Type, first)                                       \
        __VA_OPT__(, HEROCITY_JSON_FOR_EACH_AGAIN HEROCITY_JSON_PARENS(macro, Type, __VA_ARGS__))
#define HEROCITY_JSON_FOR_EACH_AGAIN() HEROCITY_JSON_FOR_EACH_STEP

namespace engine::detail {

using OrderedJson = nlohmann::ordered_json;

template <class T>
concept JsonRecord = requires {
    T::JsonFields();
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Parses text into an object document; on failure logs an error line naming the type.
std::optional<nlohmann::json> ParseJsonObject(std::string_view text, const char* typeName);
// Logs a warning that a key holds a value of the wrong kind (the field keeps its value).
void WarnJsonMismatch(const std::string& path, const char* expected, const nlohmann::json& got);
std::string DumpJson(const OrderedJson& doc, bool pretty);
// A float written as its shortest decimal text (0.1f gives 0.1, not 0.100000001...).
double FloatForJson(float f);
// True when the number rounds to a finite float (up to the float's largest value, whose
// shortest text reads as a slightly larger double); NaN is not.
constexpr bool FitsFloat(double d) {
    return d > -0x1.ffffffp127 && d < 0x1.ffffffp127;
}
std::string DemangledName(const char* mangled);

template <class T>
void WriteValue(const T& value, OrderedJson& out);
template <class T>
void ReadValue(const nlohmann::json& in, T& value, const std::string& path);

template <class T>
void WriteRecord(const T& record, OrderedJson& out) {
    out = OrderedJson::object();
    std::apply(
        [&](const auto&... field) { (WriteValue(record.*(field.member), out[field.name]), ...); },
        T::JsonFields());
}

template <class T>
void ReadRecord(const nlohmann::json& in, T& record, const std::string& path) {
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    auto it = in.find(field.name);
                    if (it == in.end()) return;  // absent keys keep their values
                    ReadValue(*it, record.*(field.member),
                              path.empty() ? std::string(field.name) : path + "." + field.name);
                }(),
                ...);
        },
        T::JsonFields());
}

template <class T>
void WriteValue(const T& value, OrderedJson& out) {
    if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
        out = value;
    } else if constexpr (std::is_same_v<T, float>) {
        out = FloatForJson(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (IsVector<T>::value) {
        out = OrderedJson::array();
        for (const auto& element : value) {
            OrderedJson e;
            WriteValue(element, e);
            out.push_back(std::move(e));
        }
    } else if constexpr (std::is_same_v<T, Vector2>) {
        out = {{"x", FloatForJson(value.x)}, {"y", FloatForJson(value.y)}};
    } else if constexpr (std::is_same_v<T, Vector3>) {
        out = {{"x", FloatForJson(value.x)},
               {"y", FloatForJson(value.y)},
               {"z", FloatForJson(value.z)}};
    } else if constexpr (std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion>) {
        out = {{"x", FloatForJson(value.x)},
               {"y", FloatForJson(value.y)},
               {"z", FloatForJson(value.z)},
               {"w", FloatForJson(value.w)}};
    } else if constexpr (std::is_same_v<T, Color>) {
        out = {{"r", FloatForJson(value.r)},
               {"g", FloatForJson(value.g)},
               {"b", FloatForJson(value.b)},
               {"a", FloatForJson(value.a)}};
    } else if constexpr (std::is_same_v<T, Rect>) {
        out = {{"x", FloatForJson(value.x)},
               {"y", FloatForJson(value.y)},
               {"width", FloatForJson(value.width)},
               {"height", FloatForJson(value.height)}};
    } else if constexpr (JsonRecord<T>) {
        WriteRecord(value, out);
    } else {
        static_assert(JsonRecord<T>, "type has no JSON form: declare its fields with JSON_FIELDS");
    }
}

// Reads the float-valued keys of a small math struct; absent keys keep their values.
template <class T, std::size_t N>
void ReadFloats(const nlohmann::json& in, T& value, const std::string& path,
                const std::pair<const char*, float T::*> (&keys)[N]) {
    if (!in.is_object()) {
        if (!in.is_null()) WarnJsonMismatch(path, "object", in);
        return;
    }
    for (const auto& [key, member] : keys) {
        auto it = in.find(key);
        if (it != in.end()) ReadValue(*it, value.*member, path + "." + key);
    }
}

template <class T>
void ReadValue(const nlohmann::json& in, T& value, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (in.is_boolean())
            value = in.get<bool>();
        else
            WarnJsonMismatch(path, "bool", in);
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        U raw = static_cast<U>(value);
        ReadValue(in, raw, path);
        value = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        if (in.is_number_integer() || in.is_number_unsigned()) {
            if (in.is_number_unsigned()) {
                auto u = in.get<std::uint64_t>();
                if (u <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                    value = static_cast<T>(u);
                    return;
                }
            } else {
                auto s = in.get<std::int64_t>();
                if (std::in_range<T>(s)) {
                    value = static_cast<T>(s);
                    return;
                }
            }
            WarnJsonMismatch(path, "integer in range", in);
        } else if (in.is_number_float()) {
            // The largest value's double can round up (2^63 for int64): the upper bound is
            // one past it, exclusive.
            double d = in.get<double>();
            if (d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0)
                value = static_cast<T>(d);  // fraction dropped
            else
                WarnJsonMismatch(path, "integer in range", in);
        } else {
            WarnJsonMismatch(path, "integer", in);
        }
    } else if constexpr (std::is_same_v<T, float>) {
        if (in.is_number() && FitsFloat(in.get<double>()))
            value = static_cast<float>(in.get<double>());
        else
            WarnJsonMismatch(path, in.is_number() ? "number in a float's range" : "number", in);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (in.is_number())
            value = static_cast<T>(in.get<double>());
        else
            WarnJsonMismatch(path, "number", in);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (in.is_string())
            value = in.get<std::string>();
        else if (!in.is_null())
            WarnJsonMismatch(path, "string", in);
    } else if constexpr (IsVector<T>::value) {
        if (!in.is_array()) {
            if (!in.is_null()) WarnJsonMismatch(path, "array", in);
            return;
        }
        T result;
        result.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            typename T::value_type element{};
            ReadValue(in[i], element, path + "[" + std::to_string(i) + "]");
            result.push_back(std::move(element));
        }
        value = std::move(result);
    } else if constexpr (std::is_same_v<T, Vector2>) {
        static constexpr std::pair<const char*, float Vector2::*> keys[] = {{"x", &Vector2::x},
                                                                            {"y", &Vector2::y}};
        ReadFloats(in, value, path, keys);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        static constexpr std::pair<const char*, float Vector3::*> keys[] = {
            {"x", &Vector3::x}, {"y", &Vector3::y}, {"z", &Vector3::z}};
        ReadFloats(in, value, path, keys);
    } else if constexpr (std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion>) {
        static constexpr std::pair<const char*, float T::*> keys[] = {
            {"x", &T::x}, {"y", &T::y}, {"z", &T::z}, {"w", &T::w}};
        ReadFloats(in, value, path, keys);
    } else if constexpr (std::is_same_v<T, Color>) {
        static constexpr std::pair<const char*, float Color::*> keys[] = {
            {"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}};
        ReadFloats(in, value, path, keys);
    } else if constexpr (std::is_same_v<T, Rect>) {
        static constexpr std::pair<const char*, float Rect::*> keys[] = {
            {"x", &Rect::x}, {"y", &Rect::y}, {"width", &Rect::width}, {"height", &Rect::height}};
        ReadFloats(in, value, path, keys);
    } else if constexpr (JsonRecord<T>) {
        if (in.is_object())
            ReadRecord(in, value, path);
        else if (!in.is_null())
            WarnJsonMismatch(path, "object", in);
    } else {
        static_assert(JsonRecord<T>, "type has no JSON form: declare its fields with JSON_FIELDS");
    }
}

}  // namespace engine::detail

class FieldJson {
public:
    // A new record (default-constructed, then filled by field name), or none plus an error line
    // when the text is not a JSON object.
    template <class T>
    static std::optional<T> FromJson(std::string_view text) {
        static_assert(engine::detail::JsonRecord<T>,
                      "declare the record's fields with JSON_FIELDS");
        auto doc = engine::detail::ParseJsonObject(text, typeid(T).name());
        if (!doc) return std::nullopt;
        T record{};
        engine::detail::ReadRecord(*doc, record, "");
        return record;
    }

    // Fills an existing record; keys absent from the text leave its fields as they are. False
    // (record untouched, error line) when the text is not a JSON object.
    template <class T>
    static bool FromJsonOverwrite(std::string_view text, T& record) {
        static_assert(engine::detail::JsonRecord<T>,
                      "declare the record's fields with JSON_FIELDS");
        auto doc = engine::detail::ParseJsonObject(text, typeid(T).name());
        if (!doc) return false;
        engine::detail::ReadRecord(*doc, record, "");
        return true;
    }

    // The record's fields in declaration order; indented by four blanks when prettyPrint.
    template <class T>
    static std::string ToJson(const T& record, bool prettyPrint = false) {
        static_assert(engine::detail::JsonRecord<T>,
                      "declare the record's fields with JSON_FIELDS");
        engine::detail::OrderedJson doc;
        engine::detail::WriteRecord(record, doc);
        return engine::detail::DumpJson(doc, prettyPrint);
    }
};
