#pragma once
#include <string>

namespace engine {

/// Hands a checked http or https link to the platform's browser: xdg-open on a desktop (started
/// without a shell), a new tab beside the game's page in a browser.
class LinkOpener {
public:
    /// False when the platform could not start it (logged).
    static bool Open(const std::string& url);
};

} // namespace engine
