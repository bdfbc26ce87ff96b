#include "tests/e2e/HerocityProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <fstream>
#include <sstream>

namespace e2e {
namespace {

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

HerocityProcess::HerocityProcess() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::path(testing::TempDir()) /
           (std::string("herocity_e2e_") + info->test_suite_name() + "_" + info->name() + "_" +
            std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
}

HerocityProcess::~HerocityProcess() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

std::string HerocityProcess::Write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return (dir_ / name).string();
}

std::vector<std::string> HerocityProcess::QuickLaunch() const {
    return {"--remote-config",
            Write("quick_launch.json",
                  R"({"custom_config": {"Splash": {"loadIntro": false, "timeoutMin": 1}}})")};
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
        if (out < 0 || err < 0 || ::chdir(dir_.c_str()) != 0) ::_exit(127);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::setenv("HOME", dir_.c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
        std::vector<char*> argv;
        std::string binary = HEROCITY_BINARY;
        argv.push_back(binary.data());
        std::vector<std::string> copies = args;
        for (std::string& arg : copies) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (inChild) inChild();
        ::execv(binary.c_str(), argv.data());
        ::_exit(127);
    }
    HerocityRun run;
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    run.out = Slurp(outPath);
    run.err = Slurp(errPath);
    return run;
}

std::vector<nlohmann::json> HerocityProcess::ReadTrace(const std::string& path) const {
    std::vector<nlohmann::json> records;
    std::istringstream lines(Slurp(path));
    std::string line;
    while (std::getline(lines, line)) {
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

}  // namespace e2e
