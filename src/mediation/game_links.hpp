#pragma once
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace TorvexMediation {

/// Opens the game's web pages in the browser.
class GameLinks : public engine::Component {
public:
    static engine::Ref<GameLinks> Instance;
    /// Address of the privacy policy page (http or https).
    std::string PrivacyPolicy;
    /// Addresses of the store page and the studio's other games (http or https).
    std::string RateUs, MoreGames;

    void OpenLink_PrivacyPolicy();
    void OpenLink_RateUs();
    void OpenLink_MoreGames();

    void Awake() override;
    void OnDestroy() override;
};

} // namespace TorvexMediation
