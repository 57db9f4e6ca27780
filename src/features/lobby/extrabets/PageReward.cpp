/*
 * Fills the prizes page with fixed texts once, at start. The multipliers are written as they
 * stand, while the joker texts go through Translate first.
 */
#include "features/lobby/extrabets/PageReward.h"

#include <string>
#include <string_view>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "core/l10n/TextReplacement.h"
#include "platform/ui/Text.h"

namespace features::lobby::ExtraBets {

namespace {

// Puts value in the place called name in the translated text. Without a localization manager the
// result is only the marked slug, and the value does not appear.
std::string Translate(std::string_view slug, const std::string& name, const std::string& value) {
    auto* localization = core::l10n::LocalizationManager::Running();
    return localization
               ? localization->GetTranslatedText(slug, core::l10n::TextReplacement(name, value))
               : "###" + std::string(slug) + "###";
}

void Write(const platform::engine::Ref<platform::ui::Text>& text, std::string value) {
    if (auto* label = text.Get()) {
        label->SetText(std::move(value));
    }
}

}  // namespace

void PageReward::Start() {
    Write(chips1, "x1000");
    Write(chips2, "x100");
    Write(chips3, "x50");
    // The amount becomes chip text first, because Translate takes a finished string and does no
    // number formatting.
    Write(jokerMinBet,
          Translate("extrabets.info_joker_min_bet", "amount",
                    core::l10n::CoreExtensionMethods::ToChipString(JokerMinBet, false, true)));
    Write(joker1, Translate("extrabets.info_joker_up_to", "reward", "500"));
    Write(joker2, Translate("extrabets.info_joker_up_to", "reward", "350"));
    Write(joker3, Translate("extrabets.info_joker_up_to", "reward", "250"));
}

}  // namespace features::lobby::ExtraBets
