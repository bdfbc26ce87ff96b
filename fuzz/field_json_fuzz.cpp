// The field-name JSON utility's read-write round trip: a record read from any text writes a
// text that reads back, without a warning, to a record that writes the same text.
#include "engine/system/Debug.h"
#include "engine/system/FieldJson.h"
#include "fuzz/FuzzCheck.h"

namespace {

// The gap after 1 leaves 2 to 4 without an enumerator.
enum class Mode { Off = 0, On = 1, Auto = 5 };

struct Item {
    std::string id;
    int count = 1;
    std::uint8_t small = 0;
    JSON_FIELDS(Item, id, count, small)
};

// Mixes integer widths, floating point, text, an enum, a nested struct, nested lists and math
// types, so one input can exercise many kinds of field.
struct Record {
    int level = 3;
    std::int64_t big = 0;
    std::uint64_t unsignedBig = 0;
    float ratio = 0.5f;
    double precise = 0.25;
    bool enabled = true;
    std::string title = "default";
    Mode mode = Mode::On;
    Item main;
    std::vector<Item> items;
    std::vector<std::string> tags;
    std::vector<std::vector<float>> grid;
    Vector2 size;
    Vector3 offset;
    Quaternion turn;
    Color tint;
    Rect area;
    JSON_FIELDS(Record, level, big, unsignedBig, ratio, precise, enabled, title, mode, main, items,
                tags, grid, size, offset, turn, tint, area)
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    auto record = FieldJson::FromJson<Record>(fuzz::Text(data, size));
    // Text that yields no record is a normal outcome; the round trip is only claimed for text that
    // reads.
    if (!record) return 0;
    const std::string written = FieldJson::ToJson(*record);
    Debug::SetCapture(true);
    // Capture starts after the first read, so warnings about the arbitrary input do not count
    // against the written text.
    Debug::ClearCaptured();
    auto reread = FieldJson::FromJson<Record>(written);
    const bool quiet = Debug::Captured().empty();
    Debug::SetCapture(false);
    // Has to come before the last check, which dereferences reread; Check aborts when it is empty.
    fuzz::Check(reread.has_value(), "a written record reads", written);
    fuzz::Check(quiet, "a written record reads without a warning", written);
    fuzz::Check(FieldJson::ToJson(*reread) == written, "a written record reads as itself", written);
    return 0;
}
