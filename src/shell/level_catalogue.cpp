/*
 * Turns a content folder's JSON files into a LevelCatalogue of levels, picture sets and background
 * colours, checking the data as it goes. Load fills a Reader with the picture table and the raw
 * picture sets, then reads each mission record through Reader::Level, which looks up the sets it
 * names and, through them, their pictures. Problems are thrown as ContentError with the file, the
 * place and what was expected. A bad level or set is caught, noted in a skipped list and left out,
 * while a bad picture or colour entry ends the load.
 */
#include "shell/level_catalogue.hpp"

#include <map>
#include <optional>

#include "engine/core/resources.hpp"
#include "engine/core/log.hpp"
#include "engine/render/sprite.hpp"
#include "shell/arrow_grid_rule.hpp"

namespace game {
using engine::ContentError;
using nlohmann::json;

std::shared_ptr<engine::Sprite> EmojiPicture::sprite() const { return engine::Sprite::Emoji(emoji); }

namespace {

// Holds what the lookups share while one folder is loaded. pictures and sets must be filled before
// Level or AllOf runs, and sets must not change while a reference from Set is in use, as it points
// into it.
struct Reader {
    std::string folder;
    std::map<std::string, EmojiPicture> pictures;
    json sets;

    std::string File(const char* name) const { return folder + "/" + name; }

    json Load(const char* name) const { return engine::Resources::LoadJson(File(name)); }

    // Returns a copy, so the finished levels and sets do not depend on the Reader, which ends with
    // Load. place is the path put in the error, such as Pairs.X.LeftSide.
    EmojiPicture Picture(const json& j, const std::string& file, const std::string& place) const {
        if (!j.is_string()) throw ContentError(file, place, "a picture name (text)");
        auto it = pictures.find(j.get<std::string>());
        if (it == pictures.end())
            throw ContentError(file, place, "a picture defined in " + File("pictures.json") + "; \"" + j.get<std::string>() +
                                                "\" is not");
        return it->second;
    }

    // The reference points into obj, so obj must outlive it. The is_object test makes a list or
    // text given where a record belongs end in the same message as a missing key.
    const json& Field(const json& obj, const char* key, const std::string& file, const std::string& place,
                      const char* expected) const {
        if (!obj.is_object() || !obj.contains(key)) throw ContentError(file, place + " field " + key, std::string("missing: ") + expected);
        return obj.at(key);
    }

    const json& Set(const char* group, const json& name, const std::string& file, const std::string& place) const {
        if (!name.is_string()) throw ContentError(file, place, std::string("the name of an entry of \"") + group + "\" (text)");
        // A group absent from the file leaves g null and is reported like an unknown entry.
        // contains is false for json that is not an object, so a group of the wrong kind ends
        // there too, and the final lookup is reached only for a present name.
        const json* g = sets.contains(group) ? &sets.at(group) : nullptr;
        if (!g || !g->contains(name.get<std::string>()))
            throw ContentError(file, place, std::string("an entry of \"") + group + "\" in " + File("picture_sets.json") +
                                                "; \"" + name.get<std::string>() + "\" is not one");
        return g->at(name.get<std::string>());
    }

    // The reason is for the content's auditors; the checker reports one that is missing, so a
    // set without one still plays.
    std::string Reason(const json& s, const std::string& sp) const {
        if (!s.is_object() || !s.contains("Reason")) return "";
        if (!s["Reason"].is_string()) throw ContentError(File("picture_sets.json"), sp + ".Reason", "a short text saying why");
        return s["Reason"].get<std::string>();
    }

    // Errors about the name itself give the caller's file and place; once the entry is found, the
    // place switches to picture_sets.json, where a wrong side has to be corrected.
    EmojiButtonShowDataScriptable PairSet(const json& name, const std::string& file, const std::string& place) const {
        const json& s = Set("Pairs", name, file, place);
        const std::string sp = "Pairs." + name.get<std::string>(), sf = File("picture_sets.json");
        return {name.get<std::string>(),
                Picture(Field(s, "LeftSide", sf, sp, "the left picture"), sf, sp + ".LeftSide"),
                Picture(Field(s, "RightSide", sf, sp, "the right picture"), sf, sp + ".RightSide"), Reason(s, sp)};
    }

    // Lists of any length pass here, even empty ones, since how many pictures are needed depends
    // on the level's style; CheckEntries counts them.
    EmojiButtonMatchShowDataScriptable MatchSet(const json& name, const std::string& file, const std::string& place) const {
        const json& s = Set("MatchSets", name, file, place);
        const std::string sp = "MatchSets." + name.get<std::string>(), sf = File("picture_sets.json");
        return {name.get<std::string>(), PictureList(Field(s, "ToShowOnly", sf, sp, "the target pictures"), sf, sp + ".ToShowOnly"),
                PictureList(Field(s, "ToUse", sf, sp, "the pictures to move"), sf, sp + ".ToUse"), Reason(s, sp)};
    }

    EmojiButton3ConnectShowDataScriptable ChainSet(const json& name, const std::string& file, const std::string& place) const {
        const json& s = Set("Chains", name, file, place);
        const std::string sp = "Chains." + name.get<std::string>(), sf = File("picture_sets.json");
        return {name.get<std::string>(), Picture(Field(s, "LeftSide", sf, sp, "a picture"), sf, sp + ".LeftSide"),
                Picture(Field(s, "MidSide", sf, sp, "a picture"), sf, sp + ".MidSide"),
                Picture(Field(s, "RightSide", sf, sp, "a picture"), sf, sp + ".RightSide"), Reason(s, sp)};
    }

    // Every defined set, for the checker's audit of the whole stock; one that cannot be read is
    // named, and a level that uses it is skipped on its own.
    template <class T, class Read>
    void AllOf(const char* group, Read read, std::vector<T>& out, std::vector<std::string>& skipped) const {
        if (!sets.contains(group)) return;
        const json& g = sets.at(group);
        const std::string sf = File("picture_sets.json");
        if (!g.is_object()) {
            skipped.push_back(ContentError(sf, std::string("field ") + group, "an object of set name to set").what());
            return;
        }
        for (auto& [name, value] : g.items()) {
            try {
                // The key is wrapped as a json text because the readers take the name as a level
                // record would give it. out grows only after a read succeeds, so a failed set
                // leaves nothing half-built in it.
                out.push_back((this->*read)(json(name), sf, std::string(group) + "." + name));
            } catch (const ContentError& e) {
                skipped.push_back(e.what());
            } catch (const json::exception& e) {
                skipped.push_back(ContentError(sf, std::string(group) + "." + name, engine::Resources::ExpectedOf(e.what())).what());
            }
        }
    }

    std::vector<EmojiPicture> PictureList(const json& j, const std::string& file, const std::string& place) const {
        if (!j.is_array()) throw ContentError(file, place, "a list of picture names");
        std::vector<EmojiPicture> out;
        for (size_t i = 0; i < j.size(); ++i) out.push_back(Picture(j[i], file, place + "[" + std::to_string(i) + "]"));
        return out;
    }

    static MissionType Type(const json& j, const std::string& file, const std::string& place) {
        // The position is the style's number: the text SpecialMatchEmojisInRow is found at 2 and
        // gives MissionType(2). The order must follow the enum's values, and a new style also
        // needs the two bounds below, 6 and 7, raised.
        static const char* names[] = {"Normal", "SpecialMatchEmojisInBox", "SpecialMatchEmojisInRow", "SpecialMatchEmojisInDark",
                                      "SpecialHideAndShowEmoji", "Special3ConnectEmoji", "SpecialArrowEmojiOpen"};
        // Compared as the full number: 4294967298 read as an int would wrap to style 2.
        if (j.is_number_integer() && j.get<long long>() >= 0 && j.get<long long>() <= 6) return MissionType(j.get<int>());
        if (j.is_string())
            for (int i = 0; i < 7; ++i)
                if (j.get<std::string>() == names[i]) return MissionType(i);
        throw ContentError(file, place, "a level style: 0..6 or one of Normal, SpecialMatchEmojisInBox, ...");
    }

    // Entries each style needs at least (the level controller takes that many).
    static size_t Needed(MissionType t) {
        // CheckEntries relies on these minimums: it indexes the first 3, 2, 3 or 1 match sets
        // without testing the list's length, so a loop raised there needs its number raised here.
        switch (t) {
        case MissionType::Normal: return 1;
        case MissionType::SpecialMatchEmojisInBox:
        case MissionType::SpecialMatchEmojisInDark:
        case MissionType::Special3ConnectEmoji: return 3;
        case MissionType::SpecialMatchEmojisInRow: return 2;
        case MissionType::SpecialHideAndShowEmoji: return 1;
        case MissionType::SpecialArrowEmojiOpen: return 1;
        }
        return 1;
    }

    LevelDataScriptable Level(const json& j, const std::string& file, const std::string& place) const {
        LevelDataScriptable level;
        if (!j.is_object()) throw ContentError(file, place, "a level record (object)");
        if (j.contains("name") && !j["name"].is_string()) throw ContentError(file, place + " field name", "the level's name (text)");
        level.name = j.contains("name") ? j["name"].get<std::string>() : place;
        std::string at = place + " (" + level.name + ")";
        MissionDataSetInfo& d = level.LevelData;
        d.myMissionType = Type(Field(j, "myMissionType", file, at, "the level's style"), file, at + " field myMissionType");
        if (j.contains("ShowSpecialTutorial")) {
            if (!j["ShowSpecialTutorial"].is_boolean()) throw ContentError(file, at + " field ShowSpecialTutorial", "true or false");
            d.ShowSpecialTutorial = j["ShowSpecialTutorial"].get<bool>();
        }
        const size_t need = Needed(d.myMissionType);
        // A box level naming two sets is refused with "a list of at least 3 set names". Longer
        // lists are accepted and read to the end, so an unreadable extra set still costs the
        // level. is_array is tested as well because the size of an object counts its members.
        auto list = [&](const char* key) -> const json& {
            const json& v = Field(j, key, file, at, "the picture sets this style reads");
            if (!v.is_array() || v.size() < need)
                throw ContentError(file, at + " field " + key, "a list of at least " + std::to_string(need) + " set names");
            return v;
        };
        switch (d.myMissionType) {
        case MissionType::Normal: {
            const json& v = list("EmojiSetsToUse");
            for (size_t i = 0; i < v.size(); ++i)
                d.EmojiSetsToUse.push_back(PairSet(v[i], file, at + " field EmojiSetsToUse[" + std::to_string(i) + "]"));
            break;
        }
        case MissionType::SpecialMatchEmojisInBox:
        case MissionType::SpecialMatchEmojisInRow:
        case MissionType::SpecialMatchEmojisInDark:
        case MissionType::SpecialHideAndShowEmoji: {
            const json& v = list("EmojiMatchSetToUse");
            for (size_t i = 0; i < v.size(); ++i)
                d.EmojiMatchSetToUse.push_back(MatchSet(v[i], file, at + " field EmojiMatchSetToUse[" + std::to_string(i) + "]"));
            break;
        }
        case MissionType::Special3ConnectEmoji: {
            const json& v = list("Emoji3ConnectSetToUse");
            for (size_t i = 0; i < v.size(); ++i)
                d.Emoji3ConnectSetToUse.push_back(ChainSet(v[i], file, at + " field Emoji3ConnectSetToUse[" + std::to_string(i) + "]"));
            break;
        }
        case MissionType::SpecialArrowEmojiOpen: {
            const json& grid = Field(j, "EmojiArrowOpenSetToUse", file, at, "the arrow grid");
            const json& cols = Field(grid, "ColumnData", file, at + " field EmojiArrowOpenSetToUse", "the grid's rows");
            if (!cols.is_array() || cols.empty()) throw ContentError(file, at + " field EmojiArrowOpenSetToUse.ColumnData", "a non-empty list of rows");
            for (size_t r = 0; r < cols.size(); ++r) {
                std::string p = at + " field EmojiArrowOpenSetToUse.ColumnData[" + std::to_string(r) + "]";
                // The row count sets the width: with 4 rows, each must hold 4 arrows. A mismatch
                // throws here, before the grid reaches ArrowGridCanBeCleared.
                if (!cols[r].is_array() || cols[r].size() != cols.size())
                    throw ContentError(file, p, "a row of " + std::to_string(cols.size()) + " arrows (the grid is square)");
                MultiLayerdData row;
                for (auto& a : cols[r]) {
                    if (!a.is_number_integer() || a.get<long long>() < 0 || a.get<long long>() > 3) throw ContentError(file, p, "arrows 0..3 (Up, Down, Right, Left)");
                    row.RowData.push_back(ArrowDirectionType(a.get<int>()));
                }
                d.EmojiArrowOpenSetToUse.ColumnData.push_back(row);
            }
            break;
        }
        }
        CheckEntries(d, file, at);
        return level;
    }

    // What each board takes from its picture sets: a record with less cannot be played.
    static void CheckEntries(const MissionDataSetInfo& d, const std::string& file, const std::string& at) {
        auto need = [&](size_t set, const std::vector<EmojiPicture>& list, size_t n, const char* what) {
            if (list.size() < n)
                throw ContentError(file, at + " field EmojiMatchSetToUse[" + std::to_string(set) + "] (" + d.EmojiMatchSetToUse[set].name + ")",
                                   std::to_string(n) + " " + what + " pictures, not " + std::to_string(list.size()));
        };
        const auto& m = d.EmojiMatchSetToUse;
        switch (d.myMissionType) {
        case MissionType::SpecialMatchEmojisInBox:
            // Each of the first three sets needs two targets and one picture to move; sets past
            // the third are not counted here.
            for (size_t i = 0; i < 3; ++i) need(i, m[i].ToShowOnly, 2, "ToShowOnly"), need(i, m[i].ToUse, 1, "ToUse");
            break;
        case MissionType::SpecialMatchEmojisInRow:
            // A row level turns the numbers round: at least one target and three pictures to move,
            // for each of the first two sets.
            for (size_t i = 0; i < 2; ++i) need(i, m[i].ToShowOnly, 1, "ToShowOnly"), need(i, m[i].ToUse, 3, "ToUse");
            break;
        case MissionType::SpecialMatchEmojisInDark:
            for (size_t i = 0; i < 3; ++i) need(i, m[i].ToShowOnly, 1, "ToShowOnly"), need(i, m[i].ToUse, 1, "ToUse");
            break;
        // Only the first set is tested, and its targets are not, so an empty ToShowOnly passes.
        case MissionType::SpecialHideAndShowEmoji: need(0, m[0].ToUse, 3, "ToUse"); break;
        case MissionType::SpecialArrowEmojiOpen:
            if (!ArrowGridCanBeCleared(d.EmojiArrowOpenSetToUse))
                throw ContentError(file, at + " field EmojiArrowOpenSetToUse", "a grid whose tiles can all be sent off; this one locks");
            break;
        // Pair and chain sets have one field for each picture, and Field already refuses a set
        // that lacks one.
        default: break;
        }
    }
};

} // namespace

// The order matters: sets name pictures and missions name sets, so both lookups must be in place
// before the first level is read.
LevelCatalogue LevelCatalogue::Load(const std::string& folder) {
    Reader r;
    r.folder = folder;
    json pics = r.Load("pictures.json");
    std::string pf = r.File("pictures.json");
    if (!pics.is_object()) throw ContentError(pf, "the top level", "an object of picture name to emoji");
    for (auto& [name, value] : pics.items()) {
        if (!value.is_string() || value.get<std::string>().empty()) throw ContentError(pf, "field " + name, "an emoji (text)");
        r.pictures[name] = {name, value.get<std::string>()};
    }
    // Only the outer shape is checked here. Entries are read when a level names them and again by
    // AllOf, so one broken set can show up in both SkippedLevels and SkippedSets.
    r.sets = r.Load("picture_sets.json");
    if (!r.sets.is_object()) throw ContentError(r.File("picture_sets.json"), "the top level", "an object with Pairs, MatchSets and Chains");

    LevelCatalogue cat;
    json missions = r.Load("missions.json");
    std::string mf = r.File("missions.json");
    for (const char* key : {"AllMissionsSet", "AllRepatingMissionsSet"}) {
        // contains comes before operator[], which would add a null entry for a missing key in this
        // non-const json.
        if (!missions.is_object() || !missions.contains(key) || !missions[key].is_array() || missions[key].empty())
            throw ContentError(mf, std::string("field ") + key, "a non-empty list of level records");
        auto& out = std::string(key) == "AllMissionsSet" ? cat.AllMissionsSet : cat.AllRepatingMissionsSet;
        const json& list = missions[key];
        std::vector<std::string> bad;
        std::optional<ContentError> firstBad;
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string place = std::string(key) + "[" + std::to_string(i) + "]";
            // The checks above cover the fields we know of; a wrong kind they miss must still end in
            // a message, not an abort.
            // A bad record costs its level, not the game: it is named and skipped, unless
            // nothing playable is left in the list.
            try {
                // Two nested tries are needed: a handler's own throw is not caught by the handlers
                // beside it, so the conversion to ContentError happens inside and the outer
                // handler treats both kinds alike.
                try {
                    // Level returns before push_back runs, so a bad record leaves no trace in out
                    // and later ones move up: with [1] bad, record [2] becomes out[1], while
                    // messages keep the file's index.
                    out.push_back(r.Level(list[i], mf, place));
                } catch (const json::exception& e) {
                    throw ContentError(mf, place, engine::Resources::ExpectedOf(e.what()));
                }
            } catch (const ContentError& e) {
                if (!firstBad) firstBad = e;
                // Taken from the raw record, since the level being built is lost with the throw;
                // the kinds are tested again because they may be what was wrong.
                const std::string name = list[i].is_object() && list[i].contains("name") && list[i]["name"].is_string()
                                             ? " (" + list[i]["name"].get<std::string>() + ")"
                                             : "";
                bad.push_back(std::string(e.what()) + "; level " + place + name + " is skipped");
            }
        }
        // Thrown before the messages are logged, so when nothing is left the caller gets the first
        // error alone.
        if (out.empty() && firstBad) throw *firstBad;
        for (auto& message : bad) engine::Log::Error(message);
        cat.SkippedLevels.insert(cat.SkippedLevels.end(), bad.begin(), bad.end());
    }

    // Done apart from the levels, so a set that no level names is read as well, and a failure here
    // skips the set without touching the levels already read.
    r.AllOf("Pairs", &Reader::PairSet, cat.AllPairs, cat.SkippedSets);
    r.AllOf("Chains", &Reader::ChainSet, cat.AllChains, cat.SkippedSets);
    r.AllOf("MatchSets", &Reader::MatchSet, cat.AllMatchSets, cat.SkippedSets);

    json colours = r.Load("background_colors.json");
    std::string cf = r.File("background_colors.json");
    if (!colours.is_array() || colours.empty()) throw ContentError(cf, "the top level", "a non-empty list of colours \"#RRGGBB\"");
    for (size_t i = 0; i < colours.size(); ++i) {
        // One unreadable colour ends the load, whereas a bad level is only skipped.
        engine::Color c;
        if (!colours[i].is_string() || !engine::Color::TryParse(colours[i].get<std::string>(), c))
            throw ContentError(cf, "[" + std::to_string(i) + "]", "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        cat.AllBackgroundColors.push_back(c);
    }
    return cat;
}

} // namespace game
