/*
 * Loads the headline image for the book given by a reward's sub type. Without an image or a
 * serialized record nothing happens; the load is started and not awaited.
 */
#include "features/collection/symbols/SymbolsBoosterRewardExtension.h"

#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsLogChannel.h"
#include "ui/RemoteImage.h"

namespace features::collection::Symbols {

void SymbolsBoosterRewardExtension::SetReward(const Reward& reward) {
    const auto& record = reward.SerializedReward();
    if (auto* image = headline.Get(); image && record) {
        image->LoadUrl(Feature::GetBookHeadlineUrl(record->SubType)).Forget(LogChannelName);
    }
}

}  // namespace features::collection::Symbols
