#pragma once
// CenterButton: the badge on the bottom bar's centre (namespace features::lobby). While the
// component is enabled it lights the badge exactly when a feature of the feature bar has news
// (FeatureBar::Feature::HasFeatureNews): at once, then every 15 seconds.
//
//   auto& centre = centreObject.AddComponent<CenterButton>();
//   centre.badge = &badgeObject;      // set in the scene
//
// Rules: main thread only. The check is a delayed action of the component, cleared when it
// is disabled.

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}

namespace features::lobby {

class CenterButton : public platform::engine::Component {
public:
    static constexpr double CheckSeconds = 15;
    static constexpr std::string_view CheckActionId = "checkUpdate";

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> badge;

    void CheckUpdate();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace features::lobby
