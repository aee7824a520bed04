/*
 * Turns the two parsed content files into a list of challenge boards, resolving each picture name
 * to its emoji on the way. Errors come in two strengths: a wrong pictures file or top level throws
 * and ends the load, while a fault inside one challenge comes back as a text and is stored on that
 * record. The pictures must be read first, since every board is checked against them.
 */
#include "challenge/challange_catalogue.hpp"

#include <map>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"

namespace game {
using engine::ContentError;
using nlohmann::json;

namespace {

// Counts from one for the reader: index 0 named "Farm" gives challenge 1 ("Farm"), and an unnamed
// one just challenge 1.
std::string Describe(size_t index, const std::string& name) {
    return "challenge " + std::to_string(index + 1) + (name.empty() ? "" : " (\"" + name + "\")");
}

// Fills one record; returns the first problem found, or an empty text.
std::string ReadChallange(const json& j, const std::map<std::string, std::string>& pictures,
                          EmojiChallangeLevelDataScriptable& out) {
    // Each problem text is worded to follow the challenge's description, which the caller puts in
    // front.
    if (!j.is_object()) return "is not a record (object)";
    if (j.contains("name")) {
        if (!j["name"].is_string()) return "field name: expected a text";
        // Stored before the other fields are checked, so that a later problem can still be
        // reported with the challenge's name.
        out.name = j["name"].get<std::string>();
    }
    if (!j.contains("Is4Type") || !j["Is4Type"].is_boolean())
        return "field Is4Type: expected true (four chains) or false (five)";
    out.Is4Type = j["Is4Type"].get<bool>();
    // The chain count sets both the number of columns and the pictures in each: a four-chain board
    // is 4 by 4, a five-chain board 5 by 5.
    const size_t n = size_t(out.Chains());
    // A four-chain board never reads the last column, whatever it holds.
    for (int c = 0; c < out.Chains(); ++c) {
        const char* key = EmojiChallangeLevelDataScriptable::ColumnName(c);
        std::string field = std::string("field ") + key;
        if (!j.contains(key))
            return field + ": missing; a " + std::to_string(n) + "-chain challenge needs " + std::to_string(n) +
                   " pictures in each of its " + std::to_string(n) + " columns";
        const json& col = j[key];
        if (!col.is_array() || col.size() != n)
            return field + ": expected " + std::to_string(n) + " picture names for a " + std::to_string(n) +
                   "-chain challenge, found " + (col.is_array() ? std::to_string(col.size()) : std::string("no list"));
        auto& pics = out.Column(c);
        for (size_t i = 0; i < n; ++i) {
            if (!col[i].is_string()) return field + "[" + std::to_string(i) + "]: expected a picture name (text)";
            auto it = pictures.find(col[i].get<std::string>());
            if (it == pictures.end())
                return field + "[" + std::to_string(i) + "]: picture \"" + col[i].get<std::string>() +
                       "\" is not defined";
            // Pictures go straight into the record, so a failure in the third column leaves the
            // first two filled; the caller has to clear them. The position in the column is the
            // chain's number.
            pics.push_back({it->first, it->second});
        }
    }
    return {};
}

} // namespace

ChallangeList ChallangeCatalogue::FromJson(const json& picturesJson, const json& challenges,
                                           const std::string& picturesFile, const std::string& file) {
    if (!picturesJson.is_object())
        throw ContentError(picturesFile, "the top level", "an object of picture name to emoji");
    std::map<std::string, std::string> pictures;
    for (auto& [name, value] : picturesJson.items()) {
        // One bad picture rejects the whole file, even if no challenge uses it.
        if (!value.is_string() || value.get<std::string>().empty())
            throw ContentError(picturesFile, "field " + name, "an emoji (text)");
        pictures[name] = value.get<std::string>();
    }
    if (!challenges.is_object() || !challenges.contains("AllChallanges") || !challenges["AllChallanges"].is_array())
        throw ContentError(file, "field AllChallanges", "a list of challenge records");
    ChallangeList out;
    const json& list = challenges["AllChallanges"];
    for (size_t i = 0; i < list.size(); ++i) {
        auto c = std::make_shared<EmojiChallangeLevelDataScriptable>();
        std::string problem = ReadChallange(list[i], pictures, *c);
        if (!problem.empty()) {
            c->problem = file + ": " + Describe(i, c->name) + " " + problem;
            // Only what was read cleanly may be shown; a half-read board is never played.
            for (int col = 0; col < EmojiChallangeLevelDataScriptable::kColumns; ++col) c->Column(col).clear();
            engine::Log::Error(c->problem + "; it cannot be played");
        }
        // A broken challenge is added too, so the ones after it keep their index and displayed
        // number.
        out.push_back(std::move(c));
    }
    return out;
}

ChallangeList ChallangeCatalogue::Load(const std::string& folder) {
    const std::string pf = folder + "/pictures.json", cf = folder + "/challenges.json";
    json pictures = engine::Resources::LoadJson(pf);
    json challenges = engine::Resources::LoadJson(cf);
    return FromJson(pictures, challenges, pf, cf);
}

} // namespace game
