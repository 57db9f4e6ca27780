#pragma once
// ChipsShareMessage: a member's purchase shared with the club (namespace
// features::social::Clubs): the chips, the look by reward status (ChatMessageRules::ChipShare)
// and its countdown on the server clock: a collectable share counts down to its expiry and then
// looks expired; a blocked one counts down to its block end and then looks collectable (or
// expired when its expiry has passed too). Collect sends "clubs/user/message/rewards/collect".
//
// Rules: main thread only. At most one countdown ticks (every second, from the moment its look
// is applied); applying the look again stops it. A status a countdown changes lives in the
// view's copy until the next rebuild.

#include "features/social/clubs/ClubMessages.h"
#include "platform/engine/Ref.h"

namespace ui {
class DefaultButton;
}

namespace features::social::Clubs {

class ChipsShareMessage : public MessagePrefabBase {
public:
    static constexpr const char* CountdownId = "clubs-share-countdown";

    // --- Set in the template
    platform::engine::Ref<ui::LocalizedText> text1;
    platform::engine::Ref<ui::LocalizedText> text2;
    platform::engine::Ref<ui::LocalizedText> unInteractableButtonText;
    platform::engine::Ref<ui::DefaultButton> collectButton;
    platform::engine::Ref<platform::engine::Object> collectable;
    platform::engine::Ref<platform::engine::Object> blocked;
    platform::engine::Ref<platform::engine::Object> expired;
    platform::engine::Ref<platform::ui::Text> chipsAmount;
    platform::engine::Ref<platform::ui::Text> messageCountdown;
    platform::engine::Ref<platform::ui::Text> blockedButtonText;

    void Collect();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void SetAppearance(const Message& data) override;

private:
    void TickCollect();
    void TickBlock();
    platform::engine::Subscription _clicked;
    // A look applied while hidden starts its countdown when the view shows.
    bool _countdownWaiting = false;
};

}  // namespace features::social::Clubs
