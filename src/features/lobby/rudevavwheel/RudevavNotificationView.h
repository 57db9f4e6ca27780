#pragma once
// RudevavNotificationView: the view of a RudevavNotification (namespace
// features::lobby::RudevavWheel). The slot image loads the game's round icon, the message
// gets the replacement "username" (the winner's name without special characters), the chips
// text shows the win as chip text. Each part is filled only when its data entry is present.
//
// Rules: main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "core/scenes/NotificationScene.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class LocalizedText;
class RemoteImage;
}  // namespace ui

namespace features::lobby::RudevavWheel {

class RudevavNotificationView : public core::scenes::DefaultNotificationPrefab {
public:
    static constexpr std::string_view MessageSlug = "rudevav.notification";

    // --- Set in the template
    platform::engine::Ref<ui::RemoteImage> slotImage;
    platform::engine::Ref<ui::LocalizedText> messageText;
    platform::engine::Ref<foundation::SkinableText> chipsText;

    void SetupPrefab(const core::scenes::NotificationBase& notification) override;
    // The winner's name as the message shows it (special characters removed); none without.
    static std::optional<std::string> UserNameOf(
        const core::scenes::NotificationBase& notification);
};

}  // namespace features::lobby::RudevavWheel
