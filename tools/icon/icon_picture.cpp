/*
 * Builds the icon as an ordinary UI scene, draws it offscreen, reads the centred square back and
 * overwrites its alpha with the coverage of the rounded plate. Downscale and WritePng then work on
 * those pixels alone and need no scene. Render resets the world before it builds and again after a
 * successful read, but leaves the renderer open for the caller to close. Empty pixels signal
 * failure, with the reason in the error string.
 */
#include "icon_picture.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "icon_layout.hpp"
#include "scenes/ui_factory.hpp"

namespace icon {
namespace {
using engine::Vector2;
using L = IconLayout;

// The icon square sits in the middle of the logical screen; icon pixels map 1:1 onto it.
constexpr int kLeft = (engine::Renderer::kLogicalWidth - int(L::kSize)) / 2;
constexpr int kTop = (engine::Renderer::kLogicalHeight - int(L::kSize)) / 2;

// Icon pixels (y down from the square's corner) to a position from the canvas centre (y up).
Vector2 FromCentre(Vector2 p) { return {p.x - L::kSize / 2, L::kSize / 2 - p.y}; }

// Objects are made from back to front: plate, link line, then shadow, card and emoji for each
// tile, so the ends of the line lie beneath the cards.
void BuildScene() {
    auto& root = engine::Canvas::Create("Icon");
    // A plain square: the rounded corners are cut by coverage afterwards, which leaves a clean
    // anti-aliased edge instead of the plate blended with whatever was behind it.
    auto& plate = game::MakePanel("Plate", root, {L::kSize, L::kSize}, {0, 0}, game::Look::Secondary, 0);
    plate.shape = engine::Image::Shape::Rectangle;

    auto& lineObject = game::MakeRect("Link", root, {L::kSize, L::kSize});
    auto& line = lineObject.AddComponent<engine::LineRenderer>();
    line.startColor = line.endColor = L::kLineColor;
    line.startWidth = line.endWidth = L::kLineWidth;
    // The tile centres (300, 300) and (724, 724) become (-212, 212) and (212, -212), measured from
    // the middle with y up.
    Vector2 a = FromCentre(L::kFirstTile), b = FromCentre(L::kSecondTile);
    line.SetPosition(0, {a.x, a.y, 0});
    line.SetPosition(1, {b.x, b.y, 0});

    const Vector2 tile{L::kTileSize, L::kTileSize}, emoji{L::kEmojiSize, L::kEmojiSize};
    int n = 0;
    for (auto [centre, face] : {std::pair{L::kFirstTile, L::kFirstEmoji}, std::pair{L::kSecondTile, L::kSecondEmoji}}) {
        std::string name = "Tile" + std::to_string(++n);
        Vector2 at = FromCentre(centre);
        // The drop is subtracted because y points up here: the first tile sits at y 212 and its
        // shadow at 198.
        game::MakePanel(name + "Shadow", root, tile, at + Vector2{0, -L::kShadowDrop}, L::kShadowColor, L::kTileRadius);
        game::MakePanel(name, root, tile, at, game::Look::Card, L::kTileRadius);
        game::MakeEmoji(name + "Emoji", root, std::string(face), emoji, at);
    }
}

// Signed distance from a point to the plate's rounded square (negative inside).
float PlateDistance(float x, float y) {
    // With the current layout half is 472 and inner is 252, the distance from the middle to the
    // centres of the corner arcs.
    const float half = L::kSize / 2 - L::kPlateInset, inner = half - L::kPlateRadius;
    float dx = std::max(std::fabs(x - L::kSize / 2) - inner, 0.0f);
    float dy = std::max(std::fabs(y - L::kSize / 2) - inner, 0.0f);
    float corner = std::sqrt(dx * dx + dy * dy);
    float straight = std::max(std::fabs(x - L::kSize / 2), std::fabs(y - L::kSize / 2)) - half;
    // The arc counts only where both offsets pass inner; elsewhere the nearest straight edge
    // decides. The square's very corner gives dx = dy = 260, so about 368 - 220 = 148 pixels
    // outside.
    return (dx > 0 && dy > 0) ? corner - L::kPlateRadius : straight;
}

} // namespace

Pixels IconPicture::Render(std::string& error) {
    engine::World::Reset();
    if (!engine::Renderer::OpenOffscreen()) {
        error = std::string("cannot draw offscreen: ") + SDL_GetError();
        return {};
    }
    BuildScene();
    engine::World::Get().Step(0);
    engine::Renderer::Render();

    const int size = int(L::kSize);
    Pixels out{size, size, std::vector<std::uint8_t>(size_t(size) * size * 4)};
    SDL_Rect area{kLeft, kTop, size, size};
    // RGBA32 fixes the byte order as red, green, blue, alpha on any endianness, which the alpha
    // write at offset 3 below depends on.
    if (SDL_RenderReadPixels(engine::Renderer::sdl(), &area, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), size * 4) != 0) {
        error = std::string("cannot read the picture: ") + SDL_GetError();
        return {};
    }
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Sampled at the pixel centre, coverage ramps from 0 to 1 across one pixel around the
            // edge. A centre 0.25 pixels inside gives 0.75, stored as 191.
            float coverage = std::clamp(0.5f - PlateDistance(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
            // Only alpha changes. Colour stays unmultiplied even where alpha is 0, as Pixels
            // requires.
            out.rgba[(size_t(y) * size + x) * 4 + 3] = std::uint8_t(std::lround(coverage * 255));
        }
    engine::World::Reset();
    return out;
}

Pixels IconPicture::Downscale(const Pixels& src, int size) {
    // Premultiplied sums over each target pixel's footprint, weighted by how much of a source
    // pixel falls inside it, so sizes that do not divide the source still average evenly.
    Pixels out{size, size, std::vector<std::uint8_t>(size_t(size) * size * 4)};
    const double sx = double(src.width) / size, sy = double(src.height) / size;
    // Lists the source pixels one target pixel overlaps along one axis, with the overlap of each.
    // From 1024 to 48 the scale is 21.33, so target 0 takes sources 0 to 20 whole and a third of
    // 21; target 1 takes the other two thirds.
    auto weights = [](int i, double scale, int limit) {
        std::vector<std::pair<int, double>> w;
        double from = i * scale, to = (i + 1) * scale;
        // The limit keeps the last target pixel from reading past the source when rounding pushes
        // its end slightly over.
        for (int s = int(std::floor(from)); s < std::min(limit, int(std::ceil(to))); ++s) {
            double part = std::min(to, s + 1.0) - std::max(from, double(s));
            if (part > 0) w.emplace_back(s, part);
        }
        return w;
    };
    for (int y = 0; y < size; ++y) {
        auto wy = weights(y, sy, src.height);
        for (int x = 0; x < size; ++x) {
            auto wx = weights(x, sx, src.width);
            double sum[4] = {0, 0, 0, 0}, area = 0;
            for (auto [py, fy] : wy)
                for (auto [px, fx] : wx) {
                    const std::uint8_t* p = &src.rgba[(size_t(py) * src.width + px) * 4];
                    double w = fy * fx, a = p[3] / 255.0;
                    for (int c = 0; c < 3; ++c) sum[c] += w * a * p[c];
                    sum[3] += w * a;
                    area += w;
                }
            std::uint8_t* q = &out.rgba[(size_t(y) * size + x) * 4];
            // Dividing by the alpha sum turns the premultiplied total back into straight colour; a
            // fully transparent footprint gets 0 instead of a division by zero.
            for (int c = 0; c < 3; ++c)
                q[c] = sum[3] > 0 ? std::uint8_t(std::lround(std::clamp(sum[c] / sum[3], 0.0, 255.0))) : 0;
            q[3] = std::uint8_t(std::lround(std::clamp(sum[3] / area, 0.0, 1.0) * 255));
        }
    }
    return out;
}

bool IconPicture::WritePng(const Pixels& picture, const std::string& path, std::string& error) {
    // The surface borrows the picture's pixels without copying them, so the picture must outlive
    // it, and freeing the surface leaves them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                                        picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) error = "cannot write " + path + ": " + IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

} // namespace icon
