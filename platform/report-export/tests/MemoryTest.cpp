#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The benchmark's 100,000-row listing exported in a child process; its peak
// resident memory as the kernel counted it.
long PeakKilobytes(const char* extension) {
    auto file = std::filesystem::temp_directory_path() / ("report_export_memory_" + std::to_string(getpid()) + extension);
    std::string fileText = file.string();
    char* argv[] = {const_cast<char*>(REPORT_EXPORT_BENCH), const_cast<char*>("--export"), const_cast<char*>(extension),
                    const_cast<char*>("100000"), fileText.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    rusage use{};
    if (posix_spawn(&pid, REPORT_EXPORT_BENCH, &actions, nullptr, argv, environ) == 0) wait4(pid, &status, 0, &use);
    posix_spawn_file_actions_destroy(&actions);
    const bool written = std::filesystem::exists(file);
    std::filesystem::remove(file);
    EXPECT_EQ(status, 0) << extension;
    EXPECT_TRUE(written) << extension;
    return use.ru_maxrss;
}

// The writers read the spooled pages one at a time and write as they go.
TEST(Memory, EachWriterStaysUnder100MegabytesOnTheLargeListing) {
    for (const char* extension : {".xlsx", ".rtf", ".html", ".txt"}) {
        long kb = PeakKilobytes(extension);
        std::printf("peak memory %s: %.1f MB\n", extension, kb / 1024.0);
        EXPECT_LT(kb, 100 * 1024) << extension;
    }
}

} // namespace
