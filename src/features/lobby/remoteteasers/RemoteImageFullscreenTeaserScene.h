#pragma once
// RemoteImageFullscreenTeaserScene: the overlay "teaser/Fullscreen Teaser Remote Image Scene"
// that shows a full-screen teaser described by the backend (namespace
// features::lobby::RemoteTeaser). It takes the scene parameter "teaserConfig" (a
// RemoteTeaserConfig); without one nothing is set up.
//
//   RemoteImageFullscreenTeaserScene::PreloadAndShow(config);   // queued once preloaded
//
// The background shows Asset + BackgroundURLSuffix(). With an Action the button shows Asset +
// ButtonURLSuffix() and a tap runs the teaser action with Param; without one it is hidden.
// PreloadAndShow loads both pictures (the button's only with an Action) through the remote
// images' loader, so that they come from the image cache, and queues the overlay behind the
// current one when every required picture arrived; a failed picture logs and shows nothing.
//
// Rules: main thread only.

#include <string>
#include <string_view>

#include "core/feature/RemoteTeaserConfig.h"
#include "core/scenes/SceneController.h"

namespace ui {
class DefaultButton;
class RemoteImage;
}  // namespace ui

namespace features::lobby::RemoteTeaser {

class RemoteImageFullscreenTeaserScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view SceneAddress = "teaser/Fullscreen Teaser Remote Image Scene";
    static constexpr std::string_view ConfigParameter = "teaserConfig";

    // --- Set in the scene
    ui::DefaultButton* button = nullptr;
    // The button's picture.
    ui::RemoteImage* buttonImage = nullptr;
    ui::RemoteImage* background = nullptr;

    // "/bg_" + the current locale + ".png" and "/button_" + the current locale + ".png".
    static std::string BackgroundURLSuffix();
    static std::string ButtonURLSuffix();

    static void PreloadAndShow(const core::feature::RemoteTeaserConfig& config);

    const core::feature::RemoteTeaserConfig& Config() const { return _config; }
    // The button's tap: the teaser action of Action with Param.
    void RunAction();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    core::feature::RemoteTeaserConfig _config;
};

}  // namespace features::lobby::RemoteTeaser
