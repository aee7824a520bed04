#include "app/data_folder_lock.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace app {

DataFolderLock::~DataFolderLock() { Release(); }

std::optional<std::string> DataFolderLock::Acquire(const std::filesystem::path& dataDir) {
    Release();
    const std::filesystem::path file = dataDir / kFileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return "cannot lock the data folder " + dataDir.string() + ": " + std::strerror(errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        std::string holder;
        char text[32] = {};
        if (::pread(fd, text, sizeof text - 1, 0) > 0) holder = std::string(text).substr(0, std::string(text).find('\n'));
        ::close(fd);
        if (error == EWOULDBLOCK)
            return "another Linkmoji is already running on the data folder " + dataDir.string() +
                   (holder.empty() ? "" : " (process " + holder + ")");
        return "cannot lock the data folder " + dataDir.string() + ": " + std::strerror(error);
    }
    // The holder's process id, for the message a second instance gives; the lock holds without it.
    // Written over the last holder's and then cut to length: a file cut to nothing and written
    // again is flushed to disk at close by ext4, a wait at every start for a note nobody keeps.
    const std::string pid = std::to_string(::getpid()) + "\n";
    [[maybe_unused]] const bool noted =
        ::pwrite(fd, pid.data(), pid.size(), 0) == ssize_t(pid.size()) && ::ftruncate(fd, off_t(pid.size())) == 0;
    m_fd = fd;
    return std::nullopt;
}

void DataFolderLock::Release() {
    if (m_fd < 0) return;
    ::close(m_fd); // closing the descriptor drops the lock
    m_fd = -1;
}

} // namespace app
