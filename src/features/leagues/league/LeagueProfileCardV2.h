#pragma once
// LeagueFeatureV2: the league's card in the profile's overview tab (namespace
// features::leagues::League): the division's icon "league/pp_liga_<n>" and name, or, with
// division 0, unavailable with "league/pp_liga_11" and "loyalty.nostatus". Its control opens
// the league.
//
// Rules: main thread only. Follows the feature's Updated while enabled.

#include "features/profile/profile/ProfileV2Feature.h"
#include "platform/engine/Event.h"

namespace features::leagues::League {

class Feature;

class LeagueFeatureV2 : public profile::ProfileV2::ProfileV2Feature {
public:
    static constexpr std::string_view LockedIcon = "league/pp_liga_11";

    void Initialize() override;
    void OpenFeature() override;
    void UpdateUI(const Feature& feature);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::leagues::League
