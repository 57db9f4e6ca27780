/*
 * Fills the chip amount into the popup's text from the scene parameter when the scene is
 * initialized.
 */
#include "features/collection/symbols/BetterBetsizeInfoScene.h"

#include <any>
#include <cstdint>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/collection/symbols/SymbolsLogChannel.h"
#include "foundation/Log.h"
#include "ui/LocalizedText.h"

namespace features::collection::Symbols {

void BetterBetsizeInfoScene::Initialize(const core::scenes::SceneParameter& parameter) {
    const auto* value = parameter.Find("betSize");
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so a plain
    // int ends in the same error as an absent value.
    const auto* betSize = value ? std::any_cast<std::int64_t>(value) : nullptr;
    if (!betSize) {
        foundation::Log::Error("Scene Parameter 'betSize' missing!", LogChannelName);
        return;
    }
    if (auto* text = replaceBetSize.Get()) {
        text->AddReplacement("amount", core::l10n::CoreExtensionMethods::ToChipString(*betSize));
    }
}

}  // namespace features::collection::Symbols
