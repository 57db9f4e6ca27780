/*
 * Fills one leaderboard row from an item and completes it later when cached data arrives. Set
 * stores the item, then runs the place, amount, avatar, game and club steps in turn. The avatar
 * and club steps read their caches and, on a miss, subscribe once to the cache's change event and
 * run again from the stored item. The two derived rows change only the amount and club display
 * steps, so they share the waiting logic.
 */
#include "features/social/halloffame/RankingRow.h"

#include "core/data/AvatarDataCache.h"
#include "core/data/Game.h"
#include "core/feature/FeatureServices.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/progression/loyalty/LoyaltyFeature.h"
#include "features/social/clubs/ClubDataCache.h"
#include "features/social/clubs/ClubLogo.h"
#include "features/social/clubs/MemberCard.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"
#include "ui/Avatar.h"
#include "ui/RemoteImage.h"

namespace features::social::HallOfFame {

namespace {

using core::l10n::CoreExtensionMethods;

bool Shown(const platform::engine::Object* object) {
    return object && object->ActiveSelf();
}

}  // namespace

std::string RankingRow::PlaceColorAddress(int position) {
    // Place 3 gives "halloffame/colors/place_3", places 4 and 27 both give
    // "halloffame/colors/place_x".
    return std::string(PlaceColorPrefix) + (position < 4 ? std::to_string(position) : "x");
}

void RankingRow::Set(const Item& item, int index) {
    // The copy must come first: the cache callbacks and OnTapGame work from _item long after the
    // caller's item may be gone.
    _item = item;
    _hasItem = true;
    UpdateRowPlace(item.Position);
    SetAmount(item);
    SetAvatar(item);
    SetGame(item);
    SetClub(item);
    // Index 0 starts at once, index 9 after 0.54 s and is done at 0.84 s; from index 10 on the
    // scale is left alone. Killing the previous tween keeps a refilled row from being scaled by
    // two at once.
    if (index < AnimatedRows) {
        auto& transform = GetTransform();
        transform.SetLocalScale({0, 0, 0});
        _appear.Kill();
        _appear = platform::tween::Scale(transform, 1.0, AppearSeconds);
        _appear.SetDelay(index * AppearStep);
    }
}

void RankingRow::UpdateRowPlace(int position) {
    if (!place) {
        return;
    }
    place->SetText(CoreExtensionMethods::ToChipString(position) + ".");
    place->SetColorAddress(PlaceColorAddress(position));
}

void RankingRow::SetAmount(const Item& item) {
    if (!amount) {
        return;
    }
    amount->SetText(CoreExtensionMethods::ToChipString(item.Value, false, true));
    // The amount's first child is taken to be its icon, so a template must keep the icon in that
    // place.
    if (amount->GetObject().ChildCount() > 0) {
        amount->GetObject().Child(0).SetActive(showAmountIcon);
    }
}

void MultipliersRankingRow::SetAmount(const Item& item) {
    if (amount) {
        amount->SetText(CoreExtensionMethods::ToChipString(item.Value) + "x");
    }
}

void RankingRow::SetAvatar(const Item& item) {
    if (item.RefType != "user") {
        return;
    }
    core::data::AvatarDataCache::AvatarPtr data;
    if (core::data::AvatarDataCache::TryGet(item.RefId, data) && data) {
        if (avatar) {
            avatar->SetFromAvatarData(Clubs::AvatarView(*data));
        }
        if (userName) {
            userName->SetText(data->Name);
        }
        return;
    }
    if (!_avatarChanged.Active()) {
        _avatarChanged = core::data::AvatarDataCache::AvatarDataChanged.SubscribeScoped(
            [this](const std::vector<std::string>&) {
                // Resetting comes before the retry so that SetAvatar can subscribe again if the
                // change was about other ids. _item is read when the event fires, so a row
                // refilled in the meantime gets its new entry's avatar.
                _avatarChanged.Reset();
                SetAvatar(_item);
            });
    }
}

void RankingRow::SetGame(const Item& item) {
    // The extra area has to be active already; game and club are skipped in templates that switch
    // it off.
    if (!item.GameSlug || !Shown(extra)) {
        return;
    }
    const auto game = CoreExtensionMethods::ToGame(*item.GameSlug);
    if (!game) {
        return;
    }
    if (gameIcon) {
        if (auto* details = gameIcon->GetObject().Parent()) {
            details->SetActive(true);
        }
        gameIcon->LoadUrl(game->RoundThumbnailUrl()).Forget(ui::RemoteImage::LogTag);
    }
    if (gameName) {
        gameName->SetText(game->Name());
    }
    if (gamePublisher) {
        gamePublisher->SetText(game->Publisher());
    }
}

void RankingRow::SetClub(const Item& item) {
    if (!Shown(extra)) {
        return;
    }
    std::string clubId;
    // A club entry names its club in RefId, any other entry in the optional ClubId, where an empty
    // string counts as no club.
    if (item.RefType == "club") {
        clubId = item.RefId;
    } else if (item.ClubId && !item.ClubId->empty()) {
        clubId = *item.ClubId;
    }
    // The logo goes off before the lookup, so a row without a club, or one still waiting, doesn't
    // show the previous entry's logo. SetClubDisplay turns it on again.
    if (clubLogo) {
        clubLogo->GetObject().SetActive(false);
    }
    if (clubId.empty()) {
        return;
    }
    Clubs::ClubDataCache::ClubPtr club;
    if (Clubs::ClubDataCache::TryGet(clubId, club) && club) {
        SetClubDisplay(*club);
        return;
    }
    if (!_clubChanged.Active()) {
        _clubChanged = Clubs::ClubDataCache::ClubDataChanged.SubscribeScoped(
            [this](const std::vector<std::string>&) {
                _clubChanged.Reset();
                SetClub(_item);
            });
    }
}

void RankingRow::SetClubDisplay(const Clubs::PublicGetResponse::PublicClubData& club) {
    if (clubLogo) {
        clubLogo->GetObject().SetActive(true);
        clubLogo->SetLogoSlug(club.Logo);
    }
    if (clubName) {
        clubName->SetText(club.Name);
    }
}

// SetClub calls this virtually, so the member count, such as "12/50", appears both on a cache hit
// and after a wait.
void ClubsRankingRow::SetClubDisplay(const Clubs::PublicGetResponse::PublicClubData& club) {
    RankingRow::SetClubDisplay(club);
    if (memberCount) {
        memberCount->SetText(std::to_string(club.UserCurrent) + "/" +
                             std::to_string(club.UserTotal));
    }
}

void RankingRow::OnTapGame() {
    if (!_hasItem || !_item.GameSlug) {
        return;
    }
    const auto game = CoreExtensionMethods::ToGame(*_item.GameSlug);
    const auto* loyalty = progression::Loyalty::Feature::Instance();
    // A missing loyalty feature counts as level 0. Both limits must hold: player level 20 and
    // loyalty 1 don't open a game with unlock level 15 and unlock group 2.
    const int loyaltyLevel = loyalty ? loyalty->Level() : 0;
    if (game && core::feature::internal::PlayerLevel() >= game->UnlockLevel() &&
        loyaltyLevel >= game->UnlockGroup()) {
        game->Play();
    }
}

// Both callbacks capture a plain this and the tween drives the row's transform, so none of them
// may outlive the row.
void RankingRow::OnDestroy() {
    _avatarChanged.Reset();
    _clubChanged.Reset();
    _appear.Kill();
}

}  // namespace features::social::HallOfFame
