/*
 * Blinks a pair of eyes by swapping two objects in an endless coroutine started once by Start.
 */
#include "puzzle/styles/emoji_show_case_eyes_script.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"

namespace game {
using namespace engine;

void EmojiShowCaseEyesScript::Start() { StartCoroutine(Blink()); }

Task EmojiShowCaseEyesScript::Blink() {
    for (;;) {
        if (OpenEyesObject) OpenEyesObject->SetActive(true);
        if (ClosedEyesObject) ClosedEyesObject->SetActive(false);
        // The Close range is how long the eyes stay open and the Open range how long they stay
        // shut; each wait is drawn anew, so the rhythm varies.
        co_await WaitForSecondsRealtime{Random::Range(WaitToCloseEyesMin, WaitToCloseEyesMax)};
        if (ClosedEyesObject) ClosedEyesObject->SetActive(true);
        if (OpenEyesObject) OpenEyesObject->SetActive(false);
        co_await WaitForSecondsRealtime{Random::Range(WaitToOpenEyesMin, WaitToOpenEyesMax)};
    }
}

} // namespace game
