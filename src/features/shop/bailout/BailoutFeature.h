#pragma once
// Bailout::Feature ("bailout"): the free chips that the backend grants on
// "suite_user_bailout2" (namespace features::shop::Bailout). The step picks the overlay: 1
// "bailout/scenes/default-single1", 2 "bailout/scenes/default-single2" (free chips only), 3
// "bailout/scenes/default-double" (free chips beside a paid offer); it is queued with the scene
// parameter "data" (a DataResponse) and shows after the overlay that is open now.
//
//   Bailout::Feature::Instance()->SendCollectBailoutRequest([](bool ok) { ... });
//
// Pushes. A push without payload is ignored; a payload that does not map, and a step outside
// 1..3 ("current step [4] - Bailout step is out of range [1..3]"), throw to the main socket
// (its "not handled" line) and open nothing.
//
// Collecting. "bailout2/collect"; an accepted answer reloads the session data; the callback
// then runs with whether the backend granted the chips.
//
// Rules: main thread only. The feature keeps no state; a collect that ends after the feature is
// gone still runs its callback.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseFeature.h"
#include "features/shop/bailout/BailoutData.h"
#include "foundation/LogChannels.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Task.h"

namespace foundation::json {
class Value;
}

namespace features::shop::Bailout {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view Name = "bailout";
    static constexpr std::string_view SocketMatcher = "suite_user_bailout2";
    static constexpr std::string_view Single01LayerAddress = "bailout/scenes/default-single1";
    static constexpr std::string_view Single02LayerAddress = "bailout/scenes/default-single2";
    static constexpr std::string_view DoubleLayerAddress = "bailout/scenes/default-double";
    static constexpr std::string_view DataKey = "data";
    static constexpr std::string_view LogTag = foundation::LogChannel::Offer;

    // What the feature reaches of the app; each hook's empty default is noted.
    struct Services {
        // ScenesManager::QueueOverlayScene. Empty: the running scene manager's.
        std::function<void(const std::string& address, foundation::SceneParameter parameter)>
            queueOverlayScene;
        // Session::Reload(force), after a granted collect. Empty: nothing.
        std::function<void(bool force)> reloadSession;

        // "BailoutServices.<member>" of every empty member that has no default.
        std::vector<std::string> Unset() const;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    // The overlay of a step; throws std::out_of_range outside 1..3.
    static std::string_view LayerAddress(int step);

    void ParseMessage(const foundation::json::Value& message);
    void OpenBailout(const DataResponse& data);
    // Static: the scenes' collect does not depend on the feature living on.
    static platform::engine::Task<void> SendCollectBailoutRequest(
        std::function<void(bool collected)> callback);

protected:
    platform::engine::Task<void> InitializeAsync() override;
};

}  // namespace features::shop::Bailout
