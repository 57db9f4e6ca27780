#pragma once
// RichText: the markup texts carry, parsed into glyphs with their style.
//
//   auto glyphs = RichText::Parse("<b>Win</b> <color=#FFD700>1,000</color> <sprite=\"icons\"
//   name=\"chip\">"); RichText::Strip("<b>Win</b> big");       // "Win big"
//
// Tags: <b> <i> <s> (bold, italic, struck through); <color=#RRGGBB>, <color=#RRGGBBAA> or a basic
// colour name (black, blue, green, orange, purple, red, white, yellow); <size=N%> (of the font
// size) or <size=N> (units); <voffset=Nem> (em of the font size) or <voffset=N> (units); <nobr> (no
// line break inside); <br> (a line break); <sprite="atlas" name="x"> and <sprite name="x"> (an
// inline sprite). Each has its closing tag </b> ... (not <br> and <sprite>); closing tags pop the
// innermost open one of their kind. Anything else in angle brackets, and any tag while rich text is
// off, stays literal text. "\n" breaks the line.
//
// Rules: any thread; pure functions. Input is UTF-8; a byte that does not start a valid
// sequence is kept as a glyph of its own.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vector.h"

namespace platform::ui {

// A size given either in units or relative to the font size (1 = the font size).
struct RelativeSize {
    double value = 1;
    bool relative = true;

    double Resolve(double fontSize) const { return relative ? value * fontSize : value; }
    friend bool operator==(const RelativeSize&, const RelativeSize&) = default;
};

struct TextGlyph {
    enum class Kind { Character, Sprite, LineBreak };
    Kind kind = Kind::Character;
    // The character's UTF-8 bytes.
    std::string text;
    std::string spriteAtlas;
    std::string spriteName;
    bool bold = false;
    bool italic = false;
    bool noBreak = false;
    bool strikethrough = false;
    std::optional<engine::Color> color;
    RelativeSize size;
    RelativeSize verticalOffset{0, false};

    bool IsSpace() const { return kind == Kind::Character && (text == " " || text == "\t"); }
};

class RichText {
public:
    // With richText false every character is literal.
    static std::vector<TextGlyph> Parse(std::string_view text, bool richText = true);
    // The characters without tags; sprites are dropped, line breaks kept as "\n".
    static std::string Strip(std::string_view text);
    static std::string PlainOf(const std::vector<TextGlyph>& glyphs);
};

}  // namespace platform::ui
