/*
 * Makes an error logged or an assert failed during a test fail that test, unless a living
 * ExpectedError matches its text. InstallErrorRule hooks ErrorRule into the log and the assert
 * handler; each declaration registers itself when built and checks its count when destroyed.
 */
#include "support/error_rule.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/assert.hpp"
#include "engine/core/log.hpp"

namespace testing_support {

class ErrorRule {
public:
    // Holds plain pointers it does not own, in order of construction.
    static std::vector<ExpectedError*>& Declared() {
        static std::vector<ExpectedError*> declared;
        return declared;
    }

    /// Counts the line against the innermost declaration it matches; true if one did.
    static bool Claim(std::string_view text) {
        auto& d = Declared();
        // Goes backwards so the newest declaration wins, and stops at the first match, so one line
        // is counted once.
        for (auto it = d.rbegin(); it != d.rend(); ++it)
            if (text.find((*it)->m_fragment) != std::string_view::npos) {
                ++(*it)->m_seen;
                return true;
            }
        return false;
    }

    static bool TestRunning() { return ::testing::UnitTest::GetInstance()->current_test_info() != nullptr; }

    static void OnLine(engine::LogLevel level, std::string_view text) {
        // Claim comes last because it counts: lines of other levels or outside a test must not
        // reach it.
        if (level != engine::LogLevel::Error || !TestRunning() || Claim(text)) return;
        ADD_FAILURE() << "unexpected error logged: \"" << text
                      << "\"\n  (a test that means to cause it declares testing_support::ExpectedError with a part of "
                         "its text; see tests/support/error_rule.hpp)";
    }

    static void OnAssert(const engine::AssertFailure& f) {
        std::string text = engine::AssertText(f);
        if (!TestRunning() || Claim(text)) return;
        ADD_FAILURE_AT(f.file, f.line) << "LINKMOJI_ASSERT failed: " << text;
    }
};

void InstallErrorRule() {
    engine::Log::SetListener(ErrorRule::OnLine);
    engine::SetAssertHandler(ErrorRule::OnAssert);
}

ExpectedError::ExpectedError(std::string fragment, int times)
    : m_fragment(std::move(fragment)), m_times(times) {
    // Registers this object's address, so it must stay in place until the destructor takes it out.
    ErrorRule::Declared().push_back(this);
}

ExpectedError::~ExpectedError() {
    auto& d = ErrorRule::Declared();
    d.erase(std::remove(d.begin(), d.end(), this), d.end());
    if (!m_required) return;
    // A negative m_times asks for at least one match, any other value for exactly that many.
    if (m_times < 0)
        EXPECT_GT(m_seen, 0) << "the expected error \"" << m_fragment << "\" was never logged";
    else
        EXPECT_EQ(m_seen, m_times) << "times the expected error \"" << m_fragment << "\" was logged";
}

// With m_required cleared, the destructor skips the count, so the error may appear or not.
AllowedError::AllowedError(std::string fragment) : ExpectedError(std::move(fragment)) { m_required = false; }

} // namespace testing_support
