#pragma once
// MemberCard: one club member's card (namespace features::social::Clubs): avatar and name
// from the avatar cache, online state, last game, leader and best-contributor marks, the
// last maximum bet, and by view mode the display, manage (make leader, kick) or new-member
// (accept, reject) view.
//
//   card.SetMember(member);                       // redraws
//   card.SetViewMode(MemberViewMode::Manage);     // the leader's management mode
//
// The buttons act on the member's user id, copied when pressed: a question still open when
// an update rebuilt the card sends its request for that id and touches no card.
// Rules: main thread only. Follows AvatarDataCache::AvatarDataChanged while it lives.

#include <memory>
#include <string>

#include "features/social/clubs/ClubsData.h"
#include "features/social/clubs/ClubsViewRules.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "ui/Avatar.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace platform::engine {
class Object;
}
namespace platform::ui {
class CanvasGroup;
class Text;
}  // namespace platform::ui
namespace ui {
class LocalizedText;
class RemoteImage;
}  // namespace ui

namespace features::social::Clubs {

// The avatar component's copy of cached avatar data.
ui::Avatar::AvatarData AvatarView(const core::data::Avatar::AvatarData& data);

class MemberCard : public platform::engine::Component {
public:
    // --- Set in the template
    ui::Avatar* avatar = nullptr;
    platform::ui::CanvasGroup* canvasGroup = nullptr;
    platform::ui::Text* username = nullptr;
    platform::ui::Text* betSize = nullptr;
    ui::LocalizedText* onlineStatus = nullptr;
    foundation::SkinableImage* onlineLamp = nullptr;
    ui::RemoteImage* slotIcon = nullptr;
    platform::engine::Object* displayView = nullptr;
    platform::engine::Object* manageView = nullptr;
    platform::engine::Object* newMemberView = nullptr;
    platform::engine::Object* highestBetsize = nullptr;
    platform::engine::Object* clubLeader = nullptr;
    platform::engine::Object* bestContributor = nullptr;
    bool shortBetSize = false;

    const std::shared_ptr<Member>& GetMember() const { return _member; }
    void SetMember(std::shared_ptr<Member> member);
    MemberViewMode ViewMode() const { return _viewMode; }
    void SetViewMode(MemberViewMode mode);
    void UpdateAppearance();
    void UpdateAvatarData();

    void AcceptJoinRequest();
    void RejectJoinRequest();
    void MakeClubLeader();
    void KickMember();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string UserId() const { return _member ? _member->userId : std::string(); }

    std::shared_ptr<Member> _member;
    MemberViewMode _viewMode = MemberViewMode::Display;
    platform::engine::Subscription _avatarChanged;
};

}  // namespace features::social::Clubs
