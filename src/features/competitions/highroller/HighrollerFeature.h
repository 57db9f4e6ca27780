#pragma once
// Highroller::Feature: the player's high-roller status (namespace
// features::competitions::Highroller), from the heartbeat's "highroller" block: whether the
// player is a high roller and until when, the loyalty points of the period against the points
// required, the periodic gift and the exclusive offers, and what the lounge's buttons call.
//
//   auto* highroller = Highroller::Feature::Instance();
//   bool selected = highroller && highroller->IsPlayerHighroller();
//   highroller->Updated.SubscribeScoped([](Feature& f) { Show(f.CurrentPoints()); });
//
// State:
// - OnHeartbeatReceived (every heartbeat and the start-up's last raise): a heartbeat without a
//   readable block logs "No Highroller data found in heartbeat!" and changes nothing. Otherwise
//   the block is taken whole. A high roller asks for the gift again; one who was not before
//   (not on the first heartbeat) gets the became popup, which stops all further scene queueing
//   until its button reloads the app. A player who is not a high roller adds the points gained
//   since the last accounting to the counter "LoyaltyPoints_<user id>" of the settings store;
//   from 3000 on the info popup opens and the counter starts again at 0. The points of the
//   last accounting follow the block only while the player is not a high roller (and once, at
//   the first heartbeat), so falling points (a new period) store nothing.
// - Gift and offers are replaced by the answers of their calls; an answer without data keeps
//   them. The offers are asked for once, when the feature starts.
// Every change publishes Updated once, in the frame's late step.
//
// Rules: main thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseFeature.h"
#include "features/competitions/highroller/HighrollerData.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace core::data {
namespace RewardHelper {
class Reward;
}
namespace Data {
class Game;
}
}  // namespace core::data
namespace foundation::json {
class Value;
}

namespace features::competitions::Highroller {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view BecameAddress = "highroller/scenes/HighrollerBecame";
    static constexpr std::string_view InfoAddress = "highroller/scenes/HighrollerInfo";
    static constexpr std::string_view GiftAddress = "highroller/scenes/HighrollerGift";
    static constexpr std::string_view OfferSelectAddress =
        "highroller/scenes/HighrollerOfferSelect";
    static constexpr std::string_view DuelInfoAddress = "highrollerduel/Scenes/InfoScene";
    static constexpr std::string_view BarTeaserAddress = "highroller/teaser/Bar Teaser";
    static constexpr std::string_view FeatureTeaserAddress = "highroller/teaser/Feature Teaser";
    static constexpr std::string_view LoungeCategory = "upper-floor";
    static constexpr std::string_view ReloadReason = "Became Highroller";
    // Gathered points that open the info popup once more.
    static constexpr std::int32_t InfoThreshold = 3000;

    // What the feature reaches outside itself; an empty member reads as noted.
    struct Services {
        // ScenesManager::ShowPopupScene. Empty: the running manager's.
        std::function<void(const std::string& address,
                           const std::optional<foundation::SceneParameter>& parameter)>
            showPopupScene;
        // ScenesManager::ShowOverlayScene, history kept. Empty: the running manager's.
        std::function<void(const std::string& address,
                           const std::optional<foundation::SceneParameter>& parameter)>
            showOverlayScene;
        // ScenesManager::PreventSceneLoading. Empty: the running manager's.
        std::function<void()> preventSceneLoading;
        // App::Reload(reason). Empty: the app's reload hook of the developer bar.
        std::function<void(const std::string& reason)> reloadApp;
        // Data::UserData id. Empty: the running data manager's user.
        std::function<std::string()> userId;
        // DataManager::ServerTime as Unix seconds. Empty: the running data manager's.
        std::function<std::int64_t()> serverNow;
        // The game catalogue. Empty: the running data manager's.
        std::function<std::vector<std::shared_ptr<core::data::Data::Game>>()> games;
    };
    static void SetServices(Services services);

    // --- State
    // A heartbeat with the block has been applied.
    bool HasStatus() const { return !_firstHeartbeat; }
    bool IsPlayerHighroller() const { return _isPlayerHighroller; }
    // Unix seconds; none when the block had no end.
    const std::optional<std::int32_t>& HighrollerUntil() const { return _highrollerUntil; }
    // Until the end against the server time; far negative without an end.
    std::chrono::seconds HighrollerTimeLeft() const;
    // 0 to 1.
    float Percentage() const { return _percentage; }
    std::int32_t CurrentPoints() const { return _currentPoints; }
    std::int32_t RequiredPoints() const { return _requiredPoints; }
    const std::optional<GiftInfo>& Gift() const { return _gift; }
    // The gift's collectable time against the server time; 0 or less: collectable.
    std::chrono::seconds GiftRemaining() const;
    bool IsGiftCollectable() const { return _gift && GiftRemaining().count() <= 0; }
    const std::optional<std::vector<HighrollerNativeOfferResponse>>& HighrollerOffers() const {
        return _offers;
    }
    // "LoyaltyPoints_" + the user's id.
    std::string AccumulatedKey() const;
    // The catalogue's games of the lounge's category, in catalogue order.
    std::vector<std::shared_ptr<core::data::Data::Game>> HighrollerSlots() const;

    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;

    // --- Operations
    void OnHeartbeatReceived(const foundation::json::Value& heartbeat);
    void SetGift(GiftInfo gift);
    void SetOffers(std::vector<HighrollerNativeOfferResponse> offers);
    // A collectable gift is sent back; its answer opens the gift popup with the reward.
    void CollectGift();

    static void OpenBecameHighroller();
    static void OpenInfoLayer();
    static void OpenGiftCollect(const core::data::RewardHelper::Reward& reward);
    static void OpenOfferSelection();
    static void OpenHighrollerDuel();
    static void ReloadApp();

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    bool _isPlayerHighroller = false;
    std::optional<std::int32_t> _highrollerUntil;
    float _percentage = 0;
    std::int32_t _currentPoints = 0;
    std::int32_t _requiredPoints = 0;
    std::optional<GiftInfo> _gift;
    std::optional<std::vector<HighrollerNativeOfferResponse>> _offers;
    bool _firstHeartbeat = true;
    std::int32_t _previousPoints = 0;
    platform::engine::Subscription _heartbeat;
};

}  // namespace features::competitions::Highroller
