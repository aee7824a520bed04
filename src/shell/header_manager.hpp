#pragma once
#include "engine/core/component.hpp"
#include "shell/header_ui_refrences.hpp"

namespace game {

/// The coin header at the top of the game scene: shows the balance, counts a grant up in a few
/// visible steps, and carries the more-games, privacy and rate-us links.
class HeaderManager : public engine::Component {
public:
    static engine::Ref<HeaderManager> instance;

    HeaderUiRefrences headerUiItems;
    float CounterProcessDelay = 0.5f; ///< seconds between two count-up steps
    int CountPartBy = 6;              ///< steps a count-up is divided into
    int ValueAddingBy = -1;           ///< coins per step of the count-up in progress; -1 when none

    void Awake() override;
    void Start() override;

    void StartUpHeader();
    /// Shows the balance; with IsValueAdded, counts up to it from balance − ValueAdded (the coins
    /// must already be in the balance).
    void SetCashTextValues(bool IsValueAdded, int ValueAdded);
    void SetCashTextValues_Public() { SetCashTextValues(false, 0); }
    void SetHeaderBase(bool Value);
    void SetMiniHeaderBtns();
    /// The count-up: shows OldValue, then every CounterProcessDelay seconds `step` more, and ends
    /// on the balance.
    engine::Task CounterProcess(int OldValue, int NewValue, int step);

private:
    void ShowOnAll(int value);
    bool m_buttonsBound = false;
};

} // namespace game
