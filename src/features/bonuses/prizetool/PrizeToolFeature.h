#pragma once
// PrizeTool::Feature: claims the prize the player won, one at a time (namespace
// features::bonuses::PrizeTool; log channel "prizetool").
//
//   PrizeTool::Feature::Instance()->CheckForOpenPrize();   // e.g. as a calendar closes
//
// CheckForOpenPrize sends "prizetool/open" without callbacks; an answer with an open prize
// opens the popup "prizetool/prizetoolscene" with the parameter "openPrize" (an OpenPrize).
// It runs when the feature initialises and for every push "_user_show-prizetool", whatever
// the push carries. The feature holds no state: each check asks the backend afresh, and a
// check while an identical one is in flight is dropped by the request framework.
//
// Rules: main thread only. The push listener ends with the feature.

#include <string>
#include <string_view>

#include "core/feature/BaseFeature.h"
#include "features/bonuses/prizetool/PrizeToolData.h"

namespace features::bonuses::PrizeTool {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view PushKey = "_user_show-prizetool";
    static constexpr std::string_view SceneAddress = "prizetool/prizetoolscene";
    static constexpr std::string_view PrizeParameter = "openPrize";

    void CheckForOpenPrize();
    // The claim popup for the prize, at once.
    void OpenMainScene(const OpenPrize& prize);
    using BaseFeature<Feature>::OpenMainScene;

protected:
    platform::engine::Task<void> InitializeAsync() override;
};

}  // namespace features::bonuses::PrizeTool
