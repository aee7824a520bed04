#include "scenes/app_services.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/world.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/firebase_manager.hpp"
#include "mediation/game_links.hpp"
#include "shell/audio_manager.hpp"
#include "shell/vibration_manager.hpp"

namespace game {
using namespace engine;

namespace {
// The game's pages; replace with the published addresses before release.
constexpr const char* kPrivacyPolicyUrl = "https://example.com/linkmoji/privacy-policy";
constexpr const char* kRateUsUrl = "https://example.com/linkmoji/store";
constexpr const char* kMoreGamesUrl = "https://example.com/linkmoji/more-games";
} // namespace

void AddSoundAndHaptics(GameObject& root) {
    // The manager makes its sources when it wakes, so its table must be complete before that.
    World::Get().Build([&] {
        auto& audio = GameObject::Create("Audio_Manager", root).AddComponent<Audio_Manager>();
        AudioMixer& mixer = AudioMixer::Main();
        audio.mixer = &mixer;
        audio.audioMixerForSound = mixer.FindGroup(AudioMixer::kSfxGroup);
        audio.audioMixerForMusic = mixer.FindGroup(AudioMixer::kMusicGroup);

        Audio_Variables click;
        click.name = "BtnClick";
        click.clip = AudioClip::Load("BtnClick");
        click.AudioType = TypeOfAudio::Sound;
        Audio_Variables music;
        music.name = "BackGround";
        music.clip = AudioClip::Load("BackGround");
        music.vloume = 0.6f;
        music.loop = true;
        music.awake = true;
        music.AudioType = TypeOfAudio::Music;
        audio.Audios = {click, music};

        audio.BackGroundMenuIntro = AudioClip::Load("BackGround");
        audio.BackGroundNormal1 = AudioClip::Load("BackGroundNormal1");
        audio.BackGroundNormal2 = AudioClip::Load("BackGroundNormal2");
        audio.BackGroundNormal3 = AudioClip::Load("BackGroundNormal3");
        audio.BackGroundNormal4 = AudioClip::Load("BackGroundNormal4");
        audio.BackGroundVictory = AudioClip::Load("BackGroundVictory");
        audio.BackGroundDefeat = AudioClip::Load("BackGroundDefeat");
        audio.BackBtnSound = AudioClip::Load("BackBtnSound");
        audio.PlayBtnSound = AudioClip::Load("PlayBtnSound");
        audio.ShopSelectSound = AudioClip::Load("ShopSelectSound");
        audio.ShopEquipSound = AudioClip::Load("ShopEquipSound");
        audio.ShopBuy_VideoSound = AudioClip::Load("ShopBuy_VideoSound");
        audio.Settings_PauseSound = AudioClip::Load("Settings_PauseSound");
        audio.FreeRewardsSound = AudioClip::Load("FreeRewardsSound");
        audio.ShopPanalChangerSound = AudioClip::Load("ShopPanalChangerSound");

        GameObject::Create("VibrationManager", root).AddComponent<VibrationManager>();
    });
}

void AddServiceLayer(GameObject& root) {
    World::Get().Build([&] {
        auto& layer = GameObject::Create("ServiceLayer", root);
        auto& firebase = layer.AddComponent<TorvexMediation::FirebaseManager>();
        auto& ads = layer.AddComponent<TorvexMediation::CustomAdsScript>();
        ads.firebaseManager = firebase;
        auto& links = layer.AddComponent<TorvexMediation::GameLinks>();
        links.PrivacyPolicy = kPrivacyPolicyUrl;
        links.RateUs = kRateUsUrl;
        links.MoreGames = kMoreGamesUrl;
    });
}

} // namespace game
