/*
 * Checks which data folder the engine picks for given values of HOME and XDG_DATA_HOME. Each case
 * sets both variables through scoped guards, asks for the default folder and compares the whole
 * path; the guards then put the old environment back for the next test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/prefs/data_folder.hpp"

namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // Copied at once, because the pointer from getenv may stop being valid after setenv. An
        // empty m_old means the variable was unset, which is not the same as set to "".
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

struct FolderCase {
    const char* name;
    // A null pointer unsets the variable, while "" sets it to an empty string.
    const char* xdgDataHome;
    const char* expected;
};

class DataFolderDefault : public testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderDefault, FollowsXdgDataHomeOrFallsBackToHome) {
    ScopedEnv home("HOME", "/home/player");
    ScopedEnv xdg("XDG_DATA_HOME", GetParam().xdgDataHome);
    EXPECT_EQ(engine::DataFolder::Default(), std::filesystem::path(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Env, DataFolderDefault,
                         testing::Values(FolderCase{"XdgSet", "/srv/data", "/srv/data/linkmoji"},
                                         FolderCase{"XdgUnset", nullptr, "/home/player/.local/share/linkmoji"},
                                         FolderCase{"XdgEmpty", "", "/home/player/.local/share/linkmoji"},
                                         FolderCase{"XdgRelativeIsIgnored", "data",
                                                    "/home/player/.local/share/linkmoji"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
