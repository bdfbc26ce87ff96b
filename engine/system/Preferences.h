// The preference store: ints, floats and texts under text keys, kept in memory and backed by a
// JSON file that is replaced atomically on Save and Flush. Thread-safe. Depends on nlohmann-json,
// Debug and Trace ("pref" records).
#pragma once

#include <string>

class Preferences {
public:
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    // The stored value, or defaultValue when the key is absent or holds another type.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the store to its file (nothing to do when memory only). False (and an error line)
    // when the file cannot be written; the previous file then stays as it was.
    static bool Save();

    // Binds the store to a file and loads it, dropping what memory held. "" = memory only.
    // A missing file is an empty store; an unreadable or corrupt regular file is renamed aside
    // (path + ".corrupt-<n>") with an error line and the store starts empty. Anything else at
    // path (a folder, a device, a pipe) is left as it is, with an error line; saves then fail.
    // Temporary files that killed saves left beside the file (path + ".tmp-<PID>" of a process
    // that is gone) are removed.
    static void Configure(const std::string& path);
    // Why the file at path cannot serve as the store ("is a folder, not a file", "invalid
    // JSON: ...", "is not a preference store: ..."; its contents only when readContents), or ""
    // when it can or does not exist. Reads only; Configure would move a regular one aside.
    static std::string FileProblem(const std::string& path, bool readContents = true);
    // Why the first save that failed since Configure failed, or "" when none did.
    static std::string FirstSaveFailure();
    // Writes the file when there are unsaved changes (going to the background, quitting).
    static bool Flush();
    static std::string path();
    static bool HasUnsavedChanges();
};
