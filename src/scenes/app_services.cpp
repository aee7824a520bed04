#include "scenes/app_services.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/world.hpp"
#include "mediation/analytics/analytics_manager.hpp"
#include "mediation/custom_ads_script.hpp"
#include "mediation/firebase_manager.hpp"
#include "mediation/ads_manager.hpp"
#include "mediation/game_links.hpp"
#include "mediation/gdpr_consent_handler.hpp"
#include "mediation/internet_checker.hpp"
#include "mediation/no_activity_ad_script.hpp"
#include "mediation/networks/admob_ads.hpp"
#include "mediation/networks/admob_event_listener.hpp"
#include "mediation/networks/max_ads.hpp"
#include "mediation/plugins_initializer_script.hpp"
#include "mediation/sdk_manager.hpp"
#include "platform/services_settings.hpp"
#include "scenes/deferred_loads.hpp"
#include "shell/audio_manager.hpp"
#include "shell/vibration_manager.hpp"

namespace game {
using namespace engine;

namespace {
// The game's pages when the services settings name none.
constexpr const char* kPrivacyPolicyUrl = "https://example.com/linkmoji/privacy-policy";
constexpr const char* kRateUsUrl = "https://example.com/linkmoji/store";
constexpr const char* kMoreGamesUrl = "https://example.com/linkmoji/more-games";
} // namespace

namespace {
// Ad units of the game's own accounts; placeholders until the accounts exist. The stand-in
// networks serve every unit.
constexpr const char* kAdmobAppId = "ca-app-pub-0000000000000000~0000000000";
constexpr const char* kAdmobUnitPrefix = "ca-app-pub-0000000000000000/";
// The prefix already ends in a slash, so the argument is the bare unit number.
std::string AdmobUnit(const char* number) { return std::string(kAdmobUnitPrefix) + number; }

void AddAdNetworks(GameObject& layer, TorvexMediation::FirebaseManager& firebase) {
    using namespace TorvexMediation;
    auto settings = platform::ServicesSettings::Section("mediation");
    auto& sdkObject = GameObject::Create("SDKManager", layer);
    auto& sdk = sdkObject.AddComponent<SDKManager>();
    sdk.firebaseManager = firebase;
    sdk.AdRequestTimeOutValue =
        int(settings.Number("adRequestTimeoutSeconds", SDKManager::kDefaultAdRequestTimeOut, 1, 600));
    sdk.InTestingMode = settings.Flag("testingMode", false);
    // The project's attribution token, like the MAX key, comes from the settings.
    sdk.adjust.appToken = settings.Text("adjustAppToken", "");
    sdk.InternetDialogue = settings.Flag("internetDialogue", true);
    // AdMob's formats and the two MAX views hear their answers from the start; MAX's interstitial
    // and rewarded handlers come a few seconds after MAX starts, so those two go last (the
    // sequence also waits for them). The rewarded video first: it pays the player; the banners
    // before the rest of MAX, so the menu's banner arrives soon after the menu.
    sdk.adsOrderScriptable.AdsCallingOrder = {"AdmobRewardedVideo", "AdmobIntersitial",  "MaxBanner",
                                              "AdmobBanner",        "MaxSqaureBanner",   "AdmobSqaureBanner",
                                              "MaxRewardedVideo",   "MaxIntersitial"};
    sdk.gDPRConsentHandler = GameObject::Create("GDPRConsentHandler", sdkObject).AddComponent<GDPRConsentHandler>();
    sdk.pluginsInitializerScript = GameObject::Create("PluginsInitializer", sdkObject).AddComponent<PluginsInitializerScript>();

    auto& managerObject = GameObject::Create("AdsManager", sdkObject);
    auto& manager = managerObject.AddComponent<AdsManager>();
    sdk.adsManager = manager;

    auto& admob = GameObject::Create("AdMobAds", managerObject).AddComponent<AdMobAds>();
    admob.AdmobAppId = kAdmobAppId;
    admob.AdmobAppOpenId = AdmobUnit("1000000001");
    admob.AdmobNativeAdsId = AdmobUnit("1000000002");
    admob.AdmobBannerId = AdmobUnit("1000000003");
    admob.AdmobSquareBannerId = AdmobUnit("1000000004");
    admob.AdmobInterstitialId = AdmobUnit("1000000005");
    admob.AdmobRewardedId = AdmobUnit("1000000006");
    auto& listener = admob.gameObject().AddComponent<AdmobEventListener>();
    listener.adMob = admob;
    admob.admobEventListener = listener;
    manager.AdmobManager = admob;

    auto& max = GameObject::Create("MaxAds", managerObject).AddComponent<MaxAds>();
    // The key is the project's secret: it comes from the settings, never from the code.
    max.MaxSdkKey = settings.Text("maxSdkKey", "");
    max.InterstitialAdUnitId = "0000000000000001";
    max.RewardedAdUnitId = "0000000000000002";
    max.BannerAdUnitId = "0000000000000003";
    max.MRecAdUnitId = "0000000000000004";
    manager.maxAds = max;
}
} // namespace

void AddSoundAndHaptics(GameObject& root, DeferredLoads* later) {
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
        // Two thirds of the sound the game ships, first heard in a level, and the sounds of buttons
        // no one can press in the splash's first frame: read after that frame.
        auto laterSounds = [manager = Ref<Audio_Manager>(audio)] {
            if (!manager) return;
            manager->BackGroundNormal1 = AudioClip::Load("BackGroundNormal1");
            manager->BackGroundNormal2 = AudioClip::Load("BackGroundNormal2");
            manager->BackGroundNormal3 = AudioClip::Load("BackGroundNormal3");
            manager->BackGroundNormal4 = AudioClip::Load("BackGroundNormal4");
            manager->BackGroundVictory = AudioClip::Load("BackGroundVictory");
            manager->BackGroundDefeat = AudioClip::Load("BackGroundDefeat");
            manager->BackBtnSound = AudioClip::Load("BackBtnSound");
            manager->PlayBtnSound = AudioClip::Load("PlayBtnSound");
            manager->ShopSelectSound = AudioClip::Load("ShopSelectSound");
            manager->ShopEquipSound = AudioClip::Load("ShopEquipSound");
            manager->ShopBuy_VideoSound = AudioClip::Load("ShopBuy_VideoSound");
            manager->Settings_PauseSound = AudioClip::Load("Settings_PauseSound");
            manager->FreeRewardsSound = AudioClip::Load("FreeRewardsSound");
            manager->ShopPanalChangerSound = AudioClip::Load("ShopPanalChangerSound");
        };
        if (later) later->Add(laterSounds);
        else laterSounds();

        GameObject::Create("VibrationManager", root).AddComponent<VibrationManager>();
    });
}

void AddServiceLayer(GameObject& root) {
    using namespace TorvexMediation;
    // One Build covers the whole layer, including the objects made by AddAdNetworks, so none of
    // them wakes while a reference it needs is still unset.
    World::Get().Build([&] {
        auto& layer = GameObject::Create("ServiceLayer", root);
        auto& firebase = layer.AddComponent<FirebaseManager>();
        auto& ads = layer.AddComponent<CustomAdsScript>();
        // The facade and the mediation root must share this one FirebaseManager, which is why it
        // is created here and passed on to AddAdNetworks.
        ads.firebaseManager = firebase;
        AddAdNetworks(layer, firebase);
        layer.AddComponent<TorvexMediation::AnalyticsManager>();
        layer.AddComponent<TorvexMediation::NoActivityAdScript>();
        // On the layer, which outlives every scene: the watch starts before start-up ends, so
        // start-up's go-ahead is never cleared by a watcher that wakes later.
        auto& watch = layer.AddComponent<TorvexMediation::InternetChecker>();
        // The interval is in seconds, limited to 1 to 3600, with the checker's own default when
        // the setting is absent.
        watch.TimeCheckAterTime = float(platform::ServicesSettings::Section("mediation")
                                            .Number("internetCheckSeconds", InternetChecker::kDefaultSeconds, 1, 3600));
        auto& links = layer.AddComponent<TorvexMediation::GameLinks>();
        // The addresses are settings, so a release points them at the published pages without
        // a rebuild; the opener refuses anything but http and https.
        auto pages = platform::ServicesSettings::Section("links");
        // Lists the keys read just below. A new link setting has to be added here as well, or it
        // would be reported as unknown.
        pages.WarnUnknown({"privacyPolicy", "rateUs", "moreGames"});
        // The three addresses fall back separately, so settings that name just rateUs still leave
        // the other two links filled.
        links.PrivacyPolicy = pages.Text("privacyPolicy", kPrivacyPolicyUrl);
        links.RateUs = pages.Text("rateUs", kRateUsUrl);
        links.MoreGames = pages.Text("moreGames", kMoreGamesUrl);
    });
}

} // namespace game
