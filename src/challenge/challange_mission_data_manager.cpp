/*
 * Publishes the challenge list through a static reference set in Awake, and answers an index
 * outside the list with null instead of failing.
 */
#include "challenge/challange_mission_data_manager.hpp"

namespace game {

engine::Ref<ChallangeMissionDataManager> ChallangeMissionDataManager::instance;

void ChallangeMissionDataManager::Awake() { instance = this; }

std::shared_ptr<const EmojiChallangeLevelDataScriptable>
ChallangeMissionDataManager::GetChallangeDataByIndex(int Index) const {
    if (Index < 0 || Index >= int(AllChallanges.size())) return nullptr;
    return AllChallanges[size_t(Index)];
}

} // namespace game
