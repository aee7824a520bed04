#include "shell/level_catalogue_check.hpp"

#include <map>
#include <set>

#include "engine/render/sprite.hpp"

namespace game {

std::vector<std::string> CheckLevelCatalogue(const LevelCatalogue& catalogue) {
    std::vector<std::string> problems;
    std::map<std::string, bool> drawable; // emoji -> colour glyph, checked once each
    auto check = [&](const std::string& listName, const std::vector<LevelDataScriptable>& levels) {
        for (size_t i = 0; i < levels.size(); ++i) {
            const auto& level = levels[i];
            std::string where = listName + "[" + std::to_string(i) + "] (" + level.name + ")";
            const auto& d = level.LevelData;
            std::vector<const EmojiPicture*> pictures;
            if (d.myMissionType == MissionType::Normal) {
                if (d.EmojiSetsToUse.size() < 2 || d.EmojiSetsToUse.size() > 5)
                    problems.push_back(where + ": a normal level has 2 to 5 pairs, this one " + std::to_string(d.EmojiSetsToUse.size()));
                for (auto& p : d.EmojiSetsToUse) {
                    pictures.push_back(&p.LeftSide);
                    pictures.push_back(&p.RightSide);
                }
            }
            for (auto& m : d.EmojiMatchSetToUse) {
                for (auto& p : m.ToShowOnly) pictures.push_back(&p);
                for (auto& p : m.ToUse) pictures.push_back(&p);
            }
            for (auto& c : d.Emoji3ConnectSetToUse) {
                pictures.push_back(&c.LeftSide);
                pictures.push_back(&c.MidSide);
                pictures.push_back(&c.RightSide);
            }
            std::set<std::string> seen;
            for (const EmojiPicture* p : pictures) {
                if (!seen.insert(p->emoji).second && d.myMissionType == MissionType::Normal)
                    problems.push_back(where + ": picture \"" + p->name + "\" (" + p->emoji + ") is used twice");
                auto it = drawable.find(p->emoji);
                if (it == drawable.end()) it = drawable.emplace(p->emoji, engine::Sprite::EmojiRendersInColour(p->emoji)).first;
                if (!it->second)
                    problems.push_back(where + ": picture \"" + p->name + "\" (" + p->emoji + ") does not draw as a colour emoji");
            }
        }
    };
    check("AllMissionsSet", catalogue.AllMissionsSet);
    check("AllRepatingMissionsSet", catalogue.AllRepatingMissionsSet);
    return problems;
}

} // namespace game
