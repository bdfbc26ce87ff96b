// Arrays in field-name JSON: the array travels as the "Items" of a wrapper object.
// Depends on FieldJson.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/system/FieldJson.h"

class JsonUtilityArrays {
public:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
        JSON_FIELDS(Wrapper, Items)
    };

    // The "Items" of the wrapper object in json; empty (with an error line) when json is not
    // an object.
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        auto wrapper = FieldJson::FromJson<Wrapper<T>>(json);
        return wrapper ? std::move(wrapper->Items) : std::vector<T>{};
    }
    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        return FieldJson::ToJson(Wrapper<T>{array}, prettyPrint);
    }
};
