// Compares two screenshots within a tolerance: the check that two renderers (software and
// accelerated, desktop and browser) draw the same picture.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "picture_diff.hpp"

namespace {
constexpr const char* kUsage =
    "usage: linkmoji_picture_diff A.png B.png [--tolerance T] [--max-share P]\n"
    "  Counts the pixels whose red, green, blue or alpha differ by more than T (0..255, default 24)\n"
    "  and passes when at most P percent of them do (default 0.5).\n"
    "  Exit 0: within; 1: more pixels differ; 2: a picture is missing, unreadable or of another size.\n";

// Takes the text only when strtod consumes all of it, so "24px" and an empty argument are refused,
// and "nan" fails the range comparison. `out` is overwritten even on refusal, so a caller must not
// go on with it after false.
bool Number(const char* text, double lo, double hi, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && end != text && *end == '\0' && out >= lo && out <= hi;
}
} // namespace

int main(int argc, char** argv) {
    std::string files[2];
    int nfiles = 0;
    double tolerance = 24, maxPercent = 0.5;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // An option in last place, with no value to follow, misses this branch; its leading "--"
        // also keeps it from being taken as a file name, so it ends in the usage text.
        if ((arg == "--tolerance" || arg == "--max-share") && i + 1 < argc) {
            const bool tol = arg == "--tolerance";
            if (!Number(argv[++i], 0, tol ? 255 : 100, tol ? tolerance : maxPercent)) {
                std::fprintf(stderr, "linkmoji_picture_diff: %s wants a number from 0 to %d, not \"%s\"\n", arg.c_str(),
                             tol ? 255 : 100, argv[i]);
                return 2;
            }
        } else if (nfiles < 2 && arg.rfind("--", 0) != 0) {
            files[nfiles++] = arg;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (nfiles != 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::string error;
    // Cutting the tolerance to a whole number changes no verdict, because channel differences are
    // whole: 24.9 and 24 both let 24 pass and count 25.
    const auto diff = tools::PictureDiff::CompareFiles(files[0], files[1], int(tolerance), error);
    if (!diff) {
        std::fprintf(stderr, "linkmoji_picture_diff: %s\n", error.c_str());
        return 2;
    }
    std::printf("%s\n", diff->Describe(int(tolerance)).c_str());
    // Percent becomes a share here: 0.5 turns into 0.005, so of 10000 pixels 50 may differ and 51
    // give exit code 1.
    return diff->Within(maxPercent / 100.0) ? 0 : 1;
}
