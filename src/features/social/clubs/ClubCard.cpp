/*
 * Fills a club's card and passes joining and leaving on to the clubs feature. SetClub stores the
 * club and calls UpdateAppearance, which writes the club's data to the views that are set and,
 * when both join views exist, calls UpdateJoinSection. The user's role and request are read from
 * the feature at each call, so a change there reaches the card at its next update.
 */
#include "features/social/clubs/ClubCard.h"

#include <string>
#include <utility>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/social/clubs/ClubLogo.h"
#include "features/social/clubs/ClubTrait.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsViewRules.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"

namespace features::social::Clubs {

namespace {

void ShowPlain(platform::ui::Text* text, const std::string& value) {
    if (text) {
        // With rich text off, markup in a name or description shows as plain characters.
        text->SetRichTextEnabled(false);
        text->SetText(value);
    }
}

}  // namespace

void ClubCard::OnEnable() {
    FixMyLayouts();
}

void ClubCard::SetClub(std::shared_ptr<Club> club) {
    // A null club is stored as well, but the card goes on showing the previous one.
    _club = std::move(club);
    if (_club) {
        UpdateAppearance();
    }
}

void ClubCard::UpdateAppearance() {
    if (!_club) {
        return;
    }
    const Club& club = *_club;
    ShowPlain(clubName, club.name);
    if (logo) {
        logo->SetLogoSlug(club.LogoSlug());
    }
    ShowPlain(description, club.description.value_or(std::string()));
    if (languageTrait) {
        languageTrait->SetLocale(club.Language());
    }
    if (minLevelTrait) {
        minLevelTrait->SetText(std::to_string(club.levelMin));
    }
    if (membersTrait) {
        membersTrait->SetText(std::to_string(club.userCurrent) + "/" +
                              std::to_string(club.userTotal));
    }
    if (accessTrait) {
        accessTrait->SetIconAddress(ViewRules::AccessIconAddress(club.accessRule));
    }
    // Needs both buttons, as exactly one of them is hidden: a leader can manage the club, others
    // can leave it. Without a feature the user counts as no leader.
    if (manageButton && leaveButton) {
        const auto* feature = Feature::Instance();
        const bool leader = feature && feature->IsUserClubLeader();
        manageButton->SetHidden(!leader);
        leaveButton->SetHidden(leader);
    }
    if (joinText && joinIcon) {
        UpdateJoinSection();
    }
    // Runs last because the texts set above can change the sizes.
    FixMyLayouts();
}

bool ClubCard::UserIsAlreadyJoined() const {
    // True for a request still waiting, not for membership: the status must be Requested and the
    // feature's club must be this one.
    const auto* feature = Feature::Instance();
    return _club && feature && feature->MyStatus() == Member::UserStatus::Requested &&
           feature->MyClub() && feature->MyClub()->clubId == _club->clubId;
}

void ClubCard::UpdateJoinSection() {
    if (!_club) {
        return;
    }
    const auto* feature = Feature::Instance();
    // Without a feature the label is worked out as for a Pending status with no requested club.
    const auto status = feature ? feature->MyStatus() : Member::UserStatus::Pending;
    const std::string requested =
        feature && feature->MyClub() ? feature->MyClub()->clubId : std::string();
    const auto section = ViewRules::JoinLabel(*_club, status, requested);
    if (requestPending) {
        requestPending->SetActive(section.pending);
    }
    core::l10n::CoreExtensionMethods::SetSlug(joinText, section.slug);
    if (joinIcon) {
        joinIcon->SetAddress(section.icon);
    }
}

void ClubCard::JoinOrLeaveClub() {
    auto* feature = Feature::Instance();
    if (!feature || !_club) {
        return;
    }
    // On a club already requested, the same action calls LeaveClub with true, whereas the card's
    // own LeaveClub passes false.
    if (UserIsAlreadyJoined()) {
        feature->LeaveClub(true);
    } else {
        feature->JoinClub(*_club);
    }
}

void ClubCard::LeaveClub() {
    if (auto* feature = Feature::Instance()) {
        feature->LeaveClub(false);
    }
}

}  // namespace features::social::Clubs
