/*
 * Runs the herocity binary as a child process in a scratch folder of the current test and gathers
 * what it leaves behind: exit code, output and trace. Input files go into the folder first, then a
 * run forks, redirects the child's streams, executes the binary there and waits for it. The free
 * functions at the end filter a parsed trace or the printed step lines, keeping their order, so
 * tests can compare plain lists. Output files have fixed names, so a later run in the same folder
 * replaces the earlier one's.
 */
#include "tests/e2e/HerocityProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <pty.h>
#include <fstream>
#include <sstream>

namespace e2e {
namespace {

// A file that can't be opened reads as an empty string, the same as an empty file.
std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// In a child: runs herocity in `dir` with HOME there, so the default preference file stays
// inside it.
[[noreturn]] void Exec(const std::filesystem::path& dir, const std::vector<std::string>& args) {
    // `_exit` ends the child without the test program's exit handlers or a second flush of its
    // inherited output buffers; 127 then reaches the parent as the exit code.
    if (::chdir(dir.c_str()) != 0) ::_exit(127);
    ::setenv("HOME", dir.c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
    std::vector<char*> argv;
    std::string binary = HEROCITY_BINARY;
    argv.push_back(binary.data());
    // execv wants writable pointers, so the arguments are copied; `binary` and `copies` must stay
    // unchanged once `argv` points into them.
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::execv(binary.c_str(), argv.data());
    ::_exit(127);
}

// Gives -1 when the fork failed, the wait failed or a signal ended the child, so a crash never
// passes for exit code 0.
int ExitCodeOf(pid_t pid) {
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        return WEXITSTATUS(status);
    return -1;
}

}  // namespace

// Must be constructed inside a running test, whose names form the folder's name. The process id
// keeps parallel test processes apart, but two objects alive in one test would share a folder, the
// second emptying it.
HerocityProcess::HerocityProcess() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::path(testing::TempDir()) /
           (std::string("herocity_e2e_") + info->test_suite_name() + "_" + info->name() + "_" +
            std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
}

HerocityProcess::~HerocityProcess() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

std::string HerocityProcess::Write(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is handed out.
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return (dir_ / name).string();
}

std::vector<std::string> HerocityProcess::QuickLaunch() const {
    return {"--remote-config",
            Write("quick_launch.json",
                  R"({"custom_config": {"Splash": {"loadIntro": false, "timeoutMin": 1}}})")};
}

std::vector<std::string> HerocityProcess::LaterRun() const {
    return {"--prefs",
            Write("later_run.json", R"({"ints": {"FirstTut": 1}, "floats": {}, "strings": {}})")};
}

std::string HerocityProcess::Read(const std::string& name) const {
    return Slurp(dir_ / name);
}

HerocityRun HerocityProcess::Run(const std::vector<std::string>& args, void (*inChild)()) const {
    std::filesystem::path outPath = dir_ / "stdout.txt", errPath = dir_ / "stderr.txt";
    pid_t pid = ::fork();
    if (pid == 0) {
        int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0) ::_exit(127);
        ::dup2(out, 1);
        ::dup2(err, 2);
        // Runs after the fork, so it changes the child alone; only what survives an exec, such as
        // the personality flags, reaches the game.
        if (inChild) inChild();
        Exec(dir_, args);
    }
    HerocityRun run;
    run.exitCode = ExitCodeOf(pid);
    run.out = Slurp(outPath);
    run.err = Slurp(errPath);
    return run;
}

TerminalRun HerocityProcess::RunOnTerminal(const std::vector<std::string>& args,
                                           const std::map<std::string, std::string>& env,
                                           bool stdoutToFile) const {
    std::filesystem::path outPath = dir_ / "stdout.txt";
    int master = -1;
    // All three standard streams of the child start out on the new terminal; with `stdoutToFile`
    // standard error stays there.
    pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
    if (pid == 0) {
        if (stdoutToFile) {
            int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out < 0) ::_exit(127);
            ::dup2(out, 1);
        }
        ::unsetenv("NO_COLOR");
        // Applied after NO_COLOR is cleared, so a test's own NO_COLOR wins over the caller's
        // environment.
        for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
        Exec(dir_, args);
    }
    TerminalRun run;
    if (pid < 0) return run;
    // Read until the child's side closes (EIO), so that it never blocks on a full terminal.
    char buffer[4096];
    for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
        run.terminal.append(buffer, n);
    ::close(master);
    run.exitCode = ExitCodeOf(pid);
    std::erase(run.terminal, '\r');  // the terminal ends its lines with "\r\n"
    if (stdoutToFile) run.file = Slurp(outPath);
    return run;
}

// Takes `path` as given, not relative to the scratch folder as `Read` does. A line that isn't JSON
// fails the test but is skipped, and the remaining records are still returned.
std::vector<nlohmann::json> HerocityProcess::ReadTrace(const std::string& path) const {
    std::vector<nlohmann::json> records;
    std::istringstream lines(Slurp(path));
    std::string line;
    while (std::getline(lines, line)) {
        // The `false` turns exceptions off: a bad line comes back as a discarded value.
        auto record = nlohmann::json::parse(line, nullptr, false);
        EXPECT_FALSE(record.is_discarded()) << "not JSON: " << line;
        if (!record.is_discarded()) records.push_back(std::move(record));
    }
    return records;
}

std::vector<nlohmann::json> OfKind(const std::vector<nlohmann::json>& trace,
                                   const std::string& kind) {
    std::vector<nlohmann::json> out;
    for (const auto& record : trace)
        if (record.value("kind", "") == kind) out.push_back(record);
    return out;
}

std::vector<std::string> FunnelEvents(const std::vector<nlohmann::json>& trace) {
    std::vector<std::string> names;
    for (const auto& record : OfKind(trace, "event")) {
        std::string name = record.value("name", "");
        if (name.rfind("fn_", 0) == 0) names.push_back(name);
    }
    return names;
}

std::vector<std::string> StepTaps(const std::string& out, int step) {
    std::vector<std::string> taps;
    const std::string marker = "step " + std::to_string(step) + ": tap ";
    // For step 1, "step 1: tap Canvas/Title/TapToStart at 5.2" has a 12-character marker and " at
    // " at offset 35, so 23 characters are taken: the object's path. The colon in the marker keeps
    // step 1 from matching step 11.
    for (size_t at = out.find(marker); at != std::string::npos; at = out.find(marker, at + 1)) {
        const size_t end = out.find(" at ", at);
        taps.push_back(out.substr(at + marker.size(), end - at - marker.size()));
    }
    return taps;
}

}  // namespace e2e
