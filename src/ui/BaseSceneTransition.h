#pragma once
// BaseSceneTransition: the view inside each base scene (lobby, play) that covers the switch
// to a game: the game's background and icon while the play scene prepares the game's page,
// and a home button when that takes long (namespace ui). The scene manager and the base
// scenes drive it through core::scenes::IBaseSceneTransition.
//
//   transition.Loaded.Subscribe([&] { transition.ShowBackground(); transition.ShowGameIcon(); });
//   transition.LoadRemoteAssets("book-of-gold");   // games-live/book-of-gold/bg.png ...
//   ...
//   transition.HideGameIcon();                     // the game's page has loaded
//
// Loaded follows every LoadRemoteAssets once the background's load has ended, whether it
// brought a picture or not (also when a newer load or a Clear overtook it), so a switch to a
// game never waits for an image that will not come.
//
// The home button. ShowGameIcon hides it and, while the view's object is active, shows it
// again after 5 seconds (delayed action "homebutton" on the view); on an inactive view at
// once. HideGameIcon cancels that. A tap goes back to the lobby.
//
// Rules: main thread only.

#include <string>
#include <string_view>

#include "core/scenes/IBaseSceneTransition.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace platform::engine {
class Object;
}

namespace ui {

class RemoteImage;

class BaseSceneTransition : public platform::engine::Component,
                            public core::scenes::IBaseSceneTransition {
public:
    static constexpr std::string_view GameSoundAddress = "sounds/sfx/button_game";
    static constexpr std::string_view HomeButtonActionId = "homebutton";
    static constexpr std::string_view RemoteFolder = "games-live/";
    static constexpr double HomeButtonDelay = 5.0;
    static constexpr double BackgroundFadeDuration = 1.0;
    static constexpr double IconShowDuration = 0.5;
    static constexpr double IconHideDuration = 0.7;
    static constexpr double HomeButtonPunch = 1.05;
    static constexpr double HomeButtonPunchDuration = 0.5;

    // --- Set in the template
    // Carries a CanvasGroup and, among its children, the RemoteImage of the game's icon.
    platform::engine::Ref<platform::engine::Object> loadingIcon;
    platform::engine::Ref<RemoteImage> backgroundImage;
    // Carries a platform Button.
    platform::engine::Ref<platform::engine::Object> homeButton;

    // --- IBaseSceneTransition
    // "games-live/<slug>/bg.png" into the background, "games-live/<slug>/thumbnail.png" into
    // the icon.
    void LoadRemoteAssets(const std::string& gameSlug) override;
    // The background's colour to its FinalColor over 1 second.
    void ShowBackground() override;
    // The background's alpha to 0 over 1 second.
    void HideBackground() override;
    // The game sound, the home button's timer, then the icon fades in and grows (out-back)
    // over 0.5 seconds.
    void ShowGameIcon() override;
    // The home button hidden and its timer cancelled; the icon fades and shrinks (in-back)
    // over 0.7 seconds, then its image is cleared.
    void HideGameIcon() override;
    void Reset() override;
    platform::engine::Object& ViewObject() override { return GetObject(); }

    // The home button's click: back to the lobby.
    void OnHomeButtonTap();

    // The icon's remote image (first one below loadingIcon), or nullptr.
    RemoteImage* IconImage() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::engine::Task<void> AwaitBackground(platform::engine::Task<void> load);
    void ShowHomeButton();
    void ClearIcon();

    platform::engine::Subscription _homeButtonClick;
};

}  // namespace ui
