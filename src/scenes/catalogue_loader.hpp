#pragma once
#include "engine/core/component.hpp"

namespace game {
class MissionDataManager;
class ChallangeMissionDataManager;

/// Reads the level and challenge catalogues into the app-wide managers. Left to itself it reads
/// them in its second frame, after the first one has been shown; `LoadNow` reads them at once.
/// A catalogue that cannot be read throws engine::ContentError from there, which stops start-up.
class CatalogueLoader : public engine::Component {
public:
    static engine::Ref<CatalogueLoader> instance;

    /// The managers the catalogues go to.
    engine::Ref<MissionDataManager> levels;
    engine::Ref<ChallangeMissionDataManager> challenges;

    void Awake() override;
    void Update() override;
    /// Reads both catalogues unless that was done already.
    void LoadNow();
    bool loaded() const { return m_loaded; }

private:
    int m_framesSeen = 0;
    bool m_loaded = false;
};

} // namespace game
