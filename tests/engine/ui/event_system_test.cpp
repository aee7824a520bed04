/*
 * Drives the pointer through a TestGame and checks which object receives which event, and in what
 * order. Box creates an Image on the canvas and, unless told otherwise, a Probe that appends
 * "name.event" to the log shared by the fixture, so a test compares one list of strings with the
 * expected sequence. The pointer keeps its state between calls within a test: what it hovered
 * before decides which exit and enter events come next. Positions are offsets from the screen
 * centre, passed through At.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "support/test_game.hpp"

using namespace engine;

namespace {

// Records pointer events in a vector it does not own; the fixture holds it. The overrides report
// under the name of the object the Probe sits on, so one log can show events of several objects in
// order.
struct Probe : Component {
    std::vector<std::string>* log;
    explicit Probe(std::vector<std::string>* l) : log(l) {
        // Registers for all the events overridden below, so that a press or drag on this object,
        // or on a child without handlers, is delivered here.
        HandlePointer(PointerDown | PointerUp | PointerEnter | PointerExit | PointerClick | PointerBeginDrag | PointerDrag | PointerEndDrag);
    }
    void Add(const char* what) { log->push_back(gameObject().name + "." + what); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("begindrag"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("enddrag"); }
};

class Events : public ::testing::Test {
protected:
    testing_support::TestGame game;
    std::vector<std::string> log;
    GameObject* canvas = nullptr;

    GameObject& Box(const std::string& name, GameObject& parent, Vector2 pos, Vector2 size, bool probe = true) {
        auto& go = GameObject::Create(name, parent);
        go.transform().sizeDelta = size;
        go.transform().SetAnchoredPosition(pos);
        go.AddComponent<Image>();
        // Without a Probe the box still has an Image that can be hit, but it does not write to the
        // log.
        if (probe) go.AddComponent<Probe>(&log);
        return go;
    }
    void SetUp() override { canvas = &Canvas::Create("Canvas"); }
    // Canvas point of the screen centre offset by (dx, dy).
    static Vector2 At(float dx, float dy) { return {540 + dx, 960 + dy}; }
};

TEST_F(Events, TheTopmostRaycastTargetTakesThePressEvenOverLaterCanvases) {
    Box("back", *canvas, {0, 0}, {400, 400});
    Box("front", *canvas, {0, 0}, {200, 200});
    auto& overlay = Canvas::Create("Overlay", -1); // drawn first: below everything
    Box("under", overlay, {0, 0}, {1000, 1000});
    game.ClickAt(At(0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"front.enter", "front.down", "front.up", "front.click"}));
    log.clear();
    // 150 to the right is outside "front", which reaches 100 from the centre, but inside "back",
    // which reaches 200. The pointer was still over "front" from the first click, so its exit
    // comes before the enter of "back".
    game.ClickAt(At(150, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"front.exit", "back.enter", "back.down", "back.up", "back.click"}));
}

TEST_F(Events, NonRaycastTargetsAndInactiveObjectsAreTransparentToThePointer) {
    Box("back", *canvas, {0, 0}, {400, 400});
    // Both "glass" and "hidden" are created after "back" and cover it fully, so either would be
    // hit first if it were not ignored.
    auto& glass = Box("glass", *canvas, {0, 0}, {400, 400});
    glass.GetComponent<Image>()->raycastTarget = false;
    auto& hidden = Box("hidden", *canvas, {0, 0}, {400, 400});
    hidden.SetActive(false);
    EXPECT_EQ(&EventSystem::RaycastTop(At(0, 0))->gameObject(), GameObject::Find("back"));
}

TEST_F(Events, PressBubblesToTheNearestHandlerAndClickNeedsReleaseOnIt) {
    auto& button = Box("button", *canvas, {0, 0}, {300, 300});
    Box("icon", button, {0, 0}, {100, 100}, false); // child graphic without handlers
    Box("other", *canvas, {400, 0}, {200, 200});
    game.PressAt(At(0, 0));
    // The button spans -150 to 150 and "other" 300 to 500, so the release lands on "other". The up
    // event still goes to the object that took the press, and it comes before the hover changes.
    game.ReleaseAt(At(400, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"button.enter", "button.down", "button.up", "button.exit", "other.enter"}))
        << "no click when released elsewhere";
}

TEST_F(Events, DragStartsAfterTheThresholdAndEndsOnRelease) {
    Box("source", *canvas, {0, 0}, {300, 300});
    game.PressAt(At(0, 0));
    game.MoveTo(At(5, 0));
    EXPECT_EQ(std::count(log.begin(), log.end(), "source.begindrag"), 0);
    game.MoveTo(At(60, 0));
    game.MoveTo(At(90, 0));
    game.ReleaseAt(At(90, 0));
    // The move by 60 crosses the threshold and yields both begindrag and the first drag; the move
    // to 90 yields the second. Releasing over the pressed object still clicks it, and enddrag
    // comes last.
    std::vector<std::string> want{"source.enter", "source.down", "source.begindrag", "source.drag", "source.drag",
                                  "source.up", "source.click", "source.enddrag"};
    EXPECT_EQ(log, want);
}

TEST_F(Events, ButtonsClickOnlyWhenInteractableAndTintByState) {
    // There is no Probe here, so the Button is the handler that receives the press.
    auto& go = Box("b", *canvas, {0, 0}, {300, 150}, false);
    auto& b = go.AddComponent<Button>();
    int clicks = 0;
    b.onClick.Subscribe([&] { ++clicks; });
    game.ClickAt(At(0, 0));
    EXPECT_EQ(clicks, 1);
    b.interactable = false;
    game.ClickAt(At(0, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b.CurrentTint(), b.disabledColor);
    b.interactable = true;
    // Press and release are separate here so that the tint can be read while the button is held;
    // the click is counted by the time of the release.
    game.PressAt(At(0, 0));
    EXPECT_EQ(b.CurrentTint(), b.pressedColor);
    game.ReleaseAt(At(0, 0));
    EXPECT_EQ(clicks, 2);
}

TEST_F(Events, ACircleImageTakesHitsOnlyInsideTheCircle) {
    auto& go = Box("disc", *canvas, {0, 0}, {200, 200});
    go.GetComponent<Image>()->shape = Image::Shape::Circle;
    // The disc has radius 100. The point (0, 90) is 90 from its centre; (90, 90) is inside the 200
    // by 200 square but about 127 from the centre, so it misses.
    EXPECT_NE(EventSystem::RaycastTop(At(0, 90)), nullptr);
    EXPECT_EQ(EventSystem::RaycastTop(At(90, 90)), nullptr) << "the corner is outside the disc";
}

} // namespace
