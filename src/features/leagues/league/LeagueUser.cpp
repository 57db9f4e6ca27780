/*
 * Writes one player's values into the row's labels and avatar. Each setter stands alone, keeps no
 * copy of its value in the row and skips a part that is not set in the scene, so the setters can
 * be called in any order.
 */
#include "features/leagues/league/LeagueUser.h"

#include <utility>

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "ui/Avatar.h"

namespace features::leagues::League {

namespace {

using core::l10n::CoreExtensionMethods;

// Takes the text by value and moves it on, so strings built by the callers are not copied again.
void Show(const platform::engine::Ref<foundation::SkinableText>& label, std::string text) {
    if (auto* l = label.Get()) {
        l->SetText(std::move(text));
    }
}

}  // namespace

void LeagueUser::SetRank(std::int32_t rank) {
    Show(rankText, std::to_string(rank));
}

void LeagueUser::SetAvatarImage(const std::string& url) {
    if (auto* a = avatar.Get()) {
        a->SetAvatarImage(url);
    }
}

void LeagueUser::SetAvatarCosmetics(std::vector<core::network::AvatarCosmeticData> cosmetics) {
    if (auto* a = avatar.Get()) {
        a->SetAvatarCosmetics(std::move(cosmetics));
    }
}

void LeagueUser::SetUserName(const std::string& name) {
    Show(nameText, name);
}

void LeagueUser::SetLevel(std::int32_t level) {
    Show(levelText, CoreExtensionMethods::ToChipString(level));
}

void LeagueUser::SetLeaguePoints(std::int32_t points) {
    Show(leaguePointsText,
         CoreExtensionMethods::ToChipString(points) + foundation::TextIcons::LeaguePoints());
}

// The two extra arguments give the shortened form and the chip icon; level and points leave them
// at their defaults.
void LeagueUser::SetBonus(std::int64_t chips) {
    Show(bonusText, CoreExtensionMethods::ToChipString(chips, true, true));
}

}  // namespace features::leagues::League
