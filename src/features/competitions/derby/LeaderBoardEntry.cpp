/*
 * Fills one leaderboard row from a racer and keeps its place image current. Initialize binds the
 * racer, and from then on PlaceChanged drives OnPlaceUpdated until OnDestroy drops the
 * subscription.
 */
#include "features/competitions/derby/LeaderBoardEntry.h"

#include <string>

#include "features/competitions/derby/FinishView.h"
#include "features/competitions/derby/Racer.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/Avatar.h"

namespace features::competitions::Derby {

void LeaderBoardEntry::Initialize(Racer& racer) {
    _racer = &racer;
    _placeChanged = racer.PlaceChanged.SubscribeScoped([this] { OnPlaceUpdated(); });
    // Called once by hand, since the subscription reports only later changes. Place and horse
    // image are set before the avatar check, so a row named "Unknown" still shows both.
    OnPlaceUpdated();
    if (auto* image = horse.Get()) {
        image->SetAddress(std::string(HorseImage) + ColorName(racer.Color()));
    }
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
    _placeChanged = {};
}

// Place 0 hides the image and keeps its old address; place 3 shows it with the address ending in
// "vxq_rank3".
void LeaderBoardEntry::OnPlaceUpdated() {
    auto* racer = _racer.Get();
    auto* image = place.Get();
    if (!racer || !image) {
        return;
    }
    image->GetObject().SetActive(racer->Place() != 0);
    if (racer->Place() != 0) {
        image->SetAddress(std::string(FinishView::RankImage) + std::to_string(racer->Place()));
    }
}

}  // namespace features::competitions::Derby
