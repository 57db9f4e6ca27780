#pragma once
// DeleteMessageWindow: the mailbox's delete confirmation (namespace
// features::social::Mailbox::Scenes). A message with rewards gets the box that warns about
// them, its text singular for one reward and plural for more; the buttons raise
// ConfirmClicked with the stored id and type, or CancelClicked.
//
// Rules: main thread only.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class Object;
}
namespace ui {
class LocalizedText;
}

namespace features::social::Mailbox::Scenes {

class DeleteMessageWindow : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Object* confirmationBoxWithRewards = nullptr;
    platform::engine::Object* confirmationBoxWithoutRewards = nullptr;
    ui::LocalizedText* textIfRewardAvailable = nullptr;

    platform::engine::Event<int, const std::string&> ConfirmClicked;
    platform::engine::Event<> CancelClicked;

    void Show(int messageId, const std::string& messageType, int rewardCount);
    void Hide();
    void OnConfirmClicked() { ConfirmClicked.Raise(_messageId, _messageType); }
    void OnCancelClicked() { CancelClicked.Raise(); }

private:
    int _messageId = 0;
    std::string _messageType;
};

}  // namespace features::social::Mailbox::Scenes
