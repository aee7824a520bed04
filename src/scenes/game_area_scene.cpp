#include "scenes/game_area_scene.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_group.hpp"
#include "puzzle/emoji_button_data.hpp"
#include "puzzle/emoji_button_pair_handler.hpp"
#include "puzzle/emoji_button_spawner_manager.hpp"
#include "puzzle/gameplay_manager.hpp"
#include "puzzle/touch_input_manager.hpp"
#include "scenes/app_objects.hpp"
#include "scenes/ui_factory.hpp"
#include "shell/camera_orthagraphic_size_corrector.hpp"
#include "shell/game_data_handler.hpp"
#include "shell/safe_area_script.hpp"

namespace game {
using namespace engine;

namespace {

constexpr int kRows = 5;
constexpr float kRowGap = 262;
constexpr float kColumnX = 260;
constexpr float kButtonSize = 230;
constexpr int kPressFramesBeforeClear = 12; // a press shorter than this keeps its button in hand

/// Starts the level timer on the scene's timed levels (every tenth level is a race).
class LevelTimerBinding : public Component {
public:
    int every = 10;
    void Start() override {
        auto gm = GameplayManager::instance;
        auto data = GameDataHandler::instance;
        if (gm && data && gm->GameInProgress && every > 0 && data->GetCurrentLevel() % every == 0) gm->StartTimer();
    }
};

/// Keeps a line's layer object on its button, wherever the board layout puts the button.
class FollowTransform : public Component {
public:
    Ref<GameObject> target;
    void LateUpdate() override {
        if (target) transform().SetPosition(target->transform().position());
    }
};

/// Calls a function on the click of a button; scene wiring for operations the scene binds.
void OnClick(Button& b, std::function<void()> fn) { b.onClick.Subscribe(std::move(fn)); }

std::vector<std::shared_ptr<AudioClip>> Clips(std::initializer_list<const char*> names) {
    std::vector<std::shared_ptr<AudioClip>> out;
    for (const char* n : names)
        if (auto c = AudioClip::Load(n)) out.push_back(c);
    return out;
}

GameObject& Popup(const std::string& name, GameObject& canvas, Vector2 cardSize, const std::string& title,
                  Color titleColor = Look::Ink) {
    auto& root = GameObject::Create(name, canvas);
    root.transform().Stretch();
    MakeBackdrop("Backdrop", root);
    auto& card = MakePanel("Card", root, cardSize, {0, 0}, Look::Card, 56);
    MakeText("Title", card.gameObject(), title, 84, {cardSize.x - 80, 120}, {0, cardSize.y / 2 - 110}, titleColor);
    root.SetActive(false);
    return card.gameObject();
}

EmojiButtonData& MakeEmojiButton(const std::string& name, GameObject& row, GameObject& lines, float x, float rowY,
                                 EmojiButtonSide side, AudioSource& audio) {
    auto& base = MakePanel(name, row, {kButtonSize, kButtonSize}, {x, 0}, Color::white(), 52);
    auto& frame = MakePanel("Frame", base.gameObject(), {kButtonSize - 34, kButtonSize - 34}, {0, 0}, Color::white(), 42);
    frame.raycastTarget = false;
    auto& emoji = MakeEmoji("Emoji", base.gameObject(), "", {150, 150});
    auto& id = MakeText("Id", base.gameObject(), "", 30, {60, 40}, {80, -85}, Look::Ink);
    id.gameObject().SetActive(false); // ids are for the game's own checks, not for the player
    auto& follow = GameObject::Create("FollowPoint", base.gameObject());
    follow.transform().sizeDelta = {1, 1};
    follow.SetActive(false);

    // Lines live in one layer under every row so no line covers a button.
    auto& lineObj = GameObject::Create("Line" + name, lines);
    lineObj.transform().sizeDelta = {1, 1};
    lineObj.transform().SetAnchoredPosition({x, rowY});
    auto& line = lineObj.AddComponent<LineRenderer>();
    line.startWidth = line.endWidth = 16;
    lineObj.AddComponent<FollowTransform>().target = base.gameObject();
    lineObj.SetActive(false);

    auto& data = base.gameObject().AddComponent<EmojiButtonData>();
    data.myBaseImage = base;
    data.myShowImageBase = frame;
    data.myShowImage = emoji;
    data.myIdText = id;
    data.mySide = side;
    data.myLineFollowPoint = follow;
    data.myLineRenderer = line;
    data.myLineRendererWidthMultiplier = 1;
    data.CorrectPairedSounds = Clips({"CorrectPairedSound1", "CorrectPairedSound2", "CorrectPairedSound3"});
    data.WrongPairedSounds = Clips({"WrongPairedSound1", "WrongPairedSound2"});
    data.myAudioSource = audio;
    return data;
}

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
    audio.outputAudioMixerGroup = AudioMixer::Main().FindGroup(AudioMixer::kSfxGroup);
    auto& gm = managers.AddComponent<GameplayManager>();
    auto& spawner = managers.AddComponent<EmojiButtonSpawnerManager>();
    auto& touch = managers.AddComponent<TouchInputManager>();
    touch.HoldCheckValueAmmount = kPressFramesBeforeClear;
    gm.MainCamera = cam;
    gm.myAudioSource = audio;
    gm.CorrectPairedSounds = Clips({"CorrectPairedSound1", "CorrectPairedSound2", "CorrectPairedSound3"});
    gm.WrongPairedSounds = Clips({"WrongPairedSound1", "WrongPairedSound2"});
    auto& ui = gm.AllGameplayUiRefrences;

    auto& canvas = Canvas::Create("Canvas");
    auto& safe = GameObject::Create("SafeArea", canvas);
    safe.transform().Stretch();
    safe.AddComponent<SafeAreaScript>();

    // Main menu.
    auto& menu = GameObject::Create("MainMenuArea", safe);
    menu.transform().Stretch();
    gm.MainMenuAreaObject = menu;
    MakeText("MenuTitle", menu, "Linkmoji", 170, {1000, 220}, {0, 660}, Look::Primary);
    MakeText("MenuSubtitle", menu, "Link the emoji that belong together", 50, {960, 80}, {0, 520}, Look::Ink);
    auto& show = MakePanel("MenuShowcase", menu, {860, 420}, {0, 190}, Look::Card, 60);
    {
        auto& lineObj = GameObject::Create("ShowcaseLine", show.gameObject());
        lineObj.transform().sizeDelta = {1, 1};
        auto& l = lineObj.AddComponent<LineRenderer>();
        l.SetPosition(0, {-230, 60});
        l.SetPosition(1, {230, -60});
        l.startColor = l.endColor = Look::Secondary;
        l.startWidth = l.endWidth = 14;
        MakeEmoji("ShowcaseLeft", show.gameObject(), "🐶", {170, 170}, {-260, 70});
        MakeEmoji("ShowcaseRight", show.gameObject(), "🦴", {170, 170}, {260, -70});
        MakeEmoji("ShowcaseLeft2", show.gameObject(), "🌧️", {130, 130}, {-260, -100});
        MakeEmoji("ShowcaseRight2", show.gameObject(), "☂️", {130, 130}, {260, 100});
    }
    auto& play = MakeButton("BtnPlayMode_Main", menu, "PLAY", {640, 190}, {0, -170}, Look::Primary, 84);
    auto& menuLevel = MakeText("MenuLevelText", menu, "", 48, {600, 70}, {0, -310}, Look::Ink);
    MakeButton("BtnPlayMode_Drag", menu, "Sand Drop", {560, 140}, {0, -460}, Look::Secondary, 58);
    MakeButton("BtnPlayMode_Connect", menu, "Dot Connect", {560, 140}, {0, -630}, Look::Accent, 58);
    auto& settings = MakeButton("BtnSettings", menu, "", {130, 130}, {430, 850}, Look::Card);
    MakeEmoji("Icon", settings.gameObject(), "⚙️", {84, 84});
    OnClick(play, [] {
        if (auto g = GameplayManager::instance) g->StartGamePlay();
    });

    // The level board and its header.
    auto& area = GameObject::Create("GameArea", safe);
    area.transform().Stretch();
    gm.GameAreaObject = area;
    auto& touchArea = GameObject::Create("GameAreaTouch", area);
    touchArea.transform().Stretch();
    touchArea.AddComponent<Image>().color = Color::clear();

    auto& header = MakePanel("Header", area, {1020, 150}, {0, 860}, Color(1, 1, 1, 0.85f), 48);
    header.raycastTarget = false;
    ui.PauseBtn = MakeButton("PauseBtn", header.gameObject(), "II", {120, 120}, {-430, 0}, Look::Secondary, 56);
    gm.LevelNumberText = MakeText("LevelNumberText", header.gameObject(), "LEVEL : 01", 64, {560, 110}, {-40, 0}, Look::Ink);
    auto& skip = MakeButton("BtnInGameSkip", header.gameObject(), "", {230, 110}, {375, 0}, Look::Good, 44);
    ui.BtnInGameSkip = skip;
    skip.gameObject().SetActive(false);
    {
        auto& coinFace = GameObject::Create("BtnInGameSkip_CoinBase", skip.gameObject());
        coinFace.transform().Stretch();
        MakeEmoji("Coin", coinFace, "🪙", {60, 60}, {-70, 0});
        MakeText("Cost", coinFace, "300", 44, {140, 80}, {25, 0}, Color::white());
        ui.BtnInGameSkip_CoinBase = coinFace;
        auto& adFace = GameObject::Create("BtnInGameSkip_AdsBase", skip.gameObject());
        adFace.transform().Stretch();
        MakeEmoji("Video", adFace, "🎬", {60, 60}, {-70, 0});
        MakeText("Caption", adFace, "SKIP", 44, {140, 80}, {25, 0}, Color::white());
        ui.BtnInGameSkip_AdsBase = adFace;
    }

    auto& timerBase = MakePanel("TimerBase", area, {200, 100}, {0, 720}, Look::Card, 50);
    timerBase.raycastTarget = false;
    auto& outline = timerBase.gameObject().AddComponent<Outline>();
    outline.effectColor = Look::Primary;
    outline.effectDistance = {6, -6};
    gm.TimerBaseOutline = outline;
    gm.TimerText = MakeText("TimerText", timerBase.gameObject(), "100", 56, {180, 90}, {0, 0}, Look::Ink);
    timerBase.gameObject().SetActive(false);

    auto& board = GameObject::Create("Board", area);
    board.transform().sizeDelta = {1080, kRows * kRowGap};
    board.transform().SetAnchoredPosition({0, -40});
    auto& lines = GameObject::Create("BoardLines", board);
    lines.transform().Stretch();
    auto& holder = GameObject::Create("NormalStyleButtonHolderBase", board);
    holder.transform().Stretch();
    // The rows in use sit in the middle of the board whatever their number.
    auto& rowsLayout = holder.AddComponent<VerticalLayoutGroup>();
    rowsLayout.childAlignment = TextAnchor::MiddleCenter;
    spawner.NormalStyleButtonHolderBase = holder;
    for (int i = 0; i < kRows; ++i) {
        float y = (kRows - 1) / 2.0f * kRowGap - float(i) * kRowGap;
        auto& row = GameObject::Create("PairRow" + std::to_string(i), holder);
        row.transform().sizeDelta = {1080, kRowGap};
        row.transform().SetAnchoredPosition({0, y});
        auto& pair = row.AddComponent<EmojiButtonPairHandler>();
        pair.EmojiLeftButton = MakeEmojiButton("Left" + std::to_string(i), row, lines, -kColumnX, y, EmojiButtonSide::LeftSide, audio);
        pair.EmojiRightButton = MakeEmojiButton("Right" + std::to_string(i), row, lines, kColumnX, y, EmojiButtonSide::RightSide, audio);
        spawner.EmojiButtonPairObjects.push_back(pair);
        row.SetActive(false);
    }
    MakeText("BoardHint", area, "Link each emoji on the left to its partner", 42, {960, 70}, {0, -790}, Look::Ink);

    // Full-screen blocker under the end screens.
    auto& blocker = GameObject::Create("ScreenBlokcer", canvas);
    blocker.transform().Stretch();
    blocker.AddComponent<Image>().color = Color::clear();
    blocker.SetActive(false);
    ui.ScreenBlokcer = blocker;
    const char* celebrations[] = {"🎉", "🥳"};
    for (int i = 0; i < 2; ++i) {
        auto& c = MakeEmoji("WinConfetti" + std::to_string(i), canvas, celebrations[i], {360, 360}, {0, 300});
        c.gameObject().SetActive(false);
        ui.WinConfettieObjects.push_back(c.gameObject());
    }
    {
        auto& c = MakeEmoji("LoseConfetti0", canvas, "😵", {300, 300}, {0, 300});
        c.gameObject().SetActive(false);
        ui.LoseConfettieObjects.push_back(c.gameObject());
    }

    // End-of-level screens.
    auto& win = Popup("WinScreen", canvas, {880, 980}, "Well done!", Look::Good);
    ui.WinScreen = win.transform().parent()->gameObject();
    gm.WinScreenLevelNumberText = MakeText("WinScreenLevelNumberText", win, "LEVEL 01", 56, {700, 80}, {0, 260}, Look::Ink);
    MakeEmoji("WinCoin", win, "🪙", {150, 150}, {-150, 80});
    ui.WinSolvedCorrectText = MakeText("WinSolvedCorrectText", win, "0", 96, {300, 130}, {90, 80}, Look::Primary);
    MakeText("WinTotalCaption", win, "Coins", 44, {300, 70}, {-140, -70}, Look::Ink);
    ui.WinTotalText = MakeText("WinTotalText", win, "0", 56, {360, 80}, {130, -70}, Look::Ink);
    ui.BtnWinNext = MakeButton("BtnWinNext", win, "NEXT", {520, 160}, {0, -320}, Look::Primary, 72);

    auto& lose = Popup("LoseScreen", canvas, {880, 980}, "Not quite!", Look::Bad);
    ui.LoseScreen = lose.transform().parent()->gameObject();
    MakeText("LoseMessage", lose, "Some links were wrong.\nTry the level again.", 50, {760, 200}, {0, 200}, Look::Ink);
    ui.LoseSolvedCorrectText = MakeText("LoseSolvedCorrectText", lose, "0", 60, {300, 90}, {0, 40}, Look::Primary);
    ui.LoseTotalText = MakeText("LoseTotalText", lose, "0", 44, {360, 70}, {0, -50}, Look::Ink);
    ui.BtnLoseNext = MakeButton("BtnLoseNext", lose, "TRY AGAIN", {560, 150}, {0, -200}, Look::Primary, 64);
    ui.BtnLoseSkip = MakeButton("BtnLoseSkip", lose, "SKIP LEVEL", {560, 130}, {0, -370}, Look::Secondary, 54);

    // Pause screen.
    auto& pauseCard = Popup("PauseScreen", canvas, {820, 1000}, "Paused");
    ui.PauseScreen = pauseCard.transform().parent()->gameObject();
    ui.PauseScreenResumeBtn = MakeButton("PauseScreenResumeBtn", pauseCard, "RESUME", {560, 150}, {0, 190}, Look::Good, 64);
    ui.PauseScreenRestartBtn = MakeButton("PauseScreenRestartBtn", pauseCard,
                                          "RESTART  " + std::to_string(ui.PauseScreenRestartBtnValue), {560, 150}, {0, 10},
                                          Look::Secondary, 60);
    ui.PauseScreenHomeBtn = MakeButton("PauseScreenHomeBtn", pauseCard, "HOME", {560, 150}, {0, -170}, Look::Primary, 64);

    // Popups.
    auto& special = Popup("SpecialLevelPopup", canvas, {860, 760}, "Special level!", Look::Accent);
    gm.SpecialLevelPopup = special.transform().parent()->gameObject();
    MakeText("Message", special, "Watch a short video to play this special level.", 48, {740, 180}, {0, 90}, Look::Ink);
    gm.BtnSpecialLevelYes = MakeButton("BtnSpecialLevelYes", special, "WATCH", {520, 150}, {0, -110}, Look::Good, 64);
    gm.BtnSpecialLevelNoThanks = MakeButton("BtnSpecialLevelNoThanks", special, "NO THANKS", {520, 120}, {0, -260}, Look::Bad, 50);

    auto& offline = Popup("NoInternetPopup", canvas, {860, 640}, "No internet");
    gm.NoInternetPopup = offline.transform().parent()->gameObject();
    MakeText("Message", offline, "Check your connection and try again.", 48, {740, 150}, {0, 40}, Look::Ink);
    auto& quit = MakeButton("BtnNoInternetQuit", offline, "QUIT", {480, 150}, {0, -170}, Look::Bad, 64);
    OnClick(quit, [] {
        if (auto g = GameplayManager::instance) g->OnNoInternetQuitClick();
    });

    // Scene bindings that run once the controller has decided what to show.
    auto& bindings = GameObject::Create("SceneBindings");
    bindings.AddComponent<LevelTimerBinding>();
    struct MenuLevelCaption : Component {
        Ref<Text> caption;
        void Start() override {
            if (auto data = GameDataHandler::instance; data && caption) caption->text = "Level " + std::to_string(data->GetCurrentLevel());
        }
    };
    bindings.AddComponent<MenuLevelCaption>().caption = menuLevel;

    menu.SetActive(false);
    area.SetActive(false);
}

} // namespace game
