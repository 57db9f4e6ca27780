// The Christmas gift: which activation opens the popup (type, booked), the popup of a known and
// of an unknown game, and the collect order: claim, golden slots, clusters, close.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/bonuses/useractions/EventWorldFixture.h"
#include "features/minigames/xmasgift/XMasGiftContent.h"
#include "features/minigames/xmasgift/XMasGiftEvent.h"
#include "features/minigames/xmasgift/XmasGift2022Scene.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Task.h"

namespace xmasgifttest {
namespace {

namespace XMasGift = features::minigames::XMasGift;
using eventworldtest::EventEntry;
using eventworldtest::HeartbeatWith;
using XMasGift::Event;
using XMasGift::XmasGift2022Scene;

// A fragment to be added to a heartbeat, so it begins with a comma: Gift(false, "a") gives
// ,"xmasGift":{"booked":false,"goldenSlot":{"gameSlug":"a"}}.
std::string Gift(bool booked, const std::string& slug) {
    return std::string(R"(,"xmasGift":{"booked":)") + (booked ? "true" : "false") +
           R"(,"goldenSlot":{"gameSlug":")" + slug + R"("}})";
}

class XMasGiftTest : public eventworldtest::EventWorldTest {
protected:
    void RegisterContent() override { XMasGift::RegisterXMasGiftContent({"default"}); }
    std::vector<std::string> Channels() const override { return {"xmasgift", "overlay", "mapi"}; }
    // Both sets of services are replaced before the feature starts, so the popup's game lookup and
    // its reloads end up in this fixture from the first heartbeat on.
    void SetUp() override {
        EventWorldTest::SetUp();
        core::data::Data::Game::Entry entry;
        entry.Slug = "lucky-sevens";
        entry.Title = "Lucky Sevens";
        game = std::make_shared<core::data::Data::Game>(
            entry, true, platform::engine::Ref<core::data::GamesManager>{});
        core::l10n::CoreExtensionServices extensions;
        // The lookup does not return null for a strange slug. It builds a game that has only the
        // slug, and false where the known game was given true, so the popup has to recognise it by
        // its content.
        extensions.game = [this](const std::string& slug) {
            if (slug == game->Slug()) {
                return game;
            }
            core::data::Data::Game::Entry unknown;
            unknown.Slug = slug;
            return std::make_shared<core::data::Data::Game>(
                unknown, false, platform::engine::Ref<core::data::GamesManager>{});
        };
        core::l10n::CoreExtensionMethods::SetServices(std::move(extensions));
        XmasGift2022Scene::Services services;
        // Notes how many claims had been sent by then, so the order of claim and reload can be
        // read from steps alone. The task ends without waiting.
        services.reloadGoldenSlots = [this]() -> platform::engine::Task<void> {
            steps.push_back("golden slots after " + std::to_string(Sent("xmas-gift/claim")) +
                            " claim");
            co_return;
        };
        services.reloadClusters = [this] { steps.push_back("clusters"); };
        XmasGift2022Scene::SetServices(std::move(services));
        event = &StartFeature<Event>("xmas-gift");
    }
    void TearDown() override {
        // Both sets of lambdas hold this and are stored statically, so they are cleared before the
        // fixture goes away.
        XmasGift2022Scene::SetServices({});
        core::l10n::CoreExtensionMethods::SetServices({});
        EventWorldTest::TearDown();
    }

    Event* event = nullptr;
    std::shared_ptr<core::data::Data::Game> game;
    std::vector<std::string> steps;
};

TEST_F(XMasGiftTest, OnlyAnUnbookedGiftOfTheGiftEventOpensThePopup) {
    // The row that opens the popup stands last: nothing may be open yet when the two others are
    // checked. A gift that is already booked and an event of another type each keep the popup
    // closed on their own.
    const struct {
        const char* type;
        bool booked;
        bool opens;
    } cases[] = {
        {"XMAS-GIFT", true, false}, {"raffle-item", false, false}, {"XMAS-GIFT", false, true}};
    for (const auto& c : cases) {
        Heartbeat(HeartbeatWith({EventEntry(c.type, "")}, Gift(c.booked, "lucky-sevens")));
        EXPECT_EQ(Open(Event::PopupAddress), c.opens) << c.type << " booked " << c.booked;
    }
}

TEST_F(XMasGiftTest, CollectClaimsThenReloadsTheGoldenSlotsAndTheClustersAndCloses) {
    Heartbeat(HeartbeatWith({EventEntry("XMAS-GIFT", "")}, Gift(false, "lucky-sevens")));
    auto* popup = Shown<XmasGift2022Scene>(Event::PopupAddress);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gameNameLabel->GetText(), "Lucky Sevens");
    popup->OnTapCollect();
    // A second tap while the claim is still unanswered; the count of one claim at the end shows it
    // was ignored.
    popup->OnTapCollect();
    EXPECT_TRUE(steps.empty()) << "nothing before the claim ended";
    // The claim is answered with an error on purpose. The reloads and the closing wait for its
    // end, not for its success.
    backend->Answer("xmas-gift/claim", R"({"status":500,"errors":[{"code":500}]})", 500);
    loop.RunFrames(30);
    EXPECT_EQ(steps, (std::vector<std::string>{"golden slots after 1 claim", "clusters"}))
        << "a failed claim still reloads";
    EXPECT_EQ(Sent("xmas-gift/claim"), 1u);
    EXPECT_FALSE(Open(Event::PopupAddress));
}

TEST_F(XMasGiftTest, AGameOutsideTheCatalogueClosesThePopupWithOneWarningAndClaimsNothing) {
    Heartbeat(HeartbeatWith({EventEntry("XMAS-GIFT", "")}, Gift(false, "no-such-slot")));
    // A closed popup alone would also fit one that was never asked for, so the warning below is
    // what proves that the unknown game was looked up. Its count of one rules out a second attempt
    // within these frames.
    loop.RunFrames(30);
    EXPECT_FALSE(Open(Event::PopupAddress));
    EXPECT_EQ(Lines("Xmas gift: no game 'no-such-slot' in the catalogue"), 1u);
    EXPECT_EQ(Sent("xmas-gift/claim"), 0u);
}

}  // namespace
}  // namespace xmasgifttest
