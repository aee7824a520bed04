#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// A whole file read into memory, refused above a size chosen for its kind, so an outside file
/// (a replay, a content or settings file) can never take more memory than such a file needs:
/// a parser holds many times the bytes it reads.
class FileText {
public:
    static constexpr std::uintmax_t kMegabyte = 1024 * 1024;

    enum class Status { Read, Unreadable, TooLarge };
    struct Result {
        Status status = Status::Unreadable;
        std::string text;       ///< the file's bytes, when read
        std::uintmax_t size = 0; ///< the file's size in bytes, when known
    };

    /// Reads `file` whole when it is a regular file of at most `maxBytes` bytes.
    static Result Read(const std::filesystem::path& file, std::uintmax_t maxBytes);
    /// One line for a file above its cap: "<what> <file> is <size> bytes; at most <cap> MB is read".
    static std::string TooLargeMessage(std::string_view what, const std::string& file, std::uintmax_t size,
                                       std::uintmax_t maxBytes);
};

} // namespace engine
