#include "platform/activity.hpp"

#include <stdexcept>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/input.hpp"
#include "platform/service_host.hpp"
#include "platform/services_settings.hpp"
#include "platform/wifi_settings_screen.hpp"

namespace platform {
using namespace engine;

namespace {
// Lives with the service host, so a new world (an app restart) starts unpaused.
struct ActivityState {
    int depth = 0;
    engine::Event<bool> onPause;
};
ActivityState& State() { return ServiceHost::Get().State<ActivityState>(); }

void ApplyPause(bool paused) {
    if (Application::isPaused == paused) return;
    Application::isPaused = paused;
    // The phone takes the touch stream from a covered app: a finger on the game when the cover
    // comes up is lifted where it is, so no drag goes on carving, drawing or linking behind it.
    if (paused && Input::GetMouseButton(0)) Input::QueuePointerUp(Input::mousePosition());
    // Voices already playing take the new gain now, not when they next change.
    Audio::Backend().RefreshGains();
    Log::Info(paused ? "activity paused" : "activity resumed");
}
} // namespace

void Activity::RunOnUiThread(const std::function<void()>& work) {
    if (work) work();
}

engine::Event<bool>& Activity::OnApplicationPause() { return State().onPause; }

void Activity::OnPause() {
    if (++State().depth > 1) return;
    ApplyPause(true);
    State().onPause.Invoke(true);
}

void Activity::OnResume() {
    auto& s = State();
    if (s.depth == 0) return;
    if (--s.depth > 0) return;
    ApplyPause(false);
    State().onPause.Invoke(false);
}

bool Activity::IsPaused() { return Application::isPaused; }
int Activity::PauseDepth() { return State().depth; }

void Activity::StartActivity(std::string_view action) {
    const std::string name(action);
    if (ServicesSettings::Section("phone").Flag("settingsThrows", false))
        throw std::runtime_error("Unable to start activity for Intent { act=" + name + " }: the phone refused");
    if (action != kWifiSettings) throw std::runtime_error("No Activity found to handle Intent { act=" + name + " }");
    WifiSettingsScreen::Open();
}

} // namespace platform
