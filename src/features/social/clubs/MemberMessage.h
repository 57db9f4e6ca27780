#pragma once
// MemberMessage: a chat line of a member (namespace features::social::Clubs): name and avatar
// from the avatar cache (the name and text shown literally), the online lamp of the sender's
// member record (offline for a former member), the time, the pinned look, and a pin button for
// the club's leader that pins or unpins the message.
//
// Rules: main thread only; the avatar load fills the view only while its avatar lives.

#include "features/social/clubs/ClubMessages.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace foundation {
class SkinableImage;
}
namespace ui {
class Avatar;
class DefaultButton;
}  // namespace ui

namespace features::social::Clubs {

class MemberMessage : public MessagePrefabBase {
public:
    // --- Set in the template
    platform::engine::Ref<ui::Avatar> avatar;
    platform::engine::Ref<platform::ui::Text> memberName;
    platform::engine::Ref<platform::ui::Text> postedAt;
    platform::engine::Ref<platform::ui::Text> message;
    platform::engine::Ref<foundation::SkinableImage> onlineLamp;
    platform::engine::Ref<foundation::SkinableImage> bubble;
    platform::engine::Ref<foundation::SkinableImage> bubbleTip;
    platform::engine::Ref<ui::DefaultButton> pinButton;
    platform::engine::Color pinnedHeaderColor{1, 0.85, 0.3, 1};

    void TogglePin();

protected:
    void SetAppearance(const Message& data) override;

private:
    void ShowSender(const core::data::Avatar::AvatarData* data, bool pinned);
};

}  // namespace features::social::Clubs
