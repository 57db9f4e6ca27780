// A chip share in the chat on the server clock: its countdown to expiry turns it expired, an
// ended block turns it collectable or expired, and collecting sends the message's id.

#include <gtest/gtest.h>

#include <string>

#include "ClubsFixture.h"
#include "features/social/clubs/ChipsShareMessage.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"

namespace clubstest {
namespace {

using platform::engine::Object;
using Status = Clubs::Message::MessageRewardStatus;

// Builds a chip share view by hand and drives it with the server clock and the event loop of the
// base fixture. Show comes first in each test, then Tick or the clock itself moves time on.
class ChipsShareMessageTest : public ClubsTest {
protected:
    // Creates a new view and points the fixture's three part pointers at its parts. After a second
    // call they belong to the newer view, while the reference returned earlier still names the
    // older one.
    Clubs::ChipsShareMessage& Show(std::optional<Status> status,
                                   std::optional<std::int64_t> expired,
                                   std::optional<std::int64_t> blocked) {
        Object& root = Scene().CreateObject("Share");
        // The root stays inactive while the parts are assigned, so the view finds all of its
        // fields set when it is activated below.
        root.SetActive(false);
        auto& view = root.AddComponent<Clubs::ChipsShareMessage>();
        // Loops over the addresses of the fixture's pointers, so each one is filled with its own
        // new object.
        for (auto** part : {&collectable, &blockedPart, &expiredPart}) {
            *part = &Object::Create("Part", &root);
        }
        view.collectable = collectable;
        view.blocked = blockedPart;
        view.expired = expiredPart;
        view.messageCountdown = &Text(root);
        view.blockedButtonText = &Text(root);
        view.chipsAmount = &Text(root);
        Object& button = Object::Create("ButtonText", &root);
        button.AddComponent<platform::ui::Text>();
        view.unInteractableButtonText = &button.AddComponent<ui::LocalizedText>();
        root.SetActive(true);
        Clubs::Message message;
        message.messageId = 31;
        message.type = Clubs::Message::MessageType::System;
        message.slug = "purchase-chips";
        message.RewardStatus = status;
        message._rewardExpired = expired;
        message._rewardBlocked = blocked;
        // The message is set after activation, when the view and its texts are ready to show it.
        view.SetMessageData(message);
        return view;
    }
    static platform::ui::Text& Text(Object& root) {
        return Object::Create("Text", &root).AddComponent<platform::ui::Text>();
    }
    // Moves the server clock before the loop runs, so that whatever the loop triggers already sees
    // the new time. The cast drops fractions, so pass whole seconds to keep both in step.
    void Tick(double seconds) {
        serverTime += static_cast<std::int64_t>(seconds);
        loop.RunFor(seconds);
    }

    Object* collectable = nullptr;
    Object* blockedPart = nullptr;
    Object* expiredPart = nullptr;
};

// The view has to change by itself as time passes; no new message is set after Show.
TEST_F(ChipsShareMessageTest, TheCollectCountdownEndsInTheExpiredLook) {
    auto& view = Show(Status::Collectable, Now + 3, std::nullopt);
    EXPECT_TRUE(collectable->ActiveSelf());
    EXPECT_EQ(view.messageCountdown->GetText(), "00:03");
    Tick(1);
    EXPECT_EQ(view.messageCountdown->GetText(), "00:02");
    // Four seconds have now passed against an expiry of three, so the share is over. The visible
    // part, the button text, the countdown's dash and the stored status must all change together.
    Tick(3);
    EXPECT_FALSE(collectable->ActiveSelf());
    EXPECT_TRUE(expiredPart->ActiveSelf());
    EXPECT_EQ(view.unInteractableButtonText->TranslationSlug(), "clubs.chat_reward_expired");
    EXPECT_EQ(view.messageCountdown->GetText(), "\xE2\x80\x94");
    EXPECT_EQ(view.MessageData().RewardStatus, Status::Expired);
}

// The same block end leads to two results, depending on whether the expiry still lies ahead when
// the view notices it.
TEST_F(ChipsShareMessageTest, AnEndedBlockBecomesCollectableOrExpired) {
    auto& open = Show(Status::Blocked, Now + 100, Now + 2);
    EXPECT_TRUE(blockedPart->ActiveSelf());
    EXPECT_EQ(open.blockedButtonText->GetText(), "00:02");
    Tick(3);
    EXPECT_TRUE(collectable->ActiveSelf());
    EXPECT_FALSE(blockedPart->ActiveSelf());
    EXPECT_EQ(open.MessageData().RewardStatus, Status::Collectable);

    // From here on the part pointers refer to this second view.
    auto& late = Show(Status::Blocked, Now + 4, Now + 5);
    // The clock jumps past both the expiry at 4 and the block end at 5 in one step, so the view
    // must skip Collectable. The loop then runs slightly over a second, which gives the view time
    // to look at the clock again.
    serverTime += 10;
    loop.RunFor(1.1);
    EXPECT_TRUE(expiredPart->ActiveSelf());
    EXPECT_EQ(late.MessageData().RewardStatus, Status::Expired);
}

TEST_F(ChipsShareMessageTest, AnUnauthorizedShareShowsNoStateAndCollectSendsTheId) {
    auto& view = Show(std::nullopt, Now + 100, std::nullopt);
    EXPECT_FALSE(collectable->ActiveSelf());
    EXPECT_FALSE(blockedPart->ActiveSelf());
    EXPECT_FALSE(expiredPart->ActiveSelf());
    EXPECT_EQ(view.messageCountdown->GetText(), "\xE2\x80\x94");
    // Collect is called directly here, and the request goes out with the id from Show although the
    // message has no reward status.
    view.Collect();
    const auto bodies = SentTo("clubs/user/message/rewards/collect");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["messageId"].AsInt64(), 31);
}

}  // namespace
}  // namespace clubstest
