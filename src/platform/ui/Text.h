#pragma once
// Text: a graphic showing a string with rich-text markup (see RichText.h).
//
//   auto& label = object.AddComponent<Text>();
//   label.SetFont("fonts/main-regular");
//   label.SetFontSize(40);
//   label.SetText("<b>Big</b> win");
//   label.PlainText();                  // "Big win"
//   label.MeasuredSize();               // (140, 48): 7 characters x 20, one line x 48
//
// Headless metric, fixed and exact so layouts can be tested: every character advances
// 0.5 x its font size, an inline sprite 1 x its font size (bold and italic change nothing);
// a line is 1.2 x the largest font size on it (the text's font size for an empty line).
// <size> tags change the font size of what they enclose; <voffset> only moves glyphs and
// does not change the size. With word wrapping on, lines break at spaces (dropped at the
// break) to fit the rect's width; a word wider than the line breaks between characters
// unless it is inside <nobr>. "\n" and <br> always break.
// Auto-size picks the largest whole font size from the maximum down to the minimum at which
// the text fits the rect (the minimum when none does).
// Layout sizes: min 0; preferred width = the unwrapped width, preferred height = the height
// wrapped to the current width; flexible -1; priority 0.
//
// Rules: main thread only. Changes of the text or its metrics mark the layout for rebuild.

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextAnchor.h"

namespace platform::ui {

// Four corner colours laid over the text's colour.
struct ColorGradient {
    Color topLeft;
    Color topRight;
    Color bottomLeft;
    Color bottomRight;

    friend bool operator==(const ColorGradient&, const ColorGradient&) = default;
};

class Text : public Graphic, public ILayoutElement {
public:
    static constexpr double kAdvancePerFontSize = 0.5;
    static constexpr double kSpriteAdvancePerFontSize = 1.0;
    static constexpr double kLineHeightPerFontSize = 1.2;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // The text without markup.
    std::string PlainText() const { return RichText::PlainOf(_glyphs); }
    bool RichTextEnabled() const { return _richText; }
    void SetRichTextEnabled(bool enabled);

    // The font's content address.
    const std::string& Font() const { return _font; }
    void SetFont(std::string address);
    double FontSize() const { return _fontSize; }
    // Negative sizes count as 0.
    void SetFontSize(double size);
    bool AutoSize() const { return _autoSize; }
    void SetAutoSize(bool autoSize);
    double FontSizeMin() const { return _fontSizeMin; }
    void SetFontSizeMin(double size);
    double FontSizeMax() const { return _fontSizeMax; }
    void SetFontSizeMax(double size);
    // The size the text is shown at: FontSize, or the auto-size result.
    double ComputedFontSize() const;

    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    bool WordWrapping() const { return _wordWrapping; }
    void SetWordWrapping(bool wrap);
    const std::optional<ColorGradient>& GetColorGradient() const { return _gradient; }
    void SetColorGradient(std::optional<ColorGradient> gradient);

    // --- Measuring, at the computed font size
    // The laid-out text in the current rect (wrapped to its width when wrapping is on).
    Vector2 MeasuredSize() const;
    // The lines as laid out, without markup.
    std::vector<std::string> Lines() const;
    // The size of this text laid out at `fontSize`, wrapped to `width` (none: unwrapped).
    Vector2 Measure(double fontSize, std::optional<double> width) const;

    double MinWidth() const override { return 0; }
    double PreferredWidth() const override;
    double FlexibleWidth() const override { return -1; }
    double MinHeight() const override { return 0; }
    double PreferredHeight() const override;
    double FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

private:
    void Changed();
    std::optional<double> WrapWidth() const;

    std::string _text;
    std::vector<TextGlyph> _glyphs;
    bool _richText = true;
    std::string _font;
    double _fontSize = 36;
    bool _autoSize = false;
    double _fontSizeMin = 18;
    double _fontSizeMax = 72;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wordWrapping = true;
    std::optional<ColorGradient> _gradient;
};

}  // namespace platform::ui
