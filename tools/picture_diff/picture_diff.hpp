#pragma once
#include <optional>
#include <string>

struct SDL_Surface;

namespace tools {

/// How far two pictures of the same size are apart: the pixels whose red, green, blue or alpha
/// differ by more than a tolerance (0..255), and the largest difference of any channel.
struct PictureDiff {
    long pixels = 0;
    long differing = 0;
    int worst = 0;

    /// Share of differing pixels, 0..1.
    double share() const { return pixels > 0 ? double(differing) / double(pixels) : 0.0; }
    /// Whether at most `maxShare` (0..1) of the pixels differ by more than the tolerance.
    bool Within(double maxShare) const { return share() <= maxShare; }
    /// One line for a log or a test failure: "N of M pixels (x.xx %) differ by more than T; worst W".
    std::string Describe(int tolerance) const;

    /// Compares two pictures pixel by pixel; empty with `error` set when either is missing or
    /// their sizes differ.
    static std::optional<PictureDiff> Compare(SDL_Surface* a, SDL_Surface* b, int tolerance, std::string& error);
    /// The same for two picture files (PNG or any format SDL_image reads).
    static std::optional<PictureDiff> CompareFiles(const std::string& a, const std::string& b, int tolerance,
                                                   std::string& error);
};

} // namespace tools
