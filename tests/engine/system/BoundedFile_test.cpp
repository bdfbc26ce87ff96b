/*
 * Fills a scratch folder with files of several kinds and sizes and checks which ones
 * ReadBoundedFile returns and which it refuses. A refusal gives no text and puts its reason into
 * the second argument, so an empty file and a refused one stay distinct.
 */
#include "engine/system/BoundedFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Only regular files are read, up to the size bound; a folder, a device or a pipe is refused
// without blocking or reading it.
TEST(BoundedFile, ReadsRegularFilesWithinTheBoundAndRefusesEverythingElse) {
    const fs::path dir = fs::temp_directory_path() / ("bounded-file-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The explicit length 3 keeps the zero byte and the b after it; built from the literal alone,
    // the string would end after the a.
    std::ofstream(dir / "small.txt", std::ios::binary) << std::string("a\0b", 3);
    std::ofstream(dir / "empty.txt");
    // Opening a pipe for reading normally waits for a writer, and none exists here, so a plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    // resize_file needs an existing file, so both are created empty first.
    for (const char* name : {"big.bin", "exact.bin"}) std::ofstream(dir / name).close();
    fs::resize_file(dir / "big.bin", (std::size_t{64} << 20) + 1);  // sparse: no disk used
    fs::resize_file(dir / "exact.bin", std::size_t{64} << 20);
    fs::create_symlink(dir / "small.txt", dir / "link");

    std::string problem;
    EXPECT_EQ(ReadBoundedFile((dir / "small.txt").string(), &problem), std::string("a\0b", 3));
    EXPECT_EQ(ReadBoundedFile((dir / "empty.txt").string(), &problem), "");
    // A symbolic link is judged by its target, here a regular file.
    EXPECT_EQ(ReadBoundedFile((dir / "link").string(), &problem), std::string("a\0b", 3));
    // The bound is inclusive: 67108864 bytes are read, while big.bin, one byte longer, is refused.
    EXPECT_EQ(ReadBoundedFile((dir / "exact.bin").string(), &problem)->size(),
              std::size_t{64} << 20);
    const std::pair<std::string, std::string> refused[] = {
        {(dir / "missing").string(), "cannot be read: No such file or directory"},
        {dir.string(), "is a folder, not a file"},
        {(dir / "pipe").string(), "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
        {"/dev/urandom", "is not a regular file"},
        {(dir / "big.bin").string(), "is larger than 64 MB"},
    };
    for (const auto& [path, reason] : refused) {
        // Cleared so that the reason of the previous case cannot pass for this one.
        problem.clear();
        EXPECT_FALSE(ReadBoundedFile(path, &problem)) << path;
        EXPECT_EQ(problem, reason) << path;
    }
    fs::remove_all(dir);
}

}  // namespace
