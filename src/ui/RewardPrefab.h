#pragma once
// RewardPrefab: the component of every object that shows one reward: offer contents, bail-out
// packages, wheel and tier prizes (namespace ui). Given a RewardHelper::Reward it shows the
// reward's icon by its image address, or, for kinds that need more than an icon, an extension
// object (RewardPrefabExtension) in its extension container, then fills its texts.
//
//   auto& item = object.AddComponent<RewardPrefab>();      // the template sets the fields
//   item.icon = &iconImage;
//   item.extensionContent = &container;
//   item.customExtensions = {{"avatar", {"AvatarExtension", &BuildAvatarExtension}}};
//   item.SetReward(RewardHelper::ToReward(record));
//
// Showing a reward: with a presentation template (AssetType Prefab) the extension is set up,
// otherwise SetImage runs and the container is emptied; SetText runs last, so for an extension
// that loads it runs before the extension exists.
//
// The extension: the container is emptied first (no container: an error line, and the reward
// object itself holds the extension). A custom entry named after the reward's key (exact) is
// copied in at once; otherwise the template at PrefabAddress is instantiated through the skin,
// and nothing is shown when the content knows no such address. Finishing an extension: the
// icon is hidden when the extension replaces it, else SetImage runs; the extension gets the
// reward, is stretched over its parent and takes the icon's sibling index. A loaded
// extension whose reward object has been given another reward meanwhile is destroyed
// unfinished: only the extension of the reward shown last is placed.
//
// Rules: main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/RewardHelper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/engine/Template.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Material;
}
namespace foundation {
class SkinableImage;
}

namespace ui {

class RewardPrefabExtension;

class RewardPrefab : public platform::engine::Component {
public:
    using RewardData = core::data::RewardHelper::Reward;

    // An extension template chosen by reward key.
    struct CustomExtension {
        struct Template {
            std::string name;
            platform::engine::TemplateBuilder builder;
        };
        std::string name;
        Template customPrefab;
    };

    static constexpr const char* MissingContentError =
        "Reward Prefab Extension was initialized without content transform.";

    // --- Set in the template
    foundation::SkinableImage* icon = nullptr;  // may be empty
    platform::engine::Object* extensionContent = nullptr;
    std::vector<CustomExtension> customExtensions;

    foundation::SkinableImage* Icon() const { return icon; }
    // The reward shown, or null.
    const RewardData* Reward() const { return _reward ? &*_reward : nullptr; }
    // Null changes nothing; otherwise stores the reward and shows it.
    void SetReward(const RewardData* reward);
    void SetReward(const RewardData& reward) { SetReward(&reward); }

    // The icon shows the reward's image address, keeping its aspect ratio.
    virtual void SetImage(const RewardData& reward);
    // Derived items fill their labels here; nothing in the base.
    virtual void SetText(const RewardData& reward);
    void SetIconMaterial(std::shared_ptr<platform::ui::Material> material);

private:
    void SetUpExtension(const RewardData& reward);
    platform::engine::Task<void> InstantiateExtension(std::string address,
                                                      platform::engine::Object* container,
                                                      RewardData reward, unsigned shown);
    void FinishExtension(RewardPrefabExtension& extension, const RewardData& reward);

    std::optional<RewardData> _reward;
    // Counts the rewards shown, so a late extension knows it is stale.
    unsigned _shown = 0;
};

}  // namespace ui
