#pragma once
#include <string>

namespace testing_support {

/// Turns on the rule that an Error log line or a failed LINKMOJI_ASSERT fails the running test
/// unless the test declared it (the test programs' main does this once).
void InstallErrorRule();

/// Declares, for its lifetime, that the running test logs Error lines (or fails asserts) whose
/// text contains `fragment`. The test fails when the object ends without having seen `times` of
/// them (`times` < 0: at least one). Declare it before whatever logs the error, and let it live
/// until that has run (a member declared after the TestGame member outlives nothing).
class ExpectedError {
public:
    explicit ExpectedError(std::string fragment, int times = -1);
    ~ExpectedError();
    ExpectedError(const ExpectedError&) = delete;
    ExpectedError& operator=(const ExpectedError&) = delete;
    /// How many matching lines came so far.
    int seen() const { return m_seen; }

protected:
    bool m_required = true;

private:
    friend class ErrorRule;
    std::string m_fragment;
    int m_times;
    int m_seen = 0;
};

/// Lets Error lines containing `fragment` pass for its lifetime whether or not they come: for a
/// fixture whose set-up may or may not log, never for the error a test is about.
class AllowedError : public ExpectedError {
public:
    explicit AllowedError(std::string fragment);
};

} // namespace testing_support
