/*
 * Draws the league button from the player's level and the league feature, and opens the league on
 * a click. Awake draws it once; while the button is enabled, updates of the user record run
 * through UserDataChanged into the same ShowForLevel. The locked and the unlocked look are
 * therefore decided in one place.
 */
#include "features/leagues/league/LeagueButton.h"

#include <string>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "features/leagues/league/LeagueFeature.h"
#include "features/leagues/league/TranslatedText.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Object.h"

namespace features::leagues::League {

namespace {

core::data::Data::UserData* RunningUser() {
    auto* data = core::data::DataManager::Running();
    return data ? &data->User() : nullptr;
}

}  // namespace

void LeagueButton::Awake() {
    DefaultButton::Awake();
    ShowForLevel(Feature::PlayerLevel());
}

void LeagueButton::OnEnable() {
    DefaultButton::OnEnable();
    if (auto* user = RunningUser()) {
        // The handler captures a Ref instead of this, so a call that finds the button gone does
        // nothing.
        const platform::engine::Ref<LeagueButton> self(this);
        _userUpdated = user->Updated.SubscribeScoped([self](core::data::Data::UserData& u) {
            if (auto* button = self.Get()) {
                button->UserDataChanged(u);
            }
        });
    }
}

void LeagueButton::OnDisable() {
    _userUpdated.Reset();
    DefaultButton::OnDisable();
}

void LeagueButton::UserDataChanged(const core::data::Data::UserData& user) {
    ShowForLevel(user.Level());
}

void LeagueButton::ShowForLevel(int level) {
    const auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    // The activation level itself counts as unlocked: if it is 10, level 9 is locked and level 10
    // is not.
    const bool locked = level < feature->ActivateLevel();
    // Scene references may be unset; each is tested on its own, so a missing part skips only its
    // own drawing.
    if (auto* badge = rankBadge.Get()) {
        badge->SetActive(!locked);
    }
    auto* icon = leagueIcon.Get();
    auto* subtitle = subtitleText.Get();
    if (locked) {
        if (icon) {
            icon->SetAddress(std::string(LockedIcon));
        }
        if (subtitle) {
            subtitle->SetText("<size=150%><voffset=-0.1em>" + foundation::TextIcons::Padlock() +
                              "</voffset><size=100%>" +
                              Translated("profile.level",
                                         core::l10n::TextReplacement(
                                             "level", std::to_string(feature->ActivateLevel()))));
        }
        // The rank text keeps its last value here; only the badge is switched off.
        return;
    }
    if (icon) {
        // Division 8 gives "league/pp_liga_8".
        icon->SetAddress(std::string(IconPrefix) + std::to_string(feature->Division()));
    }
    if (auto* rank = rankText.Get()) {
        rank->SetText(std::to_string(feature->Rank()));
    }
    if (subtitle) {
        subtitle->SetText(Translated("league.league"));
    }
}

void LeagueButton::ActualClick() {
    if (auto* feature = Feature::Instance()) {
        feature->OpenLeague();
    }
}

}  // namespace features::leagues::League
