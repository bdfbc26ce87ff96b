// The preference store's load-save-reload: any file is either read (FileProblem says nothing)
// or moved aside with the store starting empty; what is loaded saves to a file that reloads and
// saves to the same text.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/system/Preferences.h"
#include "fuzz/FuzzCheck.h"

namespace fs = std::filesystem;

namespace {

// A folder of this process's own, in memory where the machine has one (saves flush to disk).
const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path dir = base / ("herocity-fuzz-prefs-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        return dir;
    }();
    return folder;
}

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
    const fs::path store = Folder() / "prefs.json";
    std::ofstream(store, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    const bool readable = Preferences::FileProblem(store.string()).empty();
    Preferences::Configure(store.string());
    fuzz::Check(fs::exists(store) == readable, "an unreadable store is moved aside, only then");
    Preferences::SetInt("fuzz_marker", 1);  // something to save even when it started empty
    fuzz::Check(Preferences::Save(), "the store saves");
    const std::string first = Slurp(store);
    fuzz::Check(Preferences::FileProblem(store.string()).empty(), "a saved store reads", first);
    Preferences::Configure(store.string());
    fuzz::Check(Preferences::GetInt("fuzz_marker") == 1, "a saved value reloads");
    Preferences::SetInt("fuzz_marker", 1);
    fuzz::Check(Preferences::Save(), "the reloaded store saves");
    fuzz::Check(Slurp(store) == first, "a reloaded store saves the same text", first);
    Preferences::Configure("");
    return 0;
}
