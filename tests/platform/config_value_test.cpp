/*
 * Feeds texts through the parsers and reading methods of ConfigValue, and typed defaults through
 * ConfigDefaultText, then compares the results with expected values. The parsers answer an
 * optional that is empty when the text does not fit the kind. The reading methods give a plain
 * value instead: the default stands in for an unreadable text, and zero or false is the last
 * resort. The reading tests also inspect the shared engine log, so their fixture empties it first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/log.hpp"
#include "platform/config_value.hpp"

namespace {
using platform::ConfigDefault;
using platform::ConfigValue;

// One text with the answer expected from each of the three parsers. An empty optional means the
// parser must refuse the text, which differs from answering false or 0.
struct Conversion {
    std::string name;
    std::string text;
    std::optional<bool> boolean;
    std::optional<double> number;
    std::optional<std::int64_t> integer;
};

class ConfigValueConversion : public ::testing::TestWithParam<Conversion> {};

TEST_P(ConfigValueConversion, ReadsEachKindAsTheServiceDoes) {
    const Conversion& c = GetParam();
    EXPECT_EQ(ConfigValue::ParseBoolean(c.text), c.boolean);
    EXPECT_EQ(ConfigValue::ParseDouble(c.text), c.number);
    EXPECT_EQ(ConfigValue::ParseLong(c.text), c.integer);
}

// The kinds overlap only in part: "1" is a boolean, a number and an integer, while "120" is no
// boolean. Empty text is false but not a number. The fraction of "-3.9" is cut, giving -3 rather
// than -4. "1e30" is a valid double but lies beyond the 64-bit limit of about 9.2e18, so only the
// integer is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConfigValueConversion,
    ::testing::Values(Conversion{"True", "true", true, std::nullopt, std::nullopt},
                      Conversion{"TrueAnyCase", " TRUE ", true, std::nullopt, std::nullopt},
                      Conversion{"Yes", "yes", true, std::nullopt, std::nullopt},
                      Conversion{"On", "on", true, std::nullopt, std::nullopt},
                      Conversion{"Off", "Off", false, std::nullopt, std::nullopt},
                      Conversion{"Empty", "", false, std::nullopt, std::nullopt},
                      Conversion{"One", "1", true, 1.0, 1},
                      Conversion{"Zero", "0", false, 0.0, 0},
                      Conversion{"Integer", "120", std::nullopt, 120.0, 120},
                      Conversion{"Negative", "-1", std::nullopt, -1.0, -1},
                      Conversion{"DecimalCutTowardsZero", "-3.9", std::nullopt, -3.9, -3},
                      Conversion{"Exponent", "1e3", std::nullopt, 1000.0, 1000},
                      Conversion{"Word", "soon", std::nullopt, std::nullopt, std::nullopt},
                      Conversion{"NotFinite", "inf", std::nullopt, std::nullopt, std::nullopt},
                      Conversion{"TooBigForInteger", "1e30", std::nullopt, 1e30, std::nullopt}),
    [](const auto& info) { return info.param.name; });

struct DefaultText {
    std::string name;
    ConfigDefault value;
    std::string text;
};

class ConfigDefaultTexts : public ::testing::TestWithParam<DefaultText> {};

TEST_P(ConfigDefaultTexts, KeepsDefaultsAsShortExactText) {
    EXPECT_EQ(platform::ConfigDefaultText(GetParam().value), GetParam().text);
}

// Whole floats must lose their fraction, so 20.0f becomes "20", and 0.25 must keep its digits
// without padding.
INSTANTIATE_TEST_SUITE_P(Kinds, ConfigDefaultTexts,
                         ::testing::Values(DefaultText{"BoolTrue", true, "true"}, DefaultText{"BoolFalse", false, "false"},
                                           DefaultText{"Int32", std::int32_t(120), "120"},
                                           DefaultText{"FloatWhole", 20.0f, "20"},
                                           DefaultText{"FloatNegative", -1.0f, "-1"},
                                           DefaultText{"DoubleFraction", 0.25, "0.25"},
                                           DefaultText{"Text", std::string("hello"), "hello"}),
                         [](const auto& info) { return info.param.name; });

class ConfigValueReading : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
};

TEST_F(ConfigValueReading, AnUnreadableServerValueFallsBackToItsDefaultAndIsReportedOnce) {
    ConfigValue v("AdTimeUnreadable", "soon", ConfigValue::Source::Remote, "20");
    EXPECT_DOUBLE_EQ(v.DoubleValue(), 20.0);
    // The repeated read must give the same 20 without a second log line; the count of 1 below
    // depends on it.
    EXPECT_DOUBLE_EQ(v.DoubleValue(), 20.0);
    EXPECT_EQ(engine::Log::Count("\"AdTimeUnreadable\" = \"soon\" cannot be read as a number"), 1);
}

TEST_F(ConfigValueReading, AKeyWithoutAnyValueReadsAsZeroSilently) {
    // With neither a text nor a default there is nothing unreadable to report, so the zeros come
    // without a log line.
    ConfigValue v("Unknown", "", ConfigValue::Source::Static);
    EXPECT_FALSE(v.BooleanValue());
    EXPECT_EQ(v.LongValue(), 0);
    EXPECT_DOUBLE_EQ(v.DoubleValue(), 0.0);
    EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(ConfigValueReading, AValueReadInAnotherKindIsConverted) {
    ConfigValue adTime("AdTime", "20", ConfigValue::Source::Default, "20");
    EXPECT_DOUBLE_EQ(adTime.DoubleValue(), 20.0);
    EXPECT_EQ(adTime.LongValue(), 20);
    // "true" and "false" are booleans but not integers, so reading this flag as a long passes over
    // both texts and ends at 0.
    ConfigValue flag("Reviewbool", "true", ConfigValue::Source::Remote, "false");
    EXPECT_TRUE(flag.BooleanValue());
    EXPECT_EQ(flag.LongValue(), 0) << "neither the value nor its default is an integer";
}

} // namespace
