#include "app/scene_dump.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "app/hit_areas.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/text_layout.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/focus_navigator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace app {
namespace {

// A tenth of a pixel is finer than anything a check looks at and keeps float noise out of the text.
double Tenth(float v) { return std::round(double(v) * 10) / 10; }

// Screen rectangles are given as a screenshot and a replay see the screen: from the top-left
// corner, y down, so an outside tool can cut the rectangle straight out of the picture.
nlohmann::ordered_json TopDown(const engine::Rect& r) {
    return {Tenth(r.xMin()), Tenth(engine::Canvas::kHeight - r.yMax()), Tenth(r.width), Tenth(r.height)};
}

// The size the text is drawn at (after best fit and the object's scale) and the box its laid-out
// lines take at that size, both in logical pixels; nothing when no UI font opens.
void AddDrawnText(const engine::Text& t, nlohmann::ordered_json& j) {
    const engine::TextLayout layout = engine::TextLayout::Of(t, t.transform().rect());
    if (layout.pieces.empty()) return;
    const engine::Affine2 toScreen = t.transform().LocalToWorld();
    float x0 = layout.pieces.front().x, x1 = x0, top = layout.pieces.front().top, bottom = top;
    for (const auto& p : layout.pieces) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x + float(p.width));
        top = std::max(top, p.top), bottom = std::min(bottom, p.top - layout.lineHeight);
    }
    // The box's corners through the object's transform, as its rectangle's are.
    float sx0 = 1e9f, sx1 = -1e9f, sy0 = 1e9f, sy1 = -1e9f;
    for (engine::Vector2 c : {engine::Vector2{x0, bottom}, {x0, top}, {x1, top}, {x1, bottom}}) {
        const engine::Vector2 s = toScreen.Apply(c);
        sx0 = std::min(sx0, s.x), sx1 = std::max(sx1, s.x), sy0 = std::min(sy0, s.y), sy1 = std::max(sy1, s.y);
    }
    j["fontSize"] = Tenth(float(layout.fontSize) * toScreen.Scale().y);
    j["textBox"] = TopDown({sx0, sy0, sx1 - sx0, sy1 - sy0});
}

bool Contains(const engine::Rect& outer, const engine::Rect& inner) {
    constexpr float kSlack = 0.5f;
    return inner.xMin() >= outer.xMin() - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
           inner.yMin() >= outer.yMin() - kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

// The shown texts that something drawn after them hides: an image over the whole of the text's
// rectangle, opaque enough to be another screen or a dialog's dimming cover. Their pixels say nothing
// about how they read, so the checks leave them out.
std::map<const engine::GameObject*, bool> CoveredTexts() {
    struct Drawn {
        const engine::GameObject* object;
        engine::Rect rect;
        bool text, cover;
    };
    std::vector<Drawn> order;
    std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& o) {
        if (o.IsDestroyed() || !o.activeSelf()) return;
        if (auto* t = o.GetComponent<engine::Text>(); t && t->enabled() && !t->text.empty())
            order.push_back({&o, ScreenRect(o), true, false});
        else if (auto* img = o.GetComponent<engine::Image>(); img && img->enabled() && img->color.a >= 0.3f)
            order.push_back({&o, ScreenRect(o), false, true});
        for (engine::Transform* c : o.transform().children()) visit(c->gameObject());
    };
    for (engine::Canvas* canvas : engine::Canvas::InDrawOrder()) visit(canvas->gameObject());
    std::map<const engine::GameObject*, bool> covered;
    for (size_t i = 0; i < order.size(); ++i) {
        if (!order[i].text) continue;
        for (size_t k = i + 1; k < order.size() && !covered[order[i].object]; ++k)
            covered[order[i].object] = order[k].cover && Contains(order[k].rect, order[i].rect);
    }
    return covered;
}

} // namespace

std::string DumpScene() {
    const auto covered = CoveredTexts();
    std::map<const engine::GameObject*, engine::Rect> hitAreas;
    for (const HitArea& a : ControlHitAreas()) hitAreas[a.object] = a.rect;
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& o) {
        if (o.IsDestroyed()) return;
        nlohmann::ordered_json j;
        j["path"] = o.Path();
        j["active"] = o.activeInHierarchy();
        j["activeSelf"] = o.activeSelf();
        auto* button = o.GetComponent<engine::Button>();
        if (o.transform().isRect) {
            // A button is given by where a touch reaches it; one that is nowhere on top has no
            // hit area, and its own rectangle is given instead.
            const auto hit = button ? hitAreas.find(&o) : hitAreas.end();
            j["rect"] = TopDown(hit != hitAreas.end() ? hit->second : ScreenRect(o));
            if (button) j["hittable"] = hit != hitAreas.end();
            // Where another control covers part of a button, the rectangle it claims is given
            // too: the two overlap there.
            if (hit != hitAreas.end() && j["rect"] != TopDown(ScreenRect(o))) j["bounds"] = TopDown(ScreenRect(o));
        }
        if (auto* t = o.GetComponent<engine::Text>()) {
            j["text"] = t->text;
            j["color"] = t->color.ToHex();
            if (o.activeInHierarchy() && t->enabled()) {
                AddDrawnText(*t, j);
                if (j.contains("fontSize")) j["bold"] = t->fontStyle == engine::FontStyle::Bold;
                if (auto c = covered.find(&o); c != covered.end() && c->second) j["covered"] = true;
            }
        } else if (auto* img = o.GetComponent<engine::Image>()) {
            j["color"] = img->color.ToHex();
            if (img->sprite) j["sprite"] = img->sprite->name();
            if (img->type == engine::Image::Type::Filled) j["fillAmount"] = std::round(img->fillAmount * 1000) / 1000;
        }
        if (button) j["interactable"] = button->interactable;
        // The keyboard's focus, shown or not yet (the ring's own objects say whether it is drawn).
        if (&o == engine::FocusNavigator::focused()) j["focused"] = true;
        // Where the physics put a body, to a tenth of a thousandth of a world unit: enough to
        // show a changed simulation, not so fine that the text churns on rounding.
        if (auto* body = o.GetComponent<engine::Rigidbody2D>()) {
            auto fine = [](float v) { return std::round(double(v) * 1e4) / 1e4; };
            engine::Vector2 p = body->position();
            j["body"] = {fine(p.x), fine(p.y), fine(body->rotation())};
        }
        objects.push_back(std::move(j));
        for (engine::Transform* c : o.transform().children()) visit(c->gameObject());
    };
    for (auto& r : engine::World::Get().roots()) visit(*r);
    nlohmann::ordered_json root;
    root["scene"] = engine::World::Get().activeSceneName();
    root["objects"] = std::move(objects);
    return root.dump(1) + "\n";
}

} // namespace app
