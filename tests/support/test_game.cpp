/*
 * Plays the game inside a test through queued input. Each TestGame boots its own headless session
 * and shuts it down again, while the devices that outlive sessions are released once, by a global
 * test environment. Pointer and key calls queue one event and then step one frame, so the game has
 * processed it when they return. Clicks, presses and drags by name look up the object's screen
 * point and then use those same calls.
 */
#include "support/test_game.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/log.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/text.hpp"

namespace testing_support {
using namespace engine;

namespace {
// Fonts, the offscreen target and the sound backend live for the whole test program; closing them
// at its end keeps the leak checker's report to real leaks.
class EngineTeardown : public ::testing::Environment {
public:
    void TearDown() override { app::Session::ReleaseDevices(); }
};
// Registration is a side effect of static initialisation. GoogleTest takes ownership of the
// environment, so it must not be deleted here.
const auto* g_teardown = ::testing::AddGlobalTestEnvironment(new EngineTeardown);

app::RunOptions HarnessOptions(unsigned seed) {
    app::RunOptions o;
    o.headless = true;
    o.seed = seed;
    o.embedding.memoryStore = true;
    o.embedding.keepServices = true;
    return o;
}
} // namespace

TestGame::TestGame(unsigned seed) {
    Log::SetEcho(false);
    Log::Clear();
    if (auto failure = m_session.Boot(HarnessOptions(seed))) ADD_FAILURE() << "the game did not boot: " << failure->message;
    // Drops what booting logged, so the test sees only lines from its own steps.
    Log::Clear();
}

TestGame::~TestGame() { m_session.Shutdown(); }

void TestGame::LoadScene(int buildIndex) { m_session.LoadScene(buildIndex); }

void TestGame::Frames(int n) {
    for (int i = 0; i < n; ++i) m_session.Step();
}

// Time moves in whole ticks, so the span is rounded to the nearest one; less than half a tick
// steps nothing.
void TestGame::Seconds(float s) { Frames(int(std::lround(s / kFrame))); }

GameObject* TestGame::TryObject(const std::string& name) {
    if (GameObject* g = GameObject::Find(name)) return g;
    return GameObject::FindAnywhere(name);
}

GameObject& TestGame::Object(const std::string& name) {
    GameObject* g = TryObject(name);
    if (!g) {
        ADD_FAILURE() << "no object \"" << name << "\"";
        // The recorded failure alone would not stop the test, and there is no object to return a
        // reference to, so the exception leaves the caller.
        throw std::runtime_error("no object " + name);
    }
    return *g;
}

bool TestGame::IsActive(const std::string& name) {
    GameObject* g = TryObject(name);
    // A missing object counts as inactive, so this can be polled before the object exists.
    return g && g->activeInHierarchy();
}

std::string TestGame::TextOf(const std::string& name) {
    GameObject& g = Object(name);
    if (auto* t = g.GetComponent<Text>()) return t->text;
    if (auto* t = g.GetComponentInChildren<Text>(true)) return t->text;
    ADD_FAILURE() << "\"" << name << "\" has no text";
    return {};
}

Vector2 TestGame::CentreOf(const std::string& name) {
    GameObject& g = Object(name);
    auto p = EventSystem::ScreenPointOf(g);
    if (!p) ADD_FAILURE() << "\"" << name << "\" is not on the screen";
    // The failure above does not stop the test: a click on an object off the screen still goes to
    // the default position.
    return p.value_or(Vector2{});
}

void TestGame::PressAt(Vector2 p) {
    Input::QueuePointerDown(p);
    Frames(1);
}
void TestGame::MoveTo(Vector2 p) {
    Input::QueuePointerMove(p);
    Frames(1);
}
void TestGame::ReleaseAt(Vector2 p) {
    Input::QueuePointerUp(p);
    Frames(1);
}
void TestGame::ClickAt(Vector2 p) {
    PressAt(p);
    ReleaseAt(p);
}
void TestGame::Key(KeyCode key) {
    Input::QueueKey(key);
    Frames(1);
}
void TestGame::Click(const std::string& name) { ClickAt(CentreOf(name)); }
void TestGame::Press(const std::string& name) { PressAt(CentreOf(name)); }
void TestGame::Release(const std::string& name) { ReleaseAt(CentreOf(name)); }

// The target is looked up after the press, so a press that moves it is taken into account. With 8
// steps the first move goes an eighth of the way and the last reaches the target; with 0 steps the
// pointer is released there without any move.
void TestGame::Drag(const std::string& from, const std::string& to, int steps) {
    Vector2 a = CentreOf(from);
    PressAt(a);
    Vector2 b = CentreOf(to);
    for (int i = 1; i <= steps; ++i) MoveTo(a + (b - a) * (float(i) / float(steps)));
    ReleaseAt(b);
}

bool TestGame::Screenshot(const std::filesystem::path& file) {
    if (!Renderer::isOpen() && !Renderer::OpenOffscreen()) return false;
    Renderer::Render();
    return Renderer::SavePng(file.string());
}

std::shared_ptr<SDL_Surface> TestGame::Picture() {
    if (!Renderer::isOpen() && !Renderer::OpenOffscreen()) return nullptr;
    Renderer::Render();
    // The deleter frees the captured surface when the last holder lets go.
    return {Renderer::Capture(), SDL_FreeSurface};
}

} // namespace testing_support
