/*
 * Holds the board as a flat array of cells whose `per` and `next` indices chain the cells of a
 * path; a cell that points to itself is an end of its chain. StartNewGame must succeed first, as
 * it builds the cells, marks the dots and makes the search grid. A press trims or clears a path, a
 * drag extends or shortens it along a searched route, and a release may join it to a neighbouring
 * dot. The auto-solve rewrites the same links from the stored solution. Changes go out through the
 * handles, and joining a dot leads to the victory test.
 */
#include "connect_mode/g3_board_generator.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "connect_mode/configs.hpp"
#include "engine/core/log.hpp"

namespace game {

G3BoardGenerator* G3BoardGenerator::m_instance = nullptr;

// The newest model takes the slot, and the destructor clears it only if it is still the holder, so
// an old model may be destroyed after its successor is made.
G3BoardGenerator::G3BoardGenerator() { m_instance = this; }

G3BoardGenerator::~G3BoardGenerator() {
    if (m_instance == this) m_instance = nullptr;
}

// ---- level loading ----

void G3BoardGenerator::StartNewGame(int idx) {
    engine::Log::Info("G3BoardGenrator.StartNewGame >> idx : " + std::to_string(idx));
    mask_isVictory = false;
    // A level that is missing or fails its check returns here with the former cells untouched.
    if (!RelodConfig(idx)) return;
    // The order is fixed: ReloadNodes marks dots in cells that must already exist, and InitGrid
    // reads the types it set.
    InitMap();
    if (!ReloadNodes()) {
        // An empty cell list is the "no board" state, on which the input methods, the victory test
        // and the solver return at once.
        m_maps.clear();
        return;
    }
    InitGrid();
    // A model that is handed a second level must not keep the first one's solution or result.
    mask_tips_click = false;
    m_path.clear();
    IsGameWon = false;
    DoReloadMapsHandle.Invoke();
    StopNoviceGuide();
}

bool G3BoardGenerator::RelodConfig(int idx) {
    const std::string key = std::to_string(idx);
    const LevelModel* level = Configs::TG00301.Find(key);
    if (level == nullptr) {
        engine::Log::Error("G3BoardGenrator: the level table has no key \"" + key + "\"; no level loaded");
        return false;
    }
    // The table holds only checked records, but it is a public table: never size a board from a
    // record that was not checked.
    const std::string problem = LevelCheck::Problem(*level);
    if (!problem.empty()) {
        engine::Log::Error("G3BoardGenrator: level \"" + key + "\" cannot be played: " + problem);
        return false;
    }
    m_map_config = *level;
    m_map_row = level->Row;
    m_map_col = level->Col;
    // The field has a fixed size, so cells shrink as the board grows and are not square when Row
    // and Col differ.
    m_cell_width = kFieldSize / float(level->Col);
    m_cell_height = kFieldSize / float(level->Row);
    m_maps.clear();
    m_maps.reserve(std::size_t(m_map_row) * std::size_t(m_map_col));
    return true;
}

void G3BoardGenerator::InitMap() {
    m_maps.clear();
    const int cells = m_map_row * m_map_col;
    for (int i = 0; i < cells; ++i) m_maps.emplace_back(i, 0);
}

bool G3BoardGenerator::ReloadNodes() {
    m_node_config.clear();
    std::string problem;
    // The size must match too, because both arrays are read with the same index from here on.
    if (!LevelCheck::ParseMaps(m_map_config.Maps, m_node_config, &problem) || m_node_config.size() != m_maps.size()) {
        engine::Log::Error("G3BoardGenrator: level \"" + std::to_string(m_map_config.ID) + "\" Maps: " + problem);
        m_node_config.clear();
        return false;
    }
    // Each entry holds a colour and a flag, where 0 marks a dot. Only dots are copied to the
    // board; the other colours stay behind as the solution that GetNeedTipsColor compares with.
    for (std::size_t i = 0; i < m_node_config.size(); ++i)
        if (m_node_config[i][1] == 0) {
            m_maps[i].type = Node_type::TARGET;
            m_maps[i].color = m_node_config[i][0];
        }
    return true;
}

void G3BoardGenerator::InitGrid() {
    // The finder is built on the grid, so it is dropped before the grid is replaced and made again
    // afterwards.
    m_finder.reset();
    m_grid.emplace(m_map_row, m_map_col);
    // Dots are blocked so that no route runs through one. Cells of drawn paths stay open, which is
    // what lets a drag cross another path and take it over.
    for (int r = 0; r < m_map_row; ++r)
        for (int c = 0; c < m_map_col; ++c) m_grid->setWalk(r, c, m_maps[std::size_t(GetIndex(r, c))].type != Node_type::TARGET);
    m_finder.emplace(*m_grid, DiagonalMovement::NEVER, HeuristicType::MANHATTAN);
}

// ---- cells ----

Color_Node* G3BoardGenerator::GetNode(int row, int col) {
    if (row < 0 || col < 0 || row >= m_map_row || col >= m_map_col || m_maps.empty()) return nullptr;
    return &m_maps[std::size_t(GetIndex(row, col))];
}
const Color_Node* G3BoardGenerator::GetNode(int row, int col) const {
    return const_cast<G3BoardGenerator*>(this)->GetNode(row, col);
}
Color_Node* G3BoardGenerator::GetNode(int index) {
    if (index < 0 || index >= int(m_maps.size())) return nullptr;
    return GetNode(GetRow(index), GetCol(index));
}
const Color_Node* G3BoardGenerator::GetNode(int index) const { return const_cast<G3BoardGenerator*>(this)->GetNode(index); }

bool G3BoardGenerator::IsInsideField(engine::Vector2 pos) {
    return pos.x > -kHalfField && pos.x < kHalfField && pos.y > -kHalfField && pos.y < kHalfField;
}

AVec2 G3BoardGenerator::GetMousePosRowCol(engine::Vector2 pos) const {
    // The origin is the field's centre and row 0 lies at the top, so the row is the distance down
    // from the top edge. A point 1.5 cell heights below that edge is in row 1.
    int row = int(std::fabs(pos.y - kHalfField) / m_cell_height);
    int col = int(std::fabs(pos.x + kHalfField) / m_cell_width);
    // Float rounding just inside the far edges can give Row or Col itself.
    row = std::clamp(row, 0, m_map_row - 1);
    col = std::clamp(col, 0, m_map_col - 1);
    return {row, col};
}

int G3BoardGenerator::CellUnder(engine::Vector2 pos) const {
    // Needs a loaded board, since the clamp has no valid range with zero rows; the callers test
    // m_maps first.
    const AVec2 rc = GetMousePosRowCol(pos);
    return GetIndex(rc.x, rc.y);
}

// The walks are bounded by the cell count, so links that were ever broken cannot hang the game.
int G3BoardGenerator::GetHeadQueue(int index) const {
    int cur = index;
    for (std::size_t guard = 0; guard <= m_maps.size(); ++guard) {
        const int p = m_maps[std::size_t(cur)].per;
        if (p == cur) break;
        cur = p;
    }
    return cur;
}

int G3BoardGenerator::GetEndQueue(int index) const {
    int cur = index;
    for (std::size_t guard = 0; guard <= m_maps.size(); ++guard) {
        const int n = m_maps[std::size_t(cur)].next;
        if (n == cur) break;
        cur = n;
    }
    return cur;
}

int G3BoardGenerator::AroundNodes(int index, std::array<int, 4>& out) const {
    // Working from row and column keeps neighbours from wrapping round an edge: on a board 5 wide,
    // cell 4 yields 9 and 3 but not 5. The order up, right, down, left decides which dot
    // CheckUpPos tries first.
    const int r = GetRow(index), c = GetCol(index);
    int n = 0;
    if (r - 1 >= 0) out[std::size_t(n++)] = index - m_map_col;
    if (c + 1 < m_map_col) out[std::size_t(n++)] = index + 1;
    if (r + 1 < m_map_row) out[std::size_t(n++)] = index + m_map_col;
    if (c - 1 >= 0) out[std::size_t(n++)] = index - 1;
    return n;
}

bool G3BoardGenerator::InGuide(int index) const {
    return std::find(l_guides.begin(), l_guides.end(), index) != l_guides.end();
}

// ---- input ----

int G3BoardGenerator::CheckClickPos(engine::Vector2 pos) {
    if (m_maps.empty() || !IsInsideField(pos)) return -1;
    Color_Node& n = m_maps[std::size_t(CellUnder(pos))];
    // While a guide step runs, cells outside its list do not react.
    if (mask_isInGuide != -1 && !InGuide(n.index)) return -1;
    switch (n.type) {
    // A press on a path cell keeps the path up to that cell and frees the rest; a press on a dot
    // clears its whole colour. Either way the pressed cell is returned as the anchor for the drag.
    case Node_type::SEGMENT: CleanRestColor(n); return n.index;
    case Node_type::TARGET: CleanAllColor(n.color); return n.index;
    case Node_type::NONE: break;
    }
    return -1;
}

int G3BoardGenerator::CheckDropPos(int anchor, engine::Vector2 pos) {
    if (m_maps.empty() || !IsInsideField(pos)) return -1;
    // A freed cell as anchor would grow a colourless path.
    if (anchor < 0 || anchor >= int(m_maps.size()) || m_maps[std::size_t(anchor)].type == Node_type::NONE) return -1;
    const int target = CellUnder(pos);
    // The anchor only identifies the path; growth starts from its open end, wherever the anchor
    // lies on it.
    int head = GetHeadQueue(anchor);
    int end = GetEndQueue(anchor);
    if (end == target) return -1;
    // A path that already joins two dots of its colour cannot grow. A lone dot is its own head and
    // end, so it passes this test.
    if (head != end && m_maps[std::size_t(head)].color == m_maps[std::size_t(end)].color &&
        m_maps[std::size_t(end)].type == Node_type::TARGET)
        return -1;
    if (mask_isInGuide != -1 && !InGuide(target)) return -1;

    GetPathNode(end, target);
    if (!m_route.empty()) {
        const Color_Node& t = m_maps[std::size_t(target)];
        // The path stops beside a dot of another colour. With the end at 6 and such a dot at 8,
        // the route 6, 7, 8 loses its 8 here and its 6, the end itself, on the next line, which
        // leaves 7.
        if (t.type == Node_type::TARGET && t.color != m_maps[std::size_t(end)].color) m_route.pop_back();
        if (!m_route.empty()) m_route.erase(m_route.begin());
    }
    // Handlers may start another search; walk a copy.
    m_walk.assign(m_route.begin(), m_route.end());

    int reference = anchor;
    bool backtracked = false;
    int last = -1;
    for (const int idx : m_walk) {
        // Looked up again for each cell, because the step before may have moved the end.
        head = GetHeadQueue(reference);
        end = GetEndQueue(reference);
        Color_Node& e = m_maps[std::size_t(end)];
        Color_Node& n = m_maps[std::size_t(idx)];
        switch (n.type) {
        case Node_type::NONE:
            n.color = e.color;
            n.per = end;
            e.next = idx;
            n.type = Node_type::SEGMENT;
            DoAddBlockHandle.Invoke(idx);
            break;
        case Node_type::SEGMENT:
            if (n.color != e.color) {
                TakeOver(n, e);
            } else {
                // The route has run back onto its own path, so cells are freed from the end down
                // to this one. For a path 5, 6, 7, 8 dragged back to 6, the walk is 7 then 6: the
                // first step frees 8, the second frees 7, and 6 becomes the open end.
                int cur = end;
                while (cur != idx) {
                    Color_Node& c = m_maps[std::size_t(cur)];
                    // Read before ResetNode, which points the cell at itself.
                    const int p = c.per;
                    if (p == cur || c.type == Node_type::TARGET) break;
                    ResetNode(c);
                    DoRemoveBlockHandle.Invoke(cur);
                    cur = p;
                }
                n.next = idx;
                backtracked = true;
            }
            break;
        case Node_type::TARGET:
            // Joining the path's own head would close a ring, and the walks to its head and end
            // would have nowhere to stop.
            if (n.color == e.color && idx != head) {
                e.next = idx;
                n.per = end;
                DoAddBlockHandle.Invoke(idx);
                DotReached();
            }
            break;
        }
        last = idx;
        // The old anchor may be among the freed cells, so later steps find the path through the
        // cell just walked. The return value passes on the last such cell, or -1 if the anchor
        // still holds.
        if (backtracked) reference = idx;
    }
    DoRefreshHandle.Invoke();
    return backtracked ? last : -1;
}

void G3BoardGenerator::CheckUpPos(engine::Vector2 pos) {
    if (m_maps.empty() || !IsInsideField(pos)) return;
    Color_Node& n = m_maps[std::size_t(CellUnder(pos))];
    const int head = GetHeadQueue(n.index);
    if (n.type != Node_type::SEGMENT) return;
    // Only a path's open end may be linked: relinking a cell in the middle of a path would cut
    // its later cells off without freeing them.
    if (n.HasSuccessor()) return;
    std::array<int, 4> around{};
    const int count = AroundNodes(n.index, around);
    for (int k = 0; k < count; ++k) {
        Color_Node& dot = m_maps[std::size_t(around[std::size_t(k)])];
        // The dot must share the colour, must not be this path's own start and must have no links
        // yet. On a board 5 wide, a path 0, 1, 2 released on 2 joins a matching lone dot at 3.
        if (dot.type != Node_type::TARGET || dot.color != n.color || dot.index == head || !dot.IsLone()) continue;
        n.next = dot.index;
        dot.per = n.index;
        DoAddBlockHandle.Invoke(dot.index);
        if (mask_isInGuide != -1) StartNoviceGuide(mask_isInGuide + 1);
        DoRefreshHandle.Invoke();
        CheckIsVictory();
        return;
    }
}

// ---- path changes ----

void G3BoardGenerator::ResetNode(Color_Node& n) {
    n.color = 0;
    n.per = n.next = n.index;
    n.type = Node_type::NONE;
}

void G3BoardGenerator::CleanRestColor(Color_Node& n) {
    if (!n.HasSuccessor()) return;
    int cur = n.next;
    // This cell becomes the open end and keeps its own colour; only its followers are unlinked.
    n.next = n.index;
    for (std::size_t guard = 0; guard < m_maps.size(); ++guard) {
        Color_Node& c = m_maps[std::size_t(cur)];
        // This ends the walk: the last cell points to itself as next, so after being unlinked it
        // comes up once more, now lone. Cutting 5, 6, 7, 8 after 6 unlinks 7 and 8, then meets 8
        // again and stops.
        if (c.IsLone()) break;
        const int following = c.next;
        c.per = c.next = c.index;
        if (c.type == Node_type::SEGMENT) {
            c.type = Node_type::NONE;
            c.color = 0;
        }
        DoRemoveBlockHandle.Invoke(c.index);
        cur = following;
    }
}

void G3BoardGenerator::CleanAllColor(int color) {
    // Colour 0 belongs to the free cells, which must not be reported as removed.
    if (color <= 0) return;
    // Goes by colour, not by links, so pieces drawn from both dots are cleared together. Dots lose
    // their links but keep type and colour.
    for (Color_Node& c : m_maps) {
        if (c.color != color) continue;
        if (c.type != Node_type::TARGET) {
            c.type = Node_type::NONE;
            c.color = 0;
        }
        c.per = c.next = c.index;
        DoRemoveBlockHandle.Invoke(c.index);
    }
}

void G3BoardGenerator::TakeOver(Color_Node& n, Color_Node& end) {
    // The other path is cut on both sides before the cell changes hands, while its links still
    // lead to its neighbours. If a path coming from 7 enters 12 on the path 10, 11, 12, 13, then
    // 11 becomes that path's open end, 13 is freed, and 12 takes the new colour with 7 before it.
    Color_Node& before = m_maps[std::size_t(n.per)];
    before.next = before.index;
    CleanRestColor(n);
    n.color = end.color;
    n.per = end.index;
    end.next = n.index;
}

void G3BoardGenerator::DotReached() {
    if (mask_isInGuide != -1) StartNoviceGuide(mask_isInGuide + 1);
    CheckIsVictory();
}

const std::vector<int>& G3BoardGenerator::GetPathNode(int from, int to) {
    // The result is a shared buffer that the next search overwrites, so callers that run handlers
    // must copy it first.
    m_route.clear();
    if (!m_grid || !m_finder) return m_route;
    const AVec2 a{GetRow(from), GetCol(from)};
    const AVec2 b{GetRow(to), GetCol(to)};
    // Either end may be a dot, which is normally blocked, so both are opened for this search and
    // set back from their types afterwards. Left open, a dot would let later routes pass through
    // it.
    m_grid->setWalk(a.x, a.y, true);
    m_grid->setWalk(b.x, b.y, true);
    const std::vector<Node*>& nodes = m_finder->Find(a, b);
    m_grid->setWalk(a.x, a.y, m_maps[std::size_t(from)].type != Node_type::TARGET);
    m_grid->setWalk(b.x, b.y, m_maps[std::size_t(to)].type != Node_type::TARGET);
    // In grid nodes x is the row and y the column: row 2, column 3 on a board 5 wide is cell 13.
    for (const Node* n : nodes) m_route.push_back(n->x * m_map_col + n->y);
    return m_route;
}

// ---- victory ----

bool G3BoardGenerator::CheckIsConnected(const Color_Node& n) const {
    // A dot may be the start or the finish of its path, so the far end is sought in whichever
    // direction has a link. A half-drawn path ends in a segment and does not count.
    if (n.HasSuccessor()) {
        const Color_Node& e = m_maps[std::size_t(GetEndQueue(n.index))];
        return e.type == Node_type::TARGET && e.color == n.color;
    }
    if (!n.HasPredecessor()) return false;
    const Color_Node& h = m_maps[std::size_t(GetHeadQueue(n.index))];
    return h.type == Node_type::TARGET && h.color == n.color;
}

bool G3BoardGenerator::CheckIsVictory() {
    // Without this, a board with no cells would pass the loop and count as won.
    if (m_maps.empty()) return false;
    for (const Color_Node& c : m_maps) {
        // Joining every pair is not enough; a single free cell also withholds the victory.
        if (c.type == Node_type::NONE) return false;
        if (c.type == Node_type::TARGET && !CheckIsConnected(c)) return false;
    }
    engine::Log::Info("Congratulations on your victory");
    DoShowVictoryHandle.Invoke();
    return true;
}

// ---- auto-solve ----

void G3BoardGenerator::InitTipsPath() {
    m_path = LevelCheck::SolutionLists(m_node_config, m_map_row, m_map_col, m_map_config.Target);
}

int G3BoardGenerator::GetNeedTipsColor() const {
    if (m_node_config.size() != m_maps.size()) return 0;
    // Finds the lowest colour whose cells differ from the solution in either direction: cells it
    // lacks count as much as cells it holds wrongly. 0 means that all colours match.
    for (int c = 1; c <= m_map_config.Target; ++c)
        for (std::size_t i = 0; i < m_maps.size(); ++i)
            if ((m_node_config[i][0] == c) != (m_maps[i].color == c)) return c;
    return 0;
}

void G3BoardGenerator::GetPrompted_Process_SolveOne() {
    if (m_maps.empty()) return;
    // The solution is worked out once per level; StartNewGame clears the mark.
    if (!mask_tips_click) InitTipsPath();
    mask_tips_click = true;
    int c = GetNeedTipsColor();
    if (c == 0) {
        // Colours alone can all match while a path still stops beside its partner dot; without
        // this the solve-all task would wait for a victory that never comes.
        for (int k = 1; k <= m_map_config.Target && c == 0; ++k) {
            const auto& list = m_path[std::size_t(k - 1)];
            if (!list.empty() && !CheckIsConnected(m_maps[std::size_t(list.front().index)])) c = k;
        }
    }
    if (c == 0) return;
    // Starts the colour from bare dots. The loop below copies each cell's colour from the one
    // before, so the first cell of the list must be a dot, which keeps its colour here.
    CleanAllColor(c);
    const auto& list = m_path[std::size_t(c - 1)];
    if (list.empty()) return;
    int prev = list.front().index;
    for (std::size_t k = 1; k < list.size(); ++k) {
        Color_Node& p = m_maps[std::size_t(prev)];
        Color_Node& n = m_maps[std::size_t(list[k].index)];
        switch (n.type) {
        case Node_type::NONE:
            n.color = p.color;
            n.per = prev;
            p.next = n.index;
            n.type = Node_type::SEGMENT;
            DoAddBlockHandle.Invoke(n.index);
            break;
        case Node_type::TARGET:
            p.next = n.index;
            n.per = prev;
            DoAddBlockHandle.Invoke(n.index);
            DotReached();
            break;
        case Node_type::SEGMENT:
            // A path of another colour in the way is cut open; a later round finds that colour
            // incomplete and redraws it.
            if (n.color != p.color) TakeOver(n, p);
            break;
        }
        prev = n.index;
    }
    DoRefreshHandle.Invoke();
}

void G3BoardGenerator::GetPrompted() {
    // Only asks for the video; the solving itself starts in GetPrompted_Process.
    DoRequestRewardedVideoHandle.Invoke(kConnectAutoSolveReward, std::string("Connect Auto Solve Reward"));
}

void G3BoardGenerator::GetPrompted_Process() {
    DoShowSolvingHandle.Invoke();
    if (!StartTask) {
        engine::Log::Error("G3BoardGenrator: no owner to run the auto-solve task");
        return;
    }
    StartTask(SolveAllTask());
}

bool G3BoardGenerator::SolveAllFinished() const {
    // CheckIsVictory fires its handle without touching this flag, so the solve loop runs until the
    // flag is set elsewhere.
    if (!IsGameWon) return false;
    engine::Log::Info("All Solved");
    return true;
}

void G3BoardGenerator::SolveAllRound() {
    GetPrompted_Process_SolveOne();
    EventToRefreshBoard.Invoke();
}

engine::Task G3BoardGenerator::SolveAllTask() {
    isCanClick = false;
    // Each round completes one colour, and the second wait puts a pause between that round and the
    // next test for the win.
    while (!SolveAllFinished()) {
        co_await engine::WaitForSeconds{kSolveWait};
        SolveAllRound();
        co_await engine::WaitForSeconds{kSolveWait};
    }
}

// ---- novice guide ----

const std::vector<int>& G3BoardGenerator::GuideCells(int step) {
    // Cell indices of a board 5 wide; the four steps together cover its 25 cells once each. They
    // are sorted, not in drawing order, because InGuide tests membership only.
    static const std::array<std::vector<int>, 4> steps = {{
        {15, 19, 20, 21, 22, 23, 24},
        {6, 7, 8, 11, 16},
        {0, 1, 2, 3, 4, 5, 9, 10, 13, 14},
        {12, 17, 18},
    }};
    static const std::vector<int> none;
    // The empty list is how the guide ends: after step 3, a request for step 4 gets it and
    // StartNoviceGuide stops.
    if (step < 0 || step >= int(steps.size())) return none;
    return steps[std::size_t(step)];
}

void G3BoardGenerator::StartNoviceGuide(int step) {
    engine::Log::Info("Begin Novice guide");
    mask_isInGuide = step;
    const std::vector<int>& cells = GuideCells(step);
    if (cells.empty()) {
        StopNoviceGuide();
        return;
    }
    l_guides = cells;
    DoPlayHandAnimationHandle.Invoke(step);
}

void G3BoardGenerator::StopNoviceGuide() {
    // -1 lifts the limit on input. The stop handle fires even when no guide was running, as on
    // each successful level load.
    mask_isInGuide = -1;
    l_guides.clear();
    DoStopHandAnimationHandle.Invoke();
}

} // namespace game
