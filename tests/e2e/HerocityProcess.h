// Runs the built herocity binary in a scratch folder and collects its exit code, output
// and trace, for the end-to-end tests. Depends on nlohmann-json and POSIX.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace e2e {

struct HerocityRun {
    int exitCode = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

struct TerminalRun {
    int exitCode = -1;
    std::string terminal;  // what the terminal showed, lines ended by "\n"
    std::string file;      // standard output, when it went to a file
};

class HerocityProcess {
public:
    HerocityProcess();  // a fresh scratch folder per test
    ~HerocityProcess();

    const std::filesystem::path& Dir() const { return dir_; }
    // Writes a file in the scratch folder and returns its path.
    std::string Write(const std::string& name, const std::string& text) const;
    // A file of the scratch folder ("" when it cannot be read).
    std::string Read(const std::string& name) const;
    // Runs herocity with the arguments (the scratch folder is its working folder and its
    // HOME, so the default preference file stays inside it). `inChild` runs in the new
    // process just before the program starts (limits, signal dispositions).
    HerocityRun Run(const std::vector<std::string>& args, void (*inChild)() = nullptr) const;
    // The same on a pseudo-terminal: its standard error, and its standard output too unless
    // `stdoutToFile`. NO_COLOR is unset, then `env` is set.
    TerminalRun RunOnTerminal(const std::vector<std::string>& args,
                              const std::map<std::string, std::string>& env = {},
                              bool stdoutToFile = false) const;
    // Writes a remote configuration whose launch has no onboarding (a 1 s bar, then the menu;
    // the other keys fall back to the defaults) and returns the options that use it.
    std::vector<std::string> QuickLaunch() const;
    // Writes a preference store of a player who has done the tutorial ("FirstTut" = 1, else
    // empty) and returns the options that start from it: a later run, whose gameplay scene
    // hands the hero over at once instead of playing the first-run opening.
    std::vector<std::string> LaterRun() const;
    // The records of a JSON-lines trace file; a line that is not JSON fails the test.
    std::vector<nlohmann::json> ReadTrace(const std::string& path) const;

private:
    std::filesystem::path dir_;
};

// Records of one kind.
std::vector<nlohmann::json> OfKind(const std::vector<nlohmann::json>& trace,
                                   const std::string& kind);
// The names of the launch funnel's events ("fn_..."), in order.
std::vector<std::string> FunnelEvents(const std::vector<nlohmann::json>& trace);
// The paths of the console's "step N: tap PATH at S s" lines of scenario step `step`, in order.
std::vector<std::string> StepTaps(const std::string& out, int step);

}  // namespace e2e
