/*
 * Builds a small demonstration scene: a camera, a canvas with captions and an emoji card, and
 * three buttons, one of them not interactable. A counter component on the canvas holds the two
 * totals. Its task raises the seconds while button handlers raise the clicks or clear both, and
 * each of these paths ends in Refresh, which rewrites the captions from the totals.
 */
#include "scenes/sample_scene.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "scenes/ui_factory.hpp"

namespace game {
using namespace engine;

namespace {

/// Counts seconds in a task and clicks from the buttons, shown in the captions.
class SampleCounter : public Component {
public:
    Ref<Text> ticksText, clicksText;
    int ticks = 0, clicks = 0;

    void Start() override { StartCoroutine(Count()); }
    void Click() {
        ++clicks;
        Refresh();
    }
    void ResetCounts() {
        clicks = 0;
        ticks = 0;
        Refresh();
    }
    void Refresh() {
        if (ticksText) ticksText->text = "Seconds: <color=#FF8A3D>" + std::to_string(ticks) + "</color>";
        if (clicksText) clicksText->text = "Clicks: <color=#4DABF7>" + std::to_string(clicks) + "</color>";
    }

private:
    Task Count() {
        for (;;) {
            // The wait comes before the increment, so the first tick shows after a full second.
            // ResetCounts does not restart this wait, so the next tick after a reset can come
            // sooner than that.
            co_await WaitForSeconds{1.0f};
            ++ticks;
            Refresh();
        }
    }
};

} // namespace

void BuildSampleScene() {
    auto& cam = GameObject::Create("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>().backgroundColor = Look::Background;

    auto& canvas = Canvas::Create("Canvas");
    MakeText("Title", canvas, "Linkmoji", 120, {1000, 160}, {0, 700}, Look::Primary);
    MakeText("Subtitle", canvas, "engine sample", 56, {1000, 80}, {0, 590}, Look::Ink);
    auto& card = MakePanel("Card", canvas, {760, 520}, {0, 200}, Look::Card, 48);
    MakeEmoji("Emoji", card.gameObject(), "🐶", {300, 300}, {-170, 40});
    MakeEmoji("Emoji2", card.gameObject(), "🦴", {300, 300}, {170, 40});
    auto& ticks = MakeText("Ticks", card.gameObject(), "Seconds: 0", 52, {700, 80}, {0, -190});

    auto& counter = canvas.AddComponent<SampleCounter>();
    counter.ticksText = ticks;
    counter.clicksText = MakeText("Clicks", canvas, "Clicks: 0", 60, {800, 90}, {0, -160});
    auto& count = MakeButton("CountButton", canvas, "Count", {560, 150}, {0, -340}, Look::Primary);
    // The handlers hold a plain reference to the counter, so it must live as long as the buttons
    // can be clicked; both hang from the same canvas.
    count.onClick.Subscribe([&counter] { counter.Click(); });
    auto& reset = MakeButton("ResetButton", canvas, "Reset", {560, 150}, {0, -530}, Look::Secondary);
    reset.onClick.Subscribe([&counter] { counter.ResetCounts(); });
    auto& off = MakeButton("DisabledButton", canvas, "Disabled", {560, 150}, {0, -720}, Look::Accent);
    off.interactable = false;
    // Replaces the plain starting captions with the coloured markup at once, without waiting for
    // the first tick.
    counter.Refresh();
}

} // namespace game
