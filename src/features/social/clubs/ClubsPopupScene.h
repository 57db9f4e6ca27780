#pragma once
// ClubsPopupScene: the popup "clubs/scenes/ClubsPopup" that shows one PopupLayouts::PopupData
// (namespace features::social::Clubs), taken from the scene parameter "popupData": a
// notification (icon and message, closing itself after 3 seconds) or a question (title,
// message, up to two buttons, an optional checkbox and an optional club or member card).
//
//   Feature::ShowPopup(PopupLayouts::KickMember(member, [id] { Kick(id); }));
//
// Buttons run their action, then close; the background closes only a record that allows it;
// the checkbox reports its state and leaves the popup open. Without a record the scene logs
// an error and closes at once.
//
// The message is shown as the record has it (translated, player names made literal by the
// layouts); the card is drawn by the card templates, with rich text off for names.
// Rules: main thread only.

#include <optional>
#include <string_view>

#include "core/scenes/SceneController.h"
#include "features/social/clubs/PopupLayouts.h"
#include "platform/engine/Template.h"
#include "platform/tween/Tween.h"

namespace foundation {
class SkinableImage;
}
namespace platform::engine {
class Object;
}
namespace platform::ui {
class Text;
}
namespace ui {
class DefaultButton;
class LocalizedText;
}  // namespace ui

namespace features::social::Clubs {

class ClubsPopupScene : public core::scenes::SceneController {
public:
    static constexpr double NotificationSeconds = 3.0;
    static constexpr double WaitTurnSeconds = 2.0;

    // --- Set in the scene
    platform::engine::Object* notificationPopup = nullptr;
    platform::engine::Object* actionPopup = nullptr;
    platform::engine::Object* checkboxField = nullptr;
    foundation::SkinableImage* notificationTypeIcon = nullptr;
    platform::ui::Text* notificationMessage = nullptr;
    platform::ui::Text* actionMessage = nullptr;
    ui::DefaultButton* confirmButton = nullptr;
    ui::DefaultButton* declineButton = nullptr;
    ui::LocalizedText* actionTitle = nullptr;
    ui::LocalizedText* confirmButtonText = nullptr;
    ui::LocalizedText* declineButtonText = nullptr;
    ui::LocalizedText* checkboxText = nullptr;
    platform::engine::Object* cardHolder = nullptr;
    platform::engine::TemplateBuilder clubPrefab;
    platform::engine::TemplateBuilder memberPrefab;

    const std::optional<PopupLayouts::PopupData>& Data() const { return _popupData; }
    // Whether the wait icon is turning.
    bool IsTurning() const { return _turn.IsActive(); }

    void ConstructPopup(const PopupLayouts::PopupData& data);
    void ScreenClicked();
    void ConfirmClicked();
    void DeclineClicked();
    void CheckboxChanged(bool on);

    void SetPopupType(Clubs::PopupType type);
    void SetMessage(const std::string& message);
    void SetNotificationType(Clubs::NotificationType type);

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    std::optional<PopupLayouts::PopupData> _popupData;
    platform::tween::TweenHandle _turn;
};

}  // namespace features::social::Clubs
