/*
 * Fills the toast from the notification's Data, with three independent steps for image, message
 * and chips. A step whose widget or data entry is missing is skipped and leaves the template's
 * content in place, so a partly filled notification still shows the rest.
 */
#include "features/lobby/rudevavwheel/RudevavNotificationView.h"

#include <cstdint>
#include <memory>
#include <string>

#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/lobby/rudevavwheel/RudevavNotification.h"
#include "features/lobby/rudevavwheel/RudevavWheelLogChannel.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/Text.h"
#include "foundation/extensions/TypedReads.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace features::lobby::RudevavWheel {

// None means that the entry could not be read; a name that loses all its characters in the filter
// still comes back, as an empty string.
std::optional<std::string> RudevavNotificationView::UserNameOf(
    const core::scenes::NotificationBase& notification) {
    std::string name;
    if (!foundation::ExtensionMethods::TryGetValueAs(notification.Data,
                                                     RudevavNotification::UserNameKey, name)) {
        return std::nullopt;
    }
    return foundation::ExtensionMethods::RemoveSpecialCharacters(name);
}

void RudevavNotificationView::SetupPrefab(const core::scenes::NotificationBase& notification) {
    namespace ExtensionMethods = foundation::ExtensionMethods;
    std::shared_ptr<core::data::Data::Game> game;
    // The game pointer is tested as well as the read, since a stored pointer can be null.
    if (auto* image = slotImage.Get();
        image &&
        ExtensionMethods::TryGetValueAs(notification.Data, RudevavNotification::GameKey, game) &&
        game) {
        image->LoadUrl(game->RoundThumbnailUrl())
            .Forget(features::lobby::RudevavWheel::LogChannelName);
    }
    if (auto* message = messageText.Get()) {
        if (const auto name = UserNameOf(notification)) {
            message->SetReplacements("username", *name, "", "");
        }
    }
    // The text is set only after a successful read, so this starting zero is never shown for a
    // missing entry, while a stored zero is.
    std::int64_t amount = 0;
    if (auto* chips = chipsText.Get();
        chips && ExtensionMethods::TryGetValueAs(notification.Data,
                                                 RudevavNotification::WinAmountKey, amount)) {
        chips->SetText(core::l10n::CoreExtensionMethods::ToChipString(amount));
    }
}

}  // namespace features::lobby::RudevavWheel
