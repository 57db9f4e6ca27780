#pragma once
// SupportScene: the support scene "support/scenes/Support" of the side menu, with the help
// texts and the button that deletes the player's account (namespace screens::account).
//
// The delete button reads "delete_account.delete_stats_btn" while the player has a purge date
// (a deletion is scheduled), else "delete_account.delete_btn", again at every update of the
// player's data while the scene is enabled. The button opens "support/scenes/DeleteAccount"
// with "revoke" when a deletion is scheduled, else with "delete". One frame after it opens,
// the help list lays out its elements once.
//
// Rules: main thread only. The fields are set by the scene template.

#include <string_view>

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace ui {
class LocalizedText;
}
namespace core::data::Data {
class UserData;
}

namespace screens::account {

class SupportScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view Address = "support/scenes/Support";
    static constexpr std::string_view DeleteSlug = "delete_account.delete_btn";
    static constexpr std::string_view ScheduledSlug = "delete_account.delete_stats_btn";

    // --- Set in the scene template
    platform::engine::Ref<ui::LocalizedText> deleteButtonText;
    platform::engine::Ref<platform::engine::Object> helpList;

    void SetDeleteButtonText(const core::data::Data::UserData& user);
    void OpenDeleteAccountPopup();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LayoutHelp();

    platform::engine::Subscription _userUpdates;
};

}  // namespace screens::account
