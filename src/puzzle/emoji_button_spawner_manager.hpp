#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/layout_group.hpp"
#include "puzzle/emoji_button_pair_handler.hpp"
#include "shell/mission_data.hpp"

namespace game {

class EmojiHideAndShowButtonData;
class EmojiMatchButtonData;
class EmojiMatchAreaScript;
class EmojiMatchShowCaseScript;
class EmojiButton3ConnectPairHandler;
class EmojiArrowOpenButtonData;

/// Lays out the board of a main-mode level on the scene's pre-built rows and checks it.
class EmojiButtonSpawnerManager : public engine::Component {
public:
    static engine::Ref<EmojiButtonSpawnerManager> instance;

    engine::Ref<engine::GameObject> NormalStyleButtonHolderBase;
    std::vector<engine::Ref<EmojiButtonPairHandler>> EmojiButtonPairObjects; ///< top to bottom, at least 5
    int NumberOfPairsSpwaned = -1;
    int NumberOfArrowButtonSpwaned = -1;
    MissionDataSetInfo CurrentMissionSet;

    /// Tutorial overlays of the special styles (shown by their styles).
    engine::Ref<engine::GameObject> BoxMatchTutorial, RowMatchTutorial, DarkMatchTutorial, HideAndShowTutorial,
        Connect3Tutorial, ArrowOpenTutorial;
    int ArrowOpenTutorialIndex = 0;

    /// Placeholder pictures that cover a show case until it is solved.
    std::vector<std::shared_ptr<engine::Sprite>> ToHideShowCase;

    // Box match.
    engine::Ref<engine::LayoutGroup> BoxMatchToUseLayoutBehaviorToTurnOff;
    engine::Ref<engine::GameObject> BoxMatchStyleButtonHolderBase;
    engine::Ref<EmojiMatchAreaScript> BoxMatchStyleArea;
    std::vector<engine::Ref<EmojiMatchShowCaseScript>> BoxMatchShowEmojiObjects; ///< the last is the box to fill
    std::vector<engine::Ref<EmojiMatchButtonData>> BoxMatchButtonEmojiButtonObjects;

    // Row match.
    engine::Ref<engine::LayoutGroup> RowMatchToUseLayoutBehaviorToTurnOff;
    engine::Ref<engine::GameObject> RowMatchStyleButtonHolderBase;
    std::vector<engine::Ref<EmojiMatchAreaScript>> RowMatchStyleArea;
    std::vector<engine::Ref<EmojiMatchShowCaseScript>> RowMatchShowEmojiObjects0, RowMatchShowEmojiObjects1;
    std::vector<engine::Ref<EmojiMatchButtonData>> RowMatchButtonEmojiButtonObjects;
    int RowMatchShowEmoji0SolvedIndex = 0, RowMatchShowEmoji1SolvedIndex = 0;

    // Dark match.
    engine::Ref<engine::LayoutGroup> DarkMatchToUseLayoutBehaviorToTurnOff;
    engine::Ref<engine::GameObject> DarkMatchStyleButtonHolderBase;
    std::vector<engine::Ref<EmojiMatchAreaScript>> DarkMatchStyleArea;
    std::vector<engine::Ref<EmojiMatchShowCaseScript>> DarkMatchShowEmojiObjects;
    std::vector<engine::Ref<EmojiMatchButtonData>> DarkMatchButtonEmojiButtonObjects;

    // Hide and show.
    std::vector<engine::Ref<engine::LayoutGroup>> HideAndShowStyleLayoutsToTurnOff;
    engine::Ref<engine::GameObject> HideAndShowStyleButtonHolderBase;
    std::vector<engine::Ref<EmojiHideAndShowButtonData>> HideAndShowEmojiButtonObjectsLeftSide,
        HideAndShowEmojiButtonObjectsRightSide;

    // Three-connect.
    engine::Ref<engine::GameObject> Connect3StyleButtonHolderBase;
    std::vector<engine::Ref<EmojiButton3ConnectPairHandler>> EmojiButtonPair3ConnectObjects;

    // Arrow open.
    engine::Ref<engine::GameObject> ArrowOpenButtonHolderBase;
    engine::Ref<engine::GridLayoutGroup> ArrowOpenGrid;
    int GridValue = 0;
    /// Makes one tile under the grid (the scene's tile template).
    std::function<EmojiArrowOpenButtonData*(engine::GameObject& grid)> EmojiArrowOpenTemplate;
    std::vector<engine::Ref<EmojiArrowOpenButtonData>> AllArrowObjects;

    void Awake() override;

    /// Fills the first N rows with the record's pairs in one of the three layouts.
    void SpawnEmojiButtonPairs(int NumberOfPairs, const MissionDataSetInfo& CurrentMissionSetX);
    void PattrenMaker_OrgStyle();
    void PattrenMaker_ReverseOrgStyle();
    void PattrenMaker_StarStyle();
    /// Whether every row is linked to its own partner; wrong rows are marked.
    bool CheckAllPairs();
    void TurnOffAllTutorials();

    void SpawnEmojiBoxMatch(int NumberOfPairs, const MissionDataSetInfo& CurrentMissionSetX);
    void SpawnNextLayerBoxMatch();
    void ShowNextLayerShowCaseImagesBoxMatches();
    void SpawnEmojiRowMatch(int NumberOfPairs, const MissionDataSetInfo& CurrentMissionSetX);
    /// `AreaTriggeredX` is the accepting id of the area that took the card.
    void SpawnNextUseToRowMatch(int AreaTriggeredX);
    void SpawnEmojiDarkMatch(int NumberOfPairs, const MissionDataSetInfo& CurrentMissionSetX);
    void RemoveInHandDarkMatch(int AreaTriggeredX);

    void SpawnEmojiHidAndShow(int NumberOfPairs, const MissionDataSetInfo& CurrentMissionSetX);
    void RemoveInHandHideAndShow();
    void ResetInHandCardsHideAndShow();

    void SpawnEmojiButtonPairs3Connect(int NumberOfPairs, const MissionDataSetInfo& CurrentMissionSetX);
    void PattrenMaker_OrgStyle_3Connect();
    void PattrenMaker_StarStyle_3Connect();
    void PattrenMaker_ReverseOrgStyle_3Connect();
    bool CheckAllPairs_3Connect();
    /// The three-connect rows in use on this level.
    std::vector<engine::Ref<EmojiButton3ConnectPairHandler>> ToUseRows3Connect() const;

    void SpwanArrowEmojiOpenBoxes(const MissionDataSetInfo& CurrentMissionSetX);
    /// Cell size in layout units for a grid of GridValueX × GridValueX tiles.
    static float MakeCellSize(int GridValueX);
    void CheckAllArrowPathsOfAll();

    /// The rows in use on this level.
    std::vector<engine::Ref<EmojiButtonPairHandler>> ToUseRows() const;

private:
    std::shared_ptr<engine::Sprite> LeftPicture(int k) const;
    std::shared_ptr<engine::Sprite> RightPicture(int k) const;
};

} // namespace game
