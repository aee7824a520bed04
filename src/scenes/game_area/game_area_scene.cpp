#include "scenes/game_area/game_area_scene.hpp"
#include "scenes/game_area/game_area_touch_receiver.hpp"

#include "challenge/challange_gameplay_manager.hpp"
#include "challenge/challange_touch_input_manager.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "puzzle/perks_manager.hpp"
#include "puzzle/touch_input_manager.hpp"
#include "scenes/app_objects.hpp"
#include "scenes/exit_dialog.hpp"
#include "scenes/game_area/arrow_open_board.hpp"
#include "scenes/game_area/board_keys.hpp"
#include "scenes/game_area/challenge_board.hpp"
#include "scenes/game_area/challenge_end_screens.hpp"
#include "scenes/game_area/challenge_list.hpp"
#include "scenes/game_area/end_screens.hpp"
#include "scenes/game_area/hide_and_show_board.hpp"
#include "scenes/game_area/level_header.hpp"
#include "scenes/game_area/level_map_screen.hpp"
#include "scenes/game_area/level_popups.hpp"
#include "scenes/game_area/main_menu.hpp"
#include "scenes/game_area/match_boards.hpp"
#include "scenes/game_area/normal_board.hpp"
#include "scenes/game_area/pause_screen.hpp"
#include "scenes/game_area/perks_panels.hpp"
#include "scenes/game_area/scene_widgets.hpp"
#include "scenes/game_area/three_connect_board.hpp"
#include "scenes/game_area/shop_screen.hpp"
#include "scenes/settings_screen.hpp"
#include "scenes/ui_factory.hpp"
#include "scenes/video_payout_table.hpp"
#include "shell/audio_manager.hpp"
#include "shell/camera_orthagraphic_size_corrector.hpp"
#include "shell/game_data_handler.hpp"
#include "shell/header_manager.hpp"
#include "shell/safe_area_script.hpp"

namespace game {
using namespace engine;
using namespace game_area;

namespace {
constexpr Color kHeldEmojiColour = Color::Bytes(0, 158, 115);

// Board presses never reach the game-area touch, so the hold has nothing of the same press to
// absorb: one frame at 60 a second, so that even the quickest click counts as held and the
// release of every link empties the hand. The main-mode and challenge boards share it.
constexpr float kHoldSeconds = 1.0f / 60.0f;

} // namespace

void BuildGameAreaScene() {
    EnsureAppObjects();

    auto& camObj = GameObject::Create("Main Camera");
    camObj.tag = "MainCamera";
    camObj.transform().SetLocalPosition({540, 960, -10});
    auto& cam = camObj.AddComponent<Camera>();
    cam.backgroundColor = Look::Background;
    camObj.AddComponent<CameraOrthagraphicSizeCorrector>().myCamera = cam;

    auto& managers = GameObject::Create("GameplayManager");
    auto& audio = managers.AddComponent<AudioSource>();
    audio.playOnAwake = false;
    // Through the audio manager's sound group, so the player's sound setting reaches the links.
    audio.outputAudioMixerGroup = Audio_Manager::instance && Audio_Manager::instance->audioMixerForSound
                                      ? Audio_Manager::instance->audioMixerForSound
                                      : AudioMixer::Main().FindGroup(AudioMixer::kSfxGroup);
    auto& gm = managers.AddComponent<GameplayManager>();
    auto& spawner = managers.AddComponent<EmojiButtonSpawnerManager>();
    auto& touch = managers.AddComponent<TouchInputManager>();
    auto& perks = managers.AddComponent<PerksManager>();
    auto& header = managers.AddComponent<HeaderManager>();
    auto& challange = managers.AddComponent<ChallangeGameplayManager>();
    auto& challangeTouch = managers.AddComponent<ChallangeTouchInputManager>();
    VideoPayoutTable::Register(gm);
    VideoPayoutTable::Register(perks);
    VideoPayoutTable::Register(challange);
    gm.ChallangeRestarted = [] {
        auto c = ChallangeGameplayManager::instance;
        return c && c->CheckIfRestarted();
    };
    gm.OnLevelStarting = [] {
        if (auto c = ChallangeGameplayManager::instance) c->SpwaningUiBtnsInGame();
    };
    // The emoji in hand in a bluish green rather than cyan: cyan was too near the idle white for a
    // protanope and the hint's yellow for a tritanope, and the hint keeps its yellow.
    for (EmojiButtonColours* colours : {static_cast<EmojiButtonColours*>(&touch), static_cast<EmojiButtonColours*>(&challangeTouch)})
        colours->EmojiButtonSelectedColor = kHeldEmojiColour;
    for (LinkTouchBinding* binding : {&touch.Binding, &challangeTouch.Binding}) binding->HoldSeconds = kHoldSeconds;
    touch.HoldCheckValueAmmount = challangeTouch.HoldCheckValueAmmount =
        LinkTouchBinding::HoldFramesFor(kHoldSeconds, 1.0f / 60.0f);
    challange.MainCamera = cam;
    gm.MainCamera = cam;
    gm.myAudioSource = audio;
    gm.CorrectPairedSounds = Clips({"CorrectPairedSound1", "CorrectPairedSound2", "CorrectPairedSound3"});
    gm.WrongPairedSounds = Clips({"WrongPairedSound1", "WrongPairedSound2"});
    auto& ui = gm.AllGameplayUiRefrences;

    auto& canvas = Canvas::Create("Canvas");
    auto& safe = GameObject::Create("SafeArea", canvas);
    safe.transform().Stretch();
    safe.AddComponent<SafeAreaScript>();

    auto [menu, menuLevel, mapButton, settings, shopButton, modes] = BuildMainMenu(safe, gm);
    challange.MainMenuAreaObject = menu;

    // The level board and its header.
    auto& area = GameObject::Create("GameArea", safe);
    area.transform().Stretch();
    gm.GameAreaObject = area;
    auto& touchArea = GameObject::Create("GameAreaTouch", area);
    touchArea.transform().Stretch();
    touchArea.AddComponent<Image>().color = Color::clear();
    // The area lies under every board of the scene; only a level of the main mode in play listens.
    touchArea.AddComponent<GameAreaTouchReceiver>().onPress = [] {
        auto gm = GameplayManager::instance;
        if (auto touch = TouchInputManager::instance; touch && gm && gm->GameInProgress) touch->GameAreaTouched();
    };

    BuildLevelHeader(area, gm);
    auto& lines = BuildNormalBoard(area, spawner, audio);
    BuildThreeConnectBoard(area, spawner, audio);
    BuildBoxMatchBoard(area, spawner);
    BuildRowMatchBoard(area, spawner);
    BuildDarkMatchBoard(area, spawner);
    BuildHideAndShowBoard(area, spawner);
    BuildArrowOpenBoard(area, spawner);

    auto& challengeArea = BuildChallengeBoard(safe, challange, audio);
    // Every board plays by keyboard too, through the same handlers as its touches.
    AddBoardKeys(spawner, touchArea);
    if (Transform* challengeTouch = challengeArea.transform().Find("ChallangeGameAreaTouch"))
        AddChallengeBoardKeys(challange, challengeTouch->gameObject());

    // The coin header sits above the menu and the boards alike.
    auto& coinPill = BuildCoinHeader(safe, header);

    // The helps: buttons on the board, their panels over the level but under the end screens, so
    // a level that ends with a panel open shows its result on top.
    BuildPerks(area, canvas, lines, perks, header);

    // Full-screen blocker under the end screens, and the celebrations.
    BuildCelebrations(canvas, ui);

    BuildEndScreens(canvas, gm);
    BuildPauseScreen(canvas, ui, header, coinPill);
    BuildLevelPopups(canvas, gm);
    BuildChallengeEndScreens(canvas, challange);

    // The lists open over the menu and over the level board.
    BuildChallengeLists(menu, area, challange);

    BuildLevelMapScreen(canvas, gm, mapButton);

    BuildModeUnlockPopup(canvas, modes, DragModeLook(), ConnectModeLook());
    // The shop opens from the menu and from the coin counter, over the menu and the level alike.
    auto& shop = BuildShopScreen(canvas, header);
    auto openShop = [shopRef = Ref<GameObject>(shop)] {
        if (shopRef) shopRef->SetActive(true);
    };
    OnClick(shopButton, openShop);
    OnClick(*coinPill.GetComponent<Button>(), openShop);

    auto& settingsScreen = BuildSettingsScreen(canvas);
    OnClick(settings, [screen = Ref<GameObject>(settingsScreen)] {
        if (screen) screen->SetActive(true);
    });
    // Last, so it covers everything: Escape or closing the window asks before quitting.
    BuildExitDialog(canvas);
    // A player who decides to stay sees an interstitial, under the ad timer.
    if (auto* stay = GameObject::Find("BtnExitNo"))
        if (auto* b = stay->GetComponent<Button>())
            OnClick(*b, [gmRef = Ref<GameplayManager>(gm)] {
                if (gmRef) gmRef->OnExitBtnClickAd_();
            });

    // Scene bindings that run once the controller has decided what to show.
    auto& bindings = GameObject::Create("SceneBindings");
    struct MenuLevelCaption : Component {
        Ref<Text> caption;
        void Start() override {
            if (auto data = GameDataHandler::instance; data && caption)
                caption->text = "Level " + std::to_string(data->GetCurrentLevel());
        }
    };
    bindings.AddComponent<MenuLevelCaption>().caption = menuLevel;

    menu.SetActive(false);
    area.SetActive(false);
}

} // namespace game
