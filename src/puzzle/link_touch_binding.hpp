#pragma once

namespace game {

/// How a linking board's touch state meets the player's pointer; the main-mode and challenge
/// boards share it. The hold is counted in frames, and its amount follows the measured frame
/// time, so it lasts `HoldSeconds` in a window at any display rate and headless alike. The release
/// that ends a press while the hand holds a finished link lets go of the hand for the next link,
/// however short the press was.
class LinkTouchBinding {
public:
    /// Seconds a press lasts before a game-area touch may clear the hand; zero keeps the amount
    /// in frames as the scene set it.
    float HoldSeconds = 0;
    bool ReleaseAfterLinkTouchesGameArea = true;

    /// Once a frame, with the frame's unscaled time in seconds: the hold amount in frames for the
    /// rate the game runs at, or `current` while there is nothing to go by.
    int HoldFrames(int current, float frameSeconds);
    /// Whether a release ends a finished link (`linkInHand`).
    bool ReleaseEndsLink(bool linkInHand) const { return ReleaseAfterLinkTouchesGameArea && linkInHand; }

    /// The hold amount in frames for `holdSeconds` at frames of `frameSeconds`: at least one frame.
    static int HoldFramesFor(float holdSeconds, float frameSeconds);

private:
    float m_frameSeconds = 0; ///< smoothed
};

} // namespace game
