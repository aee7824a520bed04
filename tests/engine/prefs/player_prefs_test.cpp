/*
 * Exercises the static PlayerPrefs interface: typed reads and writes, defaults, deletion, batches
 * and switching between stores. The parameterized suites run the same checks against memory and
 * against a file, so both must behave alike. PlayerPrefs is state shared by the whole process, so
 * a test first opens its own store and ends by going back to memory. The round-trip suite is
 * driven by a table of awkward keys and values, the behaviour suite by short scripted sequences.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/prefs/pref_value.hpp"
#include "engine/prefs/temp_folder.hpp"

namespace {

using engine::PlayerPrefs;
using engine::PrefValue;
using namespace std::string_literals;

enum class Backend { Memory, File };

// Runs each test once in memory and once on a file in a fresh folder.
class PlayerPrefsBackends {
protected:
    // Called from SetUp. A failed ASSERT only leaves this method, but gtest then skips the test
    // body because SetUp had a fatal failure.
    void Open(Backend backend) {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        if (backend == Backend::Memory) {
            PlayerPrefs::UseMemory();
            return;
        }
        m_folder = std::make_unique<prefs_test::TempFolder>();
        auto result = PlayerPrefs::UseFile(m_folder->Path());
        ASSERT_TRUE(result) << result.error;
    }
    void Close() {
        // Switching to memory comes first, so the file is let go before its folder is deleted.
        PlayerPrefs::UseMemory();
        m_folder.reset();
        engine::Log::SetEcho(true);
    }

    std::unique_ptr<prefs_test::TempFolder> m_folder;
};

struct Case {
    const char* name;
    // A std::string rather than a C string, so that a key can hold a NUL in the middle.
    std::string key;
    PrefValue value;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

void Store(const std::string& key, const PrefValue& value) {
    // A variant holds one alternative at a time, so exactly one of these three checks matches and
    // one setter runs.
    if (auto* i = std::get_if<int>(&value)) PlayerPrefs::SetInt(key, *i);
    if (auto* f = std::get_if<float>(&value)) PlayerPrefs::SetFloat(key, *f);
    if (auto* s = std::get_if<std::string>(&value)) PlayerPrefs::SetString(key, *s);
}

bool SameFloat(float a, float b) {
    // Plain == is wrong at two points: NaN never equals itself, and 0.0f == -0.0f is true. Here
    // NaN matches NaN, and -0.0f read back as 0.0f fails because the sign bits differ.
    return std::isnan(a) ? std::isnan(b) : (a == b && std::signbit(a) == std::signbit(b));
}

// The s suffix keeps the full literal length: "a\0b\0"s has four characters, where a conversion
// from a plain C string would stop after "a". The bare numbers become int or float alternatives,
// which decides the setter that Store calls.
const Case kCases[] = {
    {"IntZero", "Gold_", 0},
    {"IntMax", "Gold_", INT_MAX},
    {"IntMin", "Hint_", INT_MIN},
    {"IntNegative", "_Level", -1},
    {"FloatFraction", "MusicVolume", 0.3f},
    {"FloatNegativeZero", "Offset", -0.0f},
    {"FloatMax", "Big", FLT_MAX},
    {"FloatSmallestDenormal", "Tiny", std::numeric_limits<float>::denorm_min()},
    {"FloatInfinity", "Inf", -std::numeric_limits<float>::infinity()},
    {"FloatNaN", "NaN", std::numeric_limits<float>::quiet_NaN()},
    {"StringPlain", "PlayerName", "Ada"s},
    {"StringEmpty", "Empty", ""s},
    {"StringUnicode", "Greeting", "金币 🪙 Grüße"s},
    {"StringWithNul", "Binary", "a\0b\0"s},
    {"StringWithSql", "Note", "x'); DROP TABLE prefs; --"s},
    {"StringLong", "Long", std::string(200000, 'z')},
    {"KeyEmpty", "", 7},
    {"KeyWithQuotes", "it's \"quoted\"; DROP TABLE prefs; --", 8},
    {"KeyWithAmpersandAndCaret", "a&b^c|d", 9.5f},
    {"KeyUnicode", "ключ🔑", "значение"s},
    {"KeyWithNul", "Gold_\0shadow"s, 10},
    {"KeyWithWildcards", "%_*?[", 11},
    {"KeyLong", std::string(5000, 'k'), 12},
};

// PlayerPrefsBackends is not itself a gtest fixture, so it can be combined with TestWithParam for
// different parameter types.
class PrefsRoundTrip : public PlayerPrefsBackends, public testing::TestWithParam<std::tuple<Backend, Case>> {
protected:
    void SetUp() override { Open(std::get<0>(GetParam())); }
    void TearDown() override { Close(); }
};

TEST_P(PrefsRoundTrip, ReadsBackWhatWasWrittenAndOnlyAsItsKind) {
    const Case& c = std::get<1>(GetParam());
    Store(c.key, c.value);

    EXPECT_TRUE(PlayerPrefs::HasKey(c.key));
    if (auto* i = std::get_if<int>(&c.value)) {
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 42), *i);
        // The defaults 42, 4.5f and "dflt" occur in no table row, so getting one back proves that
        // the stored value was not converted to the other kind.
        EXPECT_EQ(PlayerPrefs::GetFloat(c.key, 4.5f), 4.5f);
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "dflt"), "dflt");
    } else if (auto* f = std::get_if<float>(&c.value)) {
        EXPECT_PRED2(SameFloat, PlayerPrefs::GetFloat(c.key, 4.5f), *f);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 42), 42);
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "dflt"), "dflt");
    } else {
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "dflt"), std::get<std::string>(c.value));
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 42), 42);
        EXPECT_EQ(PlayerPrefs::GetFloat(c.key, 4.5f), 4.5f);
    }
    // Reading another kind is named in the log (a value otherwise looks silently reset); nothing fails.
    EXPECT_FALSE(engine::Log::Contains("preference store: cannot")) << engine::Log::Lines().back();
    // Each case makes two reads of the wrong kind, so at least one such line must be there.
    EXPECT_TRUE(engine::Log::Contains("holds ")) << "the reads of other kinds are named";
}

std::string BackendName(Backend b) { return b == Backend::Memory ? "Memory" : "File"; }

INSTANTIATE_TEST_SUITE_P(Table, PrefsRoundTrip,
                         testing::Combine(testing::Values(Backend::Memory, Backend::File), testing::ValuesIn(kCases)),
                         [](const auto& info) {
                             return BackendName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

class PrefsBehaviour : public PlayerPrefsBackends, public testing::TestWithParam<Backend> {
protected:
    void SetUp() override { Open(GetParam()); }
    void TearDown() override { Close(); }
};

TEST_P(PrefsBehaviour, MissingKeysGiveTheReadDefault) {
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold_"));
    EXPECT_EQ(PlayerPrefs::GetInt("Gold_"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Gold_", -5), -5);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume", 0.75f), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "");
    EXPECT_EQ(PlayerPrefs::GetString("Name", "guest"), "guest");
    // Runs after both reads of this key, one of them with a default, to show that a default is
    // returned but not stored.
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold_")) << "reading must not create the key";
}

TEST_P(PrefsBehaviour, OverwritingReplacesValueAndKind) {
    PlayerPrefs::SetInt("Gold_", 10);
    PlayerPrefs::SetInt("Gold_", 25);
    EXPECT_EQ(PlayerPrefs::GetInt("Gold_"), 25);

    PlayerPrefs::SetString("Gold_", "lots");
    EXPECT_EQ(PlayerPrefs::GetString("Gold_"), "lots");
    // The key now holds text, so an int read gives the passed default and not the earlier 25.
    EXPECT_EQ(PlayerPrefs::GetInt("Gold_", -1), -1);

    PlayerPrefs::SetFloat("Gold_", 1.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Gold_"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Gold_", "none"), "none");
}

TEST_P(PrefsBehaviour, DeleteKeyRemovesOnlyThatKeyAndDeleteAllRemovesEverything) {
    PlayerPrefs::SetInt("Gold_", 1);
    PlayerPrefs::SetFloat("Volume", 0.5f);
    PlayerPrefs::SetString("Name", "Ada");

    PlayerPrefs::DeleteKey("Volume");
    // Deleting a key that was never written must leave the other keys as they are.
    PlayerPrefs::DeleteKey("NeverWritten");
    EXPECT_FALSE(PlayerPrefs::HasKey("Volume"));
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume", 9.0f), 9.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("Gold_"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ada");

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold_"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Name"));

    PlayerPrefs::SetInt("Gold_", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Gold_"), 3) << "the store stays usable after DeleteAll";
}

TEST_P(PrefsBehaviour, KeysThatDifferOnlyInOddCharactersStayDistinct) {
    // These pairs would merge under careless key handling: "Gold_" and "Gold_\0x" if keys ended at
    // the first NUL, "Gold_" and "gold_" if case were ignored, "Gold_" and "Gold_ " if blanks were
    // trimmed.
    const std::string keys[] = {"Gold_", "Gold_\0x"s, "gold_", "Gold_ ", "", "Gold'_", "Gold_%", "Gold_\xc3\xa9"};
    // All writes come before the first read, so a collision shows up as a later value. If the
    // first two keys were one, key #0 would read 101 instead of 100.
    for (size_t i = 0; i < std::size(keys); ++i) PlayerPrefs::SetInt(keys[i], int(i) + 100);
    for (size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(PlayerPrefs::GetInt(keys[i]), int(i) + 100) << "key #" << i;

    PlayerPrefs::DeleteKey("Gold_");
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold_"));
    EXPECT_TRUE(PlayerPrefs::HasKey("Gold_\0x"s));
}

TEST_P(PrefsBehaviour, ABatchStoresAndDeletesItsKeysTogether) {
    PlayerPrefs::SetInt("Owed", 100);
    // A change without a value deletes its key. Gold_ appears twice, and since changes count in
    // order, 300 replaces 250.
    PlayerPrefs::Apply({{"Gold_", 250}, {"Owed", std::nullopt}, {"Name", PrefValue("Ada")}, {"Gold_", 300}});
    EXPECT_EQ(PlayerPrefs::GetInt("Gold_"), 300) << "later changes of a key win";
    EXPECT_FALSE(PlayerPrefs::HasKey("Owed"));
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ada");
    // An empty batch is allowed and changes nothing.
    PlayerPrefs::Apply(std::span<const engine::PrefChange>{});
    EXPECT_EQ(PlayerPrefs::GetInt("Gold_"), 300);
}

INSTANTIATE_TEST_SUITE_P(Backends, PrefsBehaviour, testing::Values(Backend::Memory, Backend::File),
                         [](const auto& info) { return BackendName(info.param); });

TEST(PlayerPrefsSwitch, UseMemoryStartsEmptyAndLeavesTheFileAlone) {
    engine::Log::SetEcho(false);
    prefs_test::TempFolder folder;
    ASSERT_TRUE(PlayerPrefs::UseFile(folder.Path()));
    EXPECT_EQ(PlayerPrefs::FilePath(), folder.Path() / "prefs.sqlite");
    PlayerPrefs::SetInt("Gold_", 77);

    PlayerPrefs::UseMemory();
    // An empty path is how a caller can tell that the store is in memory.
    EXPECT_TRUE(PlayerPrefs::FilePath().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("Gold_"));
    PlayerPrefs::SetInt("Gold_", 1);

    ASSERT_TRUE(PlayerPrefs::UseFile(folder.Path()));
    EXPECT_EQ(PlayerPrefs::GetInt("Gold_"), 77) << "memory writes must not reach the file";
    // Leaves the file before folder goes out of scope and removes it.
    PlayerPrefs::UseMemory();
    engine::Log::SetEcho(true);
}

} // namespace
