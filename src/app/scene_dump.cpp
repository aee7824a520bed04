#include "app/scene_dump.hpp"

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace app {

std::string DumpScene() {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& o) {
        if (o.IsDestroyed()) return;
        nlohmann::ordered_json j;
        j["path"] = o.Path();
        j["active"] = o.activeInHierarchy();
        j["activeSelf"] = o.activeSelf();
        if (auto* t = o.GetComponent<engine::Text>()) {
            j["text"] = t->text;
            j["color"] = t->color.ToHex();
        } else if (auto* img = o.GetComponent<engine::Image>()) {
            j["color"] = img->color.ToHex();
            if (img->sprite) j["sprite"] = img->sprite->name();
            if (img->type == engine::Image::Type::Filled) j["fillAmount"] = std::round(img->fillAmount * 1000) / 1000;
        }
        if (auto* b = o.GetComponent<engine::Button>()) j["interactable"] = b->interactable;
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
