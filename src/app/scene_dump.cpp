/*
 * Walks the world's object tree depth first from its roots and writes one flat JSON list, a parent
 * before its children, so nesting shows only in each entry's path. Ordered JSON keeps keys in the
 * order they are set, which keeps two dumps comparable as text.
 */
#include "app/scene_dump.hpp"

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace app {

std::string DumpScene() {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& o) {
        // Returning here also skips the children, so a destroyed object's whole branch is left
        // out.
        if (o.IsDestroyed()) return;
        nlohmann::ordered_json j;
        j["path"] = o.Path();
        j["active"] = o.activeInHierarchy();
        j["activeSelf"] = o.activeSelf();
        // Text is looked for first: an object with both components reports only the text's colour,
        // as both would use the same key.
        if (auto* t = o.GetComponent<engine::Text>()) {
            j["text"] = t->text;
            j["color"] = t->color.ToHex();
        } else if (auto* img = o.GetComponent<engine::Image>()) {
            j["color"] = img->color.ToHex();
            if (img->sprite) j["sprite"] = img->sprite->name();
            if (img->type == engine::Image::Type::Filled) j["fillAmount"] = std::round(img->fillAmount * 1000) / 1000;
        }
        if (auto* b = o.GetComponent<engine::Button>()) j["interactable"] = b->interactable;
        // Where the physics put a body, to a tenth of a thousandth of a world unit: enough to
        // show a changed simulation, not so fine that the text churns on rounding.
        if (auto* body = o.GetComponent<engine::Rigidbody2D>()) {
            // Rounds in double, because a float result widened for JSON would print stray digits;
            // 1.23456 becomes 1.2346.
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
