// The phone's own UI reached from the mediation layer: the no-internet alert, the Wi-Fi settings
// screen and the toast. Each call is guarded: a phone that refuses one is logged and the game
// goes on.
#include <exception>
#include <string>

#include "engine/core/log.hpp"
#include "mediation/print.hpp"
#include "mediation/sdk_manager.hpp"
#include "platform/activity.hpp"
#include "platform/alert_dialog.hpp"
#include "platform/toast.hpp"

namespace TorvexMediation {
using namespace engine;

namespace {
void NativeCallFailed(std::string_view operation, const std::exception& e) {
    // A refused call is worth a maintainer's eye even when the layer's verbose log is off.
    if (Print::Verbose()) Print::Message({Print::ErrorTag, operation, e.what()});
    else Log::Warning(Print::Join({Print::ErrorTag, operation, e.what()}));
}
} // namespace

bool SDKManager::ShowDialog(std::function<void()> okAction) {
    bool paused = false;
    try {
        platform::Activity::RunOnUiThread([] { platform::Activity::OnPause(); });
        paused = true;
        auto& dialog = platform::AlertDialog::Builder()
                           .SetTitle(kNoInternetTitle)
                           .SetMessage(kNoInternetMessage)
                           .SetPositiveButton("OK",
                                              [okAction](platform::AlertDialog&, int) {
                                                  try {
                                                      if (okAction) okAction();
                                                  } catch (const std::exception& e) {
                                                      NativeCallFailed("Show Internet Dialogue", e);
                                                  }
                                                  platform::Activity::RunOnUiThread(
                                                      [] { platform::Activity::OnResume(); });
                                              })
                           .SetCancelable(false)
                           .Create();
        dialog.Show();
        return true;
    } catch (const std::exception& e) {
        NativeCallFailed("Show Internet Dialogue", e);
        // No dialog came up to end the pause, so the game must not stay frozen behind nothing.
        if (paused) platform::Activity::OnResume();
        return false;
    }
}

void SDKManager::OpenInternetSettings() {
    try {
        platform::Activity::StartActivity(platform::Activity::kWifiSettings);
    } catch (const std::exception& e) { NativeCallFailed("OpenInternetSettings", e); }
}

void SDKManager::ShowToast(const std::string& message) {
    try {
        platform::Activity::RunOnUiThread([&message] { platform::Toast::Show(message); });
    } catch (const std::exception& e) { NativeCallFailed("Toast", e); }
}

} // namespace TorvexMediation
