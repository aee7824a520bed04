#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "child_process.hpp"
#include "connect_mode/configs.hpp"
#include "engine/core/resources.hpp"
#include "support/error_rule.hpp"

namespace reliability {
namespace {
namespace fs = std::filesystem;

// Every JSON file the game reads, with the scene that reads it. The splash reads the catalogues
// only after its first frame, so they are broken under it as well.
struct ContentFile {
    const char* path;
    int scene;
};
constexpr ContentFile kFiles[] = {
    {"levels/pictures.json", 1},       {"levels/picture_sets.json", 1},  {"levels/missions.json", 1},
    {"levels/background_colors.json", 1}, {"challenges/pictures.json", 1}, {"challenges/challenges.json", 1},
    {"levels/missions.json", 0},       {"challenges/challenges.json", 0},
    {"Prebuilds/01_pegs.json", 2},     {"services.json", 0},             {"remote_config.json", 0},
};

struct Damage {
    const char* name;
    std::string (*make)(const std::string& original);
};

std::string Nested(int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); }

const Damage kDamages[] = {
    {"CutShort", [](const std::string& o) { return o.substr(0, o.size() / 2); }},
    {"NumberBeyondDouble", [](const std::string& o) {
         // A first value no double holds, in the file's own top-level object or list.
         const auto at = o.find_first_of("{[");
         if (at == std::string::npos) return std::string("1e400");
         return o.substr(0, at + 1) + (o[at] == '{' ? "\"Big\": 1e400," : "1e400,") + o.substr(at + 1);
     }},
    {"NestedHundredThousandDeep", [](const std::string&) { return Nested(100000); }},
    {"WrongKindAtTheTop", [](const std::string&) { return std::string("\"a text, not the file's records\""); }},
    {"Empty", [](const std::string&) { return std::string(); }},
};

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A copy of the content folder (sounds linked, not copied) with one file replaced.
void CopyContent(const fs::path& to) {
    const fs::path from = engine::Resources::ContentRoot();
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.path().filename() == "sounds")
            fs::create_directory_symlink(entry.path(), to / "sounds");
        else
            fs::copy(entry.path(), to / entry.path().filename(), fs::copy_options::recursive);
    }
}

class BadContent : public ::testing::TestWithParam<std::tuple<ContentFile, Damage>> {};

// Broken content gets one line naming the file (start-up stops, or the optional file is left out)
// and never a crash, a hang or a run that looks fine.
TEST_P(BadContent, NamesTheFileAndNeverCrashes) {
    const auto& [file, damage] = GetParam();
    TempFolder folder("content");
    const fs::path content = folder.Path() / "content";
    fs::create_directories(content);
    CopyContent(content);
    const std::string original = Read(content / file.path);
    ASSERT_FALSE(original.empty()) << file.path;
    std::ofstream(content / file.path, std::ios::binary | std::ios::trunc) << damage.make(original);

    const ChildResult r = ChildProcess::Run({"--headless", "--content-dir", content.string(), "--data-dir",
                                             (folder.Path() / "data").string(), "--scene", std::to_string(file.scene),
                                             "--seconds", "3"},
                                            std::chrono::seconds(kSanitized ? 120 : 30));
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.signal, 0) << r.err;
    EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 1) << r.exitCode << "\n" << r.err;
    EXPECT_NE(r.err.find(file.path), std::string::npos) << "the file is named\n" << r.err;
    if (r.exitCode == 1) {
        // The line it stops with is one line.
        const auto last = r.err.rfind("linkmoji: ");
        ASSERT_NE(last, std::string::npos) << r.err;
        EXPECT_NE(r.err.substr(last).find(file.path), std::string::npos) << r.err;
    }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<ContentFile, Damage>>& info) {
    std::string name = std::get<0>(info.param).path;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name + "_scene" + std::to_string(std::get<0>(info.param).scene) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(EveryFile, BadContent, ::testing::Combine(::testing::ValuesIn(kFiles), ::testing::ValuesIn(kDamages)),
                         CaseName);

// The splash shows its first frame before the catalogues are read; a broken one still ends the
// start-up there, with its line last, before the player is asked anything.
TEST(BrokenCatalogueBehindTheSplash, StopsStartUpAfterTheFirstFrame) {
    for (const char* path : {"levels/missions.json", "levels/pictures.json", "challenges/challenges.json"}) {
        TempFolder folder("splash_content");
        const fs::path content = folder.Path() / "content";
        fs::create_directories(content);
        CopyContent(content);
        const std::string original = Read(content / path);
        std::ofstream(content / path, std::ios::binary | std::ios::trunc) << original.substr(0, original.size() / 2);

        const ChildResult r = ChildProcess::Run({"--headless", "--trace-startup", "--content-dir", content.string(),
                                                 "--data-dir", (folder.Path() / "data").string(), "--seconds", "6"},
                                                std::chrono::seconds(kSanitized ? 120 : 30));
        EXPECT_FALSE(r.timedOut) << path;
        EXPECT_EQ(r.exitCode, 1) << path << "\n" << r.err;
        EXPECT_NE(r.out.find("trace-startup: first frame"), std::string::npos) << path << "\n" << r.out;
        const auto last = r.err.rfind("linkmoji: ");
        ASSERT_NE(last, std::string::npos) << path << "\n" << r.err;
        EXPECT_NE(r.err.substr(last).find(path), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("privacy screen interactive"), std::string::npos) << path << "\n" << r.err;
        EXPECT_EQ(r.out.find("privacy screen interactive"), std::string::npos) << path << "\n" << r.out;
    }
}

class OversizedContent : public ::testing::TestWithParam<ContentFile> {};

// Every file the game reads, made one byte larger than its kind's cap (the connect level file
// too): it is refused unread with one line naming it and the cap, never read into memory whole.
TEST_P(OversizedContent, IsRefusedNamingTheFileAndItsCap) {
    const ContentFile& file = GetParam();
    const bool settings = std::string(file.path) == "services.json" || std::string(file.path) == "remote_config.json";
    const std::uintmax_t cap = settings ? 1u << 20 : 16u << 20;
    TempFolder folder("oversized_content");
    const fs::path content = folder.Path() / "content";
    fs::create_directories(content);
    CopyContent(content);
    fs::resize_file(content / file.path, cap + 1); // sparse: the size is what counts

    const ChildResult r = ChildProcess::Run({"--headless", "--content-dir", content.string(), "--data-dir",
                                             (folder.Path() / "data").string(), "--scene", std::to_string(file.scene),
                                             "--seconds", "3"},
                                            std::chrono::seconds(kSanitized ? 120 : 30));
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.signal, 0) << r.err;
    EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 1) << r.exitCode << "\n" << r.err;
    const std::string size = std::to_string(cap + 1) + " bytes";
    const std::string mb = std::to_string(cap >> 20) + " MB";
    bool named = false;
    std::istringstream lines(r.err);
    for (std::string line; std::getline(lines, line);)
        named |= line.find(file.path) != std::string::npos && line.find(size) != std::string::npos &&
                 line.find(mb) != std::string::npos;
    EXPECT_TRUE(named) << "one line names the file, its size and the cap\n" << r.err;
}

const ContentFile kEveryFileAndTheConnectLevels[] = {
    {"levels/pictures.json", 1},          {"levels/picture_sets.json", 1},  {"levels/missions.json", 1},
    {"levels/background_colors.json", 1}, {"challenges/pictures.json", 1}, {"challenges/challenges.json", 1},
    {"Prebuilds/01_pegs.json", 2},        {"services.json", 0},            {"remote_config.json", 0},
    {"Config/G00301", 3},
};

INSTANTIATE_TEST_SUITE_P(EveryFile, OversizedContent, ::testing::ValuesIn(kEveryFileAndTheConnectLevels),
                         [](const auto& info) {
                             std::string name = info.param.path;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The connect level file has no scene reading it yet; its reader gets the same damage.
TEST(BadConnectLevelFile, EachDamageKeepsNoLevelAndNamesTheFile) {
    const std::string original = Read(engine::Resources::ContentRoot() / "Config/G00301");
    ASSERT_FALSE(original.empty());
    for (const Damage& damage : kDamages) {
        testing_support::ExpectedError named("Config/G00301");
        EXPECT_EQ(game::Configs::LoadFromText(damage.make(original), "Config/G00301"), 0u) << damage.name;
    }
}

} // namespace
} // namespace reliability
