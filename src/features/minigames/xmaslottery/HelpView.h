#pragma once
// HelpView: the lottery's rules with the button to the terms page (namespace
// features::minigames::XmasLottery). The page is the build's web site ("websiteUrl") on the
// live server, the staging site of the running staging environment ("stagingWebsiteUrl" with
// "{number}" replaced by its number) elsewhere, followed by "/" and ConditionEndPoint.
//
// Rules: main thread only.

#include <string>
#include <string_view>

#include "core/config/ApiServiceConfig.h"
#include "features/minigames/xmaslottery/SceneView.h"

namespace features::minigames::XmasLottery {

class HelpView : public SceneView {
public:
    static constexpr std::string_view ConditionEndPoint = "terms-and-conditions/suitcase-raffle";

    // The terms page of the server; empty when the server's site is not set.
    static std::string TermsAddress(core::Configuration::ApiServiceConfig::Server server,
                                    const std::string& liveSite, const std::string& stagingSite);

    void OnTapConditions();
};

}  // namespace features::minigames::XmasLottery
