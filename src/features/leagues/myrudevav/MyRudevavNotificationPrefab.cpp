/*
 * Fills the toast's message and chips label from the notification's data map, using the keys and
 * types that MyRudevavNotification stored. The two widgets are handled independently, so a
 * template lacking one still gets the other filled.
 */
#include "features/leagues/myrudevav/MyRudevavNotificationPrefab.h"

#include <cstdint>
#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/leagues/myrudevav/MyRudevavNotification.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/TypedReads.h"
#include "ui/LocalizedText.h"

namespace features::leagues::MyRudevav {

void MyRudevavNotificationPrefab::SetupPrefab(const core::scenes::NotificationBase& notification) {
    namespace ExtensionMethods = foundation::ExtensionMethods;
    if (auto* message = messageText.Get()) {
        std::string name;
        if (ExtensionMethods::TryGetValueAs(notification.Data, MyRudevavNotification::UserNameKey,
                                            name)) {
            message->SetPrefix(name + " ");
        }
        // The variable's type selects the type that is looked for, so it has to match what the
        // notification stored. With 3 hits the "amount" replacement becomes "3".
        std::int32_t hits = 0;
        if (ExtensionMethods::TryGetValueAs(notification.Data, MyRudevavNotification::HitsKey,
                                            hits)) {
            message->SetReplacements("amount", std::to_string(hits), "", "");
        }
    }
    std::int64_t amount = 0;
    // The label is tested first, so without one the data isn't read at all.
    if (auto* chips = chipsText.Get();
        chips && ExtensionMethods::TryGetValueAs(notification.Data,
                                                 MyRudevavNotification::WinAmountKey, amount)) {
        chips->SetText(core::l10n::CoreExtensionMethods::ToChipString(amount));
    }
}

}  // namespace features::leagues::MyRudevav
