#pragma once
// LeagueFeature: the league's card in the older profile overlay (namespace
// features::leagues::League; the file is named for the card, the feature owns
// LeagueFeature.h). Division 0: unavailable, status "loyalty.nostatus" and the message
// "league.locked" with "{level}" for the league's level. Otherwise: available, the division's
// big icon "league/pp_liga_<n>", its name, the league points and the trend icon (up, down or
// stay; by division when the previous one differs and is not 0, else by rank). The bar counts
// the season down every second with "league.time_left" and up to two parts of the time left.
//
// Rules: main thread only. Follows the feature's Updated while enabled.

#include "features/profile/legacy/ProfileFeature.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class LocalizedText;
class ProgressBar;
}  // namespace ui

namespace features::leagues::League {

class Feature;

class LeagueFeature : public profile::Profile::ProfileFeature {
public:
    static constexpr std::string_view TrendUp = "profile/profile_icon_league_up";
    static constexpr std::string_view TrendDown = "profile/profile_icon_league_down";
    static constexpr std::string_view TrendStay = "profile/profile_icon_league_stay";

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> statusText;
    platform::engine::Ref<foundation::SkinableText> detailText;
    platform::engine::Ref<foundation::SkinableImage> smallIcon;
    platform::engine::Ref<ui::LocalizedText> messageText;
    platform::engine::Ref<ui::ProgressBar> progressBar;

    void UpdateUI(const Feature& feature);
    void UpdateProgressBar();
    void OpenLeague();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::leagues::League
