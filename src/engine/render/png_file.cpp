/*
 * Encodes a surface as PNG in memory, then writes the finished bytes to disk. The encoder drives
 * the stream callbacks, which reach the byte vector through the stream's hidden data pointer. The
 * target path is opened only after encoding succeeds, so a failed encode leaves an existing file
 * untouched.
 */
#include "engine/render/png_file.hpp"

#include <SDL.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/render/sdl_image_library.hpp"

namespace engine {
namespace {

// SDL has no growing memory stream; the encoder writes into this one, so the file is written by
// us and each of its failures is seen.
Sint64 SizeOf(SDL_RWops* rw) { return Sint64(static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1)->size()); }
Sint64 Seek(SDL_RWops*, Sint64, int) { return SDL_SetError("not seekable"); }
size_t ReadNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }
// Returns items, not bytes: size 4 with count 2 appends 8 bytes and returns 2.
size_t Append(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1);
    const auto* from = static_cast<const unsigned char*>(data);
    bytes->insert(bytes->end(), from, from + size * count);
    return count;
}
// Frees only the stream object; the vector belongs to Write, which reads it afterwards.
int CloseStream(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

} // namespace

bool PngFile::Write(SDL_Surface* surface, const std::string& path, std::string& error) {
    const SdlImageLibrary* image = SdlImageLibrary::Get(error);
    if (!image) return false;
    std::vector<unsigned char> bytes;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        error = SDL_GetError();
        return false;
    }
    stream->size = SizeOf;
    stream->seek = Seek;
    stream->read = ReadNothing;
    stream->write = Append;
    stream->close = CloseStream;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    // The final 1 has the encoder close the stream, so Write must not free it again.
    if (image->SavePNG_RW(surface, stream, 1) != 0) {
        error = SDL_GetError();
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    // Saved now because fclose may overwrite errno.
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    error = std::strerror(written ? errno : writeErrno);
    return false;
}

} // namespace engine
