#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs/player_prefs.hpp"
#include "platform/analytics_delivery.hpp"
#include "platform/network.hpp"
#include "services_fixture.hpp"

namespace {
using nlohmann::json;
using platform::AnalyticsDelivery;
namespace fs = std::filesystem;

class Delivery : public services_test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / (std::string("linkmoji_analytics_") + info->name() + "_" + std::to_string(getpid()));
        fs::remove_all(dir);
        platform::Network::ClearOverride();
    }
    void TearDown() override {
        platform::Network::ClearOverride();
        engine::World::Reset();
        engine::PlayerPrefs::UseMemory();
        fs::remove_all(dir);
        ServicesFixture::TearDown();
    }
    /// A launch of the app on the data folder: a new world and the files read back.
    void Launch() {
        engine::World::Reset();
        ASSERT_TRUE(engine::PlayerPrefs::UseFile(dir));
    }
    std::vector<json> DeliveredFile() {
        std::vector<json> out;
        std::ifstream in(dir / AnalyticsDelivery::kDeliveredFile);
        // A line cut short by a kill is no event (the reader of the real service skips it too).
        for (std::string line; std::getline(in, line);) {
            json e = json::parse(line, nullptr, false);
            if (!line.empty() && !e.is_discarded()) out.push_back(std::move(e));
        }
        return out;
    }
    /// True when every line of analytics.jsonl is a whole JSON object, the last one ended too.
    bool WholeLinesOfJson() {
        std::ifstream in(dir / AnalyticsDelivery::kDeliveredFile, std::ios::binary);
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!all.empty() && all.back() != '\n') return false;
        std::istringstream lines(all);
        for (std::string line; std::getline(lines, line);)
            if (line.empty() || !json::accept(line)) return false;
        return true;
    }
    static void Record(int i) { AnalyticsDelivery::Record("GameAnalytics", "design", json{{"eventId", "E" + std::to_string(i)}}); }
    fs::path dir;
};

// With a batch of 3 each second, 3 events are out after 1.05 s and all 7 after 3.15 s, as 3 + 3 +
// 1. Sequence numbers start at 1 while the event ids start at E0, hence the i + 1.
TEST_F(Delivery, EventsAreSentInBatchesInOrderWithTheirServiceNameAndFields) {
    Services({{"analytics", {{"batchSeconds", 1}, {"batchSize", 3}}}});
    Launch();
    for (int i = 0; i < 7; ++i) Record(i);
    EXPECT_EQ(AnalyticsDelivery::PendingCount(), 7u);
    EXPECT_TRUE(DeliveredFile().empty()) << "nothing is sent before the batch time";
    Run(1.05f);
    EXPECT_EQ(DeliveredFile().size(), 3u);
    Run(2.1f);
    auto sent = DeliveredFile();
    ASSERT_EQ(sent.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(sent[size_t(i)]["seq"], i + 1);
        EXPECT_EQ(sent[size_t(i)]["service"], "GameAnalytics");
        EXPECT_EQ(sent[size_t(i)]["event"], "design");
        EXPECT_EQ(sent[size_t(i)]["fields"]["eventId"], "E" + std::to_string(i));
    }
    EXPECT_EQ(AnalyticsDelivery::PendingCount(), 0u);
}

// Five events come first and one more in each of ten minutes, which makes 15, the last being E109.
TEST_F(Delivery, OfflineForTenMinutesThenOnlineDeliversEverythingInOrderOnce) {
    Launch();
    platform::Network::SetOffline(true);
    for (int i = 0; i < 5; ++i) Record(i);
    for (int minute = 0; minute < 10; ++minute) {
        Run(30);
        Record(100 + minute);
        Run(30);
    }
    EXPECT_TRUE(DeliveredFile().empty());
    EXPECT_EQ(AnalyticsDelivery::PendingCount(), 15u);
    platform::Network::SetOffline(false);
    Run(20);
    auto sent = DeliveredFile();
    ASSERT_EQ(sent.size(), 15u);
    for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(sent[i]["seq"], int(i) + 1);
    EXPECT_EQ(sent.back()["fields"]["eventId"], "E109");
}

TEST_F(Delivery, QueuedEventsSurviveARestartAndAreSentAfterIt) {
    Services({{"network", {{"offline", true}}}});
    Launch();
    for (int i = 0; i < 4; ++i) Record(i);
    Run(3);
    Launch();
    EXPECT_EQ(AnalyticsDelivery::PendingCount(), 4u);
    Record(4);
    // The setting changes while the app runs and must take effect without another launch. The new
    // event gets number 5, after the four restored ones.
    Services({{"network", {{"offline", false}}}});
    Run(3);
    auto sent = DeliveredFile();
    ASSERT_EQ(sent.size(), 5u);
    for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(sent[i]["seq"], int(i) + 1) << "numbers go on after a restart";
}

TEST_F(Delivery, EventsSentBeforeAKillCutTheQueueRewriteAreNotSentAgain) {
    Launch();
    for (int i = 0; i < 3; ++i) Record(i);
    // The state a kill leaves between the send and the queue's rewrite: sent, and still queued.
    fs::copy_file(dir / AnalyticsDelivery::kQueueFile, dir / "queue.copy");
    Run(3);
    ASSERT_EQ(DeliveredFile().size(), 3u);
    // The world is emptied before the old queue is put back, so that the running app is no longer
    // at work when its file is replaced.
    engine::World::Reset();
    fs::rename(dir / "queue.copy", dir / AnalyticsDelivery::kQueueFile);
    Launch();
    // The launch has to drop queued events that the delivered file already holds. The next number
    // is still 4, although the queue is empty.
    EXPECT_EQ(AnalyticsDelivery::PendingCount(), 0u);
    Record(3);
    Run(3);
    auto sent = DeliveredFile();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent.back()["seq"], 4);
}

// One good line is followed by one cut off inside a string and one that is not JSON. Only the good
// event is kept, and the next one recorded gets number 2, so the number in the broken line does
// not count.
TEST_F(Delivery, ADamagedQueueIsMovedAsideWithAMessageAndItsGoodEventsKept) {
    fs::create_directories(dir);
    {
        std::ofstream q(dir / AnalyticsDelivery::kQueueFile);
        q << json{{"seq", 1}, {"service", "Adjust"}, {"event", "ad_revenue"}, {"fields", json::object()}}.dump() << "\n";
        q << "{\"seq\": 2, \"service\": \"Adj\x01\n";
        q << "not json at all\n";
    }
    Launch();
    EXPECT_EQ(AnalyticsDelivery::PendingCount(), 1u);
    EXPECT_TRUE(engine::Log::Contains("analytics queue"));
    bool aside = false;
    for (const auto& e : fs::directory_iterator(dir))
        aside |= e.path().filename().string().starts_with(std::string(AnalyticsDelivery::kQueueFile) + ".damaged-");
    EXPECT_TRUE(aside);
    Record(9);
    Run(3);
    auto sent = DeliveredFile();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["service"], "Adjust");
    EXPECT_EQ(sent[1]["seq"], 2);
}

// The largest size a file of this process may grow to, for as long as the object lives: a disk
// that fills up part way through a write. Going past it fails the write instead of raising SIGXFSZ.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit capped = m_old;
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// A send cut short by a full disk left half a line in analytics.jsonl for good (the next launch
// only ended it with a newline), which breaks a strict reader. A failed send leaves the file as it
// was, and the events go out whole once there is room.
TEST_F(Delivery, AFullDiskLeavesNoHalfWrittenLineAndTheEventsGoOutLater) {
    Services({{"analytics", {{"batchSeconds", 1}, {"batchSize", 5}}}});
    Launch();
    for (int i = 0; i < 2; ++i) Record(i);
    Run(1.5f);
    ASSERT_EQ(DeliveredFile().size(), 2u);
    for (int i = 2; i < 5; ++i) Record(i);
    {
        FullDisk full(fs::file_size(dir / AnalyticsDelivery::kDeliveredFile) + 40);
        AnalyticsDelivery::Flush();
    }
    EXPECT_TRUE(WholeLinesOfJson());
    EXPECT_EQ(DeliveredFile().size(), 2u) << "none of the batch was sent";
    EXPECT_EQ(AnalyticsDelivery::PendingCount(), 3u);
    EXPECT_TRUE(engine::Log::Contains("analytics: cannot write"));
    Run(6);
    EXPECT_TRUE(WholeLinesOfJson());
    auto sent = DeliveredFile();
    ASSERT_EQ(sent.size(), 5u);
    for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(sent[i]["seq"], int(i) + 1) << "each once, in order";
}

// A kill in the middle of a send leaves its last line unfinished; the next launch cuts it away
// (instead of ending it with a newline, which kept it for good) and the event goes out whole.
TEST_F(Delivery, AnUnfinishedLastLineIsCutAwayAtLaunchAndItsEventSentWhole) {
    Launch();
    for (int i = 0; i < 3; ++i) Record(i);
    Run(3);
    Record(3); // still queued when the send below is cut short
    std::ofstream(dir / AnalyticsDelivery::kDeliveredFile, std::ios::app | std::ios::binary)
        << R"({"seq":4,"service":"GameAn)";
    engine::World::Reset();
    Launch();
    EXPECT_EQ(AnalyticsDelivery::PendingCount(), 1u);
    EXPECT_TRUE(WholeLinesOfJson());
    EXPECT_TRUE(engine::Log::Contains("ended in an unfinished line"));
    Record(4);
    Run(3);
    EXPECT_TRUE(WholeLinesOfJson());
    auto sent = DeliveredFile();
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[3]["seq"], 4);
    EXPECT_EQ(sent[3]["fields"]["eventId"], "E3");
    EXPECT_EQ(sent[4]["seq"], 5);
}

// A child process records and sends events as fast as it can and is killed with SIGKILL at a
// random moment; after each kill a launch sends the rest. Across all kills every sequence number
// reaches analytics.jsonl exactly once, in order, with no gap.
TEST_F(Delivery, KilledAtRandomMomentsLosesNoQueuedEventAndSendsNoneTwice) {
    Services({{"analytics", {{"batchSeconds", 0}, {"batchSize", 2}}}});
    std::mt19937 rng(7);
    for (int round = 0; round < 12; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(started[0]);
            engine::World::Reset();
            if (!engine::PlayerPrefs::UseFile(dir)) _exit(3);
            for (int i = 0;; ++i) {
                Record(i);
                if (i % 3 == 0) AnalyticsDelivery::Flush();
                if (i == 0 && write(started[1], "x", 1) != 1) _exit(4);
            }
        }
        close(started[1]);
        // The kill comes at a random moment after the child has begun recording, however slow the
        // machine is to start it.
        pollfd ready{started[0], POLLIN, 0};
        ASSERT_EQ(poll(&ready, 1, 20000), 1) << "the child never began";
        usleep(useconds_t(rng() % 20000));
        ::kill(child, SIGKILL);
        close(started[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself (status " << status << ")";
    }
    engine::Log::Clear();
    Launch();
    while (AnalyticsDelivery::PendingCount() > 0) AnalyticsDelivery::Flush();
    EXPECT_TRUE(WholeLinesOfJson()) << "a line a kill left unfinished is gone after the launch";
    auto sent = DeliveredFile();
    ASSERT_GT(sent.size(), 12u);
    std::set<int> seen;
    for (size_t i = 0; i < sent.size(); ++i) {
        ASSERT_TRUE(seen.insert(sent[i]["seq"].get<int>()).second) << "seq " << sent[i]["seq"] << " sent twice";
        ASSERT_EQ(sent[i]["seq"], int(i) + 1) << "in order and without a gap";
    }
}

} // namespace
