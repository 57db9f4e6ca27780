/*
 * Decides once, on waking, whether the clubs link appears and whether it shows the generic logo or
 * the player's own club. OpenClubs then only forwards to the feature's static entry point.
 */
#include "features/social/clubs/ProfileClubsLink.h"

#include "features/social/clubs/ClubLogo.h"
#include "features/social/clubs/ClubsFeature.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace features::social::Clubs {

void ProfileClubsLink::Awake() {
    const auto* feature = Feature::Instance();
    const bool unlocked = feature && feature->IsUnlocked();
    GetObject().SetActive(unlocked);
    if (!unlocked) {
        return;
    }
    // The club record is dereferenced below, so membership without a record counts as having no
    // club.
    const bool member = feature->IsUserInClub() && feature->MyClub();
    if (auto* logo = featureLogo.Get()) {
        logo->SetActive(!member);
    }
    if (auto* view = inClubView.Get()) {
        view->SetActive(member);
    }
    if (!member) {
        return;
    }
    const auto& club = feature->MyClub();
    if (auto* logo = clubLogo.Get()) {
        logo->SetLogoSlug(club->LogoSlug());
    }
    if (auto* name = clubName.Get()) {
        // Rich text goes off before the name is set, so markup characters in it show literally.
        name->SetRichTextEnabled(false);
        name->SetText(club->name);
    }
}

void ProfileClubsLink::OpenClubs() {
    Feature::OpenFeature();
}

}  // namespace features::social::Clubs
