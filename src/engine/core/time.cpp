#include "engine/core/time.hpp"

#include <string>

#include "engine/core/link_opener.hpp"
#include "engine/core/log.hpp"

namespace engine {

float Time::deltaTime = 0;
float Time::unscaledDeltaTime = 0;
float Time::time = 0;
float Time::unscaledTime = 0;
double Time::realtimeSinceStartup = 0;
float Time::timeScale = 1;
float Time::fixedDeltaTime = 0.02f;
int Time::frameCount = 0;

namespace {
// Summed in double so thousands of small frames do not drift.
double g_time = 0, g_unscaled = 0;
} // namespace

void Time::Advance(float unscaledSeconds) {
    unscaledDeltaTime = unscaledSeconds;
    // Kept apart from timeScale so a pause and a game that sets the scale never undo each other.
    const float scale = Application::isPaused ? 0.0f : timeScale;
    deltaTime = unscaledSeconds * scale;
    g_unscaled += double(unscaledSeconds);
    g_time += double(unscaledSeconds) * double(scale);
    unscaledTime = float(g_unscaled);
    realtimeSinceStartup = g_unscaled;
    time = float(g_time);
    ++frameCount;
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = 0;
    g_time = g_unscaled = 0;
    realtimeSinceStartup = 0;
    timeScale = 1;
    Application::isPaused = false;
    fixedDeltaTime = 0.02f;
    frameCount = 0;
}

int Application::targetFrameRate = -1;
bool Application::isHeadless = true;
bool Application::isPaused = false;
int Application::openedUrlCount = 0;

namespace {
bool g_quit = false;
std::string g_lastUrl;
} // namespace

void Application::Quit() { g_quit = true; }
bool Application::QuitRequested() { return g_quit; }
void Application::ResetQuit() { g_quit = false; }
const char* Application::lastOpenedUrl() { return g_lastUrl.c_str(); }

namespace {
std::function<std::string()> g_recording;
} // namespace

std::string Application::Recording() { return g_recording ? g_recording() : std::string(); }
void Application::SetRecordingSource(std::function<std::string()> source) { g_recording = std::move(source); }

bool Application::OpenURL(const char* url) {
    std::string u = url ? url : "";
    if (u.rfind("https://", 0) != 0 && u.rfind("http://", 0) != 0) {
        Log::Warning("refused to open a link that is not http or https: \"" + Log::Escaped(u) + "\"");
        return false;
    }
    g_lastUrl = u;
    ++openedUrlCount;
    // Links come from the services file: a newline in one must not forge a log line of its own.
    Log::Info("open link: " + Log::Escaped(u));
    if (isHeadless) return true;
    return LinkOpener::Open(u);
}

} // namespace engine
