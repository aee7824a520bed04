#pragma once
#include <functional>
#include <vector>

#include "connect_mode/g3_block.hpp"
#include "connect_mode/g3_line.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace game {

class G3BoardGenerator;

/// The view and input of a connect board: reads the pointer each frame and hands board-local
/// positions to the model; keeps the tiles, the cell faces and the recycled path pieces in step
/// with the model's notifications; plays the victory wave and the novice guide's hand.
class G3BoardManager : public engine::Component {
public:
    /// Makes one tile (an object with a G3Block) or one face/piece (with a G3Line) under a layer.
    using Template = std::function<engine::GameObject&(engine::GameObject& parent)>;

    static constexpr float kWaveStep = 0.1f;   ///< seconds between two diagonals of the victory wave
    static constexpr float kTintAlpha = 0.45f; ///< alpha of the wave's tint

    engine::Ref<engine::GameObject> guide_finger;
    /// The board's root; its children "game_board", "game_line" and "game_block" share its frame.
    engine::Ref<engine::GameObject> gameBox;
    Template ConnectBox;
    Template ConnectLine;
    engine::Ref<engine::AudioSource> WinSoundSource;

    engine::Vector2 mousePosition{};
    engine::Vector2 mouseClickPosition{};
    std::vector<engine::Ref<G3Block>> m_boards;
    std::vector<engine::Ref<G3Line>> m_maps;
    std::vector<engine::Ref<G3Line>> m_blocks;
    G3BoardGenerator* Model = nullptr;
    int isDragTarget = -1;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ReloadMaps();
    void LoadBoard();
    void RefreshMaps();
    void AddBlock(int index);
    void RemoveBlock(int index);
    void RefreshBoard();
    void OnClickPrompted();
    void ShowVictory();
    void PlayHandAnimation(int step);
    void StopHandAnimation();
    /// Local position of cell index's face in the board's frame.
    engine::Vector3 GetBlockPosition(int index) const;
    /// A press at `screen` (logical pixels, y up): a press on a dot or a path takes it up.
    void PressAt(engine::Vector2 screen);
    /// One drag step of a held pointer at `screen`: the model routes the path there and the
    /// pieces follow. Called each frame the pointer is held.
    void DragTo(engine::Vector2 screen);
    /// The press lifted at `screen`: a path that stops beside its partner dot links.
    void ReleaseAt(engine::Vector2 screen);
    /// Whether a press reaches the board now: its level loaded and not yet won.
    bool TakesInput() const;
    /// Whether the press under way was taken by the board.
    bool PressTaken() const { return m_pressTaken; }
    /// A screen point (logical pixels, y up) in the board's frame.
    engine::Vector2 ScreenToBoard(engine::Vector2 screen) const;

    /// Pieces waiting in the recycling queue, oldest first.
    int RecoveryCount() const { return m_recoveryCount; }
    engine::GameObject* RecoveryAt(int k) const;
    /// The piece on cell index, or null.
    G3Line* PieceAt(int index) const;

private:
    engine::GameObject* CreateBlock();
    void RecoveryBlock(engine::GameObject& piece);
    void ResetDirection(G3Line& piece, int pred);
    /// Whether a press at `screen` reaches the board (no popup or button over it).
    bool ReachesBoard(engine::Vector2 screen) const;
    engine::GameObject* Layer(const char* name) const;

    // The recycling queue is a ring over storage sized to the board, so that drag steps that
    // cut and regrow paths never allocate.
    std::vector<engine::Ref<engine::GameObject>> m_recovery;
    int m_recoveryHead = 0;
    int m_recoveryCount = 0;
    std::vector<G3Line*> m_pieceOfCell;
    bool m_pressTaken = false;
    bool m_symbolsOn = true;
    std::vector<int> m_subscriptions;
};

} // namespace game
