#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "puzzle/emoji_button_pair_handler.hpp"
#include "shell/mission_data.hpp"

namespace game {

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

    void Awake() override;

    /// Fills the first N rows with the record's pairs in one of the three layouts.
    void SpawnEmojiButtonPairs(int NumberOfPairs, const MissionDataSetInfo& CurrentMissionSetX);
    void PattrenMaker_OrgStyle();
    void PattrenMaker_ReverseOrgStyle();
    void PattrenMaker_StarStyle();
    /// Whether every row is linked to its own partner; wrong rows are marked.
    bool CheckAllPairs();
    void TurnOffAllTutorials();

    /// The rows in use on this level.
    std::vector<engine::Ref<EmojiButtonPairHandler>> ToUseRows() const;

private:
    std::shared_ptr<engine::Sprite> LeftPicture(int k) const;
    std::shared_ptr<engine::Sprite> RightPicture(int k) const;
};

} // namespace game
