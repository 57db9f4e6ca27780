#pragma once
// DynamicRemoteTeaserable: one teaser described by the backend, on its own object under the
// remote-teaser feature (namespace features::lobby::RemoteTeaser). It offers exactly one
// teaser of its configuration's kind and behaves as a feature and an event that is always on,
// so that the ordinary teaser lists and countdown views take it like any other.
//
//   auto& teaserable = Object::Create(config.Id(), &feature).AddComponent<
//       DynamicRemoteTeaserable>();
//   teaserable.Set(config);
//   TeaserManager::Running()->Add(teaserable);
//
// View address by PrefabType: RemoteImage -> the generic view of the kind (GenericViewAddress);
// CustomTeaser -> Source for Rotation and Lobby, Prefab for the other kinds; Custom -> Prefab.
// Game and Tab teasers are never offered, Fullscreen configurations offer no list teaser.
//
// Rules: main thread only. It is not in App::Features, so nothing opens its main scene.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/feature/BaseTeaserable.h"
#include "core/feature/IEvent.h"
#include "core/feature/IFeature.h"
#include "core/feature/RemoteTeaserConfig.h"

namespace features::lobby::RemoteTeaser {

class DynamicRemoteTeaserable : public core::feature::BaseTeaserable,
                                public core::feature::IEvent,
                                public core::feature::IFeature {
public:
    static constexpr std::string_view Name = "dynamic_remote";
    static constexpr std::string_view Slug = "dynamic remote teaser event";
    static constexpr std::string_view Type = "dynamic";

    // The generic remote-image view of a kind; "" for kinds that have none.
    static std::string_view GenericViewAddress(core::feature::TeaserType type);

    const std::optional<core::feature::RemoteTeaserConfig>& Config() const { return _config; }
    void Set(core::feature::RemoteTeaserConfig config) { _config = std::move(config); }
    // The view address of its one teaser; "" when it offers none.
    std::string ViewAddress() const;

    // --- Teaser lists: only the getter of the configuration's kind answers.
    std::optional<core::feature::TeaserList> GetLobbyTeaser() override;
    std::optional<core::feature::TeaserList> GetBigTeaser() override;
    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    std::optional<core::feature::TeaserList> GetTabRightTeaser() override;
    std::optional<core::feature::TeaserList> GetRotationTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;

    // --- IFeature
    bool HasNotification() const override { return false; }
    std::string FeatureName() const override { return std::string(Name); }
    platform::engine::Task<void> InitializeOnStartUpAsync() override;
    int RemotePriority() const override { return -1; }
    int RemoteSlotLobbyPriority() const override { return -1; }
    int RemoteSlotPlayScenePriority() const override { return -1; }
    int ActivateLevel() const override { return 0; }
    int UnlockLevel() const override { return 0; }
    bool IsActive() const override { return true; }
    bool IsUnlocked() const override { return true; }
    bool IsEnabled() const override { return true; }
    void HandleReward(std::string&, core::data::SerializedReward&) override {}
    std::string GetRewardExtension(const std::string&) const override { return {}; }
    // Not supported: throws std::logic_error.
    void OpenMainScene(const std::string& parameter) override;

    // --- IEvent
    std::optional<std::string> EventSlug() const override { return std::string(Slug); }
    std::optional<std::string> EventType() const override { return std::string(Type); }
    foundation::json::Value OutputData() const override;
    // The configuration's end; the earliest date-time without one or with HideCountDown, so
    // that countdown views hide their countdown.
    foundation::DateTime EventEndTime() const override;

private:
    std::optional<core::feature::TeaserList> Offer(core::feature::TeaserType type);

    std::optional<core::feature::RemoteTeaserConfig> _config;
};

}  // namespace features::lobby::RemoteTeaser
