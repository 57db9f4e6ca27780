/*
 * Prepares the delete confirmation for one message and shows or hides it. The reward count decides
 * which of two boxes is visible, and the window itself is activated last, with its content already
 * set.
 */
#include "features/social/mailbox/DeleteMessageWindow.h"

#include "features/social/mailbox/MailboxViewRules.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::social::Mailbox::Scenes {

void DeleteMessageWindow::Show(int messageId, const std::string& messageType, int rewardCount) {
    _messageId = messageId;
    _messageType = messageType;
    // A count of 0 picks the box without rewards, 1 or more the other. Only the latter needs its
    // text chosen by count.
    const bool withRewards = rewardCount >= 1;
    if (confirmationBoxWithRewards) {
        confirmationBoxWithRewards->SetActive(withRewards);
    }
    if (confirmationBoxWithoutRewards) {
        confirmationBoxWithoutRewards->SetActive(!withRewards);
    }
    if (withRewards && textIfRewardAvailable) {
        textIfRewardAvailable->SetTranslationSlug(ViewRules::DeleteTextSlug(rewardCount));
    }
    GetObject().SetActive(true);
}

void DeleteMessageWindow::Hide() {
    GetObject().SetActive(false);
}

}  // namespace features::social::Mailbox::Scenes
