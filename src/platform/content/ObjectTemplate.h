#pragma once
// ObjectTemplate: a loaded object template, the compiled-in builder that a template location
// names (engine TemplateRegistry). Instantiate it through ContentSystem::InstantiateAsync, or
// directly with engine::Instantiate(templ->Builder(), templ->Name(), parent).
//
// The builder is copied when the template loads, so it stays usable after the registry entry
// is replaced. Rules: immutable; see Asset.

#include <string>

#include "platform/content/Asset.h"
#include "platform/engine/Template.h"

namespace platform::content {

class ObjectTemplate final : public Asset {
public:
    static constexpr ResourceType kType = ResourceType::ObjectTemplate;

    ObjectTemplate(std::string name, std::string builderAddress, engine::TemplateBuilder builder)
        : Asset(std::move(name)),
          _builderAddress(std::move(builderAddress)),
          _builder(std::move(builder)) {}

    ResourceType Type() const override { return kType; }
    const std::string& BuilderAddress() const { return _builderAddress; }
    const engine::TemplateBuilder& Builder() const { return _builder; }

private:
    std::string _builderAddress;
    engine::TemplateBuilder _builder;
};

}  // namespace platform::content
