/*
 * Feeds its key and value pairs to the LocalizedText beside it when it starts. Marked values are
 * overwritten in the list even when there is no LocalizedText to receive them.
 */
#include "ui/LocalizedTextReplacement.h"

#include "core/config/Config.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace ui {

void LocalizedTextReplacement::Start() {
    auto* text = GetObject().GetComponent<LocalizedText>();
    for (auto& pair : replacements) {
        if (pair.value.find(AppNameMarker) != std::string::npos) {
            pair.value = core::Configuration::Config::LocalizedAppName();
        }
        if (text) {
            text->AddReplacement(pair.key, pair.value);
        }
    }
}

}  // namespace ui
