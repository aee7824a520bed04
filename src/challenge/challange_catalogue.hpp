#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "challenge/emoji_challange_level_data_scriptable.hpp"

namespace game {

using ChallangeList = std::vector<std::shared_ptr<const EmojiChallangeLevelDataScriptable>>;

/// Reads the challenge boards from content/<folder>/: pictures.json (name → emoji) and
/// challenges.json ({"AllChallanges": [...]}, in display order). A file that is not what it
/// should be throws engine::ContentError; a single challenge that is broken is kept, marked with
/// its problem (logged once, naming it), so the others stay playable.
class ChallangeCatalogue {
public:
    static ChallangeList Load(const std::string& folder = "challenges");
    /// The same from parsed files; `file` names challenges.json in messages.
    static ChallangeList FromJson(const nlohmann::json& pictures, const nlohmann::json& challenges,
                                  const std::string& picturesFile, const std::string& file);
};

} // namespace game
