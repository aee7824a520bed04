#pragma once
#include <string>

namespace engine {

/// The platform's clipboard: the desktop's (through SDL, with a window open) or the browser's.
class Clipboard {
public:
    /// False when the platform has no clipboard here (headless) or refused (logged).
    static bool SetText(const std::string& text);
};

} // namespace engine
