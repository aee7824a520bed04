#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// A content file that cannot be used. The message names the file, the place in it and what
/// was expected, in one line; start-up stops with it.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string place, std::string expected);
    const std::string& File() const { return m_file; }
    const std::string& Place() const { return m_place; }
    const std::string& Expected() const { return m_expected; }

private:
    std::string m_file, m_place, m_expected;
};

/// Authored content looked up by path under the content folder ("Config/G00301", "Prebuilds/...").
class Resources {
public:
    /// The folder holding content/; defaults to the source tree's content folder.
    static void SetContentRoot(std::filesystem::path root);
    static const std::filesystem::path& ContentRoot();
    /// Full path of a content file; the name may omit its extension (.json, .txt are tried).
    static std::optional<std::filesystem::path> Find(std::string_view relative);
    /// The largest content file read: over thirty times the largest the game ships (a 440 KB
    /// sound), room for a catalogue of tens of thousands of challenges.
    static constexpr std::uintmax_t kMaxFileBytes = 16 * 1024 * 1024;
    /// The whole text of a content file, or empty when it does not exist, cannot be read or is
    /// larger than kMaxFileBytes (logged, naming it).
    static std::optional<std::string> LoadText(std::string_view relative);
    /// Parses a content file as JSON; throws ContentError naming the file and the place.
    static nlohmann::json LoadJson(std::string_view relative);
    /// Deepest nesting of objects and arrays a JSON file may have; deeper files are refused.
    static constexpr int kMaxJsonDepth = 100;
    /// Parses JSON text; `file` names it in errors. Every failure, a number out of range and
    /// nesting deeper than kMaxJsonDepth included, throws ContentError.
    static nlohmann::json ParseJson(std::string_view text, std::string_view file);

    /// Fills a plain record from a content file by field name; throws ContentError.
    template <class T> static T Load(std::string_view relative) {
        nlohmann::json j = LoadJson(relative);
        return FromJson<T>(j, relative);
    }
    /// Fills a plain record from parsed JSON by field name; throws ContentError. Every field of a
    /// record is an int or a float, so a number beyond the int range is refused too: the library
    /// would turn 1e120 into an int with undefined behaviour and 4294967301 into 5.
    template <class T> static T FromJson(const nlohmann::json& j, std::string_view file) {
        CheckRecordNumbers(j, file);
        try {
            return j.get<T>();
        } catch (const nlohmann::json::exception& e) {
            throw ContentError(std::string(file), PlaceOf(e.what()), ExpectedOf(e.what()));
        }
    }

    /// Throws ContentError naming the first number in `j` that lies outside the int range.
    static void CheckRecordNumbers(const nlohmann::json& j, std::string_view file);

    // Splits a JSON library message "[json.exception.x] (/path) text" into place and expectation.
    static std::string PlaceOf(std::string_view message);
    static std::string ExpectedOf(std::string_view message);
};

} // namespace engine
