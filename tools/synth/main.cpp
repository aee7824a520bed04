#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "clip_catalog.hpp"
#include "wav_file.hpp"

namespace {

std::string Readme() {
    std::ostringstream out;
    out << "Sound clips of Linkmoji, made by tools/synth (linkmoji_synth); do not edit by hand.\n"
           "Regenerate with: build/release/tools/synth/linkmoji_synth --out content/sounds\n"
           "Every clip is 16-bit PCM mono at "
        << synth::ClipCatalog::kSampleRate
        << " Hz. A clip is loaded by its name (the file name without .wav).\n"
           "\"sound\" clips go to the sound-effect group (SfxVolume), \"music\" clips are loops for the\n"
           "music group (MusicVolume).\n\n";
    for (const auto& c : synth::ClipCatalog::All()) {
        out << c.name;
        for (size_t i = c.name.size(); i < 24; ++i) out << ' ';
        out << c.kind << (c.kind.size() < 6 ? " " : "") << "  " << c.description << '\n';
    }
    return out.str();
}

bool SameAsFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    const std::string have((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return have == bytes;
}

int Usage(FILE* to) {
    std::fprintf(to,
                 "usage: linkmoji_synth [--out DIR] [--check]\n"
                 "  --out DIR  folder to write the clips and README.txt into (default: the source tree's content/sounds)\n"
                 "  --check    write nothing; exit 1 when a file in DIR differs from what would be written\n");
    return to == stdout ? 0 : 2;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = LINKMOJI_SOUNDS_DIR;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) out = argv[++i];
        else if (std::strcmp(argv[i], "--check") == 0) check = true;
        else if (std::strcmp(argv[i], "--help") == 0) return Usage(stdout);
        else return Usage(stderr);
    }
    std::error_code ec;
    if (!check) std::filesystem::create_directories(out, ec);

    int differing = 0;
    size_t totalBytes = 0;
    for (const auto& clip : synth::ClipCatalog::All()) {
        const auto samples = clip.render(synth::ClipCatalog::kSampleRate);
        const auto bytes = synth::WavFile::Encode(samples, synth::ClipCatalog::kSampleRate);
        const auto path = out / (clip.name + ".wav");
        totalBytes += bytes.size();
        const std::string data(bytes.begin(), bytes.end());
        if (check) {
            if (!SameAsFile(path, data)) {
                std::fprintf(stderr, "differs: %s\n", path.c_str());
                ++differing;
            }
            continue;
        }
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f.write(data.data(), std::streamsize(data.size()));
        if (!f) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%-24s %6.2f s %8zu bytes\n", clip.name.c_str(),
                    double(samples.size()) / synth::ClipCatalog::kSampleRate, bytes.size());
    }
    const std::string readme = Readme();
    if (check) {
        if (!SameAsFile(out / "README.txt", readme)) {
            std::fprintf(stderr, "differs: %s\n", (out / "README.txt").c_str());
            ++differing;
        }
        return differing ? 1 : 0;
    }
    std::ofstream(out / "README.txt", std::ios::trunc) << readme;
    std::printf("%zu clips, %zu bytes in %s\n", synth::ClipCatalog::All().size(), totalBytes, out.c_str());
    return 0;
}
