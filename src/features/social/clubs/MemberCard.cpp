/*
 * Draws a club member's card and sends the requests behind its buttons. SetMember and SetViewMode
 * both end in UpdateAppearance, which redraws everything from the member and the ViewRules; a
 * change in the avatar cache takes the shorter path through UpdateAvatarData alone. Widgets are
 * optional, so a template may leave some out. Accepting and rejecting send their request directly,
 * while a new leader or a kick is first confirmed in a popup.
 */
#include "features/social/clubs/MemberCard.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "core/data/AvatarDataCache.h"
#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsLogChannel.h"
#include "features/social/clubs/ClubsRequests.h"
#include "features/social/clubs/PopupLayouts.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/Avatar.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace features::social::Clubs {

namespace {

using core::l10n::CoreExtensionMethods;

// An empty optional means the answer is unknown and leaves the object as it is, whereas false
// hides it.
void SetShownIfKnown(platform::engine::Object* object, std::optional<bool> shown) {
    if (object && shown) {
        object->SetActive(*shown);
    }
}

}  // namespace

ui::Avatar::AvatarData AvatarView(const core::data::Avatar::AvatarData& data) {
    ui::Avatar::AvatarData view;
    view.Id = data.Id;
    view.Cosmetics = data.Cosmetics;
    view.AvatarUrl = data.AvatarUrl;
    view.Name = data.Name;
    view.League.Division = data.League.Division;
    return view;
}

void MemberCard::Awake() {
    if (username) {
        // Tags in a player's name are shown as typed.
        username->SetRichTextEnabled(false);
    }
    // The handler captures a bare this, so the subscription must not outlive the card; OnDestroy
    // resets it. Each event lists the changed ids, and the card reacts when its own member is
    // among them.
    _avatarChanged = core::data::AvatarDataCache::AvatarDataChanged.SubscribeScoped(
        [this](const std::vector<std::string>& ids) {
            if (_member && std::find(ids.begin(), ids.end(), _member->userId) != ids.end()) {
                UpdateAvatarData();
            }
        });
}

void MemberCard::OnDestroy() {
    _avatarChanged.Reset();
}

void MemberCard::SetMember(std::shared_ptr<Member> member) {
    _member = std::move(member);
    UpdateAppearance();
}

void MemberCard::SetViewMode(MemberViewMode mode) {
    _viewMode = mode;
    UpdateAppearance();
}

void MemberCard::UpdateAvatarData() {
    const auto data = _member ? _member->AvatarData() : nullptr;
    // Not final: the cache event calls this again once it names this member.
    if (!data) {
        foundation::Log::Warning("Avatar Data is still null! Skipping.", LogChannelName);
        return;
    }
    if (avatar) {
        avatar->SetFromAvatarData(AvatarView(*data));
    }
    if (username) {
        username->SetText(data->Name);
    }
}

void MemberCard::UpdateAppearance() {
    if (!_member) {
        return;
    }
    const Member& member = *_member;
    UpdateAvatarData();
    if (canvasGroup) {
        canvasGroup->SetAlpha(ViewRules::MemberOpacity(member));
    }
    const auto online = ViewRules::OnlineLine(member, Feature::ServerTimeSeconds());
    if (onlineStatus) {
        std::string ago;
        // Trailing spaces are cut so that the suffix is one space plus the elapsed time. Without a
        // time the suffix is set to empty, which clears that of an earlier draw.
        if (online.secondsAgo) {
            ago = CoreExtensionMethods::Readable(
                std::chrono::duration_cast<CoreExtensionMethods::TimeSpan>(
                    std::chrono::seconds(*online.secondsAgo)),
                true, true, true, 1);
            while (!ago.empty() && ago.back() == ' ') {
                ago.pop_back();
            }
        }
        onlineStatus->SetSuffix(ago.empty() ? std::string() : " " + ago);
        onlineStatus->SetTranslationSlug(online.slug);
    }
    if (onlineLamp) {
        onlineLamp->SetAddress(ViewRules::OnlineLampAddress(member.OnlineState()));
    }
    if (slotIcon) {
        const auto game = member.LastGame();
        if (game) {
            slotIcon->LoadUrl(game->RoundThumbnailUrl()).Forget(LogChannelName);
        } else {
            // Clears the picture left by a member shown before on the same card.
            slotIcon->Clear();
        }
    }
    SetShownIfKnown(clubLeader, member.role == Member::UserRole::Leader);
    SetShownIfKnown(bestContributor, member.IsBestContributor());
    // Tests whether a bet is present, not its size, so a stored 0 is shown too.
    if (member.LastMaxBet) {
        SetShownIfKnown(highestBetsize, true);
        if (betSize) {
            betSize->SetText(
                CoreExtensionMethods::ToChipString(*member.LastMaxBet, false, shortBetSize));
        }
    } else {
        SetShownIfKnown(highestBetsize, false);
    }
    const auto views = ViewRules::MemberViews(member, _viewMode);
    SetShownIfKnown(displayView, views.display);
    SetShownIfKnown(manageView, views.manage);
    SetShownIfKnown(newMemberView, views.newMember);
}

void MemberCard::AcceptJoinRequest() {
    std::make_shared<MemberConfirmRequest>(UserId())->Request();
}

void MemberCard::RejectJoinRequest() {
    std::make_shared<MemberRefuseRequest>(UserId())->Request();
}

void MemberCard::MakeClubLeader() {
    // The id is copied into the callback because the card may show another member, or be gone,
    // when the player confirms.
    Feature::ShowPopup(PopupLayouts::MakeClubLeader(_member, [userId = UserId()] {
        std::make_shared<TransferLeaderRequest>(userId)->Request();
    }));
}

// Sends the same MemberRefuseRequest as RejectJoinRequest; the difference is the question asked
// first.
void MemberCard::KickMember() {
    Feature::ShowPopup(PopupLayouts::KickMember(_member, [userId = UserId()] {
        std::make_shared<MemberRefuseRequest>(userId)->Request();
    }));
}

}  // namespace features::social::Clubs
