#pragma once
// JsonAsset: a JSON document, checked to parse when loaded; readers parse Text() with the
// JSON library of their layer.
//
//   const JsonAsset* table = handle.ResultAs<JsonAsset>();
//   auto doc = nlohmann::json::parse(table->Text());
//
// A file that is not valid JSON fails its load. Rules: immutable; see Asset.

#include <string>

#include "platform/content/TextAsset.h"

namespace platform::content {

class JsonAsset final : public TextAsset {
public:
    static constexpr ResourceType kType = ResourceType::Json;

    JsonAsset(std::string name, std::string text) : TextAsset(std::move(name), std::move(text)) {}

    ResourceType Type() const override { return kType; }
};

}  // namespace platform::content
