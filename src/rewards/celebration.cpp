/*
 * Switches the blocker on and starts a celebration before the wait; by-value arguments keep the
 * coroutine's own copies alive meanwhile.
 */
#include "rewards/celebration.hpp"

#include "shell/screen_text.hpp"

namespace game {

namespace {
constexpr float kCelebrationSeconds = 2.5f;
} // namespace

engine::Task Celebrate(engine::Ref<engine::GameObject> blocker, std::vector<engine::Ref<engine::GameObject>> celebrations) {
    Show(blocker, true);
    ShowOneOf(celebrations);
    co_await engine::WaitForSeconds{kCelebrationSeconds};
}

} // namespace game
