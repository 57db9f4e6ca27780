/*
 * Fills a rank-up popup from the one rank passed in as the scene parameter. Initialize validates
 * that parameter, records the rank as seen, then looks up its predecessor in the feature's rank
 * list and hands both to the badges. A missing feature gives an empty list, which ends in the same
 * branch as a missing predecessor.
 */
#include "features/social/clubs/RankUpScene.h"

#include <cstddef>
#include <memory>
#include <string>

#include "features/social/clubs/ClubRanks.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsLogChannel.h"
#include "foundation/Log.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace features::social::Clubs {

void RankUpScene::Initialize(const core::scenes::SceneParameter& parameter) {
    std::shared_ptr<ClubRank> rank;
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, "clubRank", rank) || !rank) {
        foundation::Log::Error(
            "No \"clubRank\" assigned, you must define the ClubRank and send it as a Parameter!",
            LogChannelName);
        CloseScene();
        return;
    }
    // Stored before the views are filled, so it does not depend on a badge or a previous rank
    // being found.
    Feature::SetLastRank(rank->rank);
    const auto* feature = Feature::Instance();
    const auto ranks = feature ? feature->AllRanks() : std::vector<std::shared_ptr<ClubRank>>{};
    // The rank number doubles as a list index: rank 3 reads ranks[2]. Rank 0 gives -1, which the
    // sign test rejects before the cast could turn it into a huge index.
    const int previous = rank->rank - 1;
    const auto old = previous >= 0 && static_cast<std::size_t>(previous) < ranks.size()
                         ? ranks[static_cast<std::size_t>(previous)]
                         : nullptr;
    if (auto* badge = oldRankBadge.Get()) {
        if (old) {
            badge->SetRank(*old);
        } else {
            foundation::Log::Warning("Club rank-up: no rank before " + std::to_string(rank->rank),
                                     LogChannelName);
            badge->GetObject().SetActive(false);
        }
    }
    if (auto* badge = newRankBadge.Get()) {
        badge->SetRank(*rank);
    }
    if (auto* text = rankName.Get()) {
        text->SetText(rank->RankName());
    }
    if (auto* rewards = rankRewards.Get()) {
        rewards->SetUnlockRewards(rank->unlockFeatures.empty()
                                      ? std::optional<UnlockFeature>()
                                      : std::optional<UnlockFeature>(rank->unlockFeatures.front()));
    }
}

}  // namespace features::social::Clubs
