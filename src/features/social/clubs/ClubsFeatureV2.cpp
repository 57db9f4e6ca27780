/*
 * Draws the clubs card from the shared clubs state. Initialize and each Updated event, while the
 * card is enabled, run the same full redraw, so no partial state is carried between them. The
 * redraw settles availability first, and the icons, texts and rank holder follow from it. An
 * unavailable card returns early; the rest fills in logo, name, rank and level from the player's
 * club.
 */
#include "features/social/clubs/ClubsFeatureV2.h"

#include "features/social/clubs/ClubsFeature.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/ui/LayoutElement.h"
#include "ui/LocalizedText.h"

namespace features::social::Clubs {

std::string ClubsFeatureV2::GetClubsLogo(const std::string& logoSlug) {
    // The empty slug is tested first, since otherwise the result would be the bare folder
    // "clubs/clublogos/" instead of no address.
    return logoSlug.empty() ? std::string() : "clubs/clublogos/" + logoSlug;
}

double ClubsFeatureV2::RankHolderWidth(foundation::ExtensionMethods::AspectRatio ratio) {
    using foundation::ExtensionMethods::AspectRatio;
    // A ratio without a case of its own leaves the switch and gets 55; AR_16_9, for example, gives
    // 70.
    switch (ratio) {
        case AspectRatio::AR_4_3:
            return 10;
        case AspectRatio::AR_16_9:
            return 70;
        case AspectRatio::AR_16_10:
            return 30;
        case AspectRatio::AR_21_9:
            return 115;
    }
    return 55;
}

void ClubsFeatureV2::Initialize() {
    if (const auto* feature = Feature::Instance()) {
        UpdateUI(*feature);
    }
}

void ClubsFeatureV2::OnEnable() {
    if (auto* feature = Feature::Instance()) {
        // The callback captures this, so the subscription has to be released in OnDisable; until
        // then each Updated event redraws the card.
        _updated =
            feature->Updated.SubscribeScoped([this](Feature& updated) { UpdateUI(updated); });
    }
}

void ClubsFeatureV2::OnDisable() {
    _updated.Reset();
}

void ClubsFeatureV2::UpdateUI(const Feature& feature) {
    // The club pointer is tested along with the status because the code past the early return
    // dereferences the club without a check.
    const bool member = feature.IsUserInClub() && feature.MyClub();
    SetAvailable(feature.IsUnlocked() && member);
    if (auto* icon = featureIcon.Get()) {
        icon->GetObject().SetActive(Available());
    }
    if (auto* icon = defaultIcon.Get()) {
        icon->SetActive(!Available());
    }
    auto* status = featureStatus.Get();
    auto* holder = rankHolder.Get();
    if (auto* text = rankLevel.Get()) {
        // Only a member has a club level to show.
        text->GetObject().SetActive(Available());
    }
    if (!Available()) {
        if (holder) {
            holder->SetActive(false);
        }
        if (status) {
            status->SetRichTextEnabled(true);
            // A member gets here only while the feature is locked and sees an empty text; a player
            // without a club sees the invitation, even if the feature is locked.
            status->SetText(member ? std::string() : Feature::Translated("clubs.join_public_club"));
        }
        return;
    }
    const auto& club = feature.MyClub();
    if (auto* icon = featureIcon.Get()) {
        icon->SetAddress(GetClubsLogo(club->LogoSlug()));
    }
    if (status) {
        // The same text component shows the translated invitation with rich text on, so each path
        // sets the mode again. With it off, markup in a club's name appears literally.
        status->SetRichTextEnabled(false);
        status->SetText(club->name);
    }
    // A club may have no rank; then only the holder is hidden, while name, logo and level still
    // show.
    if (const auto rank = club->Rank()) {
        if (auto* text = rankTxt.Get()) {
            text->SetTranslationSlug("clubs.rank_title");
            text->SetReplacements("number", std::to_string(rank->rank), "", "");
        }
        if (auto* badge = rankBadge.Get()) {
            badge->GetObject().SetActive(true);
            badge->SetAddress(rank->RankIconAddress());
        }
        if (holder) {
            holder->SetActive(true);
        }
        UpdateRankLayout();
    } else if (holder) {
        holder->SetActive(false);
    }
    if (auto* text = rankLevel.Get()) {
        text->SetReplacements("number", std::to_string(club->rankLevel), "", "");
    }
}

void ClubsFeatureV2::UpdateRankLayout() {
    if (auto* layout = holderLayout.Get()) {
        layout->SetPreferredWidth(
            RankHolderWidth(foundation::ExtensionMethods::GetCurrentAspectRatio()));
    }
}

void ClubsFeatureV2::OpenFeature() {
    Feature::OpenFeature();
}

}  // namespace features::social::Clubs
