#include "app/src/Runner.h"

#include <cstdio>

#include "app/src/InputFiles.h"

namespace app {

int Main(int argc, const char* const* argv) {
    CommandLine commandLine = ParseCommandLine(argc, argv);
    if (!commandLine.options) {
        std::FILE* out = commandLine.exitCode == 0 ? stdout : stderr;
        std::fprintf(out, "%s%s", commandLine.output.c_str(),
                     commandLine.output.empty() || commandLine.output.back() == '\n' ? "" : "\n");
        return commandLine.exitCode;
    }
    return kExitOk;
}

}  // namespace app
