#pragma once
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Text;

/// Where a text's coloured pieces go in its rectangle: words wrapped at its width, the size shrunk
/// for best fit, lines aligned as the text asks. Canvas pixels, y up.
class TextLayout {
public:
    struct Piece {
        std::string text;
        Color color;
        float x = 0;   ///< left edge
        float top = 0; ///< top of the piece's line
        int width = 0; ///< pixels
    };

    /// Lays `text` out in `rect`; no pieces when the text is empty or no UI font opens.
    static TextLayout Of(const Text& text, Rect rect);

    int fontSize = 0;     ///< pixel size after best fit
    int lineSkip = 0;     ///< the font's own line distance at that size, pixels
    float lineHeight = 0; ///< line distance with the text's spacing, pixels
    std::vector<Piece> pieces;
};

} // namespace engine
