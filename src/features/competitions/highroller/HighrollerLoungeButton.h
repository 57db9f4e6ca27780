#pragma once
// HighrollerLoungeButton: the lobby's button that flips between the lobby view and the lounge
// (namespace features::competitions::Highroller). It shows only to a high roller (decided when
// it wakes) and reads "highroller.highroller_normal" while the lounge is shown,
// "highroller.highroller_lobby" while the lobby is.
//
// Rules: main thread only.

#include "platform/engine/Event.h"
#include "ui/DefaultButton.h"

namespace ui {
class LocalizedText;
class SwitchViewController;
}  // namespace ui

namespace features::competitions::Highroller {

class HighrollerLoungeButton : public ui::DefaultButton {
public:
    static constexpr const char* LoungeSlug = "highroller.highroller_normal";
    static constexpr const char* LobbySlug = "highroller.highroller_lobby";

    // --- Set in the scene
    ui::SwitchViewController* lobbyView = nullptr;
    ui::SwitchViewController* highrollerView = nullptr;
    ui::LocalizedText* buttonText = nullptr;

    void LoungeActive();
    void LobbyActive();

protected:
    void Awake() override;
    void ActualClick() override;

private:
    platform::engine::Subscription _lobby;
    platform::engine::Subscription _lounge;
};

}  // namespace features::competitions::Highroller
