/*
 * Translates between key codes and their text names. One table holds a row per named key with both
 * name forms; code to text scans it, while text to code goes through a lower-case hash map derived
 * from it. Table and map are each built on first use and only read afterwards, so a new key needs
 * just a row in BuildTable.
 */
#include "engine/input/KeyCode.h"

#include <unordered_map>
#include <vector>

#include "engine/system/TextCase.h"

namespace {

struct KeyName {
    KeyCode key;
    std::string name;     // enumerator name
    std::string setting;  // input-settings name
};

// Runs of consecutive keys are generated by offset from their first enumerator, so the enum must
// stay contiguous within each run.
std::vector<KeyName> BuildTable() {
    std::vector<KeyName> t = {
        {KeyCode::Backspace, "Backspace", "backspace"},
        {KeyCode::Tab, "Tab", "tab"},
        {KeyCode::Return, "Return", "return"},
        {KeyCode::Escape, "Escape", "escape"},
        {KeyCode::Space, "Space", "space"},
        {KeyCode::Delete, "Delete", "delete"},
        {KeyCode::UpArrow, "UpArrow", "up"},
        {KeyCode::DownArrow, "DownArrow", "down"},
        {KeyCode::RightArrow, "RightArrow", "right"},
        {KeyCode::LeftArrow, "LeftArrow", "left"},
        {KeyCode::Insert, "Insert", "insert"},
        {KeyCode::Home, "Home", "home"},
        {KeyCode::End, "End", "end"},
        {KeyCode::PageUp, "PageUp", "page up"},
        {KeyCode::PageDown, "PageDown", "page down"},
        {KeyCode::RightShift, "RightShift", "right shift"},
        {KeyCode::LeftShift, "LeftShift", "left shift"},
        {KeyCode::RightControl, "RightControl", "right ctrl"},
        {KeyCode::LeftControl, "LeftControl", "left ctrl"},
        {KeyCode::RightAlt, "RightAlt", "right alt"},
        {KeyCode::LeftAlt, "LeftAlt", "left alt"},
    };
    // Adds count rows from code first upwards. With letters set, the suffix is a letter and the
    // setting argument goes unused: i = 2 from KeyCode::A gives code 99 and the setting "c".
    auto add = [&t](int first, int count, const std::string& prefix, const std::string& setting,
                    bool letters) {
        for (int i = 0; i < count; ++i) {
            std::string suffix =
                letters ? std::string(1, static_cast<char>('A' + i)) : std::to_string(i);
            std::string settingName =
                letters ? std::string(1, static_cast<char>('a' + i)) : setting + std::to_string(i);
            t.push_back({static_cast<KeyCode>(first + i), prefix + suffix, settingName});
        }
    };
    add(static_cast<int>(KeyCode::Alpha0), 10, "Alpha", "", false);
    add(static_cast<int>(KeyCode::A), 26, "", "", true);
    // Function keys count from 1 while the offset counts from 0, so they are not built with add.
    for (int i = 0; i < 12; ++i) {
        std::string n = std::to_string(i + 1);
        t.push_back({static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i), "F" + n, "f" + n});
    }
    add(static_cast<int>(KeyCode::Mouse0), 7, "Mouse", "mouse ", false);
    // Codes 330 to 349. The enum names only the first and last of them, yet each gets a row here.
    add(static_cast<int>(KeyCode::JoystickButton0), 20, "JoystickButton", "joystick button ",
        false);
    return t;
}

const std::vector<KeyName>& Table() {
    // A function-local static is initialised on the first call, once even with concurrent callers,
    // so lookups also work while other sources initialise their statics.
    static const std::vector<KeyName> table = BuildTable();
    return table;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = engine::text::LowerAscii(c);
    return out;
}

// Both names of every key in lower case; of names that collide, the earlier in the table wins,
// as a scan of the table in order finds it.
const std::unordered_map<std::string, KeyCode>& ByName() {
    static const std::unordered_map<std::string, KeyCode> map = [] {
        std::unordered_map<std::string, KeyCode> m;
        for (const auto& k : Table()) {
            // try_emplace keeps an existing entry, which also absorbs rows whose two forms match
            // once lowered, such as "Tab" and "tab".
            m.try_emplace(Lower(k.name), k.key);
            m.try_emplace(Lower(k.setting), k.key);
        }
        return m;
    }();
    return map;
}

}  // namespace

std::optional<KeyCode> KeyCodes::FromName(std::string_view name) {
    const auto& map = ByName();
    // Lowered the same way as the map's keys, so case does not matter in a query.
    auto it = map.find(Lower(name));
    if (it == map.end()) return std::nullopt;
    return it->second;
}

std::string KeyCodes::Name(KeyCode key) {
    // None has no row in the table, so it is answered before the scan.
    if (key == KeyCode::None) return "None";
    for (const auto& k : Table()) {
        if (k.key == key) return k.name;
    }
    return {};
}
