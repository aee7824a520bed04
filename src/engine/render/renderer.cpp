/*
 * Draws one frame in two passes: world objects are collected from the object trees, sorted and
 * mapped through the camera, then the canvas trees are drawn over them in tree order. Both passes
 * turn components into textured triangles through a Space, which carries local points to screen
 * pixels, and nearly all drawing ends in Geometry or, for turned pictures, CopyTurned. The SDL
 * handles and the texture caches are shared by the whole file and belong to one open renderer. So
 * OpenWindow or OpenOffscreen must come before Render, and Present or Capture after it, while
 * Close empties the caches together with the handles.
 */
#include "engine/render/renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/anim/particle_burst.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/png_file.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_layout.hpp"
#include "engine/render/text_textures.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace engine {
namespace {

// A non-null g_renderer means "open". With it goes either g_window or g_target, depending on which
// open call made it.
SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
SDL_Surface* g_target = nullptr; // offscreen
// Set to zero at the start of Render and counted up by Geometry and CopyTurned, so between frames
// it holds the last frame's total.
int g_drawCalls = 0;

// Keyed by the sprite's address, so an entry has to go through ForgetSprite before another sprite
// can take that address, or the new one would show the old picture.
std::unordered_map<const Sprite*, SDL_Texture*> g_spriteTextures;
SDL_Texture* g_circle = nullptr;
// Keyed by the inner radius in 64ths of the outer one, see Ring.
std::unordered_map<int, SDL_Texture*> g_rings;
constexpr int kCircleSize = 256;

// Clamps before scaling, since a value outside 0..1 would wrap in a Uint8. A channel of 0.5 gives
// 127.5 and rounds to 128.
SDL_Color ToSdl(Color c) {
    auto b = [](float f) { return Uint8(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Canvas y runs upwards and SDL's downwards: a point 100 above the bottom edge lands at y = 1820.
SDL_FPoint ToScreen(Vector2 canvas) { return {canvas.x, float(Renderer::kLogicalHeight) - canvas.y}; }

// A white disc (ring when inner > 0) with an anti-aliased edge, radius in texture pixels.
SDL_Texture* MakeDisc(float innerRatio) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kCircleSize, kCircleSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // The disc fills the texture, so r is 128; a ratio of 0.5 puts the hole's edge at 64.
    float r = kCircleSize / 2.0f, inner = r * innerRatio;
    SDL_LockSurface(s);
    for (int y = 0; y < kCircleSize; ++y) {
        auto* row = reinterpret_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < kCircleSize; ++x) {
            // Measured from the pixel's centre, hence the half, which keeps the disc symmetric.
            float dx = x + 0.5f - r, dy = y + 0.5f - r;
            float d = std::sqrt(dx * dx + dy * dy);
            // Opacity falls from 1 to 0 over the last pixel inside the rim: a distance of 127.5
            // gives 0.5, and the texture's corners come out fully clear.
            float a = std::clamp(r - d, 0.0f, 1.0f);
            // The same one-pixel ramp at the hole's edge; the smaller of the two wins.
            if (inner > 0) a = std::min(a, std::clamp(d - inner, 0.0f, 1.0f));
            // Colour stays white even where the pixel is clear, so tinting works by multiplication
            // and filtering brings no dark fringe into the edge.
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            row[x * 4 + 3] = Uint8(a * 255);
        }
    }
    SDL_UnlockSurface(s);
    SDL_Texture* t = SDL_CreateTextureFromSurface(g_renderer, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// Made on first use. A failed attempt leaves the pointer null, so the next call tries again and
// callers must accept null.
SDL_Texture* Circle() {
    if (!g_circle) g_circle = MakeDisc(0);
    return g_circle;
}

SDL_Texture* Ring(float innerRatio) {
    // Snapping to 64ths bounds the cache to 63 textures however the thickness varies: 0.9 gives
    // 57.6, so key 58 and a real ratio of 0.906. Key 0 is ruled out because it would make a full
    // disc.
    int key = std::clamp(int(std::lround(innerRatio * 64)), 1, 63);
    auto& t = g_rings[key];
    if (!t) t = MakeDisc(key / 64.0f);
    return t;
}

// Uploads the sprite's surface on first use. A sprite without a surface leaves a null entry that
// is looked at again on the next call, so the picture appears once a surface exists.
SDL_Texture* SpriteTexture(const Sprite& s) {
    auto& t = g_spriteTextures[&s];
    if (!t && s.surface()) {
        t = SDL_CreateTextureFromSurface(g_renderer, s.surface());
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    return t;
}

// Without indices SDL takes the vertices in threes as they come. A null texture gives plain vertex
// colours.
void Geometry(SDL_Texture* tex, const std::vector<SDL_Vertex>& v, const std::vector<int>& idx) {
    if (v.empty()) return;
    SDL_RenderGeometry(g_renderer, tex, v.data(), int(v.size()), idx.empty() ? nullptr : idx.data(), int(idx.size()));
    ++g_drawCalls;
}

// Maps a local point to the screen through the object's matrix.
struct Space {
    // Local space to canvas units, or to world units when toCanvas is set.
    Affine2 m;
    // Left empty for canvas objects, whose units are already logical pixels.
    std::function<Vector2(Vector2)> toCanvas; // world objects go through the camera
    SDL_FPoint operator()(Vector2 local) const {
        Vector2 p = m.Apply(local);
        if (toCanvas) p = toCanvas(p);
        return ToScreen(p);
    }
};

// A quad's corners on the screen (y down) from the top-left clockwise, with the picture's
// coordinates (v down).
struct Corners {
    SDL_Vertex tl, tr, br, bl;
    bool aligned = false; ///< along the pixel grid: upright, mirrored or turned by quarter turns
    bool upright = false;
};

// The rectangle's y runs up while v runs down, so the yMax corners take uv.yMin. The result is
// named after the picture's own corners: after a half turn, tl lies at the bottom right of the
// screen.
Corners CornersOf(const Space& sp, Rect r, Rect uv, SDL_Color c) {
    Corners q{{sp({r.xMin(), r.yMax()}), c, {uv.xMin(), uv.yMin()}},
              {sp({r.xMax(), r.yMax()}), c, {uv.xMax(), uv.yMin()}},
              {sp({r.xMax(), r.yMin()}), c, {uv.xMax(), uv.yMax()}},
              {sp({r.xMin(), r.yMin()}), c, {uv.xMin(), uv.yMax()}}};
    const SDL_FPoint tl = q.tl.position, tr = q.tr.position, bl = q.bl.position;
    // Allows for the rounding noise that a rotation matrix leaves in coordinates that should be
    // equal.
    auto same = [](float a, float b) { return std::fabs(a - b) <= 1e-3f; };
    // In a level quad the top edge is horizontal and the left edge vertical; after a quarter turn
    // it is the other way round.
    const bool level = same(tl.y, tr.y) && same(tl.x, bl.x), quarter = same(tl.x, tr.x) && same(tl.y, bl.y);
    q.aligned = level || quarter;
    // A level quad may still be mirrored or turned by 180 degrees; both put tr left of tl or bl
    // above tl, and so fail here.
    q.upright = level && tr.x > tl.x && bl.y > tl.y;
    // Edges on whole pixels: both renderers then cover the same pixels and sample a picture drawn
    // at its own size texel for texel (a picture's corners share their fraction, so it keeps its
    // size).
    if (q.aligned)
        for (SDL_Vertex* corner : {&q.tl, &q.tr, &q.br, &q.bl})
            corner->position = {std::round(corner->position.x), std::round(corner->position.y)};
    return q;
}

// SDL's software renderer redraws two triangles that cover a screen-aligned rectangle as a
// rectangle copy. That copy can only mirror a picture, never turn it (a quarter-turned arrow came
// out mirrored: pointing down instead of right), and it is exact only for corners given from the
// top-left clockwise (in another order it stretched pictures by a pixel). So an upright quad goes
// in that order, and any other as four triangles around its centre, which no renderer takes for
// a rectangle.
void AddQuad(std::vector<SDL_Vertex>& v, std::vector<int>& idx, const Corners& q) {
    // Indices count from the vertices already present, so many quads can share one buffer and one
    // draw call.
    const int base = int(v.size());
    v.insert(v.end(), {q.tl, q.tr, q.br, q.bl});
    if (q.upright) {
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        return;
    }
    // The middle of one diagonal is the centre of any parallelogram, for the position and the
    // picture's coordinates alike. The colour is taken from one corner, as CornersOf gives all
    // four the same.
    const SDL_FPoint mid{(q.tl.position.x + q.br.position.x) / 2, (q.tl.position.y + q.br.position.y) / 2};
    v.push_back({mid, q.tl.color, {(q.tl.tex_coord.x + q.br.tex_coord.x) / 2, (q.tl.tex_coord.y + q.br.tex_coord.y) / 2}});
    const int centre = base + 4;
    idx.insert(idx.end(), {base, base + 1, centre, base + 1, base + 2, centre, base + 2, base + 3, centre, base + 3, base, centre});
}

void AddQuad(std::vector<SDL_Vertex>& v, std::vector<int>& idx, const Space& sp, Rect r, Rect uv, SDL_Color c) {
    AddQuad(v, idx, CornersOf(sp, r, uv, c));
}

// A picture turned by quarter turns or mirrored goes through SDL's turned copy, which both
// renderers draw texel for texel (the software renderer's triangles sample half a pixel off).
bool CopyTurned(SDL_Texture* tex, const Corners& q, Rect uv) {
    int tw = 0, th = 0;
    // On false the caller falls back to triangles.
    if (!tex || SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0) return false;
    const SDL_FPoint e1{q.tr.position.x - q.tl.position.x, q.tr.position.y - q.tl.position.y};
    const SDL_FPoint e2{q.bl.position.x - q.tl.position.x, q.bl.position.y - q.tl.position.y};
    // Lengths along the picture's own edges, not the screen's: a 100 x 40 picture on its side
    // still gives w = 100 and h = 40. SDL wants the unturned rectangle and turns it about its
    // centre.
    const float w = std::hypot(e1.x, e1.y), h = std::hypot(e2.x, e2.y);
    const float cx = (q.tl.position.x + q.br.position.x) / 2, cy = (q.tl.position.y + q.br.position.y) / 2;
    const SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
    // SDL_RenderCopyExF takes the source in whole texels: a uv width of 0.5 on a texture 200 wide
    // gives 100.
    const SDL_Rect src{int(std::lround(uv.xMin() * float(tw))), int(std::lround(uv.yMin() * float(th))),
                       int(std::lround(uv.width * float(tw))), int(std::lround(uv.height * float(th)))};
    // The picture's v axis runs against the turned u axis in a mirrored quad.
    const bool mirrored = e1.x * e2.y - e1.y * e2.x < 0;
    // Whole quarter turns, which SDL's software renderer turns texel for texel.
    const double angle = 90.0 * std::round(double(std::atan2(e1.y, e1.x) * Mathf::Rad2Deg) / 90.0);
    const SDL_Color c = q.tl.color;
    // This copy has no vertex colours, so the tint goes onto the texture itself. Textures are
    // cached and shared, so it must be put back to white afterwards or it would leak into later
    // copies.
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    const bool ok = SDL_RenderCopyExF(g_renderer, tex, &src, &dst, angle, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE) == 0;
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    ++g_drawCalls;
    return ok;
}

// Picks the path: turned or mirrored pictures on the pixel grid go through CopyTurned, and the
// rest, untextured quads included, through triangles.
void DrawQuad(SDL_Texture* tex, const Space& sp, Rect r, Rect uv, Color c) {
    const Corners q = CornersOf(sp, r, uv, ToSdl(c));
    if (tex && q.aligned && !q.upright && CopyTurned(tex, q, uv)) return;
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    AddQuad(v, idx, q);
    Geometry(tex, v, idx);
}

// Radial fill from the top, clockwise by default: a fan from the centre to the rectangle's edge.
void DrawRadial(SDL_Texture* tex, const Space& sp, Rect r, float amount, bool clockwise, Color col) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    SDL_Color c = ToSdl(col);
    Vector2 center = r.center();
    // Picture coordinates by position in the full rectangle, so a partial fill uncovers the
    // picture without distorting it. The lower bound keeps a rectangle of zero size from dividing
    // by zero.
    auto uvOf = [&](Vector2 p) {
        return SDL_FPoint{(p.x - r.xMin()) / std::max(1e-6f, r.width), 1.0f - (p.y - r.yMin()) / std::max(1e-6f, r.height)};
    };
    // Where a ray from the centre leaves the rectangle: the nearer of its crossings with the
    // vertical and horizontal sides. For 100 x 40 at 45 degrees these are 70.7 and 28.3 away, so
    // it meets the top. The large constant stands for "no crossing" when the ray runs parallel to
    // a pair of sides.
    auto edge = [&](float angle) {
        Vector2 d{std::cos(angle), std::sin(angle)};
        float hx = r.width / 2, hy = r.height / 2;
        float t = std::min(std::fabs(d.x) > 1e-6f ? hx / std::fabs(d.x) : 1e9f, std::fabs(d.y) > 1e-6f ? hy / std::fabs(d.y) : 1e9f);
        return center + d * t;
    };
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    v.push_back({sp(center), c, uvOf(center)});
    // A full turn takes 72 steps of 5 degrees and a quarter takes 18.
    const int steps = std::max(2, int(std::ceil(amount * 72)));
    // Angles grow anticlockwise because y is still up here, so clockwise is a negative sweep: an
    // amount of 0.25 runs from 90 degrees down to 0.
    float start = Mathf::PI / 2, sweep = amount * 2 * Mathf::PI * (clockwise ? -1.0f : 1.0f);
    for (int i = 0; i <= steps; ++i) {
        Vector2 p = edge(start + sweep * float(i) / float(steps));
        v.push_back({sp(p), c, uvOf(p)});
        // Vertex 0 is the centre, so edge point i sits at index i + 1 and this triangle joins the
        // previous edge point to the new one.
        if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
    }
    Geometry(tex, v, idx);
}

// Cuts the rectangle into nine patches and takes the corners from the four quarters of the disc
// texture, all in one draw call.
void DrawRounded(const Space& sp, Rect r, float radius, Color col) {
    // At most half the shorter side: 200 x 80 with a radius of 60 gets 40, which leaves the middle
    // row with no height.
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
    SDL_Texture* tex = Circle();
    if (radius <= 0.5f || !tex) {
        DrawQuad(nullptr, sp, r, {0, 0, 1, 1}, col);
        return;
    }
    float xs[4] = {r.xMin(), r.xMin() + radius, r.xMax() - radius, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + radius, r.yMax() - radius, r.yMax()};
    // The repeated 0.5 gives the middle patches no width in the texture: they stretch the disc's
    // centre line, so the straight sides keep its soft rim.
    float us[4] = {0, 0.5f, 0.5f, 1};
    float vs[4] = {1, 0.5f, 0.5f, 0}; // texture v runs downwards
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    SDL_Color c = ToSdl(col);
    for (int iy = 0; iy < 3; ++iy)
        for (int ix = 0; ix < 3; ++ix) {
            Rect q{xs[ix], ys[iy], xs[ix + 1] - xs[ix], ys[iy + 1] - ys[iy]};
            // Patches that the clamped radius has squeezed to nothing.
            if (q.width <= 0 || q.height <= 0) continue;
            // Rows go up while v goes down, so the patch's top edge, vs[iy + 1], is the smaller
            // value: the bottom row takes v from 0.5 to 1.
            Rect uv{us[ix], vs[iy + 1], us[ix + 1] - us[ix], vs[iy] - vs[iy + 1]};
            AddQuad(v, idx, sp, q, uv, c);
        }
    Geometry(tex, v, idx);
}

// The largest rectangle of shape w : h that fits, centred in r: a square picture in a 200 x 100
// box becomes 100 x 100, moved in by 50. A shape without a size leaves r as it is.
Rect FitAspect(Rect r, float w, float h) {
    if (w <= 0 || h <= 0) return r;
    float s = std::min(r.width / w, r.height / h);
    float nw = w * s, nh = h * s;
    return {r.x + (r.width - nw) / 2, r.y + (r.height - nh) / 2, nw, nh};
}

// A sprite takes precedence over the shape settings, and one without a texture draws nothing
// rather than falling back to the shape.
void DrawImage(const Image& img, const Space& sp, Color col) {
    Rect r = img.transform().rect();
    if (img.sprite) {
        SDL_Texture* tex = SpriteTexture(*img.sprite);
        if (!tex) return;
        if (img.preserveAspect) r = FitAspect(r, float(img.sprite->width()), float(img.sprite->height()));
        if (img.type == Image::Type::Filled) {
            if (img.fillMethod == Image::FillMethod::Radial360) return DrawRadial(tex, sp, r, img.fillAmount, img.fillClockwise, col);
            float a = std::clamp(img.fillAmount, 0.0f, 1.0f);
            // Rectangle and picture are cut by the same share, so the fill crops the picture from
            // the left instead of squeezing it.
            if (img.fillMethod == Image::FillMethod::Horizontal) return DrawQuad(tex, sp, {r.x, r.y, r.width * a, r.height}, {0, 0, a, 1}, col);
            // Fills from the bottom up. As v runs down, an amount of 0.3 shows v from 0.7 to 1.
            return DrawQuad(tex, sp, {r.x, r.y, r.width, r.height * a}, {0, 1 - a, 1, a}, col);
        }
        return DrawQuad(tex, sp, r, {0, 0, 1, 1}, col);
    }
    SDL_Texture* tex = nullptr;
    switch (img.shape) {
    case Image::Shape::Rectangle: break;
    case Image::Shape::RoundedRectangle:
        // A filled image leaves the switch with no texture instead, so its corners are square.
        if (img.type != Image::Type::Filled) return DrawRounded(sp, r, img.cornerRadius, col);
        break;
    case Image::Shape::Circle: tex = Circle(); r = FitAspect(r, 1, 1); break;
    case Image::Shape::Ring:
        r = FitAspect(r, 1, 1);
        // Thickness relative to the outer radius: 10 on a ring 200 wide is 0.1, an inner ratio of
        // 0.9. The limits keep both the band and the hole from vanishing.
        tex = Ring(1.0f - std::clamp(img.ringThickness / std::max(1.0f, r.width / 2), 0.02f, 0.98f));
        break;
    }
    if (img.type == Image::Type::Filled) {
        if (img.fillMethod == Image::FillMethod::Radial360) return DrawRadial(tex, sp, r, img.fillAmount, img.fillClockwise, col);
        float a = std::clamp(img.fillAmount, 0.0f, 1.0f);
        if (img.fillMethod == Image::FillMethod::Horizontal) return DrawQuad(tex, sp, {r.x, r.y, r.width * a, r.height}, {0, 0, a, 1}, col);
        return DrawQuad(tex, sp, {r.x, r.y, r.width, r.height * a}, {0, 1 - a, 1, a}, col);
    }
    DrawQuad(tex, sp, r, {0, 0, 1, 1}, col);
}

void DrawTextIn(const Text& t, Rect r, const Space& sp, Color tint) {
    const TextLayout layout = TextLayout::Of(t, r);
    // Pieces carry their own colour, which the tint multiplies; one without a texture is skipped
    // and the others still appear.
    for (const auto& piece : layout.pieces)
        if (const auto* tt = TextTextures::Get(g_renderer, piece.text, layout.fontSize, t.fontStyle)) {
            // The line's spare height (its spacing above 1) is shared above and below the glyphs.
            float y0 = piece.top - float(tt->h) - (layout.lineHeight - layout.lineSkip * 1.0f) / 2;
            DrawQuad(tt->tex, sp, {piece.x, y0, float(tt->w), float(tt->h)}, {0, 0, 1, 1}, piece.color * tint);
        }
}

void DrawText(const Text& t, const Space& sp, Color tint) { DrawTextIn(t, t.transform().rect(), sp, tint); }

// Draws the segment between the first two positions; further ones are not used.
void DrawLine(const LineRenderer& l, const Space& sp, float widthScale) {
    if (l.positionCount() < 2) return;
    Vector2 a = l.GetPosition(0), b = l.GetPosition(1);
    Space s = sp;
    // The points are in world units already, so the object's own matrix must not move them again;
    // the camera mapping stays.
    if (l.useWorldSpace) s.m = Affine2{};
    Vector2 pa = s.m.Apply(a), pb = s.m.Apply(b);
    if (s.toCanvas) {
        pa = s.toCanvas(pa);
        pb = s.toCanvas(pb);
    }
    Vector2 d = (pb - pa).normalized();
    // A unit vector has a squared length of 1, so a smaller result means the points give no
    // direction. Nothing is drawn then, not even the caps.
    if (d.sqrMagnitude() < 0.5f) return;
    Vector2 n{-d.y, d.x};
    // Widths follow the object's x scale unless the points are in world space. A width of 0.2 at
    // 100 pixels per unit on an object scaled by 2 gives 40 pixels, so w0 is 20.
    float scale = l.useWorldSpace ? widthScale : s.m.Scale().x * widthScale;
    float w0 = l.startWidth * l.widthMultiplier * scale / 2, w1 = l.endWidth * l.widthMultiplier * scale / 2;
    SDL_Color c0 = ToSdl(l.startColor), c1 = ToSdl(l.endColor);
    // Both ends are moved sideways by their own half width and carry their own colour, so the line
    // can taper and blend.
    std::vector<SDL_Vertex> v{{ToScreen(pa + n * w0), c0, {0, 0}}, {ToScreen(pa - n * w0), c0, {0, 0}},
                              {ToScreen(pb - n * w1), c1, {0, 0}}, {ToScreen(pb + n * w1), c1, {0, 0}}};
    Geometry(nullptr, v, {0, 1, 2, 0, 2, 3});
    // Round caps so joined lines look continuous.
    if (SDL_Texture* circle = Circle()) {
        // pa and pb are canvas points by now, so the caps must not go through the object's matrix
        // or the camera a second time.
        Space flat{Affine2{}, nullptr};
        DrawQuad(circle, flat, {pa.x - w0, pa.y - w0, w0 * 2, w0 * 2}, {0, 0, 1, 1}, l.startColor);
        DrawQuad(circle, flat, {pb.x - w1, pb.y - w1, w1 * 2, w1 * 2}, {0, 0, 1, 1}, l.endColor);
    }
}

// Fills the triangles first and then lays the outlines over them as a second draw call.
void DrawMesh(const MeshRenderer& m, const Space& sp, float widthScale) {
    if (m.vertices.empty() || m.triangles.size() < 3) return;
    std::vector<SDL_Vertex> v;
    v.reserve(m.vertices.size());
    SDL_Color c = ToSdl(m.color);
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        SDL_FPoint p = sp(m.vertices[i]);
        // The software rasterizer can leave hairline gaps between triangles whose shared edge falls
        // between pixels; whole-pixel corners give every shared edge the same pixels, and the
        // accelerated renderer the same edges as the software one.
        p = {std::round(p.x), std::round(p.y)};
        // A colour list shorter than the vertex list is allowed; the remaining vertices take the
        // mesh's colour.
        v.push_back({p, i < m.colors.size() ? ToSdl(m.colors[i]) : c, {0, 0}});
    }
    std::vector<int> idx;
    idx.reserve(m.triangles.size());
    // The whole list is checked before any drawing, and leaving here skips the outlines too.
    for (int t : m.triangles)
        if (t < 0 || size_t(t) >= v.size()) return; // a broken index list draws nothing
    // Drops an incomplete last triangle: of 8 indices, 6 are used.
    idx.assign(m.triangles.begin(), m.triangles.begin() + (m.triangles.size() / 3) * 3);
    Geometry(nullptr, v, idx);
    if (m.outlines.empty() || m.outlineWidth <= 0) return;
    float hw = m.outlineWidth * widthScale * sp.m.Scale().x / 2;
    SDL_Color oc = ToSdl(m.outlineColor);
    std::vector<SDL_Vertex> ov;
    std::vector<int> oi;
    for (auto& loop : m.outlines) {
        // The condition comes down to i < loop.size(), so the last turn joins the final point back
        // to the first and closes the loop. Loops of one point are passed over.
        for (size_t i = 0; i + 1 < loop.size() + 1 && loop.size() > 1; ++i) {
            int ia = loop[i], ib = loop[(i + 1) % loop.size()];
            // Unlike in the triangle list, a bad index here costs just this edge.
            if (ia < 0 || ib < 0 || size_t(ia) >= v.size() || size_t(ib) >= v.size()) continue;
            // Taken from the rounded screen positions, so the outline follows the filled edge
            // exactly.
            SDL_FPoint a = v[size_t(ia)].position, b = v[size_t(ib)].position;
            float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
            // Rounding can bring two corners onto the same pixel, and the division below needs a
            // length.
            if (len < 1e-4f) continue;
            float nx = -dy / len * hw, ny = dx / len * hw;
            int base = int(ov.size());
            ov.push_back({{a.x + nx, a.y + ny}, oc, {0, 0}});
            ov.push_back({{a.x - nx, a.y - ny}, oc, {0, 0}});
            ov.push_back({{b.x - nx, b.y - ny}, oc, {0, 0}});
            ov.push_back({{b.x + nx, b.y + ny}, oc, {0, 0}});
            oi.insert(oi.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    Geometry(nullptr, ov, oi);
}

// Every piece as a turned rectangle, all in one draw call.
void DrawParticles(const ParticleBurst& burst, const Space& sp) {
    const auto& parts = burst.particles();
    if (parts.empty()) return;
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    v.reserve(parts.size() * 4);
    idx.reserve(parts.size() * 6);
    for (const Particle& p : parts) {
        Color c = p.color;
        // The piece's fade multiplies the alpha its colour already has.
        c.a *= p.alpha;
        SDL_Color sc = ToSdl(c);
        // Places the piece within the burst's own space; sp then adds the object's matrix and, in
        // the world, the camera.
        Affine2 m = Affine2::TRS(p.position, p.rotation, {1, 1});
        Vector2 h = p.size * 0.5f;
        int base = int(v.size());
        for (Vector2 corner : {Vector2{-h.x, -h.y}, Vector2{-h.x, h.y}, Vector2{h.x, h.y}, Vector2{h.x, -h.y}})
            v.push_back({sp(m.Apply(corner)), sc, {0, 0}});
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    Geometry(nullptr, v, idx);
}

// A button tints its target graphic, which may sit on the button's object or on a child of it.
Color TintOf(const Graphic& g) {
    // Looks at the graphic's own object and then its parent. A button on the own object that
    // targets some other graphic does not end the search.
    for (Transform* t = &g.transform(); t; t = t->parent()) {
        if (auto* b = t->gameObject().GetComponent<Button>(); b && b->enabled()) {
            // A button without a target tints a graphic on its own object; from the parent it must
            // name this graphic.
            if (b->targetGraphic.get() == &g || (!b->targetGraphic && t == &g.transform())) return b->CurrentTint();
            if (t != &g.transform()) break;
        }
        if (t != &g.transform()) break; // only the graphic's own object and its parent
    }
    return Color::white();
}

// A null override draws in the graphic's own colours. An outline passes its colour, which replaces
// the graphic's colour and the button's tint alike.
void DrawGraphic(Component& c, const Space& sp, const Color* override) {
    if (auto* img = dynamic_cast<Image*>(&c)) {
        DrawImage(*img, sp, override ? *override : img->color * TintOf(*img));
    } else if (auto* txt = dynamic_cast<Text*>(&c)) {
        if (!override) return DrawText(*txt, sp, TintOf(*txt));
        // An outline copy is the same text in one colour, tags included.
        Text copy;
        // Plain text with rich text off keeps colour tags from showing through the single colour.
        copy.text = txt->PlainText();
        copy.fontSize = txt->fontSize;
        copy.fontStyle = txt->fontStyle;
        copy.alignment = txt->alignment;
        copy.wrap = txt->wrap;
        copy.bestFit = txt->bestFit;
        copy.lineSpacing = txt->lineSpacing;
        copy.richText = false;
        copy.color = *override;
        // The rectangle comes from the original's transform; the copy carries nothing but the text
        // settings.
        DrawTextIn(copy, txt->transform().rect(), sp, Color::white());
    }
}

void DrawGraphicWithOutline(Component& c, const Space& sp) {
    if (auto* outline = c.gameObject().GetComponent<Outline>(); outline && outline->enabled()) {
        Vector2 d = outline->effectDistance;
        // Four copies, one towards each diagonal, go down before the graphic so that it covers
        // their middle.
        for (Vector2 off : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}}) {
            Space s = sp;
            // The offset is applied before the object's matrix and so scales and turns with it: a
            // distance of 2 on an object scaled by 3 is 6 pixels.
            s.m = sp.m * Affine2::TRS(off, 0, {1, 1});
            DrawGraphic(c, s, &outline->effectColor);
        }
    }
    DrawGraphic(c, sp, nullptr);
}

// Parents are drawn before their children and siblings in list order, so later ones cover earlier
// ones. An inactive or destroyed object hides its whole subtree.
void DrawCanvasTree(GameObject& o, const Affine2& parent) {
    if (o.IsDestroyed() || !o.activeSelf()) return;
    Affine2 m = parent * o.transform().LocalMatrix();
    Space sp{m, nullptr};
    for (auto& c : o.components()) {
        if (c->IsDestroyed() || !c->enabled()) continue;
        if (dynamic_cast<Image*>(c.get()) || dynamic_cast<Text*>(c.get())) DrawGraphicWithOutline(*c, sp);
        else if (auto* l = dynamic_cast<LineRenderer*>(c.get())) DrawLine(*l, sp, 1.0f);
        else if (auto* mesh = dynamic_cast<MeshRenderer*>(c.get())) DrawMesh(*mesh, sp, 1.0f);
        else if (auto* burst = dynamic_cast<ParticleBurst*>(c.get())) DrawParticles(*burst, sp);
    }
    for (Transform* ch : o.transform().children()) DrawCanvasTree(ch->gameObject(), m);
}

// Borrows the component, so the list must not outlive the drawing of one frame.
struct WorldItem {
    Component* c;
    Affine2 m;
    int order;
};

void CollectWorld(GameObject& o, const Affine2& parent, std::vector<WorldItem>& out) {
    // A canvas ends the walk, as its subtree is drawn in the later pass and would otherwise appear
    // twice.
    if (o.IsDestroyed() || !o.activeSelf() || o.GetComponent<Canvas>()) return;
    Affine2 m = parent * o.transform().LocalMatrix();
    for (auto& c : o.components()) {
        if (c->IsDestroyed() || !c->enabled()) continue;
        if (auto* s = dynamic_cast<SpriteRenderer*>(c.get())) out.push_back({s, m, s->sortingOrder});
        else if (auto* l = dynamic_cast<LineRenderer*>(c.get())) out.push_back({l, m, l->sortingOrder});
        else if (auto* mr = dynamic_cast<MeshRenderer*>(c.get())) out.push_back({mr, m, mr->sortingOrder});
        else if (auto* pb = dynamic_cast<ParticleBurst*>(c.get())) out.push_back({pb, m, 100});
    }
    for (Transform* ch : o.transform().children()) CollectWorld(ch->gameObject(), m, out);
}

void DrawWorld(Camera* cam) {
    if (!cam) return;
    std::vector<WorldItem> items;
    for (auto& r : World::Get().roots()) CollectWorld(*r, Affine2{}, items);
    // Must be stable: items of equal order keep their tree order, and an unstable sort could make
    // them swap places between frames.
    std::stable_sort(items.begin(), items.end(), [](auto& a, auto& b) { return a.order < b.order; });
    // Turns line and outline widths from world units to pixels; points go through toCanvas
    // instead.
    float ppu = cam->PixelsPerUnit();
    auto toCanvas = [cam](Vector2 w) {
        Vector3 s = cam->WorldToScreenPoint({w.x, w.y, 0});
        return Vector2{s.x, s.y};
    };
    for (auto& it : items) {
        Space sp{it.m, toCanvas};
        if (auto* s = dynamic_cast<SpriteRenderer*>(it.c)) {
            // World sprites are centred on their object's origin.
            Rect r{-s->size.x / 2, -s->size.y / 2, s->size.x, s->size.y};
            if (s->sprite) {
                if (SDL_Texture* tex = SpriteTexture(*s->sprite))
                    DrawQuad(tex, sp, FitAspect(r, float(s->sprite->width()), float(s->sprite->height())), {0, 0, 1, 1}, s->color);
            } else {
                // Not fitted to a square, so a circle with unequal sides comes out as an ellipse.
                DrawQuad(s->circle ? Circle() : nullptr, sp, r, {0, 0, 1, 1}, s->color);
            }
        } else if (auto* l = dynamic_cast<LineRenderer*>(it.c)) {
            DrawLine(*l, sp, ppu);
        } else if (auto* m = dynamic_cast<MeshRenderer*>(it.c)) {
            DrawMesh(*m, sp, ppu);
        } else if (auto* pb = dynamic_cast<ParticleBurst*>(it.c)) {
            DrawParticles(*pb, sp);
        }
    }
}

// Has to run while the renderer still exists: destroying it frees its textures and would leave
// these caches with dangling pointers.
void FreeTextures() {
    for (auto& [s, t] : g_spriteTextures)
        if (t) SDL_DestroyTexture(t);
    g_spriteTextures.clear();
    TextTextures::Clear();
    if (g_circle) SDL_DestroyTexture(g_circle);
    g_circle = nullptr;
    for (auto& [k, t] : g_rings)
        if (t) SDL_DestroyTexture(t);
    g_rings.clear();
}

} // namespace

bool Renderer::OpenWindow(const std::string& title, int width, int height, bool acceptInvisible) {
    // Any open renderer counts, an offscreen one included; the arguments are then ignored.
    if (g_renderer) return true;
    // Without a display SDL may still start a driver that draws nowhere (KMS, offscreen, dummy);
    // a window then shows nothing, so that counts as no display too.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        Log::Warning("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning(std::string("no display: ") + SDL_GetError());
        return false;
    }
    if (const char* driver = SDL_GetCurrentVideoDriver();
        !acceptInvisible && driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) {
        Log::Warning(std::string("no display: the only video driver is ") + driver);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the caches fill.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Otherwise SDL would report a touch a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    g_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!g_window) {
        Log::Warning(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated driver, the window is still drawn in software.
    if (!g_renderer) g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_SOFTWARE);
    if (!g_renderer) {
        Log::Warning(std::string("cannot draw in the window: ") + SDL_GetError());
        SDL_DestroyWindow(g_window);
        g_window = nullptr;
        return false;
    }
    // SDL scales the logical screen to the window and centres it with bars, so the drawing code
    // can ignore the window's real size.
    SDL_RenderSetLogicalSize(g_renderer, kLogicalWidth, kLogicalHeight);
    SDL_SetRenderDrawBlendMode(g_renderer, SDL_BLENDMODE_BLEND);
    return true;
}

bool Renderer::OpenOffscreen() {
    if (g_renderer) return true;
    // Made at the logical size, so one logical pixel is one image pixel and no scaling needs
    // setting up.
    g_target = SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!g_target) {
        Log::Error(std::string("cannot create an offscreen image: ") + SDL_GetError());
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    g_renderer = SDL_CreateSoftwareRenderer(g_target);
    if (!g_renderer) {
        Log::Error(std::string("cannot draw offscreen: ") + SDL_GetError());
        SDL_FreeSurface(g_target);
        g_target = nullptr;
        return false;
    }
    SDL_SetRenderDrawBlendMode(g_renderer, SDL_BLENDMODE_BLEND);
    return true;
}

bool Renderer::isOpen() { return g_renderer != nullptr; }
bool Renderer::hasWindow() { return g_window != nullptr; }
SDL_Window* Renderer::window() { return g_window; }
SDL_Renderer* Renderer::sdl() { return g_renderer; }
int Renderer::lastDrawCalls() { return g_drawCalls; }

// Goes from the dependent to what it depends on: textures, then the renderer, then the window or
// surface it draws into. Cleared pointers let a later open start afresh.
void Renderer::Close() {
    FreeTextures();
    if (g_renderer) SDL_DestroyRenderer(g_renderer);
    g_renderer = nullptr;
    if (g_window) SDL_DestroyWindow(g_window);
    g_window = nullptr;
    if (g_target) SDL_FreeSurface(g_target);
    g_target = nullptr;
}

// Frees the cached texture; a sprite that was not drawn yet is simply not found. If the sprite is
// drawn again, SpriteTexture uploads it anew, so this also serves after its picture has changed.
void Renderer::ForgetSprite(const Sprite* sprite) {
    auto it = g_spriteTextures.find(sprite);
    if (it == g_spriteTextures.end()) return;
    if (it->second) SDL_DestroyTexture(it->second);
    g_spriteTextures.erase(it);
}

void Renderer::Render() {
    if (!g_renderer) return;
    g_drawCalls = 0;
    Camera* cam = Camera::main();
    // Without a main camera the background is black and the world is skipped, but the canvases are
    // still drawn.
    SDL_Color bg = ToSdl(cam ? cam->backgroundColor : Color::black());
    // The bars around the portrait screen (a window or a page of another shape) take the
    // screen's own background colour.
    SDL_SetRenderDrawColor(g_renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(g_renderer);
    SDL_Rect all{0, 0, kLogicalWidth, kLogicalHeight};
    SDL_SetRenderDrawColor(g_renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(g_renderer, &all);
    DrawWorld(cam);
    for (Canvas* canvas : Canvas::InDrawOrder()) DrawCanvasTree(canvas->gameObject(), Affine2{});
}

void Renderer::Present() {
    // Does nothing offscreen, where there is no window to show.
    if (g_renderer && g_window) SDL_RenderPresent(g_renderer);
}

// Offscreen pictures have the logical size; those from a window have the renderer's output size in
// real pixels.
SDL_Surface* Renderer::Capture() {
    if (!g_renderer) {
        Log::Error("no picture to save: nothing was drawn");
        return nullptr;
    }
    SDL_Surface* shot = nullptr;
    if (g_target) {
        shot = SDL_ConvertSurfaceFormat(g_target, SDL_PIXELFORMAT_RGBA32, 0);
    } else {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(g_renderer, &w, &h);
        shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (shot && SDL_RenderReadPixels(g_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
            SDL_FreeSurface(shot);
            shot = nullptr;
        }
    }
    if (!shot) {
        Log::Error(std::string("cannot read the picture: ") + SDL_GetError());
        return nullptr;
    }
    // Screenshots are opaque, as the screen is.
    SDL_LockSurface(shot);
    for (int y = 0; y < shot->h; ++y) {
        // Rows are found by pitch, as a surface may pad them. In RGBA32 the alpha is the fourth
        // byte on any machine.
        auto* row = reinterpret_cast<Uint8*>(shot->pixels) + y * shot->pitch;
        for (int x = 0; x < shot->w; ++x) row[x * 4 + 3] = 255;
    }
    SDL_UnlockSurface(shot);
    return shot;
}

bool Renderer::SavePng(const std::string& path) {
    SDL_Surface* shot = Capture();
    if (!shot) return false;
    std::string error;
    const bool ok = PngFile::Write(shot, path, error);
    if (!ok) Log::Error("cannot write " + path + ": " + error);
    // Capture handed over the surface, so it is freed whether or not the write worked.
    SDL_FreeSurface(shot);
    return ok;
}

// With a logical size set, SDL already reports mouse positions in logical pixels and touch
// positions normalised over the logical screen; only the y axis needs turning upwards.
Vector2 Renderer::WindowToLogical(float lx, float ly) { return {lx, float(kLogicalHeight) - ly}; }

Vector2 Renderer::TouchToLogical(float nx, float ny) {
    // A touch at (0.5, 0.25) becomes (540, 1440).
    return {nx * float(kLogicalWidth), float(kLogicalHeight) * (1.0f - ny)};
}

} // namespace engine
