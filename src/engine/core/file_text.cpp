/*
 * Loads a regular file whole into a string under a byte cap, and words the refusal when the cap is
 * passed. The size the filesystem reports is checked before opening, and the bytes are counted
 * again as chunks are appended. A result starts out as Unreadable, so an early return needs to set
 * nothing to report failure.
 */
#include "engine/core/file_text.hpp"

#include <fstream>
#include <system_error>

namespace engine {

FileText::Result FileText::Read(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    Result r;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return r;
    r.size = std::filesystem::file_size(file, ec);
    if (ec) return r;
    if (r.size > maxBytes) {
        r.status = Status::TooLarge;
        return r;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return r;
    r.text.reserve(size_t(r.size));
    // Counted while reading too: a file that grew after its size was taken is still refused.
    std::string chunk(64 * 1024, '\0');
    while (in) {
        in.read(chunk.data(), std::streamsize(chunk.size()));
        // The last read comes up short and fails the stream, yet its bytes belong to the file, so
        // they are appended before the loop tests again.
        r.text.append(chunk, 0, size_t(in.gcount()));
        if (r.text.size() > maxBytes) {
            r.size = r.text.size();
            r.text = std::string();
            r.status = Status::TooLarge;
            return r;
        }
    }
    if (in.bad()) {
        r.text = std::string();
        return r;
    }
    r.size = r.text.size();
    r.status = Status::Read;
    return r;
}

std::string FileText::TooLargeMessage(std::string_view what, const std::string& file, std::uintmax_t size,
                                      std::uintmax_t maxBytes) {
    // 1048576 gives "1 MB", while 1048577 is no whole multiple and gives "1048577 bytes".
    const std::string cap = maxBytes % kMegabyte == 0 ? std::to_string(maxBytes / kMegabyte) + " MB"
                                                      : std::to_string(maxBytes) + " bytes";
    return std::string(what) + " " + file + " is " + std::to_string(size) + " bytes; at most " + cap + " is read";
}

} // namespace engine
