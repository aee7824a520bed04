#pragma once
#include <string>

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
    static std::string UiFontPath(FontStyle style);
    static std::string EmojiFontPath();
    static void Shutdown();
};

} // namespace engine
