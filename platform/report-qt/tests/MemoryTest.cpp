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

struct Peak {
    int status = -1;
    long kilobytes = 0;
};

// Runs the benchmark's listing to PDF in a child process; its peak
// resident memory as the kernel counted it.
Peak ListingInChild(int rows) {
    auto file = std::filesystem::temp_directory_path() / ("report_memory_" + std::to_string(getpid()) + ".pdf");
    std::string rowsText = std::to_string(rows), fileText = file.string();
    char* argv[] = {const_cast<char*>(REPORT_QT_BENCH), const_cast<char*>("--listing"), rowsText.data(), fileText.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    Peak peak;
    if (posix_spawn(&pid, REPORT_QT_BENCH, &actions, nullptr, argv, environ) == 0) {
        rusage use{};
        wait4(pid, &peak.status, 0, &use);
        peak.kilobytes = use.ru_maxrss;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::filesystem::remove(file);
    return peak;
}

// The listing's pages are spooled and painted one at a time: ten times the
// rows must not take much more memory.
TEST(Memory, TheListingToPdfStaysFlat) {
    Peak small = ListingInChild(10000);
    Peak large = ListingInChild(100000);
    ASSERT_EQ(small.status, 0);
    ASSERT_EQ(large.status, 0);
    std::printf("peak memory: 10,000 rows %.1f MB, 100,000 rows %.1f MB\n", small.kilobytes / 1024.0, large.kilobytes / 1024.0);
    EXPECT_LT(small.kilobytes, 100 * 1024);
    EXPECT_LT(large.kilobytes, 100 * 1024);
    EXPECT_LT(large.kilobytes - small.kilobytes, 20 * 1024);
}

} // namespace
