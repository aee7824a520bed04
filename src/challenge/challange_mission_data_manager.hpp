#pragma once
#include "challenge/challange_catalogue.hpp"
#include "engine/core/component.hpp"

namespace game {

/// Holds the challenges in display order for the whole run (it lives on the app objects, which
/// survive scene loads).
class ChallangeMissionDataManager : public engine::Component {
public:
    static engine::Ref<ChallangeMissionDataManager> instance;

    ChallangeList AllChallanges;

    void Awake() override;
    void Use(ChallangeList challanges) { AllChallanges = std::move(challanges); }

    int GetTotalNumberOfChallanges() const { return int(AllChallanges.size()); }
    /// The challenge at `Index`, or none outside the list.
    std::shared_ptr<const EmojiChallangeLevelDataScriptable> GetChallangeDataByIndex(int Index) const;
};

} // namespace game
