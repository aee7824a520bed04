/*
 * Tests ScreenCheck and the scene dump it reads, on small screens built in code. The fixture lays
 * a white panel on a canvas, the tests add captions and buttons, and Check runs a frame and parses
 * the dump. Contrast also needs pixels, so a picture of the same screen is taken. The bad screen
 * plants faults for six rules, the good one must yield none, and the last test checks the dump's
 * own numbers.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "app/scene_dump.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "scenes/ui_factory.hpp"
#include "screen_check.hpp"
#include "support/test_game.hpp"

namespace {
using accessibility::ScreenCheck;
using engine::Color;
using engine::Vector2;

// The fixture's objects each fault names, in order.
std::vector<std::string> Objects(const std::vector<std::string>& faults) {
    // The space after the name keeps "A" from matching a longer name. A fault naming two objects
    // gives them in the order of this list, whichever the message puts first. Names missing from
    // the list are never returned, so add new objects here.
    std::vector<std::string> named;
    for (const auto& f : faults)
        for (const char* name : {"Pale", "Tiny", "Long", "Left", "Right", "Small", "A", "B", "Fine"})
            if (f.find("Screen/" + std::string(name) + " ") != std::string::npos) named.push_back(name);
    return named;
}

std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& line : v) s += "\n  " + line;
    return s;
}

class ScreenCheckOnAScreen : public ::testing::Test {
protected:
    testing_support::TestGame game;
    engine::GameObject* canvas = nullptr;

    void SetUp() override {
        canvas = &engine::Canvas::Create("Screen");
        // Created first, so it lies behind the rest, and without raycasts, so it takes no touches.
        auto& back = game::MakePanel("Back", *canvas, {1080, 1920}, {0, 0}, Color::white(), 0);
        back.raycastTarget = false;
    }
    engine::Text& Caption(const std::string& name, const std::string& text, int size, Vector2 box, Vector2 pos,
                          Color colour = game::Look::Ink) {
        auto& t = game::MakeText(name, *canvas, text, size, box, pos, colour);
        // Best fit would shrink the text to its box, hiding the size and clipping faults the tests
        // plant.
        t.bestFit = false;
        return t;
    }
    /// A bare button, its touch area exactly its rectangle (the game's own buttons never go
    /// below the smallest target).
    void BareButton(const std::string& name, Vector2 size, Vector2 pos) {
        auto& go = game::MakeRect(name, *canvas, size, pos);
        go.AddComponent<engine::Image>().color = game::Look::Ink;
        go.AddComponent<engine::Button>();
    }
    ScreenCheck Check() {
        // The frame lets the new objects be laid out before the dump, which is a snapshot: objects
        // changed later need another Check.
        game.Frames(1);
        return ScreenCheck(nlohmann::json::parse(app::DumpScene()));
    }
};

// One deliberately bad screen: each rule finds its own faulty object and no other.
TEST_F(ScreenCheckOnAScreen, FindsEachFaultOfADeliberatelyBadScreen) {
    // Grey 221 on white has a contrast of only about 1.36 to 1.
    Caption("Pale", "Pale grey", 44, {600, 90}, {0, 700}, Color::Bytes(221, 221, 221));
    Caption("Tiny", "Small print", 28, {600, 60}, {0, 550});
    auto& longText = Caption("Long", "A caption far too long for its place", 60, {300, 80}, {0, 400});
    longText.wrap = false;
    // The two boxes span x from -350 to 50 and from -50 to 350, so they share 100.
    Caption("Left", "Left", 48, {400, 80}, {-150, 250});
    Caption("Right", "Right", 48, {400, 80}, {150, 250});
    Caption("Fine", "Fine", 48, {400, 80}, {0, 100});
    BareButton("Small", {100, 100}, {-350, -300});
    // A reaches from x -100 to 100 and B from 50 to 250, an overlap of 50; Small ends at -300,
    // clear of both.
    game::MakeButton("A", *canvas, "", {200, 200}, {0, -300}, game::Look::Ink);
    game::MakeButton("B", *canvas, "", {200, 200}, {150, -300}, game::Look::Ink);
    const ScreenCheck check = Check();
    auto shot = game.Picture();
    ASSERT_TRUE(shot);
    // Built from a raw pointer into the pixels of `shot`, so keep `shot` alive as long as
    // `picture` is used.
    const accessibility::Picture picture{static_cast<const std::uint8_t*>(shot->pixels), shot->w, shot->h, shot->pitch};

    EXPECT_EQ(Objects(check.Contrast(picture)), std::vector<std::string>{"Pale"}) << Joined(check.Contrast(picture));
    EXPECT_EQ(Objects(check.TextSizes()), std::vector<std::string>{"Tiny"}) << Joined(check.TextSizes());
    EXPECT_EQ(Objects(check.ClippedTexts()), std::vector<std::string>{"Long"}) << Joined(check.ClippedTexts());
    EXPECT_EQ(Objects(check.OverlappingTexts()), (std::vector<std::string>{"Left", "Right"}))
        << Joined(check.OverlappingTexts());
    EXPECT_EQ(Objects(check.TargetSizes()), std::vector<std::string>{"Small"}) << Joined(check.TargetSizes());
    EXPECT_EQ(Objects(check.OverlappingTargets()), (std::vector<std::string>{"A", "B"}))
        << Joined(check.OverlappingTargets());
}

TEST_F(ScreenCheckOnAScreen, PassesAReadableScreen) {
    // Everything is kept well apart: Title ends at y 550 and Body begins at 485, Go ends at -290
    // and Back begins at -360.
    Caption("Title", "Readable", 64, {800, 100}, {0, 600});
    Caption("Body", "Dark ink on white, well apart", 40, {900, 70}, {0, 450}).bestFit = true;
    game::MakeButton("Go", *canvas, "GO", {400, 180}, {0, -200}, game::Look::Ink);
    game::MakeButton("Back", *canvas, "BACK", {400, 180}, {0, -450}, game::Look::Ink);
    const ScreenCheck check = Check();
    auto shot = game.Picture();
    ASSERT_TRUE(shot);
    const accessibility::Picture picture{static_cast<const std::uint8_t*>(shot->pixels), shot->w, shot->h, shot->pitch};
    EXPECT_EQ(Joined(check.All(&picture)), "");
}

// The dump gives rectangles from the top-left corner, y down, as a screenshot is read; a
// button's rectangle is the part a touch reaches; a text's size is the one best fit drew.
TEST_F(ScreenCheckOnAScreen, DumpGivesScreenRectanglesHitAreasAndDrawnSizes) {
    auto& shrunk = Caption("Shrunk", "Words that shrink to fit their box", 80, {400, 60}, {0, 700});
    shrunk.bestFit = true;
    game::MakeButton("Under", *canvas, "", {300, 300}, {0, -300}, game::Look::Ink);
    game::MakeButton("Over", *canvas, "", {300, 150}, {0, -375}, game::Look::Ink); // covers Under's lower half
    game.Frames(1);
    const auto dump = nlohmann::json::parse(app::DumpScene());
    auto find = [&](const std::string& name) {
        for (const auto& o : dump["objects"])
            if (o["path"].get<std::string>() == "Screen/" + name) return o;
        // A fatal assertion cannot be used in a lambda that returns a value, so the miss is
        // recorded and a null value returned.
        ADD_FAILURE() << name << " not in the dump";
        return nlohmann::json{};
    };
    const auto shrunkJ = find("Shrunk");
    // The canvas centre is (540, 960), so x = 540 - 200 = 340 and y = 960 - 700 - 30 = 230.
    EXPECT_EQ(shrunkJ["rect"], (nlohmann::json{340.0, 230.0, 400.0, 60.0}));
    EXPECT_LT(shrunkJ["fontSize"].get<double>(), 80) << "best fit shrank it";
    EXPECT_GT(shrunkJ["fontSize"].get<double>(), 30) << "best fit stops near half";
    const auto under = find("Under");
    // Under spans rows 1110 to 1410 and Over covers 1260 to 1410, which leaves 150.
    EXPECT_EQ(under["rect"], (nlohmann::json{390.0, 1110.0, 300.0, 150.0})) << "only its upper half is on top";
    EXPECT_TRUE(under["hittable"].get<bool>());
    EXPECT_EQ(under["bounds"], (nlohmann::json{390.0, 1110.0, 300.0, 300.0})) << "its own rectangle";
    EXPECT_EQ(find("Over")["rect"], (nlohmann::json{390.0, 1260.0, 300.0, 150.0}));
}

} // namespace
