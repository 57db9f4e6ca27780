// The mailbox against the backend emulator: the start-up load and the player's line, pushes
// of both channels through "/__sim/mailbox", collects and deletes confirmed by the socket, the
// acknowledgement of a broadcast, the bar teaser in the play scene's slot and the failed load of
// "mailbox-fails".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/BottomBarSlot.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/feature/TeaserManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/social/mailbox/MailboxFeature.h"

namespace mailboxintegration {
namespace {

namespace Mailbox = features::social::Mailbox;
using Mailbox::Feature;
using Mailbox::ModifiedBy;

class MailboxIntegrationTest : public apptest::StartUpTest {
protected:
    // Waits in two stages, because the app can be started before the mailbox answer is in. If a
    // wait fails, the player's lines or the logs are printed to show how far it got.
    void BootLoaded() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        ASSERT_TRUE(RunUntil([] {
            // The feature may not exist yet while the loop runs, so the instance is tested before
            // its data is read.
            return Feature::Instance() && Feature::Instance()->Data().Messages().size() == 4;
        })) << ::testing::PrintToString(logs);
    }
    // Searches the lines shown to the player for a fragment, so the caller need not know the full
    // line.
    bool Saw(const std::string& line) const {
        for (const auto& shown : player) {
            if (shown.find(line) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // Makes the emulator push an event. The effect arrives later over the socket, so tests follow
    // this with RunUntil instead of checking at once.
    std::string Control(const std::string& body) const {
        return sim.Post("/__sim/mailbox", body).body;
    }
    // Dereferences without a check: use it only after BootLoaded or after testing the instance.
    static Feature& Mail() { return *Feature::Instance(); }
    // Counts a teaser manager that is not running as "not registered", so it can be asked at any
    // time.
    static bool TeaserRegistered() {
        const auto* teasers = core::feature::TeaserManager::Running();
        return teasers && teasers->IsRegistered(Mail());
    }
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& m : Mail().Data().Messages()) {
            ids.push_back(m->Id);
        }
        return ids;
    }
};

TEST_F(MailboxIntegrationTest, ANewPlayerLoadsFourMessagesAndSeesTheLine) {
    BootLoaded();
    // These ids come from the emulator's own data, and the other tests in this fixture rely on
    // them and on their order.
    EXPECT_EQ(Ids(), (std::vector<int>{101, 102, 103, 104}));
    EXPECT_TRUE(TeaserRegistered());
    const auto& messages = Mail().Data().Messages();
    EXPECT_EQ(messages[0]->MobileEmitterType, "open-feature-or-event");
    EXPECT_EQ(messages[0]->MobileEmitterParams["id"].AsString(), "feature-clubs");
    EXPECT_EQ(messages[1]->Rewards.size(), 1u);
    EXPECT_EQ(messages[2]->Background, "offer_gold");
    EXPECT_EQ(messages[3]->Format, Mailbox::FeatureData::Format::Large);
    EXPECT_EQ(messages[3]->AllTextParameters.size(), 3u);
    EXPECT_EQ(messages[3]->LocalizedText->at("en").size(), 2u);
    // One of the four counts as read from the start. The later tests work their unread numbers out
    // from these three.
    EXPECT_TRUE(RunUntil([&] { return Saw("[player] Mailbox: 4 messages, 3 unread"); }));
    EXPECT_EQ(CountRequests("/mailbox/get"), 1u);
    EXPECT_EQ(CountLogs("Error: [mailbox]"), 0u);
}

// The emulator's remote settings put the mailbox before the running slot race.
TEST_F(MailboxIntegrationTest, TheBarTeaserLeadsThePlaySceneBottomBarSlot) {
    BootLoaded();
    auto game = App()->Data()->Games().GetGame("joker-sevens");
    ASSERT_TRUE(game);
    App()->Scenes()->GoToPlayScene(game, 500);
    // The slot is filled some time after the scene change, so the test waits for the address; on
    // failure it prints the one actually shown.
    EXPECT_TRUE(RunUntil([&] {
        return apptest::BottomBarTeaserAddress(loop) == Feature::FeatureBarTeaserAddress;
    })) << apptest::BottomBarTeaserAddress(loop);
}

TEST_F(MailboxIntegrationTest, PushesOfBothChannelsReachTheStore) {
    BootLoaded();
    Control(R"({"event": "message-received"})");
    ASSERT_TRUE(RunUntil([] { return Mail().Data().Messages().size() == 5; }));
    EXPECT_EQ(Mail().Data().ModifiedBy(), ModifiedBy::Received);
    const int pushed = Mail().Data().Messages().back()->Id;
    EXPECT_EQ(Mail().Data().IdOfMessageWhichTriggeredAction(), pushed);
    // The broadcast channel removes a message from the same store the user channel fills: five
    // messages become four, and 102 moves to the front.
    Control(R"({"channel": "broadcast", "event": "broadcast-state-deleted", "broadcastId": 101})");
    ASSERT_TRUE(RunUntil([] { return Mail().Data().Messages().size() == 4; }));
    EXPECT_EQ(Ids().front(), 102);
    // Sent before a valid delete on the same channel. Once the delete has taken effect, the bad
    // payload has had its turn, so the single log line can be counted without a further wait.
    Control(R"({"channel": "user", "payload": "not an object"})");
    Control(R"({"event": "message-deleted", "messageId": 103})");
    ASSERT_TRUE(RunUntil([] { return Mail().Data().Messages().size() == 3; }));
    EXPECT_EQ(CountLogs("Mailbox push on _user_mailbox ignored"), 1u);
    // Three unread plus the pushed message make four; removing 101 and 103, both unread, leaves
    // two.
    EXPECT_TRUE(RunUntil([&] { return Saw("[player] Mailbox: 3 messages, 2 unread"); }));
}

TEST_F(MailboxIntegrationTest, CollectAndDeleteAreConfirmedByTheSocket) {
    BootLoaded();
    Mail().RequestToCollectRewards(102, "message");
    // Waits for the store's mark, not for the HTTP answer, since the confirmation over the socket
    // is what fills in the rewards.
    ASSERT_TRUE(RunUntil([] { return Mail().Data().ModifiedBy() == ModifiedBy::Collect; }));
    // Index 1 is message 102. Taking the record itself keeps it valid whatever happens to the list
    // afterwards.
    const auto refund = Mail().Data().Messages()[1];
    EXPECT_EQ(refund->CollectedRewards.size(), 1u);
    EXPECT_TRUE(refund->CollectedAt.has_value());
    Mail().RequestToDeleteMessage(103, "message");
    ASSERT_TRUE(RunUntil([] { return Mail().Data().Messages().size() == 3; }));
    EXPECT_EQ(Ids(), (std::vector<int>{101, 102, 104}));
    Mail().RequestToSetMessageToRead(101, "message");
    ASSERT_TRUE(RunUntil([] { return Mail().Data().Messages()[0]->AlreadyRead; }));
    EXPECT_EQ(Mail().Data().ModifiedBy(), ModifiedBy::Read);
    // Of the three unread at the start, 103 was deleted and 101 read, so one remains among the
    // three messages left.
    EXPECT_TRUE(RunUntil([&] { return Saw("[player] Mailbox: 3 messages, 1 unread"); }));
}

TEST_F(MailboxIntegrationTest, ABroadcastIsAcknowledgedHalfASecondLater) {
    BootLoaded();
    Control(R"({"channel": "broadcast", "event": "broadcast-received"})");
    ASSERT_TRUE(RunUntil([] { return Mail().Data().Messages().size() == 4; }));
    // Checks that exactly one acknowledgement reaches the backend; the length of the delay is
    // measured on the manual clock in MailboxFeatureTest.
    EXPECT_TRUE(RunUntil([&] { return CountRequests("/mailbox/ack") == 1; }));
}

TEST_F(MailboxIntegrationTest, AFailedLoadLeavesNoTeaserWhilePushesFillTheStore) {
    // Chosen before Boot, because the load goes out during start-up. BootLoaded is no use here, as
    // it waits for four messages that never come.
    sim.Scenario("mailbox-fails");
    Boot();
    ASSERT_TRUE(RunUntil(&Started));
    // Accepts more than one request, so the test does not depend on whether a failed load is tried
    // again.
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/mailbox/get") >= 1; }));
    // The checks below expect something not to happen, which cannot be waited for. The extra
    // second gives the failure time to be handled first.
    loop.RunFor(1.0);
    ASSERT_NE(Feature::Instance(), nullptr);
    EXPECT_TRUE(Mail().Data().Messages().empty());
    EXPECT_FALSE(TeaserRegistered());
    Control(R"({"event": "message-received"})");
    ASSERT_TRUE(RunUntil([] { return Mail().Data().Messages().size() == 1; }));
    EXPECT_TRUE(RunUntil([&] { return Saw("[player] Mailbox: 1 messages, 1 unread"); }));
    // Asked again after the push has been stored and shown: a filled store alone does not register
    // the teaser once the load has failed.
    EXPECT_FALSE(TeaserRegistered());
}

}  // namespace
}  // namespace mailboxintegration
