/*
 * Turns avatar data into a ring: Start subscribes to the avatar, OnAvatarChanged works out which
 * division to show, and SetLeagueDivisionRing applies it to the image and the name. Division 0
 * serves as "no ring" throughout, whether it comes from the data, from a frame cosmetic or from a
 * league feature that is not there.
 */
#include "features/leagues/league/AvatarLeagueRing.h"

#include <algorithm>
#include <string>

#include "features/leagues/league/LeagueFeature.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::leagues::League {

void AvatarLeagueRing::Start() {
    auto* avatar = GetObject().GetComponent<ui::Avatar>();
    if (!avatar) {
        return;
    }
    _avatar = avatar;
    const platform::engine::Ref<AvatarLeagueRing> self(this);
    _avatarChanged = avatar->AvatarDataChanged.SubscribeScoped([self](const auto& data) {
        if (auto* ring = self.Get()) {
            ring->OnAvatarChanged(data);
        }
    });
    // Has to come before the first OnAvatarChanged below, because the presence of a name text
    // decides which image address is used.
    if (auto* image = ringImage.Get()) {
        _nameText = image->GetObject().GetComponentInChildren<ui::LocalizedText>(true);
    }
    // Applies data the avatar already holds, which the subscription alone would not report.
    if (const auto& data = avatar->CurrentAvatarData()) {
        OnAvatarChanged(*data);
    }
}

void AvatarLeagueRing::OnAvatarChanged(const ui::Avatar::AvatarData& data) {
    std::int32_t division = data.League.Division;
    if (division == OwnDivisionMark) {
        const auto* feature = Feature::Instance();
        division = feature ? feature->Division() : 0;
    }
    const auto* avatar = _avatar.Get();
    const auto& cosmetics = avatar ? avatar->AvatarCosmetics() : std::nullopt;
    const bool framed =
        cosmetics &&
        std::any_of(cosmetics->begin(), cosmetics->end(), [](const ui::Avatar::Cosmetic& item) {
            return item.Group == ui::Avatar::Cosmetic::GroupType::Frame;
        });
    SetLeagueDivisionRing(framed ? 0 : division);
}

void AvatarLeagueRing::SetLeagueDivisionRing(std::int32_t division) {
    // Stored before the image check, so LeagueDivisionRing reports the division even when there is
    // no image to draw it.
    _division = division;
    auto* image = ringImage.Get();
    if (!image) {
        return;
    }
    if (division == 0) {
        image->GetObject().SetActive(false);
        return;
    }
    const std::string number = std::to_string(division);
    if (auto* name = _nameText.Get()) {
        image->SetAddress("league/frame" + number);
        name->SetTranslationSlug("league.division_" + number);
    } else {
        image->SetAddress("league/frame_solo_" + number);
    }
    // Needed after an earlier division 0, which switched the object off.
    image->GetObject().SetActive(true);
}

void AvatarLeagueRing::OnDestroy() {
    _avatarChanged.Reset();
    Component::OnDestroy();
}

}  // namespace features::leagues::League
