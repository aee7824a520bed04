#pragma once
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {

class GameObject;

/// Root of a user interface over the logical screen (1080 x 1920 layout units, y up, origin at
/// the lower-left corner). Canvases draw above the world, in sortingOrder, then creation order.
class Canvas : public Component {
public:
    static constexpr float kWidth = 1080;
    static constexpr float kHeight = 1920;
    int sortingOrder = 0;

    /// Creates a full-screen canvas root object.
    static GameObject& Create(std::string name, int sortingOrder = 0);
    /// Active root canvases in drawing order (sortingOrder, then hierarchy order).
    static std::vector<Canvas*> InDrawOrder();
};

} // namespace engine
