/*
 * Splits rich text into coloured runs in one pass, with a stack of colours so that a closing tag
 * returns to the enclosing colour. PlainText joins the same runs, so both agree on what counts as
 * a tag.
 */
#include "engine/ui/text.hpp"

namespace engine {

std::vector<Text::Run> Text::ParseRich(const std::string& s, Color base, bool richText) {
    std::vector<Run> runs;
    if (!richText) {
        runs.push_back({s, base});
        return runs;
    }
    std::vector<Color> stack{base};
    std::string current;
    auto flush = [&] {
        if (!current.empty()) runs.push_back({current, stack.back()});
        current.clear();
    };
    size_t i = 0;
    while (i < s.size()) {
        if (s.compare(i, 7, "<color=") == 0) {
            size_t close = s.find('>', i);
            Color c;
            if (close != std::string::npos) {
                std::string value = s.substr(i + 7, close - i - 7);
                if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() - 2);
                // A tag with an unknown colour or no closing bracket falls through and stays in
                // the text as ordinary characters.
                if (Color::TryParse(value, c)) {
                    // Text gathered so far must leave with the old colour before the stack
                    // changes.
                    flush();
                    stack.push_back(c);
                    i = close + 1;
                    continue;
                }
            }
        } else if (s.compare(i, 8, "</color>") == 0 && stack.size() > 1) {
            flush();
            stack.pop_back();
            i += 8;
            continue;
        }
        current += s[i++];
    }
    flush();
    return runs;
}

std::string Text::PlainText() const {
    std::string out;
    for (auto& r : ParseRich(text, color, richText)) out += r.text;
    return out;
}

} // namespace engine
