#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <map>
#include <vector>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <report/Document.h>
#include <rt/Error.h>

namespace {

// Rows of a name, two to an A4 page: small pages, each well under the
// stream's buffer, as a listing's pages are.
class Listing : public rpt::Report {
public:
    explicit Listing(int rows) : rows_(rows) {
        Name = "arListing";
        PageSettings.TopMargin = 840;  // A4: 15158 twips of room
        PageSettings.BottomMargin = 840;
        auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 7000);
        d.Add<rpt::TextBox>("txtNome").DataField = "Nome";
    }
    void DataInitialize() override { Fields.Add("Nome"); }
    void FetchData(bool& eof) override {
        if (fetched_ >= rows_) return;
        Fields["Nome"].Value = "Cliente " + std::to_string(++fetched_);
        eof = false;
    }

private:
    int rows_;
    int fetched_ = 0;
};

// The descriptors open, each with what it names (the listing's own left out).
std::map<int, std::string> OpenFds() {
    std::vector<int> listed;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd"))
        listed.push_back(std::stoi(e.path().filename().string()));
    std::map<int, std::string> fds;
    for (int fd : listed) {
        std::error_code ec;
        const auto target = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
        if (!ec) fds.emplace(fd, target.string());
    }
    return fds;
}

// Runs the layout and hands back the document with the descriptor of its
// spool, the unnamed file the run left open.
rpt::Document RunKeepingSpool(rpt::Report& layout, int& spoolFd) {
    const auto before = OpenFds();
    rpt::Document doc = rpt::Run(layout);
    spoolFd = -1;
    for (const auto& [fd, target] : OpenFds())
        if (!before.count(fd) && target.find("(deleted)") != std::string::npos) spoolFd = fd;
    return doc;
}

// The file-size limit stands for a /tmp that fills mid-run: the spool's
// writes past it fail as on a full disk (SIGXFSZ ignored, as a full disk
// sends none).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lim = old_;
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(Spool, AWriteThatFailsMidRunRaisesInTheRunNotAtTheReading) {
    // The spool's whole size, from an unhindered run.
    Listing whole(60);
    int fd = -1;
    rpt::Document full = RunKeepingSpool(whole, fd);
    ASSERT_EQ(full.PageCount(), 30);
    ASSERT_NE(fd, -1);
    struct stat st {};
    ASSERT_EQ(fstat(fd, &st), 0);
    ASSERT_GT(st.st_size, 8192) << "the pages must outgrow the stream's buffer";

    Listing layout(60);
    FileSizeLimit limit(static_cast<rlim_t>(st.st_size / 2));
    try {
        rpt::Document doc = rpt::Run(layout);
        // Without the check the run "succeeds" and the pages lost show up
        // only here, as a read error far from the cause.
        ADD_FAILURE() << "the run finished with " << doc.PageCount() << " pages";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number(), 61);
        EXPECT_EQ(e.Description(), "Não há espaço para as páginas do relatório no disco.");
    }
}

struct Damage {
    const char* what;
    long offset;  // into page 1
    int32_t value;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.what; }

class DamagedSpool : public ::testing::TestWithParam<Damage> {};

// Page 1 starts the file: its number, width, height and item count, then its
// first item's kind and the length of the item's control name.
TEST_P(DamagedSpool, ReadingRaises62AndNeverPastThePage) {
    const Damage& c = GetParam();
    Listing layout(4);
    int fd = -1;
    rpt::Document doc = RunKeepingSpool(layout, fd);
    ASSERT_EQ(doc.PageCount(), 2);
    ASSERT_NE(fd, -1);
    // Damaged before any reading: the stream holds none of it.
    ASSERT_EQ(pwrite(fd, &c.value, sizeof c.value, c.offset), static_cast<ssize_t>(sizeof c.value));
    try {
        doc.Page(0);
        ADD_FAILURE() << "the damaged page read";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number(), 62);
        EXPECT_EQ(e.Description(), "As páginas do relatório no arquivo temporário estão danificadas.");
    }
    // The damage is the page's alone.
    EXPECT_EQ(doc.Page(1).Texts("txtNome"), (std::vector<std::string>{"Cliente 3", "Cliente 4"}));
}

INSTANTIATE_TEST_SUITE_P(
    Page1, DamagedSpool,
    ::testing::Values(Damage{"a text longer than the page", 20, 0x7fffffff},
                      Damage{"a text a little past the page", 20, 5000},
                      Damage{"a negative text length", 20, -8},
                      Damage{"more items than the page holds", 12, 0x7fffffff},
                      Damage{"a negative item count", 12, -1}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

} // namespace
