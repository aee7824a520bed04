#include "rewards/reward_count_up.hpp"

#include "engine/core/saturating.hpp"
#include "engine/core/task.hpp"
#include "shell/screen_text.hpp"

namespace game {

namespace {
constexpr float kCountUpStepSeconds = 0.025f;
constexpr int kCountUpParts = 15;
} // namespace

engine::Task CountUpReward(engine::Ref<engine::Text> total, engine::Ref<engine::Text> solved, int startBalance,
                           const int& reward) {
    int shown = 0;
    const int step = reward / kCountUpParts;
    // A step of 0 (a reward below 15) would never end; such rewards are shown in one go.
    while (shown < reward && step > 0) {
        SetText(total, engine::AddSaturated(startBalance, shown));
        SetText(solved, shown);
        co_await engine::WaitForSeconds{kCountUpStepSeconds};
        shown += step;
    }
    SetText(total, engine::AddSaturated(startBalance, reward));
    SetText(solved, reward);
}

} // namespace game
