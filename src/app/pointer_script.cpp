/*
 * Queues clicks, drags and waits as single pointer steps, which PlayNext hands to the input in
 * order, one per call. Positions are fixed on queueing, so if a target moves afterwards the press
 * still goes to the old point.
 */
#include "app/pointer_script.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/input.hpp"
#include "mediation/sdk_manager.hpp"
#include "platform/test_ad_screen.hpp"

namespace app {
using namespace engine;

GameObject* Shown(const char* name) {
    GameObject* g = GameObject::Find(name);
    return g && g->activeInHierarchy() ? g : nullptr;
}

void PointerScript::Wait(int frames) {
    for (int i = 0; i < frames; ++i) m_steps.push_back({Kind::Wait, {}});
}

void PointerScript::Click(Vector2 at, int pauseFrames) {
    Down(at);
    Up(at);
    Wait(pauseFrames);
}

void PointerScript::Drag(Vector2 from, Vector2 to, int frames) {
    Down(from);
    // Counts from 1 because Down already covers the start: 4 frames move to 1/4, 1/2, 3/4 and the
    // end. With 0 frames only the press and release are queued.
    for (int i = 1; i <= frames; ++i) Move(from + (to - from) * (float(i) / float(frames)));
    Up(to);
}

bool PointerScript::ClickIfShown(const char* name, int pauseFrames, std::string& lastAction) {
    GameObject* g = Shown(name);
    if (!g) return false;
    // An object without a Button is clicked all the same.
    if (auto* b = g->GetComponent<Button>(); b && !b->interactable) return false;
    auto p = EventSystem::ScreenPointOf(*g);
    if (!p) return false;
    lastAction = std::string("press ") + name;
    Click(*p, pauseFrames);
    return true;
}

bool PointerScript::AdInTheWay(int pauseFrames, std::string& lastAction) {
    auto* screen = platform::TestAdScreen::Find();
    const bool fullScreen = screen && screen->FullScreenShowing();
    if (fullScreen && platform::TestAdScreen::viewer == platform::TestAdViewer::None)
        ClickIfShown("TestAdCloseButton", pauseFrames, lastAction);
    // The answer does not depend on whether a click was queued.
    return fullScreen || TorvexMediation::SDKManager::IsAdShowing;
}

bool PointerScript::PlayNext() {
    if (m_steps.empty()) return false;
    const Step s = m_steps.front();
    m_steps.pop_front();
    switch (s.kind) {
    case Kind::Down: Input::QueuePointerDown(s.at); break;
    case Kind::Move: Input::QueuePointerMove(s.at); break;
    case Kind::Up: Input::QueuePointerUp(s.at); break;
    // Uses up the call without input, which makes the pause.
    case Kind::Wait: break;
    }
    return true;
}

} // namespace app
