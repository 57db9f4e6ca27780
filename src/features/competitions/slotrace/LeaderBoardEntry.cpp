/*
 * Binds one leaderboard row to a racer. Initialize subscribes to the racer's lap and place events,
 * draws the present values and then fills in name and avatar once; afterwards the two event
 * handlers keep the row current. OnDestroy drops the subscriptions, whose handlers hold a plain
 * this.
 */
#include "features/competitions/slotrace/LeaderBoardEntry.h"

#include <algorithm>
#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/competitions/slotrace/FinishView.h"
#include "features/competitions/slotrace/Racer.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/Avatar.h"
#include "ui/LocalizedText.h"

namespace features::competitions::SlotRace {

void LeaderBoardEntry::Initialize(Racer& racer) {
    _racer = &racer;
    _roundChanged = racer.RoundChanged.SubscribeScoped([this] { OnRoundChanged(); });
    _placeChanged = racer.PlaceChanged.SubscribeScoped([this] { OnPlaceUpdated(); });
    // Both handlers run once to draw the values the racer already has. They come before the early
    // return below, so a racer without avatar data still shows its lap and place.
    OnRoundChanged();
    OnPlaceUpdated();
    const auto& player = racer.Player();
    auto* name = userName.Get();
    if (!player || !player->Avatar) {
        if (name) {
            name->SetText("Unknown");
        }
        return;
    }
    if (name) {
        name->SetText(player->Avatar->Name);
    }
    if (auto* widget = avatar.Get()) {
        widget->SetAvatarImage(player->Avatar->AvatarUrl);
        widget->SetAvatarCosmetics(player->Avatar->Cosmetics);
    }
}

void LeaderBoardEntry::OnDestroy() {
    _roundChanged = {};
    _placeChanged = {};
}

void LeaderBoardEntry::OnRoundChanged() {
    auto* racer = _racer.Get();
    if (auto* text = userRound.Get(); text && racer) {
        // The lap is capped, so the text does not read more laps than the race has.
        text->SetReplacements("camount", std::to_string(std::min(racer->Round(), Racer::MaxRounds)),
                              "mamount", std::to_string(Racer::MaxRounds));
    }
}

void LeaderBoardEntry::OnPlaceUpdated() {
    auto* racer = _racer.Get();
    if (!racer) {
        return;
    }
    if (auto* reward = rewardCount.Get(); reward && racer->Player()) {
        // The reward text is redrawn along with the place, so a changed Reward shows at the next
        // place change.
        reward->SetText(core::l10n::CoreExtensionMethods::ToChipString(racer->Player()->Reward));
    }
    if (auto* image = place.Get()) {
        image->GetObject().SetActive(racer->Place() != 0);
        if (racer->Place() != 0) {
            image->SetAddress(std::string(FinishView::RankImage) + std::to_string(racer->Place()));
        }
    }
}

}  // namespace features::competitions::SlotRace
