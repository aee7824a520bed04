/*
 * Gives each test a folder of its own that disappears with the object, even if the test took
 * permissions away inside it.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace prefs_test {

/// A fresh folder under the system temp folder, removed (permissions restored) when destroyed.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "linkmoji-prefs-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so the pattern must be a modifiable
        // string. On failure m_path stays empty.
        if (mkdtemp(pattern.data())) m_path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // An entry gets its permissions back before the walk steps into it, so locked folders can
        // be emptied. The error codes keep the destructor from throwing.
        for (auto it = std::filesystem::recursive_directory_iterator(m_path, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ec);
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy would delete the same folder twice.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace prefs_test
