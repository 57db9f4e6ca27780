/*
 * Keeps the given member and copies its avatar and last maximum bet into the two views, skipping a
 * view that isn't set.
 */
#include "features/social/clubs/BestContributorPrefab.h"

#include <utility>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/social/clubs/MemberCard.h"
#include "platform/ui/Text.h"
#include "ui/Avatar.h"

namespace features::social::Clubs {

void BestContributorPrefab::SetMemberData(std::shared_ptr<Member> member) {
    // A null member is stored too, so MemberData() then returns null while the views keep what
    // they showed before.
    _memberData = std::move(member);
    if (!_memberData) {
        return;
    }
    if (auto* view = avatar.Get()) {
        if (const auto data = _memberData->AvatarData()) {
            view->SetFromAvatarData(AvatarView(*data));
        }
    }
    if (auto* text = highestBet.Get()) {
        // The empty string clears a bet left from an earlier member.
        text->SetText(_memberData->LastMaxBet
                          ? core::l10n::CoreExtensionMethods::ToChipString(*_memberData->LastMaxBet)
                          : std::string());
    }
}

}  // namespace features::social::Clubs
