#pragma once
// OpenFeatureBarButton: a button that opens the feature bar, with a notification badge
// (namespace features::lobby). While the button is enabled it lights the badge exactly when a
// feature of the feature bar has news (FeatureBar::Feature::HasFeatureNews): at once, then
// every 15 seconds.
//
//   auto& open = object.AddComponent<OpenFeatureBarButton>();
//   open.notification = &badgeObject;   // set in the scene
//
// A click opens the bar through the bar feature (FeatureBar::Feature::OpenMainScene with an
// empty text); without the feature the bar's scene opens directly.
//
// Rules: main thread only. The check is a delayed action of the button, cleared when it is
// disabled.

#include <string_view>

#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"

namespace platform::engine {
class Object;
}

namespace features::lobby {

class OpenFeatureBarButton : public ui::DefaultButton {
public:
    static constexpr double CheckSeconds = 15;
    static constexpr std::string_view CheckActionId = "checkUpdate";

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> notification;

    void CheckUpdate();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ActualClick() override;
};

}  // namespace features::lobby
