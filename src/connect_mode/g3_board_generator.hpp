#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "connect_mode/color_node.hpp"
#include "connect_mode/direction.hpp"
#include "connect_mode/level_check.hpp"
#include "connect_mode/level_model.hpp"
#include "connect_mode/node_type.hpp"
#include "connect_mode/pathfinding/a_star.hpp"
#include "connect_mode/pathfinding/a_vec2.hpp"
#include "connect_mode/pathfinding/grid.hpp"
#include "connect_mode/tips_entry.hpp"
#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/core/task.hpp"

namespace game {

/// The model of one connect board: Row × Col cells, pairs of coloured dots, and the paths the
/// player draws between them. Positions are board-local units: the field is 565 × 565 centred on
/// the origin, x to the right, y up; row 0 is the top row. Everything runs on the frame loop.
class G3BoardGenerator {
public:
    using Node_type = game::Node_type;
    using Direction = game::Direction;

    static constexpr float kFieldSize = 565.0f;      ///< side of the playing field, board units
    static constexpr float kHalfField = 282.5f;      ///< half of it
    static constexpr int kConnectAutoSolveReward = 17; ///< rewarded-video purpose of the auto-solve
    static constexpr float kSolveWait = 0.25f;       ///< seconds before and after each solved colour

    G3BoardGenerator();
    ~G3BoardGenerator();
    G3BoardGenerator(const G3BoardGenerator&) = delete;
    G3BoardGenerator& operator=(const G3BoardGenerator&) = delete;

    /// The scene's model (the one created last), or nothing once it is gone.
    static G3BoardGenerator* GetInstance() { return m_instance; }
    static G3BoardGenerator* m_instance;

    /// Loads the level whose table key is idx's decimal text (Configs::TG00301). An unknown key
    /// is logged and loads nothing.
    void StartNewGame(int idx);

    /// Touch down: the drag anchor's cell index, or −1.
    int CheckClickPos(engine::Vector2 pos);
    /// One drag step from the anchor towards the cell under pos: the new anchor after the path was
    /// shortened, or −1 when the anchor stays.
    int CheckDropPos(int anchor, engine::Vector2 pos);
    /// Touch up: links a path that stops beside its partner dot.
    void CheckUpPos(engine::Vector2 pos);

    /// Asks for the auto-solve video (raises DoRequestRewardedVideoHandle).
    void GetPrompted();
    /// The auto-solve video paid out: shows the solving state and starts the solve-all task.
    void GetPrompted_Process();
    /// Lays the stored solution of the colour that needs help most.
    void GetPrompted_Process_SolveOne();
    /// Lowest colour whose cells differ from the stored solution, or 0.
    int GetNeedTipsColor() const;

    /// The solve-all task: one colour every 0.5 s until IsGameWon. Its owner must not outlive
    /// this model.
    engine::Task SolveAllTask();
    /// Step form of the task, for callers that drive it themselves: true (after logging
    /// "All Solved") once the board is won.
    bool SolveAllFinished() const;
    /// One round of the task between its two waits: solve one colour, raise EventToRefreshBoard.
    void SolveAllRound();

    void StartNoviceGuide(int step);
    void StopNoviceGuide();
    /// Cells that may be touched in a guide step; empty for a step that does not exist.
    static const std::vector<int>& GuideCells(int step);

    /// A dot or path cell joined through its path to a dot of its colour.
    bool CheckIsConnected(const Color_Node& n) const;
    /// Scans the board; when it is won, logs, raises DoShowVictoryHandle and reports true.
    bool CheckIsVictory();

    Color_Node* GetNode(int row, int col);
    const Color_Node* GetNode(int row, int col) const;
    Color_Node* GetNode(int index);
    const Color_Node* GetNode(int index) const;
    int GetRow(int index) const { return index / m_map_col; }
    int GetCol(int index) const { return index % m_map_col; }
    int GetIndex(int row, int col) const { return row * m_map_col + col; }
    /// (row, column) of the cell under a position inside the field.
    AVec2 GetMousePosRowCol(engine::Vector2 pos) const;
    /// Strictly inside the field (edges excluded).
    static bool IsInsideField(engine::Vector2 pos);
    int GetHeadQueue(int index) const;
    int GetEndQueue(int index) const;

    float Cell_width() const { return m_cell_width; }
    float Cell_height() const { return m_cell_height; }
    int Row() const { return m_map_row; }
    int Col() const { return m_map_col; }
    /// Cells in row-major order (index = row × Col + column); empty before a level is loaded.
    const std::vector<Color_Node>& Maps() const { return m_maps; }
    const LevelModel& Map_config() const { return m_map_config; }
    const LevelCheck::NodeConfig& Node_config() const { return m_node_config; }
    const std::vector<std::vector<TipsEntry>>& Path() const { return m_path; }
    const game::Grid* Grid() const { return m_grid ? &*m_grid : nullptr; }
    bool Mask_isVictory() const { return mask_isVictory; }

    bool mask_tips_click = false;
    bool mask_isVictory = false;
    int mask_isInGuide = -1;
    std::vector<int> l_guides;
    bool isCanClick = false;
    bool IsGameWon = false;

    // Notifications to the board view.
    engine::Event<> DoReloadMapsHandle;
    engine::Event<> DoRefreshHandle;
    engine::Event<int> DoAddBlockHandle;
    engine::Event<int> DoRemoveBlockHandle;
    /// Raised after each auto-solved colour.
    engine::Event<> EventToRefreshBoard;
    // Calls out to the view, the scene and the ad facade of the board object.
    engine::Event<> DoShowVictoryHandle;
    engine::Event<int> DoPlayHandAnimationHandle;
    engine::Event<> DoStopHandAnimationHandle;
    /// Auto-solve started: hide the solve button, show the solving caption.
    engine::Event<> DoShowSolvingHandle;
    /// Rewarded video wanted: purpose and event text.
    engine::Event<int, const std::string&> DoRequestRewardedVideoHandle;

    /// How the owner of the board starts a frame-stepped task for the model (its StartCoroutine).
    std::function<void(engine::Task)> StartTask;

private:
    bool RelodConfig(int idx);
    void InitMap();
    bool ReloadNodes();
    void InitGrid();
    void InitTipsPath();

    void CleanRestColor(Color_Node& n);
    void CleanAllColor(int color);
    void ResetNode(Color_Node& n);
    /// n, a path cell of another colour, is cut out of its path and appended after `end`.
    void TakeOver(Color_Node& n, Color_Node& end);
    void DotReached();
    const std::vector<int>& GetPathNode(int from, int to);
    int AroundNodes(int index, std::array<int, 4>& out) const;
    bool InGuide(int index) const;
    int CellUnder(engine::Vector2 pos) const;

    int m_map_row = 5;
    int m_map_col = 5;
    float m_cell_width = 113.0f;
    float m_cell_height = 113.0f;
    std::vector<Color_Node> m_maps;
    LevelModel m_map_config;
    LevelCheck::NodeConfig m_node_config;
    std::vector<std::vector<TipsEntry>> m_path;
    std::optional<game::Grid> m_grid;
    std::optional<AStar> m_finder;
    std::vector<int> m_route;
    std::vector<int> m_walk;
};

} // namespace game
