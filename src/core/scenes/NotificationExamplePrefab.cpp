/*
 * Copies the example toast's two values from its data map into the labels, each label on its own.
 */
#include "core/scenes/NotificationExamplePrefab.h"

#include <cstdint>
#include <string>

#include "core/scenes/NotificationExample.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/TypedReads.h"

namespace core::scenes {

namespace ExtensionMethods = foundation::ExtensionMethods;

void NotificationExamplePrefab::SetupPrefab(const NotificationBase& notification) {
    if (auto* label = nameText.Get()) {
        label->SetText(ExtensionMethods::GetValueAs<std::string>(notification.Data,
                                                                 NotificationExample::NameKey));
    }
    if (auto* label = numberText.Get()) {
        std::int64_t number = 0;
        // The result of the read decides, not the number: a stored 0 shows as "0", while a missing
        // value or one of another type clears the label.
        label->SetText(ExtensionMethods::TryGetValueAs(notification.Data,
                                                       NotificationExample::NumberKey, number)
                           ? std::to_string(number)
                           : std::string());
    }
}

}  // namespace core::scenes
