#pragma once
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class GameObject;

/// The keyboard focus drawn round a button: three bands just outside its hit area, white, near-black
/// and white (the look of the boards' cursor), so that one of them stands out against any colour around the button or on it. It lives on
/// a canvas of its own above every other (test ads and the phone's screens too) and takes no touch.
class FocusRing : public Component {
public:
    static constexpr int kSortingOrder = 32000;
    /// Width of each band (logical pixels); the ring is three bands wide.
    static constexpr float kBand = 6;
    static const Color kDark, kLight;

    /// Draws the ring round `rect` (logical pixels, y up; kept on the screen), or hides it when
    /// null. Nothing is made until a ring is first drawn, so a pointer player's screens stay as they were.
    static void Place(const Rect* rect);
    /// The ring's object once made (shown while active), else null.
    static GameObject* Find();

    void OnDestroy() override;
};

} // namespace engine
