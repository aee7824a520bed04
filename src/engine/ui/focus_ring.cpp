#include "engine/ui/focus_ring.hpp"

#include <algorithm>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace engine {
namespace {
Ref<FocusRing> g_ring;
constexpr const char* kSides[] = {"Top", "Bottom", "Left", "Right"};

void PlaceBand(Transform& band, float x0, float y0, float x1, float y1) {
    band.sizeDelta = {std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    band.SetAnchoredPosition({(x0 + x1) / 2 - Canvas::kWidth / 2, (y0 + y1) / 2 - Canvas::kHeight / 2});
}
} // namespace

// Near-black edged in white, as the boards' cursor: one or the other passes 3:1 against every
// colour, so the ring reads as one outline on any screen.
const Color FocusRing::kDark = Color::Bytes(17, 17, 17);
const Color FocusRing::kLight = Color::white();

GameObject* FocusRing::Find() {
    FocusRing* r = g_ring.get();
    return r ? &r->gameObject() : nullptr;
}

void FocusRing::OnDestroy() {
    if (g_ring.get() == this) g_ring = nullptr;
}

void FocusRing::Place(const Rect* rect) {
    FocusRing* ring = g_ring.get();
    if (!rect) {
        if (ring) ring->gameObject().SetActive(false);
        return;
    }
    if (!ring) {
        auto& root = Canvas::Create("FocusRing", kSortingOrder);
        GameObject::DontDestroyOnLoad(&root);
        ring = &root.AddComponent<FocusRing>();
        g_ring = ring;
        for (int band = 0; band < 3; ++band)
            for (const char* side : kSides) {
                auto& o = GameObject::Create("FocusRing" + std::to_string(band) + side, root);
                auto& img = o.AddComponent<Image>();
                img.color = band == 1 ? kDark : kLight;
                img.raycastTarget = false;
            }
    }
    GameObject& root = ring->gameObject();
    root.SetActive(true);
    // Outside the hit area where the screen has room, so the ring hides nothing of the button;
    // at the screen's edge it is drawn inside instead.
    const float w = 3 * kBand;
    const float x0 = std::max(0.0f, rect->xMin() - w), x1 = std::min(Canvas::kWidth, rect->xMax() + w);
    const float y0 = std::max(0.0f, rect->yMin() - w), y1 = std::min(Canvas::kHeight, rect->yMax() + w);
    const auto& bands = root.transform().children();
    for (int band = 0; band < 3; ++band) {
        const float in = float(band) * kBand, out = in + kBand;
        Transform* const* side = &bands[size_t(band) * 4];
        PlaceBand(*side[0], x0 + in, y1 - out, x1 - in, y1 - in);
        PlaceBand(*side[1], x0 + in, y0 + in, x1 - in, y0 + out);
        PlaceBand(*side[2], x0 + in, y0 + out, x0 + out, y1 - out);
        PlaceBand(*side[3], x1 - out, y0 + out, x1 - in, y1 - out);
    }
}

} // namespace engine
