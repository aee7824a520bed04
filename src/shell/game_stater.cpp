#include "shell/game_stater.hpp"

#include "engine/core/log.hpp"
#include "engine/core/saturating.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/start_up_timeline.hpp"
#include "shell/scene_names.hpp"

namespace game {
using namespace engine;
using TorvexMediation::CustomAdsScript;

void GameStater::Start() { StartCoroutine(StartUp()); }

Task GameStater::StartUp() {
    {
        // Every launch counts itself twice (here and in the facade's session number) before the
        // first frame; one commit for both spares the player a disk sync at start-up.
        PlayerPrefs::Together launchCounters;
        PlayerPrefs::SetInt(ShowAppOpenOnlyOncePref, AddSaturated(PlayerPrefs::GetInt(ShowAppOpenOnlyOncePref, -1), 1));
        if (auto ads = CustomAdsScript::Instance) ads->StartMediationPlugin();
    }
    if (auto ads = CustomAdsScript::Instance) {
        // Built before the co_await: GCC 12 mishandles a temporary holding a non-trivial function.
        WaitUntil ready{ads->IsPluginInitialized()};
        co_await std::move(ready);
    }

    if (!PrivacyScreen || PlayerPrefs::GetInt(PrivacyPolicyPref, 0) != 0) {
        StartContinuation();
        co_return;
    }
    if (auto ads = CustomAdsScript::Instance) ads->IsGameStartedFirstTime = true;
    PrivacyScreen->SetActive(true);
    TorvexMediation::StartUpTimeline::Mark("privacy screen interactive");
}

void GameStater::OnPrivacyAcceptClick() {
    TorvexMediation::StartUpTimeline::MarkOnce("privacy accepted");
    PlayerPrefs::SetInt(PrivacyPolicyPref, 1);
    StartContinuation();
    if (PrivacyScreen) PrivacyScreen->SetActive(false);
}

void GameStater::OnPrivacyPolicyClick() {
    if (auto ads = CustomAdsScript::Instance) ads->OpenLink_PrivacyPolicy();
}

void GameStater::StartContinuation() {
    // A second accept (a double tap in one frame) must not load the game scene twice.
    if (m_continuing) return;
    m_continuing = true;
    StartCoroutine(Continue());
}

Task GameStater::Continue() {
    auto ads = CustomAdsScript::Instance;
    if (ads) ads->GameStartEvent();
    co_await WaitForSeconds{kContinueDelay};
    const bool direct = CustomAdsScript::GetRemoteValue(CustomAdsScript::DirectInGame).BooleanValue();
    Log::Info(std::string(" Direct gameplay Bool value is : ") + (direct ? "True" : "False"));
    if (StartsInLevel) StartsInLevel(CustomAdsScript::Instance && direct);
    TorvexMediation::StartUpTimeline::Mark("game scene loading");
    World::Get().LoadScene(BuildIndex(SceneNames::GameArea));
}

} // namespace game
