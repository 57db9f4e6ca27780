#pragma once
// DeleteAccountScene: the popup "support/scenes/DeleteAccount" that asks for, confirms and
// counts down an account deletion, or takes it back (namespace screens::account).
//
//   parameter    action    text                                       button
//   "revisit"    Revisit   see_you, two line breaks, delete_reset     cancel_del_btn
//   "revoke"     Revoke    delete_time                                cancel_del_btn
//   (neither)    Delete    really_delete, "time" = the grace period   delete_btn
//
// (slugs under "delete_account."; "revisit" wins over "revoke"). Revoke and Revisit count
// down: every second the text's "{{time}}" shows the purge date minus the server time, never
// below zero. The button: Delete sends "user/deleteAccount"; on success the popup turns to
// CloseApp ("delete_confirm", "close_app", the countdown runs), its close controls stop
// working and the button quits the app. Revoke and Revisit send "user/cancelDeleteAccount"
// and close on success. A backend error leaves the popup as it was.
//
// Quitting is the process's: the account screens' registration installs the hook. Without
// one the button only logs a warning.
//
// Rules: main thread only. The fields are set by the scene template.

#include <functional>
#include <string>
#include <string_view>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace ui {
class DefaultButton;
class LocalizedText;
}  // namespace ui

namespace screens::account {

enum class PopupAction { Delete = 0, Revoke = 1, Revisit = 2, CloseApp = 3 };

class DeleteAccountScene : public core::scenes::SceneController {
public:
    using QuitHook = std::function<void()>;

    static constexpr std::string_view Address = "support/scenes/DeleteAccount";
    static constexpr std::string_view TimePlaceholder = "{{time}}";

    // --- Set in the scene template
    platform::engine::Ref<platform::engine::Object> closeButton;
    platform::engine::Ref<ui::DefaultButton> backgroundCloseButton;
    platform::engine::Ref<ui::LocalizedText> popupText;
    platform::engine::Ref<ui::LocalizedText> buttonText;

    PopupAction Action() const { return _action; }
    void ButtonClicked();

    static void SetQuitHook(QuitHook hook);
    static const QuitHook& GetQuitHook();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;

private:
    void SetupPopup();
    void DeleteAccount();
    void RevokeDeletion();
    void StartCountdown();
    void CountdownStep();

    PopupAction _action = PopupAction::Delete;
    bool _countdownStarted = false;
    std::string _keptText;
};

}  // namespace screens::account
