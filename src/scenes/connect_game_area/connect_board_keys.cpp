#include "scenes/connect_game_area/connect_board_keys.hpp"

#include <algorithm>
#include <memory>

#include "connect_mode/g3_board_generator.hpp"
#include "connect_mode/g3_line.hpp"
#include "puzzle/board_cursor.hpp"

namespace game::connect_area {
using namespace engine;

namespace {

struct Stroke {
    bool drawing = false;
    int start = -1; ///< the cell the path was taken up at
};

const Color_Node* NodeOf(G3BoardManager& view, GameObject& item) {
    G3Line* face = item.GetComponent<G3Line>();
    return face && view.Model ? view.Model->GetNode(face->Index()) : nullptr;
}

} // namespace

void AddConnectBoardKeys(GameObject& content, G3BoardManager& view) {
    auto& keys = GameObject::Create("ConnectBoardKeys", content);
    keys.transform().Stretch();
    auto& cursor = keys.AddComponent<BoardCursor>();
    Ref<G3BoardManager> v = view;
    auto stroke = std::make_shared<Stroke>();
    cursor.InPlay = [v] { return v && v->TakesInput() && v->Model->isCanClick; };
    cursor.PointerRoot = content;
    // While a path is drawn the arrows stay on the board, even at its edge.
    cursor.Busy = [stroke] { return stroke->drawing; };
    cursor.Items = [v] {
        std::vector<GameObject*> cells;
        if (!v) return cells;
        for (auto& face : v->m_maps)
            if (face && face->gameObject().activeInHierarchy()) cells.push_back(&face->gameObject());
        return cells;
    };
    // The cursor starts on a dot, one the novice guide lets the player take while it shows.
    cursor.Startable = [v](GameObject& item) {
        const Color_Node* n = v ? NodeOf(*v, item) : nullptr;
        if (!n || n->Type() != Node_type::TARGET) return false;
        const auto& guided = v->Model->l_guides;
        return v->Model->mask_isInGuide == -1 || std::find(guided.begin(), guided.end(), n->Index()) != guided.end();
    };
    auto lift = [v, stroke](GameObject& at) {
        stroke->drawing = false;
        if (v) v->ReleaseAt(BoardCursor::CentreOf(at));
    };
    cursor.Act = [v, stroke, lift](GameObject& item) {
        if (!v) return;
        if (stroke->drawing) {
            lift(item);
            return;
        }
        v->PressAt(BoardCursor::CentreOf(item));
        const Color_Node* n = NodeOf(*v, item);
        stroke->drawing = v->PressTaken() && v->isDragTarget != -1;
        stroke->start = n ? n->Index() : -1;
    };
    cursor.Moved = [v, stroke, lift](GameObject&, GameObject& to) {
        if (!v || !stroke->drawing) return;
        v->DragTo(BoardCursor::CentreOf(to));
        // The partner reached: the path is done, as a finger lifted on it.
        const Color_Node* n = NodeOf(*v, to);
        const Color_Node* from = v->Model ? v->Model->GetNode(stroke->start) : nullptr;
        if (n && from && n->Type() == Node_type::TARGET && n->Index() != from->Index() && n->Color() == from->Color())
            lift(to);
    };
    cursor.LetGo = [c = Ref<BoardCursor>(cursor), stroke, lift] {
        if (!stroke->drawing || !c) return;
        if (GameObject* at = c->Current()) lift(*at);
    };
}

} // namespace game::connect_area
