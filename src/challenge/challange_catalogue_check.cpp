/*
 * Looks for boards that could mislead a player. It first gathers the emoji pairs that the main
 * mode and the playable boards link, then tests each playable board for repeated pictures,
 * pictures that do not draw in colour, and neighbours from different chains that are linked
 * somewhere. The link set must be complete before the first board is judged, since a later board's
 * link can make an earlier one ambiguous. Problems come back as text in board order; an empty list
 * means none was found.
 */
#include "challenge/challange_catalogue_check.hpp"

#include <map>
#include <set>
#include <utility>

#include "engine/render/sprite.hpp"

namespace game {

namespace {
using Link = std::pair<std::string, std::string>;

// Sorts the two ends so a link has no direction: ("b", "a") and ("a", "b") both become {"a", "b"}.
// Inserts and lookups must both use it, or a reversed pair would be missed.
Link Unordered(const std::string& a, const std::string& b) { return a < b ? Link{a, b} : Link{b, a}; }

std::string Where(size_t i, const EmojiChallangeLevelDataScriptable& c) {
    return "challenge " + std::to_string(i + 1) + (c.name.empty() ? "" : " (\"" + c.name + "\")");
}

// A three-part chain gives two links, left to middle and middle to right; its two ends are not
// linked to each other.
void AddMainModeLinks(const std::vector<LevelDataScriptable>& levels, std::set<Link>& links) {
    for (auto& level : levels) {
        for (auto& p : level.LevelData.EmojiSetsToUse) links.insert(Unordered(p.LeftSide.emoji, p.RightSide.emoji));
        for (auto& c : level.LevelData.Emoji3ConnectSetToUse) {
            links.insert(Unordered(c.LeftSide.emoji, c.MidSide.emoji));
            links.insert(Unordered(c.MidSide.emoji, c.RightSide.emoji));
        }
    }
}
} // namespace

std::vector<std::string> CheckChallangeCatalogue(const ChallangeList& challanges, const LevelCatalogue* mainMode) {
    std::vector<std::string> problems;
    std::set<Link> links;
    if (mainMode) {
        AddMainModeLinks(mainMode->AllMissionsSet, links);
        AddMainModeLinks(mainMode->AllRepatingMissionsSet, links);
        // The whole stock too: the catalogue tool may deal any of it to a level.
        for (auto& p : mainMode->AllPairs) links.insert(Unordered(p.LeftSide.emoji, p.RightSide.emoji));
        for (auto& c : mainMode->AllChains) {
            links.insert(Unordered(c.LeftSide.emoji, c.MidSide.emoji));
            links.insert(Unordered(c.MidSide.emoji, c.RightSide.emoji));
        }
    }
    for (auto& c : challanges) {
        if (!c || !c->Playable()) continue;
        // Row k is the same chain in every column, so 3 chains give 2 column steps of 3 links, 6
        // in all.
        for (int col = 0; col + 1 < c->Chains(); ++col)
            for (int k = 0; k < c->Chains(); ++k)
                links.insert(Unordered(c->Column(col)[size_t(k)].emoji, c->Column(col + 1)[size_t(k)].emoji));
    }

    // Remembers the drawing test per emoji, so one shared by several boards is tested once.
    std::map<std::string, bool> drawable;
    for (size_t i = 0; i < challanges.size(); ++i) {
        const auto& c = challanges[i];
        if (!c) continue;
        if (!c->Playable()) {
            problems.push_back(c->problem);
            continue;
        }
        const std::string where = Where(i, *c);
        const int n = c->Chains();
        std::map<std::string, std::string> seen; // emoji -> where it first sits
        for (int col = 0; col < n; ++col) {
            for (int k = 0; k < n; ++k) {
                const EmojiPicture& p = c->Column(col)[size_t(k)];
                const std::string at =
                    std::string(EmojiChallangeLevelDataScriptable::ColumnName(col)) + "[" + std::to_string(k) + "]";
                // A failed emplace keeps the first position, so a third copy is also reported
                // against the first.
                if (auto [it, fresh] = seen.emplace(p.emoji, at); !fresh)
                    problems.push_back(where + ": picture \"" + p.name + "\" (" + p.emoji +
                                       ") is on the board twice, at " + it->second + " and " + at);
                auto d = drawable.find(p.emoji);
                if (d == drawable.end())
                    d = drawable.emplace(p.emoji, engine::Sprite::EmojiRendersInColour(p.emoji)).first;
                if (!d->second)
                    problems.push_back(where + ": picture \"" + p.name + "\" (" + p.emoji + ") at " + at +
                                       " does not draw as a colour emoji");
            }
        }
        for (int col = 0; col + 1 < n; ++col)
            for (int x = 0; x < n; ++x)
                for (int y = 0; y < n; ++y) {
                    // The same row is the intended link, which the set already holds; with 3
                    // chains this leaves 12 crossings to test.
                    if (x == y) continue;
                    const EmojiPicture& a = c->Column(col)[size_t(x)];
                    const EmojiPicture& b = c->Column(col + 1)[size_t(y)];
                    if (links.count(Unordered(a.emoji, b.emoji)))
                        problems.push_back(where + ": chain " + std::to_string(x + 1) + "'s \"" + a.name + "\" (" +
                                           a.emoji + ") could as well lead to chain " + std::to_string(y + 1) +
                                           "'s \"" + b.name + "\" (" + b.emoji +
                                           "): the content links those two elsewhere");
                }
    }
    return problems;
}

} // namespace game
