/*
 * Drives keyboard focus through simulated key presses and checks where it lands, what gets clicked
 * and which keys a board receives. The fixture builds a canvas and gives FocusNavigator a function
 * listing the reachable buttons, while boards join in by deriving from KeyboardTarget. A key press
 * goes to the navigator, which may spend it on showing the focus, offer it to a focused board,
 * move on or press a button. Tests therefore show the focus first whenever the next key has to
 * act.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/focus_navigator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/keyboard_target.hpp"
#include "support/test_game.hpp"

using namespace engine;

namespace {

// Corners 0 and 2 are opposite; taking them as lowest and highest point holds for boxes that are
// not turned, as here.
Rect Bounds(const GameObject& o) {
    Vector2 c[4];
    o.transform().GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// A board played with the keys: it keeps the keys it is given and takes those in `takes`.
struct Board : KeyboardTarget {
    std::vector<KeyCode> got;
    std::vector<KeyCode> takes{KeyCode::Left, KeyCode::Right, KeyCode::Return, KeyCode::Backspace};
    bool active = true;
    int changes = 0;
    Rect KeyboardRect() const override { return Bounds(gameObject()); }
    // Records each key before deciding, so refused keys appear in `got` too. Returning true keeps
    // the key; false leaves it to the navigator.
    bool OnKey(KeyCode key) override {
        got.push_back(key);
        return std::find(takes.begin(), takes.end(), key) != takes.end();
    }
    bool KeyboardActive() const override { return active; }
    void OnFocusChanged() override { ++changes; }
};

// Whether the game still sees Escape in its frame after the navigator had the keys.
struct BackKeyProbe : Component {
    int seen = 0;
    void Update() override { seen += Input::GetKeyDown(KeyCode::Escape); }
};

class Focus : public ::testing::Test {
protected:
    testing_support::TestGame game;
    GameObject* canvas = nullptr;
    std::vector<std::string> clicks;

    void SetUp() override {
        canvas = &Canvas::Create("Canvas");
        // The buttons a player can reach: the active, interactable ones whose centre is on top.
        FocusNavigator::SetButtonSource([] {
            std::vector<FocusStop> out;
            for (auto& root : World::Get().roots())
                for (Button* b : root->template GetComponentsInChildren<Button>()) {
                    const Rect r = Bounds(b->gameObject());
                    // A button is listed only if the topmost graphic at its centre is its own, so
                    // anything drawn over that point, such as a popup's cover, takes it out of the
                    // stops.
                    Graphic* top = EventSystem::RaycastTop(r.center());
                    if (b->interactable && top && &top->gameObject() == &b->gameObject()) out.push_back({&b->gameObject(), r});
                }
            return out;
        });
    }
    // Takes the centre in screen points and subtracts the middle of a 1080x1920 screen, so {540,
    // 900} becomes the offset {0, -60}. This also works inside a parent that is itself centred on
    // the screen. The Image gives the box a graphic that raycasts can hit.
    GameObject& Box(const std::string& name, GameObject& parent, Vector2 centre, Vector2 size) {
        auto& go = GameObject::Create(name, parent);
        go.transform().sizeDelta = size;
        go.transform().SetAnchoredPosition(centre - Vector2{540, 960});
        go.AddComponent<Image>();
        return go;
    }
    // A button at a screen point (y up), counting its clicks by name.
    GameObject& Btn(const std::string& name, Vector2 centre, Vector2 size = {200, 150}) {
        GameObject& go = Box(name, *canvas, centre, size);
        // The name is captured by value because the callback runs long after this call has
        // returned.
        go.AddComponent<Button>().onClick.Subscribe([this, name] { clicks.push_back(name); });
        return go;
    }
    // Gives an empty text when nothing has the focus, so tests can compare without a null check.
    std::string Focused() {
        GameObject* f = FocusNavigator::focused();
        return f ? f->name : "";
    }
};

TEST_F(Focus, TabWalksTheRowsTopToBottomEachLeftToRightAndWraps) {
    // Drawn in another order than the screen's; B's centre sits a little lower than A's but in its row.
    Btn("C", {540, 1000});
    Btn("B", {800, 1480}, {200, 200});
    Btn("A", {280, 1500});
    Btn("D", {200, 400});
    // E's centre is 20 higher than D's, yet D must come first: within a row only left to right
    // counts.
    Btn("E", {880, 420});
    std::vector<std::string> seen;
    game.Key(KeyCode::Tab); // shows the focus on the first stop
    EXPECT_TRUE(FocusNavigator::shown());
    for (int i = 0; i < 6; ++i) {
        seen.push_back(Focused());
        game.Key(KeyCode::Tab);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "C", "D", "E", "A"}));
    seen.clear();
    for (int i = 0; i < 3; ++i) {
        // The loop above ended with one more Tab after its last record, leaving the focus on B;
        // going back therefore gives A, then wraps to E and D.
        game.Key(KeyCode::BackTab);
        seen.push_back(Focused());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "E", "D"}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Focus, ArrowsGoToTheNeighbourOnThatSide) {
    //  A        B
    //      C         (C is nearer to A than D is, but diagonal)
    //  D
    Btn("A", {200, 1500});
    Btn("B", {880, 1500});
    Btn("C", {520, 1150});
    Btn("D", {200, 700});
    // Direction weighs more than distance: from A, Down picks D, 800 straight below, over C, about
    // 474 away diagonally. A diagonal neighbour is still taken when none lies straight that way,
    // as from C up to A. With nothing on that side the focus stays.
    struct Case {
        const char* from;
        KeyCode key;
        const char* to;
    } cases[] = {
        {"A", KeyCode::Right, "B"}, {"A", KeyCode::Down, "D"}, {"D", KeyCode::Up, "A"}, {"B", KeyCode::Left, "A"},
        {"C", KeyCode::Up, "A"},    {"A", KeyCode::Up, "A"},   {"D", KeyCode::Down, "D"}, {"D", KeyCode::Right, "C"},
    };
    // Shows the focus beforehand, otherwise the first arrow would be spent on that and not move.
    game.Key(KeyCode::Tab);
    for (const Case& c : cases) {
        FocusNavigator::Focus(&game.Object(c.from));
        game.Key(c.key);
        EXPECT_EQ(Focused(), c.to) << "from " << c.from << " key " << int(c.key);
    }
}

TEST_F(Focus, ReturnAndSpacePressAsAClickAfterTheFirstKeyShowsTheFocusAndAPointerPressHidesIt) {
    Btn("Only", {540, 960});
    Btn("Other", {540, 300});
    game.Key(KeyCode::Return);
    EXPECT_TRUE(FocusNavigator::shown());
    EXPECT_EQ(Focused(), "Only");
    EXPECT_TRUE(clicks.empty()) << "the first key only shows where the focus is";
    game.Key(KeyCode::Return);
    game.Key(KeyCode::Space);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Only", "Only"}));
    EXPECT_FALSE(game.Object("Only").GetComponent<Button>()->isPressed()) << "released after the press";

    // This point lies outside both buttons, so the press hides the focus without adding a click.
    game.ClickAt({100, 1800}); // a pointer press anywhere
    EXPECT_FALSE(FocusNavigator::shown());
    game.Key(KeyCode::Space);
    EXPECT_EQ(clicks.size(), 2u) << "hidden again: the next key shows it first";
    EXPECT_TRUE(FocusNavigator::shown());

    game.Object("Only").GetComponent<Button>()->interactable = false;
    game.Seconds(0.1f);
    EXPECT_EQ(Focused(), "Other") << "a button that cannot be pressed keeps no focus";
}

TEST_F(Focus, AFocusedBoardGetsTheKeysFirstAndTabAndEscapeStayTheNavigators) {
    Btn("Above", {540, 1700});
    GameObject& boardObject = Box("Board", *canvas, {540, 900}, {900, 900});
    Board& board = boardObject.AddComponent<Board>();
    auto& probe = canvas->AddComponent<BackKeyProbe>();
    // Gives the board the focus without showing it, so the first key below still has to reveal it.
    board.TakeFocus(); // as a level starts
    game.Frames(1);
    EXPECT_TRUE(board.hasFocus());
    EXPECT_FALSE(board.showsFocus()) << "a pointer player never sees it";

    game.Key(KeyCode::Left);
    EXPECT_TRUE(board.showsFocus());
    EXPECT_TRUE(board.got.empty()) << "the first key shows the focus, the board does not get it";

    for (KeyCode k : {KeyCode::Left, KeyCode::Return, KeyCode::Backspace}) game.Key(k);
    EXPECT_EQ(board.got, (std::vector<KeyCode>{KeyCode::Left, KeyCode::Return, KeyCode::Backspace}));
    EXPECT_TRUE(board.hasFocus());

    game.Key(KeyCode::Escape);
    EXPECT_EQ(probe.seen, 1) << "Escape is the game's back key";
    EXPECT_TRUE(board.hasFocus());

    // Up is not in `takes`: the board records it and returns false, and only then does the
    // navigator move.
    game.Key(KeyCode::Up); // the board leaves Up: the navigator moves up
    EXPECT_EQ(Focused(), "Above");
    EXPECT_EQ(board.got.back(), KeyCode::Up);
    game.Key(KeyCode::Tab);
    EXPECT_TRUE(board.hasFocus());
    const size_t before = board.got.size();
    game.Key(KeyCode::Tab);
    EXPECT_EQ(board.got.size(), before) << "Tab never goes to the board";
    EXPECT_EQ(Focused(), "Above");
    // The focus reached the board with TakeFocus, left with Up, came back with Tab and left with
    // the next Tab, which makes at least four changes.
    EXPECT_GE(board.changes, 4);
}

TEST_F(Focus, ABoardUnderAPopupIsNoStopAndGetsTheFocusBackWhenThePopupCloses) {
    GameObject& boardObject = Box("Board", *canvas, {540, 900}, {900, 900});
    Board& board = boardObject.AddComponent<Board>();
    board.TakeFocus();
    game.Key(KeyCode::Tab);
    ASSERT_TRUE(board.showsFocus());

    // Created after the board and covering the whole screen, so it lies on top at the board's
    // centre, while its own child Ok stays reachable above it.
    GameObject& popup = Box("Popup", *canvas, {540, 960}, {1080, 1920}); // a dimming cover takes the pointer
    GameObject& ok = Box("Ok", popup, {540, 960}, {300, 150});
    ok.AddComponent<Button>().onClick.Subscribe([&] { popup.SetActive(false); });
    game.Seconds(0.1f); // the focus follows the screen a few times a second
    EXPECT_EQ(Focused(), "Ok");
    game.Key(KeyCode::Left);
    EXPECT_TRUE(board.got.empty()) << "covered, the board gets no key";
    game.Key(KeyCode::Return);
    game.Frames(1);
    EXPECT_TRUE(board.showsFocus()) << "back on the board once the popup closed";

    // The popup is already closed and its button inactive, so once the board reports itself
    // inactive no stop is left.
    board.active = false;
    game.Seconds(0.1f);
    EXPECT_EQ(Focused(), "") << "nothing to focus on";
    board.active = true;
    game.Seconds(0.1f);
    EXPECT_TRUE(board.hasFocus());
}

} // namespace
