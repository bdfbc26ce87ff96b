/*
 * Passes single values straight to Preferences and packs multi-part values into one string entry.
 * Writers join the components in a fixed order; readers split the text into an array and rebuild
 * the value, or return the default as a whole. Both sides must agree on the comma and the
 * component order, or stored entries stop reading correctly. ResetData is the one method that
 * calls Save itself.
 */
#include "core/prefs/PlayerPrefHelper.h"

#include <array>
#include <string_view>
#include <vector>

#include "core/helpers/InvariantNumber.h"

namespace {

// {1.5, 2, 3} gives "1.5,2,3". FormatFloat never writes a comma, so the separator cannot be
// confused with part of a number.
template <std::size_t N>
std::string Join(const std::array<float, N>& values) {
    std::string out;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) out += ',';
        out += core::detail::FormatFloat(values[i]);
    }
    return out;
}

// The N numbers of a comma-joined text (empty pieces kept), or false.
template <std::size_t N>
bool Split(std::string_view text, std::array<float, N>& out) {
    // On failure `out` may already hold the leading numbers, so callers must discard it. "1,2,"
    // with N = 3 fails on its empty last piece.
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view piece =
            text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        // The count is tested first, so a surplus piece is refused before out[count] could reach
        // past the array.
        if (count >= N || !core::detail::ParseFloat(piece, out[count])) return false;
        ++count;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // Reached after the last piece; false here means there were too few.
    return count == N;
}

// For an absent key the defaults themselves are joined and split again. They come back unchanged,
// because FormatFloat's text reads back as the same float.
template <std::size_t N>
bool Read(const std::string& name, const std::array<float, N>& defaults,
          std::array<float, N>& out) {
    return Split(Preferences::GetString(name, Join(defaults)), out);
}

}  // namespace

void PlayerPrefHelper::SetBool(const std::string& name, bool value) {
    Preferences::SetInt(name, value ? 1 : 0);
}

bool PlayerPrefHelper::GetBool(const std::string& name, bool defaultValue) {
    // The default counts only when the key is absent: a stored 2 reads as false even with a
    // default of true.
    return Preferences::GetInt(name, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefHelper::SetInt(const std::string& name, int value) {
    Preferences::SetInt(name, value);
}

int PlayerPrefHelper::GetInt(const std::string& name, int defaultValue) {
    return Preferences::GetInt(name, defaultValue);
}

void PlayerPrefHelper::SetFloat(const std::string& name, float value) {
    Preferences::SetFloat(name, value);
}

float PlayerPrefHelper::GetFloat(const std::string& name, float defaultValue) {
    return Preferences::GetFloat(name, defaultValue);
}

void PlayerPrefHelper::SetString(const std::string& name, const std::string& value) {
    Preferences::SetString(name, value);
}

std::string PlayerPrefHelper::GetString(const std::string& name, const std::string& defaultValue) {
    return Preferences::GetString(name, defaultValue);
}

void PlayerPrefHelper::SetVector2(const std::string& name, const Vector2& v) {
    Preferences::SetString(name, Join(std::array<float, 2>{v.x, v.y}));
}

Vector2 PlayerPrefHelper::GetVector2(const std::string& name, const Vector2& d) {
    std::array<float, 2> f{};
    // A partly filled f is dropped on failure, so stored and default components never mix.
    return Read(name, {d.x, d.y}, f) ? Vector2(f[0], f[1]) : d;
}

void PlayerPrefHelper::SetVector3(const std::string& name, const Vector3& v) {
    Preferences::SetString(name, Join(std::array<float, 3>{v.x, v.y, v.z}));
}

Vector3 PlayerPrefHelper::GetVector3(const std::string& name, const Vector3& d) {
    std::array<float, 3> f{};
    return Read(name, {d.x, d.y, d.z}, f) ? Vector3(f[0], f[1], f[2]) : d;
}

void PlayerPrefHelper::SetQuaternion(const std::string& name, const Quaternion& q) {
    // Order is x, y, z, w, as GetQuaternion expects; reordering would silently misread entries
    // already stored.
    Preferences::SetString(name, Join(std::array<float, 4>{q.x, q.y, q.z, q.w}));
}

Quaternion PlayerPrefHelper::GetQuaternion(const std::string& name, const Quaternion& d) {
    std::array<float, 4> f{};
    return Read(name, {d.x, d.y, d.z, d.w}, f) ? Quaternion(f[0], f[1], f[2], f[3]) : d;
}

void PlayerPrefHelper::SetColor(const std::string& name, const Color& c) {
    // Four joined numbers, the same shape as a rotation; only the key tells the two apart.
    Preferences::SetString(name, Join(std::array<float, 4>{c.r, c.g, c.b, c.a}));
}

Color PlayerPrefHelper::GetColor(const std::string& name, const Color& d) {
    std::array<float, 4> f{};
    return Read(name, {d.r, d.g, d.b, d.a}, f) ? Color(f[0], f[1], f[2], f[3]) : d;
}

void PlayerPrefHelper::ResetData(const std::string& key) {
    LogHelper::CheckPoint("reset data");
    // The log line above appears even for an absent key, but this return then skips both the
    // delete and the disk write.
    if (!Preferences::HasKey(key)) return;
    Preferences::DeleteKey(key);
    Preferences::Save();
}
