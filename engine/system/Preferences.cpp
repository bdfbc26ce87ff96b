#include "engine/system/Preferences.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/system/BoundedFile.h"
#include "engine/system/Debug.h"
#include "engine/system/FieldJson.h"
#include "engine/system/JsonText.h"
#include "engine/system/ProcessReset.h"
#include "engine/system/Trace.h"

namespace fs = std::filesystem;

namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
    std::mutex mutex;
    std::string path;
    std::map<std::string, Value> values;
    bool dirty = false;
    std::string firstSaveFailure;  // why the first failed save since Configure failed
};

Store& S() {
    static Store store;
    return store;
}

// File form: {"ints": {...}, "floats": {...}, "strings": {...}}. Floats are JSON numbers in
// their shortest round-tripping text; the non-finite ones are the texts "NaN", "Infinity" and
// "-Infinity". Nothing depends on the C locale.
nlohmann::json FloatToJson(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    return engine::detail::FloatForJson(f);
}

// A number beyond a float's range is refused: the store writes infinities as texts.
bool FloatFromJson(const nlohmann::json& j, float& out) {
    if (j.is_number()) {
        const double d = j.get<double>();
        if (!engine::detail::FitsFloat(d)) return false;
        out = static_cast<float>(d);
        return true;
    }
    if (!j.is_string()) return false;
    const auto& s = j.get_ref<const std::string&>();
    if (s == "NaN")
        out = std::nanf("");
    else if (s == "Infinity")
        out = INFINITY;
    else if (s == "-Infinity")
        out = -INFINITY;
    else
        return false;
    return true;
}

std::string Serialize(const std::map<std::string, Value>& values) {
    nlohmann::ordered_json doc = {{"ints", nlohmann::ordered_json::object()},
                                  {"floats", nlohmann::ordered_json::object()},
                                  {"strings", nlohmann::ordered_json::object()}};
    for (const auto& [key, value] : values) {
        if (auto* i = std::get_if<int>(&value))
            doc["ints"][key] = *i;
        else if (auto* f = std::get_if<float>(&value))
            doc["floats"][key] = FloatToJson(*f);
        else
            doc["strings"][key] = std::get<std::string>(value);
    }
    return doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Parses the file's text; false, and why ("invalid JSON: ...", "is not a preference store: ..."),
// on anything that is not the store's form.
bool Deserialize(const std::string& text, std::map<std::string, Value>& out, std::string& why) {
    std::optional<nlohmann::json> parsed = JsonText::Parse(text, &why);
    if (!parsed) return false;
    const nlohmann::json& doc = *parsed;
    if (!doc.is_object()) {
        why = "is not a preference store: not a JSON object";
        return false;
    }
    std::map<std::string, Value> values;
    for (const char* section : {"ints", "floats", "strings"}) {
        auto it = doc.find(section);
        if (it == doc.end()) continue;
        if (!it->is_object()) {
            why = fmt::format("is not a preference store: \"{}\" is not an object", section);
            return false;
        }
        for (const auto& [key, v] : it->items()) {
            std::string name(section);
            if (name == "ints" && v.is_number_integer() && !v.is_number_unsigned() &&
                std::in_range<int>(v.get<std::int64_t>())) {
                values[key] = static_cast<int>(v.get<std::int64_t>());
            } else if (name == "ints" && v.is_number_unsigned() &&
                       v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX)) {
                values[key] = static_cast<int>(v.get<std::uint64_t>());
            } else if (name == "floats") {
                float f;
                if (!FloatFromJson(v, f)) {
                    why = fmt::format(
                        "is not a preference store: float \"{}\" is not a number in a float's "
                        "range",
                        key);
                    return false;
                }
                values[key] = f;
            } else if (name == "strings" && v.is_string()) {
                values[key] = v.get<std::string>();
            } else {
                why = fmt::format(
                    "is not a preference store: the value of \"{}\" in \"{}\" has the wrong type",
                    key, section);
                return false;
            }
        }
    }
    out = std::move(values);
    return true;
}

// Moves a bad file out of the way so the next save does not overwrite what is left of it.
// Returns the error line to log.
std::string MoveAside(const std::string& path, const std::string& why) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        std::string aside = fmt::format("{}.corrupt-{}", path, n);
        if (fs::exists(aside, ec) || fs::is_symlink(aside, ec)) continue;
        fs::rename(path, aside, ec);
        if (ec)
            return fmt::format(
                "Preferences: cannot read {} ({}) nor move it aside ({}); starting from defaults",
                path, why, ec.message());
        return fmt::format(
            "Preferences: cannot read {} ({}); moved it to {} and started from defaults", path, why,
            aside);
    }
    return fmt::format("Preferences: cannot read {} ({}); starting from defaults", path, why);
}

// Why the store cannot be kept at path ("is a folder, not a file", "is not a regular file"), or
// "" for a regular file or nothing at all.
std::string NotAStoreFile(const std::string& path) {
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found || fs::is_regular_file(status)) return {};
    if (fs::is_directory(status)) return "is a folder, not a file";
    return ec ? ec.message() : "is not a regular file";
}

// Reads a regular store file into values; false and why otherwise.
bool ReadStoreFile(const std::string& path, std::map<std::string, Value>& values,
                   std::string& why) {
    std::optional<std::string> text = ReadBoundedFile(path, &why);
    return text && Deserialize(*text, values, why);
}

// Loads the bound file into memory; returns an error line to log, or "". Anything but a
// regular file is left where it is (and never saved over); an unreadable regular file is
// moved aside.
std::string LoadLocked(Store& s) {
    s.values.clear();
    s.dirty = false;
    s.firstSaveFailure.clear();
    if (s.path.empty()) return {};
    std::error_code ec;
    if (fs::status(s.path, ec).type() == fs::file_type::not_found) return {};  // first run
    if (std::string why = NotAStoreFile(s.path); !why.empty())
        return fmt::format(
            "Preferences: {} {}; left as it is, starting from defaults, and nothing is saved there",
            s.path, why);
    std::string why;
    if (!ReadStoreFile(s.path, s.values, why)) {
        s.values.clear();
        return MoveAside(s.path, why);
    }
    return {};
}

// The digits of a temporary file's name "<store>.tmp-<PID>", or 0 when it is not one.
pid_t TemporaryFilePid(const std::string& name, const std::string& prefix) {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    pid_t pid = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    auto [end, ec] = std::from_chars(first, last, pid);
    return ec == std::errc() && end == last && *first != '0' && pid > 0 ? pid : 0;
}

// Removes the temporary files that saves killed part-way left beside the store: only regular
// files of the store's own name pattern whose process is gone (another running instance may be
// saving to the same store). Returns a line to log, or "".
std::string RemoveStaleTemporaries(const std::string& path) {
    const fs::path store(path);
    const fs::path dir = store.parent_path().empty() ? fs::path(".") : store.parent_path();
    const std::string prefix = store.filename().string() + ".tmp-";
    std::vector<std::string> removed;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const pid_t pid = TemporaryFilePid(name, prefix);
        std::error_code typeError;
        if (pid == 0 || pid == ::getpid() || !it->is_regular_file(typeError) ||
            it->is_symlink(typeError))
            continue;
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;  // running, or not ours to judge
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) removed.push_back(name);
    }
    if (removed.empty()) return {};
    return fmt::format("Preferences: removed {} left by an interrupted save",
                       fmt::join(removed, ", "));
}

// Writes a temporary file beside the target, flushes it to disk and renames it over the target,
// so a crash leaves either the old or the new file, never a mix.
bool WriteAtomically(const std::string& path, const std::string& text, std::string& why) {
    std::string tmp = fmt::format("{}.tmp-{}", path, ::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            why = std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        why = std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        why = std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    fs::path dir = fs::path(path).parent_path();
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

// Where a save writes: the path itself, or the regular file a link at path points to (so the
// link stays). Empty, with why, when something other than a regular file is there.
std::string SaveTarget(const std::string& path, std::string& why) {
    why = NotAStoreFile(path);
    if (!why.empty()) return {};
    std::error_code ec;
    if (!fs::is_symlink(path, ec)) return path;
    fs::path target = fs::canonical(path, ec);
    if (ec) return path;  // a dangling link: replaced by the file
    return target.string();
}

// Writes the store; returns an error line to log, or "".
std::string SaveLocked(Store& s) {
    if (s.path.empty()) {
        s.dirty = false;
        return {};
    }
    std::string why;
    const std::string target = SaveTarget(s.path, why);
    if (target.empty() || !WriteAtomically(target, Serialize(s.values), why)) {
        if (s.firstSaveFailure.empty()) s.firstSaveFailure = why;
        return fmt::format("Preferences: cannot save {}: {}", s.path, why);
    }
    s.dirty = false;
    return {};
}

// Logs outside the store's lock, so a log listener may use the store.
bool Report(const std::string& error) {
    if (error.empty()) return true;
    Debug::LogError(error);
    return false;
}

template <class T>
void Set(const std::string& key, T value, nlohmann::json traced) {
    {
        std::lock_guard lock(S().mutex);
        S().values[key] = std::move(value);
        S().dirty = true;
    }
    Trace::Write("pref", {{"key", key}, {"value", std::move(traced)}});
}

template <class T>
T Get(const std::string& key, T defaultValue) {
    std::lock_guard lock(S().mutex);
    auto it = S().values.find(key);
    if (it == S().values.end()) return defaultValue;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;  // stored under another type
}

}  // namespace

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    Set(key, value, FloatToJson(value));
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value, value);
}

int Preferences::GetInt(const std::string& key, int defaultValue) {
    return Get(key, defaultValue);
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
    return Get(key, defaultValue);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

bool Preferences::HasKey(const std::string& key) {
    std::lock_guard lock(S().mutex);
    return S().values.count(key) > 0;
}

void Preferences::DeleteKey(const std::string& key) {
    std::lock_guard lock(S().mutex);
    if (S().values.erase(key) > 0) S().dirty = true;
}

void Preferences::DeleteAll() {
    std::lock_guard lock(S().mutex);
    if (!S().values.empty()) S().dirty = true;
    S().values.clear();
}

bool Preferences::Save() {
    std::string error;
    {
        std::lock_guard lock(S().mutex);
        error = SaveLocked(S());
    }
    return Report(error);
}

void Preferences::Configure(const std::string& path) {
    std::string error;
    std::string removed;
    {
        std::lock_guard lock(S().mutex);
        S().path = path;
        error = LoadLocked(S());
        if (!path.empty()) removed = RemoveStaleTemporaries(path);
    }
    if (!removed.empty()) Debug::Log(removed);
    Report(error);
}

std::string Preferences::FileProblem(const std::string& path, bool readContents) {
    std::error_code ec;
    if (fs::status(path, ec).type() == fs::file_type::not_found) return {};
    if (std::string why = NotAStoreFile(path); !why.empty() || !readContents) return why;
    std::map<std::string, Value> values;
    std::string why;
    return ReadStoreFile(path, values, why) ? std::string() : why;
}

std::string Preferences::FirstSaveFailure() {
    std::lock_guard lock(S().mutex);
    return S().firstSaveFailure;
}

bool Preferences::Flush() {
    std::string error;
    {
        std::lock_guard lock(S().mutex);
        if (!S().dirty) return true;
        error = SaveLocked(S());
    }
    return Report(error);
}

std::string Preferences::path() {
    std::lock_guard lock(S().mutex);
    return S().path;
}

bool Preferences::HasUnsavedChanges() {
    std::lock_guard lock(S().mutex);
    return S().dirty;
}

namespace {
void ResetStatics() {
    std::lock_guard lock(S().mutex);
    S().path.clear();
    S().values.clear();
    S().dirty = false;
    S().firstSaveFailure.clear();
}

const ProcessReset::Entry kProcessReset{"Preferences", ResetStatics};
}  // namespace
