#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace app {

/// An advisory lock on the data folder ("linkmoji.lock" in it), held while the game runs, so a
/// second instance on the same folder does not overwrite the first one's progress. The kernel
/// drops the lock when the process ends, however it ends; a lock file left behind is harmless.
class DataFolderLock {
public:
    DataFolderLock() = default;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    static constexpr const char* kFileName = "linkmoji.lock";

    /// Takes the lock; on failure returns the one-line reason (another instance holds it, or the
    /// lock file cannot be made). The folder must exist.
    std::optional<std::string> Acquire(const std::filesystem::path& dataDir);
    void Release();

private:
    int m_fd = -1;
};

} // namespace app
