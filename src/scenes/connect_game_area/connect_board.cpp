/*
 * Builds the connect board as a tree of scene objects: a scaled box with a back panel, layers, the
 * guide's hand, the model, the view and the win sound. The view receives no finished cells but two
 * functions, MakeTile and MakeLine, that make them under a layer. Both measure the cell through
 * CellW when they run, so the generator's cell width has to be settled by then. MakeLine makes a
 * plain path piece and passes on BuildFace, which turns such a piece into a dot. Sizes inside the
 * box are in field units; the box's scale brings them to the screen.
 */
#include "scenes/connect_game_area/connect_board.hpp"
#include "scenes/connect_game_area/connect_board_keys.hpp"

#include "connect_mode/color_symbol.hpp"
#include "connect_mode/connect_board_model.hpp"
#include "connect_mode/connect_palette.hpp"
#include "connect_mode/connect_sprites.hpp"
#include "connect_mode/g3_block.hpp"
#include "connect_mode/g3_board_generator.hpp"
#include "connect_mode/g3_board_manager.hpp"
#include "connect_mode/g3_line.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/ui/image.hpp"
#include "scenes/ui_factory.hpp"
#include "scenes/video_payout_table.hpp"

namespace game::connect_area {
using namespace engine;

namespace {

// A symbol's side as a share of a cell: half a cell is 48 px and more on a 10 x 10 board.
constexpr float kSymbolShare = 0.5f;

constexpr float kField = G3BoardGenerator::kFieldSize;
// Shows between the tiles: the back panel has this colour and each tile's face is smaller than its
// cell.
constexpr Color kTileGap = Color::Bytes(233, 236, 239);

// Side of a square cell in field units. Without a generator it falls back to 113, a fifth of the
// 565-unit field, so a template can still be sized.
float CellW() {
    auto* m = G3BoardGenerator::GetInstance();
    return m ? m->Cell_width() : 113.0f;
}

// Runs from 0 to kColours inclusive, so the list has kColours + 1 entries and a colour number
// indexes it directly; starting at 1 would shift the shades by one.
std::vector<Color> Palette(Color (*shade)(int)) {
    std::vector<Color> out;
    for (int c = 0; c <= ConnectPalette::kColours; ++c) out.push_back(shade(c));
    return out;
}

// Base of the drawn parts. They take no presses, which are left to the tiles. The corner radius is
// half the shorter side, so a rounded rectangle gets fully round ends: one of 20 by 5.5 has a
// radius of 2.75.
Image& Shape(const std::string& name, GameObject& parent, Image::Shape shape, Vector2 size, Vector2 pos, Color c,
             float degrees = 0) {
    auto& go = MakeRect(name, parent, size, pos);
    go.transform().SetLocalRotation(degrees);
    auto& img = go.AddComponent<Image>();
    img.shape = shape;
    img.color = c;
    img.raycastTarget = false;
    img.cornerRadius = std::min(size.x, size.y) / 2;
    return img;
}

/// An arc: half a ring, opening down (a smile) or up (closed happy eyes).
Image& Arc(const std::string& name, GameObject& parent, float side, Vector2 pos, float thickness, bool smile, Color c) {
    // Half of the ring is filled, and the quarter turn picks which half is seen: -90 degrees for
    // the smile, 90 for the closed eyes.
    auto& img = Shape(name, parent, Image::Shape::Ring, {side, side}, pos, c, smile ? -90.0f : 90.0f);
    img.ringThickness = thickness;
    img.type = Image::Type::Filled;
    img.fillMethod = Image::FillMethod::Radial360;
    img.fillAmount = 0.5f;
    return img;
}

// The face of a dot: one of each of eyes, eyebrows and mouths is shown (drawn at random), the
// star once it is connected, and the colour's symbol on a small badge.
void BuildFace(G3Line& line) {
    // Measures under the face object are shares of d, so the face scales with the cell: a width of
    // 113 gives d = 94.9, with eye whites 25.6 across, centred 17.1 either side of the middle.
    const float d = line.width * 0.84f;
    const Color ink = ConnectPalette::SymbolInk(line.color);
    auto& face = MakeRect("Face", line.gameObject(), {d, d});
    // Each variant gets a holder of its own, so a whole pair of eyes can be switched through one
    // object.
    auto eyes = [&](const char* name) { return &MakeRect(name, face, {d, d * 0.4f}, {0, d * 0.06f}); };

    GameObject* round = eyes("EyesRound");
    for (float s : {-1.0f, 1.0f}) {
        auto& white = Shape("Eye", *round, Image::Shape::Circle, {d * 0.27f, d * 0.27f}, {s * d * 0.18f, 0}, Color::white());
        // The side s moves the whites apart but is left out here: both pupils are offset the same
        // way, so the eyes look in one direction.
        Shape("Pupil", white.gameObject(), Image::Shape::Circle, {d * 0.13f, d * 0.13f}, {d * 0.02f, -d * 0.02f},
              Color::Bytes(33, 37, 41));
    }
    GameObject* dots = eyes("EyesDots");
    for (float s : {-1.0f, 1.0f})
        Shape("Eye", *dots, Image::Shape::Circle, {d * 0.13f, d * 0.13f}, {s * d * 0.17f, 0}, ink);
    GameObject* happy = eyes("EyesHappy");
    for (float s : {-1.0f, 1.0f}) Arc("Eye", *happy, d * 0.22f, {s * d * 0.17f, -d * 0.03f}, d * 0.05f, false, ink);

    // Multiplying the tilt by the side makes the brows mirror images: a tilt of 14 turns the left
    // one by -14 and the right one by 14.
    auto brows = [&](const char* name, float tilt) {
        auto& g = MakeRect(name, face, {d, d * 0.2f}, {0, d * 0.27f});
        for (float s : {-1.0f, 1.0f})
            Shape("Brow", g, Image::Shape::RoundedRectangle, {d * 0.2f, d * 0.055f}, {s * d * 0.18f, 0}, ink, s * tilt);
        return &g;
    };
    GameObject* flat = brows("BrowsFlat", 0);
    GameObject* raised = brows("BrowsRaised", 14);
    GameObject* cross = brows("BrowsCross", -18);

    auto mouth = [&](const char* name) { return &MakeRect(name, face, {d * 0.5f, d * 0.3f}, {0, -d * 0.2f}); };
    GameObject* smile = mouth("MouthSmile");
    Arc("Line", *smile, d * 0.34f, {0, d * 0.06f}, d * 0.055f, true, ink);
    GameObject* open = mouth("MouthOpen");
    Shape("Line", *open, Image::Shape::Circle, {d * 0.17f, d * 0.17f}, {0, 0}, ink);
    GameObject* flatMouth = mouth("MouthFlat");
    Shape("Line", *flatMouth, Image::Shape::RoundedRectangle, {d * 0.24f, d * 0.055f}, {0, 0}, ink);
    GameObject* grin = mouth("MouthGrin");
    // A half-filled disc, turned like the smile's arc but solid instead of a thin line.
    auto& g = Shape("Line", *grin, Image::Shape::Circle, {d * 0.32f, d * 0.32f}, {0, d * 0.05f}, ink, -90);
    g.type = Image::Type::Filled;
    g.fillMethod = Image::FillMethod::Radial360;
    g.fillAmount = 0.5f;

    // All ten variants are still active at this point; the lists only hand them to the piece, and
    // no choice is made here.
    line.Eyes = {Ref<GameObject>(*round), Ref<GameObject>(*dots), Ref<GameObject>(*happy)};
    line.Eyebrow = {Ref<GameObject>(*flat), Ref<GameObject>(*raised), Ref<GameObject>(*cross)};
    line.Mouths = {Ref<GameObject>(*smile), Ref<GameObject>(*open), Ref<GameObject>(*flatMouth), Ref<GameObject>(*grin)};

    // Hangs on the piece, not on the face, so switching face parts leaves it alone. Its centre is
    // 0.32 of a cell up and to the right; with half its size, 0.2, added it reaches 0.52, just
    // past the cell's edge at 0.5.
    auto& star = MakeEmoji("Star", line.gameObject(), "⭐", {line.width * 0.4f, line.width * 0.4f},
                           {line.width * 0.32f, line.height * 0.32f});
    star.raycastTarget = false;
    line.img_star = star;

    // A dot carries its symbol on a badge instead of the faint one of a path piece: over the
    // face, half a cell across, so it reads (48 px and up) on the largest boards too.
    if (line.symbol) GameObject::Destroy(&line.symbol->gameObject());
    // Made after the face and the star, so it is drawn over them. At 0.66 of the cell against the
    // symbol's 0.5 it leaves a rim of 0.08 on each side.
    auto& badge = Shape("SymbolBadge", line.gameObject(), Image::Shape::Circle, {line.width * 0.66f, line.width * 0.66f},
                        {0, 0}, Color::white());
    // Replaces the reference to the path piece's symbol destroyed above, which must not be used
    // any more.
    line.symbol = ColorSymbol::Create(badge.gameObject(), line.width * kSymbolShare);
    line.symbolHolder = badge.gameObject();
    line.symbolDarkInk = true;
    // Starts hidden so that the face is seen; symbolHolder is the handle for showing badge and
    // symbol together.
    badge.gameObject().SetActive(false);
}

GameObject& MakeTile(GameObject& layer) {
    const float w = CellW();
    auto& go = MakeRect("ConnectBox", layer, {w, w});
    auto& tile = go.AddComponent<G3Block>();
    auto& face = MakeRect("Img", go, {w, w});
    // 3 units come off each side, so neighbouring faces stand 6 apart, about 10.5 on the screen at
    // the box's scale.
    face.transform().Stretch(3, 3, 3, 3);
    auto& img = face.AddComponent<Image>();
    img.shape = Image::Shape::RoundedRectangle;
    img.cornerRadius = w * 0.16f;
    // The tiles are the board's hit area: a press on them reaches the board.
    img.raycastTarget = true;
    tile.img_block = img;
    // Both lists are indexed alike, so one colour number picks a tile shade and its matching deep
    // shade.
    tile.colors = Palette(&ConnectPalette::Tile);
    tile.colors2 = Palette(&ConnectPalette::TileDeep);
    return go;
}

// Serves for paths and dots alike. The result is a path piece with a band, a joint and a faint
// symbol; face parts appear only if the BuildFace callback is run on it.
GameObject& MakeLine(GameObject& layer) {
    const float w = CellW();
    auto& go = MakeRect("ConnectLine", layer, {w, w});
    auto& line = go.AddComponent<G3Line>();
    line.sprites = ConnectSprites::Lines();
    line.colors = Palette(&ConnectPalette::Dot);
    // BuildFace takes its measures from these two, so they have to be set before it runs.
    line.width = line.height = w;
    auto& joint = Shape("Joint", go, Image::Shape::Circle, {w * ConnectSprites::kBandShare, w * ConnectSprites::kBandShare},
                        {0, 0}, Color::white());
    line.img_joint = joint;
    auto& block = MakeRect("Block", go, {w, w});
    auto& img = block.AddComponent<Image>();
    img.preserveAspect = false;
    img.raycastTarget = false;
    line.img_block = img;
    // The joint is drawn over the piece's band; the faint symbol over both.
    joint.transform().SetAsLastSibling();
    line.symbol = ColorSymbol::Create(go, w * kSymbolShare);
    line.symbolAlpha = 0.4f;
    line.BuildFace = &BuildFace;
    return go;
}

} // namespace

GameObject& MakeConnectBoard(GameObject& content, const BoardLinks& links) {
    auto& box = MakeRect("gameBox", content, {kField, kField});
    // 990 / 565 is about 1.75, so a 113-unit cell is 198 on the screen.
    const float scale = kBoardOnScreen / kField;
    box.transform().SetLocalScale({scale, scale, 1});
    // 16 larger than the field, which leaves a rim of 8 units around the outer cells.
    auto& back = MakePanel("BoardBack", box, {kField + 16, kField + 16}, {0, 0}, kTileGap, 22);
    back.raycastTarget = false;
    // Child order is drawing order: the layers come after the back panel and before the hand,
    // which therefore shows above the dots.
    for (const char* layer : {"game_board", "game_line", "game_block"}) MakeRect(layer, box, {kField, kField});

    // The 1 by 1 holder marks the point to show. The picture, 70 high and centred 40 lower, has
    // its top edge 5 units below that point.
    auto& finger = MakeRect("GuideFinger", box, {1, 1});
    MakeEmoji("Picture", finger, "👆", {70, 70}, {18, -40}).raycastTarget = false;
    finger.SetActive(false);

    auto& model = box.AddComponent<ConnectBoardModel>();
    VideoPayoutTable::Register(model);
    model.SolveBtn = links.SolveBtn;
    model.SolvingText = links.SolvingText;
    auto& view = box.AddComponent<G3BoardManager>();
    view.gameBox = box;
    view.guide_finger = finger;
    // Stored as functions, so no tile or piece is made here, and each call yields a new object
    // sized for the cell width of that moment.
    view.ConnectBox = &MakeTile;
    view.ConnectLine = &MakeLine;
    auto& sound = box.AddComponent<AudioSource>();
    sound.playOnAwake = false;
    sound.clip = AudioClip::Load("WinSound");
    view.WinSoundSource = sound;
    AddConnectBoardKeys(content, view);
    return box;
}

} // namespace game::connect_area
