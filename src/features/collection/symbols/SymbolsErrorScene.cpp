/*
 * Fills the error popup from the parameter Feature::ShowErrorPopup builds under "title", "message"
 * and "errorType". Each part is applied on its own, so a missing text or reference in the scene
 * leaves the others working.
 */
#include "features/collection/symbols/SymbolsErrorScene.h"

#include <any>

#include "features/collection/symbols/SymbolsFeature.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"

namespace features::collection::Symbols {

namespace {

// The pointer form of any_cast yields null on a type mismatch instead of throwing. The value must
// therefore be stored as exactly std::string; a stored const char* counts as absent.
const std::string* Text(const core::scenes::SceneParameter& parameter, std::string_view key) {
    const auto* value = parameter.Find(key);
    return value ? std::any_cast<std::string>(value) : nullptr;
}

}  // namespace

void SymbolsErrorScene::Initialize(const core::scenes::SceneParameter& parameter) {
    if (const auto* text = Text(parameter, "title"); text && title) {
        title->SetText(*text);
    }
    if (const auto* text = Text(parameter, "message"); text && message) {
        message->SetText(*text);
    }
    const auto* value = parameter.Find("errorType");
    const auto* type = value ? std::any_cast<Feature::ErrorType>(value) : nullptr;
    auto* icon = typeIcon.Get();
    if (!type || !icon) {
        return;
    }
    switch (*type) {
        case Feature::ErrorType::Error:
            icon->SetAddress("symbols/error/icon_error");
            break;
        case Feature::ErrorType::Spin:
            icon->SetAddress("symbols/error/icon_spin");
            break;
        case Feature::ErrorType::Locked:
            icon->SetAddress("symbols/error/icon_locked");
            break;
    }
}

}  // namespace features::collection::Symbols
