#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

/// Style of a main-mode level.
enum class MissionType : int {
    Normal = 0,
    SpecialMatchEmojisInBox = 1,
    SpecialMatchEmojisInRow = 2,
    SpecialMatchEmojisInDark = 3,
    SpecialHideAndShowEmoji = 4,
    Special3ConnectEmoji = 5,
    SpecialArrowEmojiOpen = 6,
};

enum class ArrowDirectionType : int { Up = 0, Down = 1, Right = 2, Left = 3 };

/// A picture of the catalogue: its name in the content files and the emoji it shows.
struct EmojiPicture {
    std::string name;
    std::string emoji;
    std::shared_ptr<engine::Sprite> sprite() const;
};

/// Two pictures that belong together, and why (for whoever audits the content; never shown).
struct EmojiButtonShowDataScriptable {
    std::string name;
    EmojiPicture LeftSide, RightSide;
    std::string Reason;
};

/// Pictures shown as a target and pictures the player moves; the reason says what they share.
struct EmojiButtonMatchShowDataScriptable {
    std::string name;
    std::vector<EmojiPicture> ToShowOnly, ToUse;
    std::string Reason;
};

/// Three pictures of one chain, and why each step follows.
struct EmojiButton3ConnectShowDataScriptable {
    std::string name;
    EmojiPicture LeftSide, MidSide, RightSide;
    std::string Reason;
};

struct MultiLayerdData {
    std::vector<ArrowDirectionType> RowData;
};

struct EmojiButtonArrowOpenShowDataScriptable {
    std::vector<MultiLayerdData> ColumnData;
};

/// One level: its style and the pictures it uses. Each style reads only its own field.
struct MissionDataSetInfo {
    MissionType myMissionType = MissionType::Normal;
    bool ShowSpecialTutorial = false;
    std::vector<EmojiButtonShowDataScriptable> EmojiSetsToUse;
    std::vector<EmojiButtonMatchShowDataScriptable> EmojiMatchSetToUse;
    std::vector<EmojiButton3ConnectShowDataScriptable> Emoji3ConnectSetToUse;
    EmojiButtonArrowOpenShowDataScriptable EmojiArrowOpenSetToUse;
};

struct LevelDataScriptable {
    std::string name;
    MissionDataSetInfo LevelData;
};

} // namespace game
