/*
 * Shows one board model on screen and passes the pointer's presses, drags and releases to it. The
 * model must exist before Awake, which subscribes to its events; the reload event then builds one
 * tile and one face per cell and sizes the storage for path pieces, so adding a piece before that
 * does nothing. While a path is drawn, the model's events add, remove and turn pieces, whereas
 * tiles and connection stars are repainted on release or after each auto-solved colour. A win
 * locks the input first, plays a wave over the tiles and opens the win screen only when the wave
 * has ended.
 */
#include "connect_mode/g3_board_manager.hpp"

#include <algorithm>

#include "connect_mode/connect_game_manager.hpp"
#include "connect_mode/connect_palette.hpp"
#include "connect_mode/g3_board_generator.hpp"
#include "engine/anim/sequence.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/input.hpp"
#include "shell/motion_settings.hpp"
#include "shell/vibration_manager.hpp"

namespace game {
using namespace engine;

// Guide hand: start cell, then (cell, seconds) moves; the last move is a pause on the final cell.
namespace {
// Cells are row-major indices, so a move means a different place on a board of another width.
struct HandMove {
    int cell;
    float seconds;
};
struct HandStep {
    int start;
    std::vector<HandMove> moves;
};
// The position in the list is the step number that the model raises. On a board five cells wide,
// step 0 starts at 19 (row 3, column 4), goes down to 24, left along the bottom row to 20, and up
// to 15.
const std::vector<HandStep>& HandSteps() {
    static const std::vector<HandStep> steps = {
        {19, {{24, 0.4f}, {20, 1.4f}, {15, 0.3f}, {15, 0.2f}}},
        {16, {{6, 0.5f}, {8, 0.5f}, {8, 0.2f}}},
        {13, {{14, 0.4f}, {4, 0.8f}, {0, 1.3f}, {10, 0.6f}, {10, 0.2f}}},
        {12, {{17, 0.4f}, {18, 0.5f}, {18, 0.2f}}},
    };
    return steps;
}
} // namespace

void G3BoardManager::Awake() {
    Model = G3BoardGenerator::GetInstance();
    // With no model nothing is subscribed, and TakesInput turns each press, drag and release away.
    if (!Model) return;
    // Handlers capture only `this`, so raising them never allocates.
    Model->DoReloadMapsHandle.Subscribe([this] { ReloadMaps(); });
    Model->DoRefreshHandle.Subscribe([this] { RefreshMaps(); });
    Model->DoAddBlockHandle.Subscribe([this](int i) { AddBlock(i); });
    Model->DoRemoveBlockHandle.Subscribe([this](int i) { RemoveBlock(i); });
    Model->DoShowVictoryHandle.Subscribe([this] { ShowVictory(); });
    Model->DoPlayHandAnimationHandle.Subscribe([this](int step) { PlayHandAnimation(step); });
    Model->DoStopHandAnimationHandle.Subscribe([this] { StopHandAnimation(); });
    Model->EventToRefreshBoard.Subscribe([this] { RefreshBoard(); });
}

void G3BoardManager::Start() {
    if (Model) Model->isCanClick = true;
}

// The handlers hold `this`, so they have to go before the view does. The model is a plain pointer,
// and it is followed only while GetInstance still returns the same one; a model that is gone or
// replaced is left alone.
void G3BoardManager::OnDestroy() {
    if (Model && G3BoardGenerator::GetInstance() == Model) {
        Model->DoReloadMapsHandle.Clear();
        Model->DoRefreshHandle.Clear();
        Model->DoAddBlockHandle.Clear();
        Model->DoRemoveBlockHandle.Clear();
        Model->DoShowVictoryHandle.Clear();
        Model->DoPlayHandAnimationHandle.Clear();
        Model->DoStopHandAnimationHandle.Clear();
        Model->EventToRefreshBoard.Clear();
    }
    Model = nullptr;
}

// Null when the box is unset or has no child of that name; the callers then build nothing in that
// layer.
GameObject* G3BoardManager::Layer(const char* name) const {
    if (!gameBox) return nullptr;
    Transform* t = gameBox->transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

Vector2 G3BoardManager::ScreenToBoard(Vector2 screen) const {
    // The board is drawn on the canvas, whose space is the logical screen: the camera's
    // screen-to-world step is the identity here.
    if (!gameBox) return screen;
    const Vector3 local = gameBox->transform().InverseTransformPoint({screen.x, screen.y, 0});
    return {local.x, local.y};
}

bool G3BoardManager::ReachesBoard(Vector2 screen) const {
    // A popup, its backdrop or a button drawn over the board takes the press, not the board.
    Graphic* top = EventSystem::RaycastTop(screen);
    // A hit on nothing at all also counts as reaching the board, and so does a hit on the board's
    // own graphics below gameBox.
    return top == nullptr || (gameBox && top->transform().IsChildOf(&gameBox->transform()));
}

void G3BoardManager::Update() {
    const Vector2 screen = Input::mousePosition();
    // The press comes first because it sets the anchor that a drag in the same frame continues
    // from.
    if (Input::GetMouseButtonDown(0)) PressAt(screen);
    if (Input::GetMouseButton(0)) DragTo(screen);
    if (Input::GetMouseButtonUp(0)) ReleaseAt(screen);
}

// mask_isVictory is set only when the victory wave ends; during the wave it is isCanClick that
// holds input back. The instance comparison comes before the model is read, so a stale pointer is
// not followed.
bool G3BoardManager::TakesInput() const {
    return Model && G3BoardGenerator::GetInstance() == Model && !Model->mask_isVictory;
}

void G3BoardManager::PressAt(Vector2 screen) {
    if (!TakesInput()) return;
    mouseClickPosition = ScreenToBoard(screen);
    // The answer is kept for the whole gesture: a press that began on a button or popup cannot
    // turn into a drag by sliding onto the board.
    m_pressTaken = Model->isCanClick && ReachesBoard(screen);
    isDragTarget = m_pressTaken ? Model->CheckClickPos(mouseClickPosition) : -1;
}

void G3BoardManager::ReleaseAt(Vector2 screen) {
    if (!TakesInput()) return;
    const Vector2 at = ScreenToBoard(screen);
    // A release ends only a drag the board accepted: letting go after pressing a button, or
    // while the auto-solve lays its paths, links nothing.
    if (m_pressTaken && Model->isCanClick) Model->CheckUpPos(at);
    m_pressTaken = false;
    // Runs even after a refused press. Dragging repaints pieces only, so this is where the tiles
    // and stars catch up with the paths.
    RefreshBoard();
    // Zero is also a valid cell index, so between gestures it is the cleared m_pressTaken, not
    // this value, that keeps DragTo idle.
    isDragTarget = 0;
}

void G3BoardManager::DragTo(Vector2 screen) {
    if (!TakesInput()) return;
    mousePosition = ScreenToBoard(screen);
    if (isDragTarget == -1 || !m_pressTaken || !Model || !Model->isCanClick) return;
    const int r = Model->CheckDropPos(isDragTarget, mousePosition);
    // A result of -1 means the anchor stays, not that the drag ends, so it must not be stored:
    // isDragTarget of -1 would stop the rest of the gesture.
    if (r != -1) isDragTarget = r;
}

// ---- building ----

void G3BoardManager::ReloadMaps() {
    if (!Model) return;
    // Read once per build and handed to the faces and to every piece added later, so that one
    // board does not mix both settings.
    m_symbolsOn = ConnectPalette::SymbolsOn();
    LoadBoard();
    GameObject* faces = Layer("game_block");
    const int cells = int(Model->Maps().size());
    m_maps.clear();
    m_maps.reserve(std::size_t(cells));
    for (int i = 0; i < cells && faces && ConnectLine; ++i) {
        GameObject& go = ConnectLine(*faces);
        go.SetActive(true);
        G3Line* face = go.GetComponent<G3Line>();
        if (!face) continue;
        face->symbolsOn = m_symbolsOn;
        face->SetSize(Model->Cell_width(), Model->Cell_height());
        const Color_Node& n = Model->Maps()[std::size_t(i)];
        face->Init(i, n.color, n.type);
        // RefreshBoard and GetBlockPosition look faces up by cell number, so they are added in
        // cell order.
        m_maps.push_back(*face);
    }
    // Every cell can hold at most one piece, so this is all the storage the pieces ever need.
    m_blocks.clear();
    m_blocks.reserve(std::size_t(cells));
    // A ring of switched-off pieces with one slot per cell: m_recoveryHead is the oldest, and
    // m_recoveryCount slots from there are in use, wrapping at the end.
    m_recovery.assign(std::size_t(cells), {});
    m_recoveryHead = m_recoveryCount = 0;
    m_pieceOfCell.assign(std::size_t(cells), nullptr);
}

void G3BoardManager::LoadBoard() {
    GameObject* tiles = Layer("game_board");
    const int cells = int(Model->Maps().size());
    m_boards.clear();
    m_boards.reserve(std::size_t(cells));
    for (int i = 0; i < cells && tiles && ConnectBox; ++i) {
        GameObject& go = ConnectBox(*tiles);
        go.SetActive(true);
        G3Block* tile = go.GetComponent<G3Block>();
        if (!tile) continue;
        tile->SetSize(Model->Cell_width(), Model->Cell_height());
        tile->Place(i, Model->Col(), Model->Cell_width(), Model->Cell_height());
        tile->SetColor(0);
        m_boards.push_back(*tile);
    }
}

// ---- pieces ----

G3Line* G3BoardManager::PieceAt(int index) const {
    if (index < 0 || std::size_t(index) >= m_pieceOfCell.size()) return nullptr;
    return m_pieceOfCell[std::size_t(index)];
}

GameObject* G3BoardManager::RecoveryAt(int k) const {
    if (k < 0 || k >= m_recoveryCount) return nullptr;
    // With 25 slots and the head at 23, k = 3 reads slot (23 + 3) % 25 = 1.
    return m_recovery[std::size_t((m_recoveryHead + k) % int(m_recovery.size()))].get();
}

GameObject* G3BoardManager::CreateBlock() {
    GameObject* piece = nullptr;
    // Takes the oldest piece first. A slot whose reference is empty is dropped and the next one
    // tried; a new piece is made only when the ring yields none.
    while (m_recoveryCount > 0 && !piece) {
        piece = m_recovery[std::size_t(m_recoveryHead)].get();
        m_recovery[std::size_t(m_recoveryHead)] = nullptr;
        m_recoveryHead = (m_recoveryHead + 1) % int(m_recovery.size());
        --m_recoveryCount;
    }
    GameObject* layer = Layer("game_line");
    if (!piece) {
        if (!layer || !ConnectLine) return nullptr;
        piece = &ConnectLine(*layer);
    }
    piece->SetActive(true);
    return piece;
}

void G3BoardManager::RecoveryBlock(GameObject& piece) {
    piece.SetActive(false);
    // A tween still running on the piece would otherwise carry on after it is reused for another
    // cell.
    Tweens::Kill(&piece);
    // Before the first build the ring has no slots, and the modulo below would divide by zero.
    if (m_recovery.empty()) return;
    if (m_recoveryCount == int(m_recovery.size())) return; // cannot happen: one piece per cell at most
    const int tail = (m_recoveryHead + m_recoveryCount) % int(m_recovery.size());
    m_recovery[std::size_t(tail)] = piece;
    ++m_recoveryCount;
}

void G3BoardManager::AddBlock(int index) {
    // A cell that already has a piece is left as it is. This keeps the limit of one piece per
    // cell, on which the reserved storage and the ring's size rest.
    if (!Model || index < 0 || std::size_t(index) >= m_pieceOfCell.size() || m_pieceOfCell[std::size_t(index)]) return;
    GameObject* go = CreateBlock();
    G3Line* piece = go ? go->GetComponent<G3Line>() : nullptr;
    if (!piece) return;
    piece->symbolsOn = m_symbolsOn;
    piece->SetSize(Model->Cell_width(), Model->Cell_height());
    const Color_Node* n = Model->GetNode(index);
    piece->Init(index, n ? n->color : 0, Node_type::SEGMENT);
    m_blocks.push_back(*piece);
    m_pieceOfCell[std::size_t(index)] = piece;
}

void G3BoardManager::RemoveBlock(int index) {
    G3Line* piece = PieceAt(index);
    if (!piece) return;
    // The cell entry and the m_blocks entry must go together: a piece left in m_blocks would still
    // be repainted while it waits in the ring, and would be listed twice once reused.
    m_pieceOfCell[std::size_t(index)] = nullptr;
    auto it = std::find_if(m_blocks.begin(), m_blocks.end(), [piece](const Ref<G3Line>& b) { return b.get() == piece; });
    if (it != m_blocks.end()) m_blocks.erase(it);
    RecoveryBlock(piece->gameObject());
}

// Gives the direction of travel from the previous cell into this one. On a board five wide, cell
// 12 entered from 7 (above) gets DOWN, and from 13 (right of it) LEFT. Any other predecessor, such
// as the cell itself, gives NONE. Only indices are compared, so the model has to link true
// neighbours.
void G3BoardManager::ResetDirection(G3Line& piece, int pred) {
    const int i = piece.index, cols = Model->Col();
    Direction d = Direction::NONE;
    if (pred == i - cols) d = Direction::DOWN;
    else if (pred == i + 1) d = Direction::LEFT;
    else if (pred == i + cols) d = Direction::UP;
    else if (pred == i - 1) d = Direction::RIGHT;
    piece.SetDirection(d);
}

void G3BoardManager::RefreshMaps() {
    if (!Model) return;
    for (const Ref<G3Line>& ref : m_blocks) {
        G3Line* piece = ref.get();
        if (!piece) continue;
        const Color_Node* n = Model->GetNode(piece->index);
        if (!n) continue;
        ResetDirection(*piece, n->per);
        // The colour is read again because a cell can pass to another colour's path while keeping
        // its piece.
        piece->SetColor(n->color);
    }
}

void G3BoardManager::RefreshBoard() {
    if (!Model) return;
    const auto& cells = Model->Maps();
    for (std::size_t i = 0; i < m_boards.size() && i < cells.size(); ++i) {
        const Color_Node& n = cells[i];
        // A dot linked to itself both ways has no path yet, so its tile stays empty although the
        // cell has a colour.
        const bool loneDot = n.type == Node_type::TARGET && n.per == n.index && n.next == n.index;
        if (G3Block* tile = m_boards[i].get()) tile->SetColor(loneDot ? 0 : n.color);
    }
    for (std::size_t i = 0; i < m_maps.size() && i < cells.size(); ++i) {
        G3Line* face = m_maps[i].get();
        if (!face || face->type != Node_type::TARGET) continue;
        if (Model->CheckIsConnected(cells[i])) {
            // One pulse when a dot becomes connected, not one per dot on every release.
            if (!face->StarShown())
                if (auto v = VibrationManager::instance) v->ConnectGame_Connected();
            // Must follow the StarShown test above, which tells a newly connected dot from one
            // that already was.
            face->ShowStar(true);
        } else {
            face->ShowStar(false);
        }
    }
}

// The centre of the cell's face, used as the guide finger's anchored position; the origin when no
// such face has been built.
Vector3 G3BoardManager::GetBlockPosition(int index) const {
    if (index < 0 || std::size_t(index) >= m_maps.size() || !m_maps[std::size_t(index)]) return {};
    const Vector2 p = m_maps[std::size_t(index)]->transform().anchoredPosition();
    return {p.x, p.y, 0};
}

// ---- helps and victory ----

void G3BoardManager::OnClickPrompted() {
    // This only asks for the video; solving starts when the model is told that it paid out.
    if (Model && Model->isCanClick && !Model->IsGameWon) Model->GetPrompted();
}

void G3BoardManager::ShowVictory() {
    if (!Model || Model->IsGameWon) return; // one win per board, however it was reached
    if (WinSoundSource) WinSoundSource->Play();
    Model->isCanClick = false;
    // Set before the wave starts, so a second victory event during it returns at the top and
    // cannot restart it or open the win screen twice.
    Model->IsGameWon = true;
    isDragTarget = -1;
    StopHandAnimation();

    Tweens::Kill(&gameObject());
    Sequence seq = Tweens::NewSequence();
    // Each channel is at least about 0.3, so the tint is never close to black.
    const Color tint{Random::Range(0.25f, 1.0f) + 0.05f, Random::Range(0.25f, 1.0f) + 0.05f,
                     Random::Range(0.25f, 1.0f) + 0.05f, kTintAlpha};
    const int cols = Model->Col();
    for (std::size_t i = 0; i < m_boards.size(); ++i) {
        G3Block* tile = m_boards[i].get();
        if (!tile) continue;
        // The delay grows with row plus column, so the wave runs from the top left corner and each
        // diagonal moves together. With five columns, cell 13 (row 2, column 3) starts after 5
        // steps.
        const float t = float(int(i) / cols + int(i) % cols) * kWaveStep;
        Transform& tr = tile->transform();
        seq.Insert(t, Tweens::ScaleTo(tr, 0.95f, 0.04f));
        if (tile->img_block) seq.Insert(t, Tweens::ColorTo(*tile->img_block, tint, 0.5f));
        seq.Insert(t + 0.2f, Tweens::ScaleTo(tr, 1.05f, 0.04f));
        seq.Insert(t + 0.4f, Tweens::ScaleTo(tr, 1.0f, 0.04f));
    }
    // Ties the sequence to this object, which is what lets the Kill above find an earlier one.
    seq.SetTarget(&gameObject());
    seq.OnComplete([this] {
        if (Model) Model->mask_isVictory = true;
        if (auto manager = ConnectGameManager::instance) manager->SetWinScreen(true);
    });
}

void G3BoardManager::PlayHandAnimation(int step) {
    const auto& steps = HandSteps();
    // An unknown step also hides a hand still showing from the step before.
    if (step < 0 || step >= int(steps.size()) || !guide_finger) return StopHandAnimation();
    Tweens::Kill(guide_finger.get());
    guide_finger->SetActive(true);
    Transform& finger = guide_finger->transform();
    const HandStep& s = steps[std::size_t(step)];
    Sequence seq = Tweens::NewSequence();
    const Vector3 start = GetBlockPosition(s.start);
    // Part of the sequence, so every loop begins by jumping back to the start cell instead of
    // gliding there from the last one.
    seq.AppendCallback([&finger, start] { finger.SetAnchoredPosition({start.x, start.y}); });
    // With less motion the finger does not glide: it stands on each cell of the way in turn, on
    // the same beat as the glide reaches it.
    const bool hop = MotionSettings::Reduced();
    for (const HandMove& m : s.moves) {
        const Vector3 to = GetBlockPosition(m.cell);
        if (hop) {
            seq.AppendInterval(m.seconds);
            seq.AppendCallback([&finger, to] { finger.SetAnchoredPosition({to.x, to.y}); });
        } else {
            seq.Append(Tweens::AnchorMoveTo(finger, {to.x, to.y}, m.seconds).SetEase(Ease::Linear));
        }
    }
    // Repeats until StopHandAnimation or the next step kills it by its target, the finger.
    seq.SetLoops(-1);
    seq.SetTarget(guide_finger.get());
}

void G3BoardManager::StopHandAnimation() {
    if (!guide_finger) return;
    Tweens::Kill(guide_finger.get());
    guide_finger->SetActive(false);
}

} // namespace game
