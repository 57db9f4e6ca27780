#pragma once
// Font: a font's address and metadata, read from a small JSON file. No glyphs are
// rasterised here; a renderer, when attached, opens `FontFile()` itself.
//
//   {"family": "Main", "style": "Regular", "pointSize": 32, "lineHeight": 1.2,
//    "file": "main-regular.ttf"}
//
//   const Font* font = handle.ResultAs<Font>();
//   font->Family();                       // "Main"
//
// Defaults for absent keys: style "Regular", pointSize 16, lineHeight 1, no file. The family
// is required.
// Rules: immutable; see Asset.

#include <string>

#include "platform/content/Asset.h"

namespace platform::content {

class Font final : public Asset {
public:
    static constexpr ResourceType kType = ResourceType::Font;

    Font(std::string name, std::string family, std::string style, double pointSize,
         double lineHeight, std::string fontFile)
        : Asset(std::move(name)),
          _family(std::move(family)),
          _style(std::move(style)),
          _pointSize(pointSize),
          _lineHeight(lineHeight),
          _fontFile(std::move(fontFile)) {}

    ResourceType Type() const override { return kType; }
    const std::string& Family() const { return _family; }
    const std::string& Style() const { return _style; }
    double PointSize() const { return _pointSize; }
    double LineHeight() const { return _lineHeight; }
    const std::string& FontFile() const { return _fontFile; }

private:
    std::string _family;
    std::string _style;
    double _pointSize;
    double _lineHeight;
    std::string _fontFile;
};

}  // namespace platform::content
