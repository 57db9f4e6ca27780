/*
 * Shows one reward at a time, either as an icon or as an extension object. SetReward stores the
 * reward, picks the path by asset type and numbers each showing through _shown. Custom templates
 * are copied in and finished within the same call, while other templates load in a coroutine that
 * may come back later. Both routes end in FinishExtension, and the number decides whether a
 * finished load still belongs to the current reward.
 */
#include "ui/RewardPrefab.h"

#include <utility>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/extensions/SceneObjects.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui/RewardPrefabExtension.h"

namespace ui {

using platform::engine::Object;

namespace {

void DestroyChildren(Object& container) {
    for (Object* child : container.Children()) {
        Object::Destroy(*child);
    }
}

}  // namespace

void RewardPrefab::SetReward(const RewardData* reward) {
    if (!reward) {
        return;
    }
    _reward = *reward;
    // Raised before any load starts, and for icon rewards too, so older loads hold a smaller
    // number: a load begun at 1 finds 2 here after a second reward and discards its object.
    ++_shown;
    // A local copy keeps the reference passed to the virtual steps valid if one of them calls
    // SetReward again and replaces _reward.
    const RewardData shown = *_reward;
    if (shown.AssetType() == RewardData::AssetTypes::Prefab) {
        SetUpExtension(shown);
    } else {
        SetImage(shown);
        if (extensionContent) {
            DestroyChildren(*extensionContent);
        }
    }
    SetText(shown);
}

void RewardPrefab::SetImage(const RewardData& reward) {
    if (!icon) {
        return;
    }
    icon->SetAddress(reward.ImageAddress());
    icon->SetPreserveAspect(true);
    // Brings the icon back after an earlier extension hid it.
    icon->SetEnabled(true);
}

void RewardPrefab::SetText(const RewardData&) {}

void RewardPrefab::SetIconMaterial(std::shared_ptr<platform::ui::Material> material) {
    if (icon) {
        icon->SetMaterial(std::move(material));
    }
}

void RewardPrefab::SetUpExtension(const RewardData& reward) {
    Object* container = extensionContent;
    if (container) {
        DestroyChildren(*container);
    } else {
        foundation::Log::Breadcrumb("Reward Prefab Path: " +
                                    foundation::ExtensionMethods::GetScenePath(GetObject()));
        foundation::Log::Error(MissingContentError, foundation::LogChannel::Rewards);
        // Unlike a real container, the reward object keeps its existing children.
        container = &GetObject();
    }
    for (const auto& custom : customExtensions) {
        if (custom.name != reward.Key()) {
            continue;
        }
        Object& copy = platform::engine::Instantiate(custom.customPrefab.builder,
                                                     custom.customPrefab.name, container, false);
        if (auto* extension = copy.GetComponent<RewardPrefabExtension>()) {
            FinishExtension(*extension, reward);
        }
        return;
    }
    InstantiateExtension(reward.PrefabAddress(), container, reward, _shown)
        .Forget(foundation::LogChannel::Rewards);
}

// The address and the reward are taken by value because the caller's copies may be gone by the
// time the load ends.
platform::engine::Task<void> RewardPrefab::InstantiateExtension(std::string address,
                                                                Object* container,
                                                                RewardData reward, unsigned shown) {
    const platform::engine::Ref<RewardPrefab> self(this);
    const platform::engine::Ref<Object> place(container);
    Object* made = co_await foundation::AssetManager::InstantiateSkinnedAssetAsync(
        std::move(address), container, &GetObject());
    // A destroyed container took the new object with it.
    if (!made || !place) {
        co_return;
    }
    auto* extension = made->GetComponent<RewardPrefabExtension>();
    // The container still stands here, so an object that cannot be used has to be destroyed
    // explicitly.
    if (!self || !extension || self->_shown != shown) {
        Object::Destroy(*made);
        co_return;
    }
    self->FinishExtension(*extension, reward);
}

void RewardPrefab::FinishExtension(RewardPrefabExtension& extension, const RewardData& reward) {
    if (extension.ShouldReplaceRewardIcon() && icon) {
        icon->SetEnabled(false);
    } else {
        SetImage(reward);
    }
    extension.SetReward(reward);
    Object& object = extension.GetObject();
    platform::ui::EnsureRect(object).StretchToParent();
    if (extensionContent && icon) {
        object.SetSiblingIndex(icon->GetObject().SiblingIndex());
    }
}

}  // namespace ui
