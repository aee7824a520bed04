#include "app/hit_areas.hpp"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "platform/test_ad_screen.hpp"

namespace app {
using namespace engine;

namespace {

std::vector<GameObject*> BannerObjects() {
    std::vector<GameObject*> out;
    auto* screen = platform::TestAdScreen::Find();
    if (!screen) return out;
    for (Transform* c : screen->transform().children()) {
        GameObject& o = c->gameObject();
        if ((o.name == "TestAdBanner" || o.name == "TestAdMRec") && o.activeInHierarchy()) out.push_back(&o);
    }
    return out;
}

bool Under(const GameObject& o, const std::vector<GameObject*>& roots) {
    for (const Transform* t = &o.transform(); t; t = t->parent())
        if (std::find(roots.begin(), roots.end(), &t->gameObject()) != roots.end()) return true;
    return false;
}

Rect Bounds(const Transform& t) {
    Vector2 c[4];
    t.GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

// The button a click on this object reaches, found as the event system finds the click's handler:
// the nearest object upwards with an enabled component that takes clicks. Null when that is no
// interactable button.
Button* ClickedButton(GameObject& o) {
    for (Transform* t = &o.transform(); t; t = t->parent()) {
        GameObject& g = t->gameObject();
        for (auto& c : g.components()) {
            if (c->IsDestroyed() || !(c->pointerEvents() & PointerClick) || !c->isActiveAndEnabled()) continue;
            auto* b = g.GetComponent<Button>();
            return b && b->isActiveAndEnabled() && b->interactable ? b : nullptr;
        }
    }
    return nullptr;
}

// Every active, enabled raycast target on the canvases, banners aside.
std::vector<Graphic*> Targets(const std::vector<GameObject*>& banners) {
    std::vector<Graphic*> out;
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        if (o.IsDestroyed() || !o.activeSelf() || Under(o, banners)) return;
        for (auto* g : o.GetComponents<Graphic>())
            if (g->raycastTarget && g->isActiveAndEnabled()) out.push_back(g);
        for (Transform* c : o.transform().children()) visit(c->gameObject());
    };
    for (Canvas* canvas : Canvas::InDrawOrder()) visit(canvas->gameObject());
    return out;
}

// The part of `g`'s rectangle where it is the topmost target (banners aside), as a bounding box;
// false when it is nowhere on top. The rectangle is cut along every target's edges inside it, and
// each piece is tested at its centre, so a piece is either wholly on top or wholly covered.
bool TopmostPart(Graphic& g, Button& button, const std::vector<Graphic*>& targets,
                 const std::vector<GameObject*>& banners, Rect& part) {
    // Off the screen nothing can be touched.
    const Rect b = Bounds(g.transform());
    const float x0 = std::max(b.xMin(), 0.0f), x1 = std::min(b.xMax(), Canvas::kWidth);
    const float y0 = std::max(b.yMin(), 0.0f), y1 = std::min(b.yMax(), Canvas::kHeight);
    if (x1 <= x0 || y1 <= y0) return false;
    const Rect r{x0, y0, x1 - x0, y1 - y0};
    std::set<float> xs{r.xMin(), r.xMax()}, ys{r.yMin(), r.yMax()};
    for (Graphic* other : targets) {
        const Rect o = Bounds(other->transform());
        for (float x : {o.xMin(), o.xMax()})
            if (x > r.xMin() && x < r.xMax()) xs.insert(x);
        for (float y : {o.yMin(), o.yMax()})
            if (y > r.yMin() && y < r.yMax()) ys.insert(y);
    }
    bool any = false;
    for (auto x = xs.begin(); std::next(x) != xs.end(); ++x)
        for (auto y = ys.begin(); std::next(y) != ys.end(); ++y) {
            const Rect cell{*x, *y, *std::next(x) - *x, *std::next(y) - *y};
            const Vector2 c = cell.center();
            if (!g.Raycast(c)) continue;
            Graphic* top = nullptr;
            for (Graphic* hit : EventSystem::RaycastAll(c))
                if (!Under(hit->gameObject(), banners)) {
                    top = hit;
                    break;
                }
            if (!top || ClickedButton(top->gameObject()) != &button) continue;
            part = any ? Union(part, cell) : cell;
            any = true;
        }
    return any;
}

std::string Describe(const Rect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "[%.0f,%.0f .. %.0f,%.0f]", double(r.xMin()), double(r.yMin()), double(r.xMax()),
                  double(r.yMax()));
    return buf;
}

} // namespace

bool Overlap(const Rect& a, const Rect& b) {
    // Half a pixel of slack: a control that ends where a banner begins touches it, nothing more.
    constexpr float kSlack = 0.5f;
    return std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin()) > kSlack &&
           std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin()) > kSlack;
}

Rect ScreenRect(const GameObject& object) { return Bounds(object.transform()); }

std::vector<HitArea> ControlHitAreas() {
    const auto banners = BannerObjects();
    const auto targets = Targets(banners);
    std::vector<Button*> order;
    std::map<Button*, Rect> areas;
    for (Graphic* g : targets) {
        Button* b = ClickedButton(g->gameObject());
        Rect part;
        if (!b || !TopmostPart(*g, *b, targets, banners, part)) continue;
        auto [it, fresh] = areas.emplace(b, part);
        if (fresh)
            order.push_back(b);
        else
            it->second = Union(it->second, part);
    }
    std::vector<HitArea> out;
    for (Button* b : order) out.push_back({b->gameObject().Path(), areas[b], &b->gameObject()});
    return out;
}

std::vector<Rect> BannerRects() {
    std::vector<Rect> out;
    for (GameObject* b : BannerObjects()) out.push_back(Bounds(b->transform()));
    return out;
}

std::vector<std::string> ControlsUnderBanners() {
    std::vector<std::string> out;
    const auto banners = BannerRects();
    for (const HitArea& a : ControlHitAreas())
        for (const Rect& b : banners)
            if (Overlap(a.rect, b)) out.push_back(a.control + " " + Describe(a.rect) + " under banner " + Describe(b));
    return out;
}

} // namespace app
