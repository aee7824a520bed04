#pragma once
#include <string>

namespace game {

/// What a play-mode scene shows until its mode is built.
struct ModePlaceholder {
    std::string title;
    std::string emoji;
    std::string message;
};

/// A simple scene for a play mode: header with its name, a picture, a short message and a
/// "BtnHome" button back to the game scene; Escape asks to quit.
void BuildModePlaceholderScene(const ModePlaceholder& mode);

} // namespace game
