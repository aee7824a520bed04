/*
 * Loads the connect levels from JSON text into the shared table. LoadConfig reads the file and
 * passes its text to LoadFromText, which parses the list, then converts and checks each record by
 * itself. A broken list yields no levels at all, while a broken record costs only that level.
 */
#include "connect_mode/configs.hpp"

#include <cstddef>
#include <string>

#include "connect_mode/level_check.hpp"
#include "connect_mode/wrapper.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"

namespace game {

LevelTable Configs::TG00301;

namespace {

// Works on the raw record, so a level can be named even when its conversion fails. Without an
// integer ID it counts from one: index 0 gives "record 1".
std::string RecordName(const nlohmann::json& record, std::size_t position) {
    if (record.is_object()) {
        auto it = record.find("ID");
        if (it != record.end() && it->is_number_integer()) return "level \"" + std::to_string(it->get<long long>()) + "\"";
    }
    return "record " + std::to_string(position + 1);
}

} // namespace

std::size_t Configs::LoadConfig() {
    // Emptied before reading, so a missing file leaves no levels from an earlier load.
    TG00301.clear();
    auto text = engine::Resources::LoadText(kG00301);
    if (!text) {
        engine::Log::Error(std::string("connect levels: content file \"") + std::string(kG00301) +
                           "\" is missing or unreadable; no connect level can be played");
        return 0;
    }
    return LoadFromText(*text, kG00301);
}

std::size_t Configs::LoadFromText(std::string_view text, std::string_view file) {
    TG00301.clear();
    const std::string f(file);
    std::string wrapped;
    wrapped.reserve(text.size() + 16);
    // Wrapper reads an object with an "Array" member, while the file holds a bare array. The added
    // text is 12 characters, within the 16 reserved.
    wrapped += "{ \"Array\": ";
    wrapped += text;
    wrapped += "}";

    Wrapper wrapper;
    try {
        // Only the list itself here: a bad number in one record skips that record alone, below.
        wrapper = engine::Resources::ParseJson(wrapped, file).get<Wrapper>();
    } catch (const engine::ContentError& e) {
        engine::Log::Error(std::string("connect levels: ") + e.what() + "; no connect level can be played");
        return 0;
    } catch (const nlohmann::json::exception& e) {
        // Recast as a ContentError so that a list of the wrong form is reported with place and
        // expectation too.
        const engine::ContentError error(f, engine::Resources::PlaceOf(e.what()), engine::Resources::ExpectedOf(e.what()));
        engine::Log::Error(std::string("connect levels: ") + error.what() + "; no connect level can be played");
        return 0;
    }

    for (std::size_t i = 0; i < wrapper.Array.size(); ++i) {
        const nlohmann::json& record = wrapper.Array[i];
        const std::string name = RecordName(record, i);
        LevelModel level;
        try {
            level = engine::Resources::FromJson<LevelModel>(record, file);
        } catch (const engine::ContentError& e) {
            engine::Log::Error("connect levels: " + f + ": " + name + " skipped: " + e.Place() + ": " + e.Expected());
            continue;
        }
        // A record can convert without error and still not be playable, so its content is checked
        // separately.
        const std::string problem = LevelCheck::Problem(level);
        if (!problem.empty()) {
            engine::Log::Error("connect levels: " + f + ": " + name + " skipped: " + problem);
            continue;
        }
        TG00301.Add(std::to_string(level.ID), std::move(level));
    }

    // Too few levels are only logged; those kept stay in the table, and the caller can tell from
    // the returned count.
    if (TG00301.size() < kMinimumLevels)
        engine::Log::Error("connect levels: " + f + " holds " + std::to_string(TG00301.size()) +
                           " playable level(s); the connect mode needs at least " + std::to_string(kMinimumLevels));
    return TG00301.size();
}

} // namespace game
