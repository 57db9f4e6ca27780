/*
 * Keeps the club panel in step with the clubs feature. Enabling subscribes to the feature's
 * updates and refreshes at once, and each later update runs the same refresh until disabling drops
 * the subscription. The refresh works only for a confirmed member and passes the club's data to
 * the card, the count and the member cards. The managing flag ties the rest together: SetMode
 * applies it to the panels and the existing cards, and newly built cards read it.
 */
#include "features/social/clubs/ClubOverview.h"

#include <string>

#include "features/social/clubs/ClubCard.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/MemberCard.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace features::social::Clubs {

void ClubOverview::OnEnable() {
    if (auto* feature = Feature::Instance()) {
        _updated = feature->Updated.SubscribeScoped([this](Feature&) { ClubsDataUpdated(); });
    }
    ClubsDataUpdated();
}

void ClubOverview::OnDisable() {
    _updated.Reset();
}

void ClubOverview::ClubsDataUpdated() {
    const auto* feature = Feature::Instance();
    // Without a confirmed membership nothing is touched, so the views keep what they showed last.
    if (!feature || feature->MyStatus() != Member::UserStatus::Confirmed) {
        return;
    }
    // Checked on each update, so a leader who loses the role while managing drops back to the
    // overview.
    if (!feature->IsUserClubLeader()) {
        StopManageClub();
    }
    if (rudevavOverview) {
        rudevavOverview->SetActive(feature->ClubRudevav() != nullptr);
    }
    UpdateMemberCards();
    if (clubMainInfo) {
        clubMainInfo->SetClub(feature->MyClub());
    }
    // With 12 of 50 places taken the text reads "12/50".
    if (memberAmount && feature->MyClub()) {
        memberAmount->SetText(std::to_string(feature->MyClub()->userCurrent) + "/" +
                              std::to_string(feature->MyClub()->userTotal));
    }
}

void ClubOverview::UpdateMemberCards() {
    const auto* feature = Feature::Instance();
    const auto members = feature ? feature->ClubMembers() : std::vector<std::shared_ptr<Member>>{};
    if (_memberCardInstances.size() != members.size()) {
        CreateMemberCards(members.size());
    }
    // Cards and members are paired by position. The second bound matters when CreateMemberCards
    // made fewer cards than asked, for example without a holder or prefab.
    for (std::size_t i = 0; i < members.size() && i < _memberCardInstances.size(); ++i) {
        _memberCardInstances[i]->SetMember(members[i]);
    }
}

void ClubOverview::CreateMemberCards(std::size_t count) {
    for (auto* card : _memberCardInstances) {
        platform::engine::Object::Destroy(card->GetObject());
    }
    _memberCardInstances.clear();
    if (!memberCardHolder || !memberCardPrefab) {
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        auto& object =
            platform::engine::Instantiate(memberCardPrefab, "MemberCard", memberCardHolder);
        if (auto* card = object.GetComponent<MemberCard>()) {
            card->SetViewMode(_managing ? MemberViewMode::Manage : MemberViewMode::Display);
            _memberCardInstances.push_back(card);
        }
    }
}

void ClubOverview::SetMode(bool manage) {
    _managing = manage;
    if (overviewPanel) {
        overviewPanel->SetActive(!manage);
    }
    if (editPanel) {
        editPanel->SetActive(manage);
    }
    for (auto* card : _memberCardInstances) {
        card->SetViewMode(manage ? MemberViewMode::Manage : MemberViewMode::Display);
    }
}

void ClubOverview::ManageClub() {
    SetMode(true);
}

void ClubOverview::StopManageClub() {
    SetMode(false);
}

void ClubOverview::InviteFriend() {
    if (auto* feature = Feature::Instance()) {
        feature->ShowInviteFriendsPopup();
    }
}

}  // namespace features::social::Clubs
