/*
 * Builds root objects that span the logical screen and lists the active ones from back to front
 * for whoever walks the canvases.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {

GameObject& Canvas::Create(std::string name, int sortingOrder) {
    auto& go = GameObject::Create(std::move(name));
    auto& t = go.transform();
    t.isRect = true;
    t.pivot = {0.5f, 0.5f};
    t.sizeDelta = {kWidth, kHeight};
    // With the pivot in the middle, position (540, 960) puts the lower-left corner at the origin.
    t.SetLocalPosition({kWidth / 2, kHeight / 2, 0});
    go.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return go;
}

} // namespace engine

namespace engine {

std::vector<Canvas*> Canvas::InDrawOrder() {
    std::vector<Canvas*> out;
    for (auto& r : World::Get().roots()) {
        if (r->IsDestroyed() || !r->activeInHierarchy()) continue;
        if (auto* c = r->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) out.push_back(c);
    }
    // The stable sort keeps canvases of equal sortingOrder in the order of the world's roots.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

} // namespace engine
