/*
 * Checks how a wish for reduced motion is read from three sources: the program's own variable,
 * GTK's variable and the gsettings program. The parsers are tested on plain strings. The query is
 * tested by putting a shell script named gsettings first on PATH, so the real child process path
 * runs without depending on the desktop's settings. An answer is true for less motion, false for
 * normal motion and nullopt for unknown.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

#include "engine/core/motion_preference.hpp"

namespace {
namespace fs = std::filesystem;
using engine::MotionPreference;

// One input and the answer expected for it; a null value stands for a variable that is not set.
struct Said {
    const char* value;
    std::optional<bool> reduced;
};

TEST(MotionPreference, ReadsEachSourcesWordsAndNothingElse) {
    // Case and surrounding white space do not matter, as " Yes\n" and "OFF" show, but an unlisted
    // word is unknown rather than false.
    for (const Said& s : {Said{"1", true}, {"true", true}, {" Yes\n", true}, {"on", true}, {"0", false}, {"OFF", false},
                          {"", std::nullopt}, {"maybe", std::nullopt}, {nullptr, std::nullopt}})
        EXPECT_EQ(MotionPreference::FromOwnVariable(s.value), s.reduced) << (s.value ? s.value : "(unset)");
    // GTK's variable says whether animations run: off is less motion.
    for (const Said& s : {Said{"0", true}, {"false", true}, {"1", false}, {"TRUE", false}, {"yes", std::nullopt},
                          {nullptr, std::nullopt}})
        EXPECT_EQ(MotionPreference::FromGtkVariable(s.value), s.reduced) << (s.value ? s.value : "(unset)");
    // The answer is inverted here too, since the setting says whether animations are enabled. An
    // error text in place of a value must read as unknown.
    for (const Said& s : {Said{"false\n", true}, {"true\n", false}, {"", std::nullopt},
                          {"No such schema “org.gnome.desktop.interface”\n", std::nullopt}})
        EXPECT_EQ(MotionPreference::FromGsettings(s.value), s.reduced) << s.value;
}

/// A gsettings of our own first on PATH, for one test.
class FakeGsettings : public ::testing::Test {
protected:
    fs::path bin = fs::temp_directory_path() / ("linkmoji_gsettings_" + std::to_string(::getpid()));
    // Read when the test object is made, before Script changes PATH. The check for null is needed
    // because a std::string must not be built from a null pointer.
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";

    void SetUp() override { fs::create_directories(bin); }
    void TearDown() override {
        ::setenv("PATH", oldPath.c_str(), 1);
        fs::remove_all(bin);
    }
    // May be called again within a test: it overwrites the script and builds PATH from the saved
    // value, so entries do not pile up. The old PATH stays behind ours so that the script can
    // still find programs such as sleep.
    void Script(const std::string& body) {
        {
            // The inner block closes the file before it is run; Linux refuses to execute a file
            // that is still open for writing.
            std::ofstream script(bin / "gsettings");
            script << "#!/bin/sh\n" << body << "\n";
        }
        // A file made by ofstream has no execute permission, so it must be added.
        fs::permissions(bin / "gsettings", fs::perms::owner_all);
        ::setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    }
};

TEST_F(FakeGsettings, AsksGnomeForEnableAnimationsWithItsArgumentsAsTheyAre) {
    // Answers only the exact query, so a wrong or reworded argument list reads as unknown.
    Script("[ \"$1 $2 $3\" = 'get org.gnome.desktop.interface enable-animations' ] && [ $# -eq 3 ] || exit 1\n"
           "echo false");
    EXPECT_EQ(MotionPreference::QueryGsettings(MotionPreference::kReadLimit), std::optional<bool>(true));
    Script("echo true");
    EXPECT_EQ(MotionPreference::QueryGsettings(MotionPreference::kReadLimit), std::optional<bool>(false));
}

TEST_F(FakeGsettings, AFailingSilentOrHangingSettingsProgramIsUnknown) {
    // The output alone would be a valid answer; the exit status has to overrule it.
    Script("echo false; exit 1");
    EXPECT_EQ(MotionPreference::QueryGsettings(MotionPreference::kReadLimit), std::nullopt) << "it failed";
    Script("exit 0");
    EXPECT_EQ(MotionPreference::QueryGsettings(MotionPreference::kReadLimit), std::nullopt) << "it said nothing";
    // A settings daemon that never answers: the query gives up at its limit and stops the child
    // (the test would hang here otherwise).
    Script("echo -n f; exec sleep 600");
    // The script has already written one letter, so partial output must not count as an answer.
    // Its exec turns the shell itself into sleep, leaving one process to stop.
    EXPECT_EQ(MotionPreference::QueryGsettings(std::chrono::milliseconds(200)), std::nullopt) << "it hung";
    // With the script removed and PATH cut down to our empty folder, a gsettings installed on the
    // machine cannot answer instead.
    fs::remove(bin / "gsettings");
    ::setenv("PATH", bin.string().c_str(), 1);
    EXPECT_EQ(MotionPreference::QueryGsettings(MotionPreference::kReadLimit), std::nullopt) << "there is none";
}

} // namespace
