#pragma once
// TextAsset: a file's text, as it is (UTF-8 expected, not checked).
//
//   const TextAsset* terms = handle.ResultAs<TextAsset>();
//   terms->Text();
//
// Rules: immutable; see Asset. JsonAsset derives from it.

#include <string>

#include "platform/content/Asset.h"

namespace platform::content {

class TextAsset : public Asset {
public:
    static constexpr ResourceType kType = ResourceType::Text;

    TextAsset(std::string name, std::string text)
        : Asset(std::move(name)), _text(std::move(text)) {}

    ResourceType Type() const override { return kType; }
    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

}  // namespace platform::content
