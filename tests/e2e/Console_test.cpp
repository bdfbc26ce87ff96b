// The console as a person sees it: the game's colour tags as terminal colours on a terminal,
// removed elsewhere or with NO_COLOR; the trace keeps the text as the game wrote it.
#include <gtest/gtest.h>

#include "tests/e2e/HerocityProcess.h"

namespace e2e {
namespace {

// A check-point line of the remote configuration's start, as the game logs it.
constexpr const char* kTagged = "<color=yellow>[CHECK POINT]-[remote config]</color>";
constexpr const char* kColoured = "\x1b[33m[CHECK POINT]-[remote config]\x1b[39m\n";
constexpr const char* kPlain = "\n[CHECK POINT]-[remote config]\n";

TEST(Console, ColoursOnATerminalAndPlainTextElsewhere) {
    HerocityProcess herocity;
    herocity.Write("s.json", R"([{"at": 2, "quit": true}])");
    std::vector<std::string> args{"--scenario", "s.json", "--fresh"};
    for (const std::string& arg : herocity.QuickLaunch()) args.push_back(arg);
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), args.begin(), args.end());
        return more;
    };

    TerminalRun terminal = herocity.RunOnTerminal(args);
    ASSERT_EQ(terminal.exitCode, 0) << terminal.terminal;
    EXPECT_NE(terminal.terminal.find(kColoured), std::string::npos) << terminal.terminal;
    EXPECT_EQ(terminal.terminal.find("<color="), std::string::npos) << terminal.terminal;

    TerminalRun noColour = herocity.RunOnTerminal(args, {{"NO_COLOR", "1"}});
    ASSERT_EQ(noColour.exitCode, 0) << noColour.terminal;
    EXPECT_NE(noColour.terminal.find(kPlain), std::string::npos) << noColour.terminal;
    EXPECT_EQ(noColour.terminal.find('\x1b'), std::string::npos) << noColour.terminal;

    // The console writes to standard output, a file here, whatever standard error is.
    TerminalRun toFile = herocity.RunOnTerminal(args, {}, true);
    ASSERT_EQ(toFile.exitCode, 0) << toFile.terminal;
    EXPECT_NE(toFile.file.find(kPlain), std::string::npos) << toFile.file;
    EXPECT_EQ(toFile.file.find('\x1b'), std::string::npos);

    // With the trace on standard output the console is standard error, the terminal; the log
    // records keep the game's text.
    TerminalRun traced = herocity.RunOnTerminal(with({"--trace", "-", "--trace-log"}), {}, true);
    ASSERT_EQ(traced.exitCode, 0) << traced.terminal;
    EXPECT_NE(traced.terminal.find(kColoured), std::string::npos) << traced.terminal;
    EXPECT_EQ(traced.file.find('\x1b'), std::string::npos);
    herocity.Write("trace.jsonl", traced.file);
    bool raw = false;
    for (const auto& record :
         OfKind(herocity.ReadTrace((herocity.Dir() / "trace.jsonl").string()), "log"))
        raw |= record.value("text", "") == kTagged;
    EXPECT_TRUE(raw) << traced.file;
}

}  // namespace
}  // namespace e2e
