#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

/// A picture: pixels kept in memory (an SDL surface), turned into a texture by the renderer on
/// first draw. Emoji sprites are rendered once from the colour emoji font and cached by text.
class Sprite {
public:
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    const std::string& name() const { return m_name; }
    int width() const { return m_w; }
    int height() const { return m_h; }
    SDL_Surface* surface() const { return m_surface; }
    bool isEmoji() const { return m_emoji; }

    /// The emoji (one grapheme, e.g. "🍎" or "🇯🇵"), rendered in colour; null when the font lacks it.
    static std::shared_ptr<Sprite> Emoji(std::string_view text);
    /// The emoji's silhouette: its shape (alpha) filled with one colour, cached like the emoji;
    /// null when the emoji cannot be drawn.
    static std::shared_ptr<Sprite> Silhouette(std::string_view text, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    /// Whether the colour emoji font draws `text` as one colour glyph (content checks).
    static bool EmojiRendersInColour(std::string_view text);
    /// A PNG under content/ (e.g. "sprites/hand.png"), cached; null when missing or unreadable.
    static std::shared_ptr<Sprite> File(std::string_view relativePath);
    /// Takes ownership of a surface.
    static std::shared_ptr<Sprite> FromSurface(std::string name, SDL_Surface* surface, bool emoji = false);
    /// Drops cached sprites no one uses.
    static void TrimCache();

private:
    Sprite() = default;
    std::string m_name;
    SDL_Surface* m_surface = nullptr;
    int m_w = 0, m_h = 0;
    bool m_emoji = false;
};

} // namespace engine
