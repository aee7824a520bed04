/*
 * Opens text and emoji fonts on demand and keeps them open until shutdown. A request first makes
 * sure SDL_ttf is running, then looks for an earlier result, and only then tries font files in
 * order of preference. The fonts stay owned here, so a pointer handed out is valid until Shutdown
 * and must not be closed by its user.
 */
#include "engine/render/fonts.hpp"

#include <SDL_ttf.h>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"

namespace engine {
namespace {
bool g_ready = false;
// Keeps a failed TTF_Init from being tried and logged again at each request.
bool g_failed = false;
// Keyed by pixel size and style. A null entry records that no file opened, so the search is not
// repeated before Shutdown.
std::map<std::pair<int, int>, TTF_Font*> g_ui;
TTF_Font* g_emoji = nullptr;
std::set<std::string> g_unreadable; // named once each
bool g_emojiTried = false;
constexpr int kEmojiSize = 109; // the colour font's bitmap strike

std::string FirstExisting(std::initializer_list<const char*> paths) {
    for (const char* p : paths) {
        std::error_code ec;
        if (std::filesystem::exists(p, ec)) return p;
    }
    return {};
}
} // namespace

bool Fonts::Init() {
    if (g_ready) return true;
    if (g_failed) return false;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Error(std::string("text rendering unavailable: ") + TTF_GetError());
        g_failed = true;
        return false;
    }
    g_ready = true;
    return true;
}

std::vector<std::string> Fonts::UiFontCandidates(FontStyle style) {
    std::vector<std::string> out;
    // The bundled font goes first, and the system fonts follow from preferred to fallback; the
    // last two paths are the same for both styles.
    if (auto bundled = Resources::Find(style == FontStyle::Bold ? "fonts/ui-bold.ttf" : "fonts/ui-regular.ttf"))
        out.push_back(bundled->string());
    const bool bold = style == FontStyle::Bold;
    for (const char* p : {bold ? "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
                               : "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
                          bold ? "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
                               : "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf",
                          bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                               : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                          "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                          "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"}) {
        std::error_code ec;
        if (std::filesystem::exists(p, ec)) out.push_back(p);
    }
    return out;
}

std::string Fonts::UiFontPath(FontStyle style) {
    auto candidates = UiFontCandidates(style);
    return candidates.empty() ? std::string() : candidates.front();
}

std::string Fonts::EmojiFontPath() {
    return FirstExisting({"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
                          "/usr/share/fonts/noto/NotoColorEmoji.ttf"});
}

TTF_Font* Fonts::Ui(int pixelSize, FontStyle style) {
    if (!Init()) return nullptr;
    // Clamped before the key is made, so sizes 500 and 400 share one entry.
    pixelSize = std::clamp(pixelSize, 4, 400);
    auto key = std::make_pair(pixelSize, int(style));
    if (auto it = g_ui.find(key); it != g_ui.end()) return it->second;
    // A font file that is there but cannot be read (damaged, cut short) is named, and the next
    // installed font takes its place, so the game still shows its texts.
    TTF_Font* f = nullptr;
    for (const std::string& path : UiFontCandidates(style)) {
        f = TTF_OpenFont(path.c_str(), pixelSize);
        if (f) break;
        if (g_unreadable.insert(path).second)
            Log::Warning("UI font " + path + " is unreadable (" + TTF_GetError() + "); trying another installed font");
    }
    // Tested before the entry below is added: the empty cache marks the first request, so repeated
    // failures do not repeat the error.
    if (!f && g_ui.empty()) Log::Error("no readable UI font found (install fonts-comfortaa)");
    g_ui[key] = f;
    return f;
}

TTF_Font* Fonts::Emoji() {
    if (!Init()) return nullptr;
    if (g_emojiTried) return g_emoji;
    // Set before the attempt, so a missing font is searched for and logged once, not at each call.
    g_emojiTried = true;
    std::string path = EmojiFontPath();
    if (!path.empty()) g_emoji = TTF_OpenFont(path.c_str(), kEmojiSize);
    if (!g_emoji) Log::Error("colour emoji font not found (install fonts-noto-color-emoji)");
    return g_emoji;
}

int Fonts::EmojiPixelSize() { return kEmojiSize; }

void Fonts::Shutdown() {
    // Fonts are closed while SDL_ttf still runs, since TTF_CloseFont must not be called after
    // TTF_Quit.
    for (auto& [k, f] : g_ui)
        if (f) TTF_CloseFont(f);
    g_ui.clear();
    g_unreadable.clear();
    if (g_emoji) TTF_CloseFont(g_emoji);
    g_emoji = nullptr;
    g_emojiTried = false;
    if (g_ready) TTF_Quit();
    g_ready = false;
}

} // namespace engine
