#pragma once

namespace game {

/// The engine's sample: a few buttons, a caption, an emoji and a task that counts, proving the
/// window, the headless run, input, tasks and screenshots end to end.
void BuildSampleScene();

} // namespace game
