#pragma once
// BuiltInContent: the compiled-in scenes and object templates as catalogue entries. The
// engine registries know builders by address; this list gives each one its resource type
// and labels so that label queries and skins find it.
//
//   BuiltInContent::RegisterScene("common/scenes/error", {"default"}, [](Scene& scene) {...});
//   BuiltInContent::RegisterTemplate("common/prefabs/chip", {"default", "base"},
//                                    [](Object& root) {...});
//   // One address per skin: each skin's builder under its own registry address.
//   BuiltInContent::Add("common/scenes/error", ResourceType::Scene, {"brandb"},
//                       "brandb/common/scenes/error");
//
// A content system takes the list when it initialises (and on RefreshLocalContent); later
// registrations show up from then on. An entry is identified by address, type and builder
// address; adding it again replaces its labels.
//
// Rules: main thread only; process-wide, like the engine registries.

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ResourceLocation.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"

namespace platform::content {

class BuiltInContent {
public:
    // Registers the builder with the engine under `address` and lists it.
    static void RegisterScene(std::string address, std::vector<std::string> labels,
                              engine::SceneBuilder builder);
    static void RegisterTemplate(std::string address, std::vector<std::string> labels,
                                 engine::TemplateBuilder builder);

    // Lists a builder registered with the engine elsewhere. `builderAddress` names it in the
    // registry (the address when empty). Only Scene and ObjectTemplate; anything else throws
    // std::invalid_argument.
    static void Add(std::string address, ResourceType type, std::vector<std::string> labels,
                    std::string builderAddress = {});
    // Drops the listing (not the engine registration). Returns false when it was not listed.
    static bool Remove(std::string_view address, ResourceType type,
                       std::string_view builderAddress = {});

    // The listed locations in registration order (source id "builtin").
    static std::vector<LocationPtr> Locations();
};

}  // namespace platform::content
