// The digging socket's dispatch of pushed maps: the callback order inside a map, a status only
// on a change (the first "inactive" raises nothing, an unknown text reads Inactive), inner keys
// in any case, the empty map that ends its packet, and the attachment that cannot be decoded
// or mapped: it ends the packet with its index and size, the earlier ones were delivered and
// the next packet is read as usual.

#include "features/minigames/dinodigger/DinoDiggerService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/minigames/dinodigger/DigMaps.h"

namespace dinodiggertest {
namespace {

namespace DinoDigger = features::minigames::DinoDigger;
using DinoDigger::GameStatus;
using Calls = std::vector<std::string>;

// Feeds MessagePack maps written as hex straight into the service; Connect is not called, so no
// network takes part. Receive passes its maps on as one packet and returns the text of a thrown
// exception, while the subscribed lambdas append one entry per callback to calls. Comparing calls
// therefore checks which callbacks ran and in what order. The service keeps its status between
// packets, so a case that must start clean calls Renew first.
class DinoDiggerServiceTest : public ::testing::Test {
protected:
    DinoDiggerServiceTest() { Renew(); }

    // A fresh service with every callback recorded.
    void Renew() {
        calls.clear();
        // Assigning the new service destroys the previous one together with its subscriptions, so
        // a callback is not recorded twice.
        service = std::make_unique<DinoDigger::Service>("ws://127.0.0.1:1/dinodigger");
        auto& s = *service;
        s.OnGameStatusChanged.Subscribe([this](GameStatus status) {
            calls.push_back("status " + std::string(DinoDigger::ToString(status)));
        });
        s.OnGameDataUpdated.Subscribe([this](const DinoDigger::GameData& d) {
            // A stage of -1 marks game data without stages, which keeps it apart from a real stage
            // number.
            calls.push_back("gameData stage " + std::to_string(d.Stages ? d.Stages->Current : -1));
        });
        s.OnLastGameDataUpdated.Subscribe([this](const DinoDigger::LastGameData& d) {
            calls.push_back("lastGame digUps " + std::to_string(d.Stats.DigUps));
        });
        s.OnUserDataUpdated.Subscribe([this](const DinoDigger::UserData& d) {
            calls.push_back("userData " + std::to_string(d.DetectorAmount) + "/" +
                            std::to_string(d.ShovelAmount));
        });
        s.OnDetectorDataChanged.Subscribe([this](const DinoDigger::DetectorData& d) {
            calls.push_back("xRay " + std::to_string(d.Tiles.size()));
        });
        s.OnShovelDataChanged.Subscribe([this](const DinoDigger::ShovelData& d) {
            calls.push_back("shovel " + std::to_string(d.Amount));
        });
    }

    // Returns the error of the packet; empty when it was read to its end.
    std::string Receive(std::initializer_list<std::string_view> hexMaps) {
        // The strings hold raw bytes, not text, so their length is the byte count that the error
        // messages report.
        std::vector<std::string> attachments;
        for (const auto hex : hexMaps) {
            attachments.push_back(FromHex(hex));
        }
        // The service reports an unreadable attachment by throwing. Entries recorded before the
        // throw stay in calls, which lets a test check what was delivered up to that point.
        try {
            service->ReceiveAttachments(attachments);
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }

    // Null after the test whose callback destroys the service.
    std::unique_ptr<DinoDigger::Service> service;
    Calls calls;
};

TEST_F(DinoDiggerServiceTest, OneMapRaisesItsKeysInTheFixedOrder) {
    EXPECT_EQ(Receive({maps::Everything}), "");
    // The map's game data has no stages, hence -1. The user data reads detectors before shovels,
    // so 2/4 is two detectors and four shovels.
    EXPECT_EQ(calls, (Calls{"status game-quit", "gameData stage -1", "lastGame digUps 3",
                            "userData 2/4", "xRay 1", "shovel 2"}));
    EXPECT_EQ(service->Status(), GameStatus::GameQuit);
}

TEST_F(DinoDiggerServiceTest, AStatusIsRaisedOnlyWhenItChanges) {
    // The steps share one service, so each expected list depends on the status left by the step
    // before it and the rows cannot be reordered freely.
    struct Step {
        std::string_view map;
        Calls expected;
    };
    // The status runs from inactive to playing, stays playing, goes back to inactive and ends at
    // pending. The last map carries no status, so it raises the shovel callback alone and leaves
    // pending in place.
    const Step steps[] = {
        {maps::Inactive, {}},
        {maps::PlayingWithGame, {"status playing", "gameData stage 1"}},
        {maps::Playing, {}},
        {maps::Paused, {"status inactive"}},
        {maps::Pending, {"status pending"}},
        {maps::ShovelOnly, {"shovel 1"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.map);
        // Only the record is cleared; the service keeps its status, which is what the next step is
        // measured against.
        calls.clear();
        EXPECT_EQ(Receive({step.map}), "");
        EXPECT_EQ(calls, step.expected);
    }
    EXPECT_EQ(service->Status(), GameStatus::Pending);
}

TEST_F(DinoDiggerServiceTest, InnerKeysMatchInAnyCase) {
    EXPECT_EQ(Receive({maps::UserDataAnyCase}), "");
    EXPECT_EQ(calls, (Calls{"userData 7/2"}));
}

TEST_F(DinoDiggerServiceTest, AnEmptyMapEndsItsPacket) {
    // The third map is readable by itself, as the any-case test shows, yet it is not delivered.
    // Stopping at the empty map is a normal end, so no error comes back.
    EXPECT_EQ(Receive({maps::Playing, maps::Empty, maps::UserDataAnyCase}), "");
    EXPECT_EQ(calls, (Calls{"status playing"}));
}

TEST_F(DinoDiggerServiceTest, AnAttachmentThatCannotBeReadEndsThePacketWithItsIndexAndSize) {
    struct Case {
        const char* name;
        std::string_view bad;
        std::string error;
    };
    // Failures come in two forms. Bytes that cannot be decoded end the packet with a named reason,
    // while a decoded map with a value of the wrong kind cannot be mapped. The index counts from
    // 0, so the middle one of three maps is 1 of 3.
    const Case cases[] = {
        {"no MessagePack", maps::Garbage,
         "Attachment 1 of 3 (3 bytes) ends the packet: malformed MessagePack"},
        {"integer key", maps::IntegerKey,
         "Attachment 1 of 3 (4 bytes) ends the packet: map key that is not a string"},
        {"game data no map", maps::GameDataNumber, "Attachment 1 of 3 (11 bytes) cannot be mapped"},
        {"status no text", maps::StatusNumber, "Attachment 1 of 3 (9 bytes) cannot be mapped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case leaves the status at pending, and the same status again would not be
        // raised, so each case needs a fresh service.
        Renew();
        const auto error = Receive({maps::UserDataAnyCase, c.bad, maps::Pending});
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; whatever the message adds after it is left open.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(calls, (Calls{"userData 7/2"}));
        // The pending map that followed the bad one must not have been applied. Had it been, the
        // status would already be pending and this packet would raise nothing.
        EXPECT_EQ(Receive({maps::Pending}), "");
        EXPECT_EQ(calls, (Calls{"userData 7/2", "status pending"}));
    }
}

TEST_F(DinoDiggerServiceTest, ResetClearsEveryCallback) {
    service->Reset();
    // The packet is still read and the status still moves to game-quit; only the subscribers are
    // gone.
    EXPECT_EQ(Receive({maps::Everything}), "");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(service->Status(), GameStatus::GameQuit);
}

TEST_F(DinoDiggerServiceTest, ACallbackThatDestroysTheServiceEndsTheDelivery) {
    // Subscribed after the recorder from Renew, so the status is recorded before the service is
    // destroyed. The delivery is then inside an object that no longer exists and has to stop
    // without touching it: neither the rest of the first map nor the second map may be delivered.
    service->OnGameStatusChanged.Subscribe([this](GameStatus) { service.reset(); });
    EXPECT_EQ(Receive({maps::Everything, maps::Pending}), "");
    EXPECT_EQ(calls, (Calls{"status game-quit"}));
}

}  // namespace
}  // namespace dinodiggertest
