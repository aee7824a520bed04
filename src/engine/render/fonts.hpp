#pragma once
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontStyle { Regular, Bold };

/// The game's fonts: a rounded UI font and the colour emoji font, opened once per size.
class Fonts {
public:
    /// Opens SDL_ttf if needed; false (with a log line) when it cannot start.
    static bool Init();
    static TTF_Font* Ui(int pixelSize, FontStyle style = FontStyle::Regular);
    /// The colour emoji font at its bitmap size.
    static TTF_Font* Emoji();
    static int EmojiPixelSize();
    /// The UI font file used first: the bundled one, else the first installed one.
    static std::string UiFontPath(FontStyle style);
    /// The UI font files to try in order: content/fonts/ui-*.ttf, then known installed fonts.
    static std::vector<std::string> UiFontCandidates(FontStyle style);
    static std::string EmojiFontPath();
    static void Shutdown();
};

} // namespace engine
