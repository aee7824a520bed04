#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace {
namespace fs = std::filesystem;

// Children of this process that have ended but were never waited for.
int Zombies() {
    int count = 0;
    const std::string self = std::to_string(::getpid());
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (name) state ppid ...: the name may hold spaces, so read after the last ')'.
        const auto close = line.rfind(')');
        if (close == std::string::npos || close + 4 > line.size()) continue;
        const char state = line[close + 2];
        const std::string rest = line.substr(close + 4);
        const std::string ppid = rest.substr(0, rest.find(' '));
        if (state == 'Z' && ppid == self) ++count;
    }
    return count;
}

// Each opened link left a zombie: the browser launcher was started and never waited for.
TEST(OpenUrl, TheLauncherIsReapedAndLeavesNoZombie) {
    const fs::path bin = fs::temp_directory_path() / ("linkmoji_xdg_" + std::to_string(::getpid()));
    fs::create_directories(bin);
    {
        std::ofstream script(bin / "xdg-open");
        script << "#!/bin/sh\nexit 0\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    const bool wasHeadless = engine::Application::isHeadless;
    engine::Application::isHeadless = false;

    for (int i = 0; i < 3; ++i) EXPECT_TRUE(engine::Application::OpenURL("https://example.com/"));
    bool clean = false;
    for (int tries = 0; tries < 200 && !clean; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        clean = Zombies() == 0;
    }
    EXPECT_TRUE(clean) << Zombies() << " launcher processes left as zombies";

    engine::Application::isHeadless = wasHeadless;
    ::setenv("PATH", oldPath.c_str(), 1);
    fs::remove_all(bin);
}

struct ForgedLink {
    const char* name;
    std::string url;
    const char* logged; ///< what the one line says of it
};

void PrintTo(const ForgedLink& c, std::ostream* os) { *os << c.name; }

class LinkWithControlCharacters : public ::testing::TestWithParam<ForgedLink> {};

// A newline in a link from the services file started a second, forged line in the log; every
// control character is written escaped, so the link takes one line that shows what it held.
TEST_P(LinkWithControlCharacters, IsLoggedEscapedOnOneLine) {
    const ForgedLink& c = GetParam();
    const bool wasHeadless = engine::Application::isHeadless;
    engine::Application::isHeadless = true;
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    engine::Application::OpenURL(c.url.c_str());
    engine::Application::isHeadless = wasHeadless;
    engine::Log::SetEcho(true);

    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    const std::string& line = engine::Log::Lines().front();
    EXPECT_NE(line.find(c.logged), std::string::npos) << line;
    for (char ch : line) EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkWithControlCharacters,
    ::testing::Values(ForgedLink{"Newline", "https://example.com/a\n[warning] forged", "https://example.com/a\\n[warning] forged"},
                      ForgedLink{"CarriageReturn", "https://example.com/a\r[info] forged", "a\\r[info] forged"},
                      ForgedLink{"EscapeSequence", "https://example.com/\x1b[2Kforged", "/\\x1b[2Kforged"},
                      ForgedLink{"TabAndDelete", "https://example.com/\t\x7f", "/\\t\\x7f"},
                      ForgedLink{"BackslashStaysReadable", "https://example.com/a\\n", "/a\\\\n"},
                      ForgedLink{"RefusedSchemeToo", "javascript:x\n[info] forged", "javascript:x\\n[info] forged"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
