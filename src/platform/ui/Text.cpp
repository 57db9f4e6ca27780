/*
 * Parsed glyphs are laid out into lines, and the measured size is summed from those lines.
 * MeasuredSize, Lines and the preferred sizes cache nothing and run Layout again on each call, at
 * the size from ComputedFontSize. With auto-size on, that size itself comes from a search that
 * lays the text out at one candidate size after another, so one query can cost many layouts.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace platform::ui {
namespace {

// Absorbs rounding in the summed advances, so text exactly as wide as the limit still fits.
constexpr double kFitTolerance = 1e-9;

struct Line {
    double width = 0;
    double largestSize = 0;
    std::string plain;
};

double SizeOf(const TextGlyph& g, double fontSize) {
    return g.size.Resolve(fontSize);
}

double Advance(const TextGlyph& g, double fontSize) {
    switch (g.kind) {
        case TextGlyph::Kind::Character:
            return Text::kAdvancePerFontSize * SizeOf(g, fontSize);
        case TextGlyph::Kind::Sprite:
            return Text::kSpriteAdvancePerFontSize * SizeOf(g, fontSize);
        case TextGlyph::Kind::LineBreak:
            break;
    }
    return 0;
}

class LineBuilder {
public:
    LineBuilder(double fontSize, std::optional<double> limit)
        : _fontSize(fontSize), _limit(limit) {}

    void Add(const TextGlyph& g) {
        _line.width += Advance(g, _fontSize);
        _line.largestSize = std::max(_line.largestSize, SizeOf(g, _fontSize));
        if (g.kind == TextGlyph::Kind::Character) {
            _line.plain += g.text;
        }
        _empty = false;
    }
    void Add(const std::vector<const TextGlyph*>& run) {
        for (const TextGlyph* g : run) {
            Add(*g);
        }
    }
    bool Fits(double extra) const {
        return !_limit || _line.width + extra <= *_limit + kFitTolerance;
    }
    bool Empty() const { return _empty; }
    void Finish() {
        _lines.push_back(std::move(_line));
        // The move leaves the old width and largest size behind, so the line is reset explicitly.
        _line = Line{};
        _empty = true;
    }
    // Places a word that may not fit an empty line, breaking between glyphs.
    void AddBreakingWord(const std::vector<const TextGlyph*>& word) {
        for (const TextGlyph* g : word) {
            // An empty line takes its first glyph even when that is too wide, so a very narrow
            // limit can give one glyph per line.
            if (!Empty() && !Fits(Advance(*g, _fontSize))) {
                Finish();
            }
            Add(*g);
        }
    }
    std::vector<Line> Take() { return std::move(_lines); }

private:
    double _fontSize;
    std::optional<double> _limit;
    Line _line;
    bool _empty = true;
    std::vector<Line> _lines;
};

double Width(const std::vector<const TextGlyph*>& run, double fontSize) {
    double w = 0;
    for (const TextGlyph* g : run) {
        w += Advance(*g, fontSize);
    }
    return w;
}

// Spaces are held back until the word after them is complete, because only then is it known
// whether both fit. At size 40 and limit 100, "ab cd ef" gives 40, then 40 + 60 = 100, which fits;
// 60 more does not, so "ef" starts a second line and the space before it is dropped.
std::vector<Line> Layout(const std::vector<TextGlyph>& glyphs, double fontSize,
                         std::optional<double> limit) {
    if (glyphs.empty()) {
        return {};
    }
    LineBuilder lines(fontSize, limit);
    std::vector<const TextGlyph*> spaces;
    std::vector<const TextGlyph*> word;
    bool wordKeepsTogether = false;

    auto placeWord = [&] {
        if (word.empty()) {
            return;
        }
        const double w = Width(word, fontSize);
        const double s = Width(spaces, fontSize);
        if (lines.Fits(s + w)) {
            lines.Add(spaces);
            lines.Add(word);
        } else {
            if (!lines.Empty()) {
                lines.Finish();  // the spaces at the break are dropped
            } else {
                // Leading spaces are kept and use up width, so the word after them may have to
                // break.
                lines.Add(spaces);
            }
            if (wordKeepsTogether || lines.Fits(w)) {
                lines.Add(word);
            } else {
                lines.AddBreakingWord(word);
            }
        }
        spaces.clear();
        word.clear();
        wordKeepsTogether = false;
    };

    for (const TextGlyph& g : glyphs) {
        if (g.kind == TextGlyph::Kind::LineBreak) {
            placeWord();
            // Spaces before a forced break count towards the width, even past the limit.
            lines.Add(spaces);
            spaces.clear();
            lines.Finish();
            continue;
        }
        if (g.IsSpace() && !g.noBreak) {
            placeWord();
            spaces.push_back(&g);
            continue;
        }
        word.push_back(&g);
        // One no-break glyph keeps the whole word together, unmarked neighbours included.
        wordKeepsTogether = wordKeepsTogether || g.noBreak;
    }
    placeWord();
    lines.Add(spaces);
    // Finishes even an empty line: "a" followed by a break gives two lines, which at size 40
    // measure 20 wide and 2 x 48 = 96 high.
    lines.Finish();
    return lines.Take();
}

Vector2 SizeOfLines(const std::vector<Line>& lines, double fontSize) {
    Vector2 size;
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.width);
        const double largest = line.largestSize > 0 ? line.largestSize : fontSize;
        size.y += Text::kLineHeightPerFontSize * largest;
    }
    return size;
}

}  // namespace

void Text::SetText(std::string text) {
    if (_text == text) {
        return;
    }
    _text = std::move(text);
    // Layout reads only the glyphs, so they must be parsed again whenever the text or the
    // rich-text switch changes.
    _glyphs = RichText::Parse(_text, _richText);
    Changed();
}

void Text::SetRichTextEnabled(bool enabled) {
    if (_richText != enabled) {
        _richText = enabled;
        _glyphs = RichText::Parse(_text, _richText);
        Changed();
    }
}

void Text::SetFont(std::string address) {
    if (_font != address) {
        _font = std::move(address);
        Changed();
    }
}

void Text::SetFontSize(double size) {
    size = std::max(0.0, size);
    if (_fontSize != size) {
        _fontSize = size;
        Changed();
    }
}

void Text::SetAutoSize(bool autoSize) {
    if (_autoSize != autoSize) {
        _autoSize = autoSize;
        Changed();
    }
}

void Text::SetFontSizeMin(double size) {
    _fontSizeMin = std::max(0.0, size);
    Changed();
}

void Text::SetFontSizeMax(double size) {
    _fontSizeMax = std::max(0.0, size);
    Changed();
}

double Text::ComputedFontSize() const {
    if (!_autoSize) {
        return _fontSize;
    }
    const Rect rect = GetRectTransform().GetRect();
    // With the minimum above the maximum the loop does not run and the maximum is returned.
    const double low = std::min(_fontSizeMin, _fontSizeMax);
    for (double size = _fontSizeMax; size > low; size -= 1) {
        const Vector2 m =
            Measure(size, _wordWrapping ? std::optional<double>(rect.width) : std::nullopt);
        if (m.x <= rect.width + kFitTolerance && m.y <= rect.height + kFitTolerance) {
            return size;
        }
    }
    return low;
}

void Text::SetAlignment(TextAnchor alignment) {
    if (_alignment != alignment) {
        _alignment = alignment;
        SetVerticesDirty();
    }
}

void Text::SetWordWrapping(bool wrap) {
    if (_wordWrapping != wrap) {
        _wordWrapping = wrap;
        Changed();
    }
}

void Text::SetColorGradient(std::optional<ColorGradient> gradient) {
    if (_gradient != gradient) {
        _gradient = gradient;
        SetVerticesDirty();
    }
}

std::optional<double> Text::WrapWidth() const {
    if (!_wordWrapping) {
        return std::nullopt;
    }
    return GetRectTransform().GetRect().width;
}

Vector2 Text::Measure(double fontSize, std::optional<double> width) const {
    return SizeOfLines(Layout(_glyphs, fontSize, width), fontSize);
}

Vector2 Text::MeasuredSize() const {
    return Measure(ComputedFontSize(), WrapWidth());
}

std::vector<std::string> Text::Lines() const {
    std::vector<std::string> plain;
    for (Line& line : Layout(_glyphs, ComputedFontSize(), WrapWidth())) {
        plain.push_back(std::move(line.plain));
    }
    return plain;
}

double Text::PreferredWidth() const {
    return Measure(ComputedFontSize(), std::nullopt).x;
}

// With wrapping on this depends on the rect's current width, so it is only up to date once the
// width has been set.
double Text::PreferredHeight() const {
    return MeasuredSize().y;
}

void Text::Changed() {
    SetVerticesDirty();
    SetLayoutDirty();
}

}  // namespace platform::ui
