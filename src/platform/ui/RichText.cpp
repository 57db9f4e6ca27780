/*
 * Turns marked-up text into styled glyphs or into plain text. One walker serves both: it goes from
 * left to right, keeps the open styles, and hands characters to a callback, while glyphs made by
 * tags go into a list the caller supplies. Parsing uses one list for both, so the order holds by
 * itself; stripping collects tag glyphs apart and has to empty that list before each character. A
 * tag that cannot be applied falls back to literal characters.
 */
#include "platform/ui/RichText.h"
#include "platform/text/Hex.h"

#include <cctype>
#include <cstdlib>

#include "platform/ui/internal/Utf8.h"

namespace platform::ui {
namespace {

using engine::Color;

// The styles open at the current point of the text. The counters let equal tags nest: bold opened
// twice and closed once leaves a count of 1, still bold. In the stacks the last entry applies, so
// closing a colour brings back the one around it.
struct Style {
    int bold = 0;
    int italic = 0;
    int strike = 0;
    int noBreak = 0;
    std::vector<Color> colors;
    std::vector<RelativeSize> sizes;
    std::vector<RelativeSize> offsets;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        // tolower needs a value that fits unsigned char; a UTF-8 byte above 127 may be negative as
        // a plain char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string_view Unquote(std::string_view v) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

std::optional<double> Number(std::string_view s) {
    if (s.empty()) {
        return std::nullopt;
    }
    // strtod needs a terminated string, which a view into the text does not promise.
    const std::string copy(s);
    char* end = nullptr;
    const double v = std::strtod(copy.c_str(), &end);
    // The whole string has to be the number: for 12px the parse stops after 12, so there is no
    // value.
    if (end != copy.c_str() + copy.size()) {
        return std::nullopt;
    }
    return v;
}

std::optional<Color> ParseColor(std::string_view v) {
    v = Unquote(v);
    if (!v.empty() && v.front() == '#') {
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8) {
            return std::nullopt;
        }
        // Alpha starts at 1 and stays there for six digits: #FF8000 gives 1, 128 / 255 (about
        // 0.5), 0 and alpha 1.
        double channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < v.size(); i += 2) {
            const int hi = text::HexDigitValue(v[i]);
            const int lo = text::HexDigitValue(v[i + 1]);
            if (hi < 0 || lo < 0) {
                return std::nullopt;
            }
            channels[i / 2] = (hi * 16 + lo) / 255.0;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    struct Named {
        const char* name;
        Color color;
    };
    static const Named names[] = {
        {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"green", {0, 1, 0, 1}},
        {"orange", {1, 128 / 255.0, 0, 1}},
        {"purple", {160 / 255.0, 32 / 255.0, 240 / 255.0, 1}},
        {"red", {1, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
    };
    const std::string lower = Lower(v);
    for (const auto& n : names) {
        if (lower == n.name) {
            return n.color;
        }
    }
    return std::nullopt;
}

// "50%" and "1.5em" are relative to the font size; a plain number is in units.
std::optional<RelativeSize> ParseSize(std::string_view v) {
    v = Unquote(v);
    // The suffix is cut off and the rest has to be a number: 150% gives 1.5, relative. A bare %
    // falls through and yields nothing.
    if (v.size() > 1 && v.back() == '%') {
        if (auto n = Number(v.substr(0, v.size() - 1))) {
            return RelativeSize{*n / 100, true};
        }
        return std::nullopt;
    }
    if (v.size() > 2 && Lower(v.substr(v.size() - 2)) == "em") {
        if (auto n = Number(v.substr(0, v.size() - 2))) {
            return RelativeSize{*n, true};
        }
        return std::nullopt;
    }
    if (auto n = Number(v)) {
        return RelativeSize{*n, false};
    }
    return std::nullopt;
}

// Splits `a="x y" b=z` into key/value pairs, quotes removed.
std::vector<std::pair<std::string, std::string>> Attributes(std::string_view tag) {
    std::vector<std::pair<std::string, std::string>> out;
    std::size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && tag[i] == ' ') {
            ++i;
        }
        const std::size_t start = i;
        char quote = 0;
        // A space ends the token only outside quotes, so a quoted name may contain spaces. The
        // other kind of quote inside a quoted part is ordinary text.
        while (i < tag.size() && (quote || tag[i] != ' ')) {
            if (tag[i] == '"' || tag[i] == '\'') {
                quote = quote == tag[i] ? 0 : (quote ? quote : tag[i]);
            }
            ++i;
        }
        const std::string_view token = tag.substr(start, i - start);
        // Spaces at the end of the tag leave an empty token.
        if (token.empty()) {
            continue;
        }
        // A word without an equals sign becomes a key with an empty value.
        const auto eq = token.find('=');
        const std::string key = Lower(token.substr(0, eq));
        const std::string value(eq == std::string_view::npos ? std::string_view()
                                                             : Unquote(token.substr(eq + 1)));
        out.emplace_back(key, value);
    }
    return out;
}

template <class T>
void Pop(std::vector<T>& stack) {
    // A closing tag with nothing open changes nothing, yet it counts as applied and so does not
    // show up in the text.
    if (!stack.empty()) {
        stack.pop_back();
    }
}

void SetStyle(const Style& s, TextGlyph& g) {
    g.bold = s.bold > 0;
    g.italic = s.italic > 0;
    g.strikethrough = s.strike > 0;
    g.noBreak = s.noBreak > 0;
    // With no such tag open the glyph keeps its defaults: no colour, the font size, no offset.
    if (!s.colors.empty()) {
        g.color = s.colors.back();
    }
    if (!s.sizes.empty()) {
        g.size = s.sizes.back();
    }
    if (!s.offsets.empty()) {
        g.verticalOffset = s.offsets.back();
    }
}

TextGlyph Styled(const Style& s) {
    TextGlyph g;
    SetStyle(s, g);
    return g;
}

// Applies a known tag; false leaves it literal.
bool ApplyTag(std::string_view tag, Style& s, std::vector<TextGlyph>& glyphs) {
    // Only the matching uses lower case. Values are cut from the tag as written, at the same
    // positions, so sprite names keep their case.
    const std::string lower = Lower(tag);
    if (lower == "b") {
        ++s.bold;
    } else if (lower == "/b") {
        s.bold = s.bold > 0 ? s.bold - 1 : 0;
    } else if (lower == "i") {
        ++s.italic;
    } else if (lower == "/i") {
        s.italic = s.italic > 0 ? s.italic - 1 : 0;
    } else if (lower == "s") {
        ++s.strike;
    } else if (lower == "/s") {
        s.strike = s.strike > 0 ? s.strike - 1 : 0;
    } else if (lower == "nobr") {
        ++s.noBreak;
    } else if (lower == "/nobr") {
        s.noBreak = s.noBreak > 0 ? s.noBreak - 1 : 0;
    } else if (lower == "br") {
        TextGlyph g = Styled(s);
        g.kind = TextGlyph::Kind::LineBreak;
        glyphs.push_back(std::move(g));
    } else if (lower == "/color") {
        Pop(s.colors);
    } else if (lower == "/size") {
        Pop(s.sizes);
    } else if (lower == "/voffset") {
        Pop(s.offsets);
    } else if (lower.starts_with("color=")) {
        auto color = ParseColor(tag.substr(6));
        if (!color) {
            return false;
        }
        s.colors.push_back(*color);
    } else if (lower.starts_with("size=")) {
        auto size = ParseSize(tag.substr(5));
        if (!size) {
            return false;
        }
        s.sizes.push_back(*size);
    } else if (lower.starts_with("voffset=")) {
        auto offset = ParseSize(tag.substr(8));
        if (!offset) {
            return false;
        }
        s.offsets.push_back(*offset);
    } else if (lower.starts_with("sprite=") || lower.starts_with("sprite ")) {
        TextGlyph g = Styled(s);
        g.kind = TextGlyph::Kind::Sprite;
        for (auto& [key, value] : Attributes(tag)) {
            if (key == "sprite") {
                g.spriteAtlas = value;
            } else if (key == "name") {
                g.spriteName = value;
            }
        }
        // A sprite needs a name. The check comes before the push, so a refused tag leaves no glyph
        // behind.
        if (g.spriteName.empty()) {
            return false;
        }
        glyphs.push_back(std::move(g));
    } else {
        return false;
    }
    return true;
}

// Walks the text: each character or line break goes to `character(style, lineBreak, bytes)`,
// the glyphs of tags (<br>, sprites) into `glyphs` as the tags come.
template <class Character>
void Walk(std::string_view text, bool richText, std::vector<TextGlyph>& glyphs,
          Character&& character) {
    Style style;
    // The first ">" after the last "<" looked at: each "<" of a text without tags does not
    // search the rest of the text again.
    auto close = std::string_view::npos;
    bool closeKnown = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (richText && c == '<') {
            // Searches again only once the known closing bracket has been passed. One still ahead
            // is also the first after this opening bracket, and if none was found earlier there is
            // none further on.
            if (!closeKnown || (close != std::string_view::npos && close <= i)) {
                close = text.find('>', i + 1);
                closeKnown = true;
            }
            if (close != std::string_view::npos &&
                ApplyTag(text.substr(i + 1, close - i - 1), style, glyphs)) {
                i = close + 1;
                continue;
            }
        }
        // Carriage returns are dropped, so a Windows line ending gives a single break.
        if (c == '\r') {
            ++i;
            continue;
        }
        if (c == '\n') {
            character(style, true, std::string_view());
            ++i;
        } else {
            // An opening bracket that began no tag also lands here. Only the bracket itself is
            // taken as text, so a real tag right after it is still recognised.
            const std::size_t length = internal::SequenceLength(text, i);
            character(style, false, text.substr(i, length));
            i += length;
        }
    }
}

void AppendPlain(const TextGlyph& g, std::string& plain) {
    if (g.kind == TextGlyph::Kind::Character) {
        plain += g.text;
    } else if (g.kind == TextGlyph::Kind::LineBreak) {
        plain += '\n';
    }
}

}  // namespace

std::vector<TextGlyph> RichText::Parse(std::string_view text, bool richText) {
    std::vector<TextGlyph> glyphs;
    // A glyph per byte at most (tags and longer characters make fewer): one allocation, and each
    // glyph is made in place.
    glyphs.reserve(text.size());
    Walk(text, richText, glyphs, [&](const Style& style, bool lineBreak, std::string_view bytes) {
        auto& g = glyphs.emplace_back();
        SetStyle(style, g);
        if (lineBreak) {
            g.kind = TextGlyph::Kind::LineBreak;
        } else {
            g.text.assign(bytes);
        }
    });
    return glyphs;
}

std::string RichText::PlainOf(const std::vector<TextGlyph>& glyphs) {
    std::string plain;
    for (const auto& g : glyphs) {
        AppendPlain(g, plain);
    }
    return plain;
}

// As PlainOf(Parse(text)), without a glyph per character.
std::string RichText::Strip(std::string_view text) {
    std::string plain;
    std::vector<TextGlyph> tagGlyphs;
    // Writes out what the tags since the last character produced. For a, a break tag and b, the
    // break is stored at the tag and written just before b.
    const auto flush = [&] {
        for (const auto& g : tagGlyphs) {
            AppendPlain(g, plain);
        }
        tagGlyphs.clear();
    };
    Walk(text, true, tagGlyphs, [&](const Style&, bool lineBreak, std::string_view bytes) {
        flush();
        if (lineBreak) {
            plain += '\n';
        } else {
            plain += bytes;
        }
    });
    // A break tag at the very end has no character after it to flush it.
    flush();
    return plain;
}

}  // namespace platform::ui
