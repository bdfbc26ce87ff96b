#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "tests/e2e/HerocityProcess.h"

namespace e2e {
namespace {

// Files may grow to 1 KB only, and writing past that fails (EFBIG) instead of ending the
// process: the preference store's save fails even for root.
void LimitFileSize() {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit = {1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// A save that fails is a failed run: exit code 1 and one line on standard error (also under
// --quiet), and the store's previous file is left whole.
TEST(Store, ASaveThatFailsEndsTheRunWithExitCodeOne) {
    HerocityProcess herocity;
    herocity.Write("s.json", R"([{"at": 0.5, "background": 1}, {"after": 0.5, "quit": true}])");
    const std::string before =
        R"({"ints": {}, "floats": {}, "strings": {"pad": ")" + std::string(2000, 'x') + "\"}}";
    herocity.Write("prefs.json", before);
    HerocityRun run = herocity.Run(
        {"--scenario", "s.json", "--prefs", "prefs.json", "--quiet", "--fresh"}, LimitFileSize);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "herocity: prefs.json: the preference store could not be saved: File too large\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(herocity.Read("prefs.json"), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(herocity.Dir()), {}), 4);

    // The same run saves well without the limit.
    run = herocity.Run({"--scenario", "s.json", "--prefs", "prefs.json", "--quiet", "--fresh"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(herocity.Read("prefs.json"), before);
}

// Temporary files of killed saves beside the default store are removed at the next start when
// their process is gone; one whose process still runs is kept.
TEST(Store, TemporariesOfKilledSavesAreRemovedAtTheNextStart) {
    HerocityProcess herocity;
    const std::string folder = ".local/share/herocity/persistent/";
    std::filesystem::create_directories(herocity.Dir() / folder);
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = folder + "prefs.json.tmp-" + std::to_string(child);
    const std::string running = folder + "prefs.json.tmp-" + std::to_string(::getpid());
    herocity.Write(dead, "{\"ints\": {\"a\"");
    herocity.Write(running, "{\"ints\": {");
    herocity.Write("s.json", R"([{"at": 0.5, "quit": true}])");
    HerocityRun run = herocity.Run({"--scenario", "s.json", "--quiet"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(std::filesystem::exists(herocity.Dir() / dead));
    EXPECT_TRUE(std::filesystem::exists(herocity.Dir() / running));
    EXPECT_TRUE(std::filesystem::exists(herocity.Dir() / folder / "prefs.json"));
}

}  // namespace
}  // namespace e2e
