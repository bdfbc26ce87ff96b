// Typed access to the preference store with fixed encodings: booleans as 1/0, vectors,
// rotations and colours as comma-joined culture-free numbers ("1.5,2,3"), records as their
// field-name JSON text. Depends on Preferences, FieldJson, LogHelper and the math types.
#pragma once

#include <string>

#include "core/helpers/LogHelper.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/system/Debug.h"
#include "engine/system/FieldJson.h"
#include "engine/system/Preferences.h"

class PlayerPrefHelper {
public:
    static void SetBool(const std::string& name, bool value);
    // True only for a stored 1.
    static bool GetBool(const std::string& name, bool defaultValue = false);
    static void SetInt(const std::string& name, int value);
    static int GetInt(const std::string& name, int defaultValue = 0);
    static void SetFloat(const std::string& name, float value);
    static float GetFloat(const std::string& name, float defaultValue = 0.0f);
    static void SetString(const std::string& name, const std::string& value);
    static std::string GetString(const std::string& name, const std::string& defaultValue = "");

    // Readers return the default when the key is absent or its text does not hold exactly the
    // right number of numbers.
    static void SetVector2(const std::string& name, const Vector2& value);
    static Vector2 GetVector2(const std::string& name, const Vector2& defaultValue);
    static void SetVector3(const std::string& name, const Vector3& value);
    static Vector3 GetVector3(const std::string& name, const Vector3& defaultValue);
    static void SetQuaternion(const std::string& name, const Quaternion& value);
    static Quaternion GetQuaternion(const std::string& name, const Quaternion& defaultValue);
    static void SetColor(const std::string& name, const Color& color);
    static Color GetColor(const std::string& name, const Color& defaultValue);

    // Stores the record's JSON text under key.
    template <class T>
    static void SaveObject(const std::string& key, const T& obj) {
        LogHelper::CheckPoint("save data");
        Preferences::SetString(key, FieldJson::ToJson(obj));
    }

    // The record stored under key. An absent key stores and returns a default record. A stored
    // text that is not a record of T is logged and left in place; the default record is
    // returned.
    template <class T>
    static T LoadObject(const std::string& key) {
        if (Preferences::HasKey(key)) {
            LogHelper::CheckPoint("load old value data");
            if (auto record = FieldJson::FromJson<T>(Preferences::GetString(key))) return *record;
            Debug::LogError(
                "PlayerPrefHelper: the text stored under \"{}\" is not a valid record; "
                "using the defaults and keeping the stored text",
                key);
            return T{};
        }
        T record{};
        Preferences::SetString(key, FieldJson::ToJson(record));
        LogHelper::CheckPoint("load new value data");
        return record;
    }

    // Deletes the key and writes the store to disk at once; an absent key changes nothing.
    static void ResetData(const std::string& key);
};
