// The top bar as its compiled-in layout makes it, on a manual clock: the chips wallet's
// count-up with its pulse and its count-down without, an update that leaves the balance as
// it is, the joker and level texts, the layout by aspect ratio copied once however often the
// bar is enabled, and the support marker fed from another thread.

#include "ui/TopBar.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "content/TopBarContent.h"
#include "core/CoreTestSupport.h"
#include "core/data/DataFixture.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/SpriteSheetAnimator.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Sprite.h"
#include "ui/ButtonServices.h"
#include "ui/Level.h"
#include "ui/ProgressBar.h"
#include "ui/SupportNotification.h"
#include "ui/Wallet.h"
#include "ui/WalletJoker.h"

namespace topbartest {
namespace {

namespace engine = platform::engine;
using core::l10n::CoreExtensionMethods;
using engine::Object;

std::vector<platform::ui::SpriteRef> Frames(int count) {
    std::vector<platform::ui::SpriteRef> frames;
    for (int i = 0; i < count; ++i) {
        frames.push_back(platform::ui::Sprite::Make("chip_" + std::to_string(i), "sheet", 64, 8,
                                                    {i * 8.0, 0, 8, 8}));
    }
    return frames;
}

class TopBarTest : public ::testing::Test {
protected:
    TopBarTest() {
        content::RegisterTopBarContent({"default"});
        user = &app.Load().User();
        user->SetWalletChips(5000);
        user->SetWalletJoker(12);
        user->SetLevel(7);
    }
    ~TopBarTest() override { ui::ButtonServices::Set({}); }

    // A bar under a fresh object, with a 24-frame chip animation at 24 frames per second.
    ui::TopBar& Build() {
        Object& canvas = loop.Scenes().ActiveScene().CreateObject("Canvas");
        bar = &content::BuildTopBar(canvas);
        loop.RunFrames(1);
        wallet = bar->ChipsWallet();
        auto* animation = wallet->spriteAnimation;
        animation->SetSpritesheet(Frames(24));
        animation->SetFps(24);
        return *bar;
    }

    std::string Label() const { return wallet->amountLabel->GetText(); }
    double Scale() const { return wallet->amountLabel->GetObject().GetTransform().LocalScale().x; }
    static std::string Chips(std::int64_t n) { return CoreExtensionMethods::ToChipString(n); }

    // Advances the clock to `seconds` after the mark.
    void At(double seconds) { loop.RunFor(seconds - (clock.Now() - mark)); }
    void Mark() { mark = clock.Now(); }

    // The wallet's amount as a number (the chip text has its group blanks and markup).
    std::int64_t Shown() const {
        std::string digits;
        for (char c : Label()) {
            if (c >= '0' && c <= '9') {
                digits += c;
            }
        }
        return digits.empty() ? -1 : std::stoll(digits);
    }

    coretest::LogCapture log;
    coretest::DeviceOverride device;
    engine::ManualClock clock;
    engine::Loop loop{clock};
    datatest::DataApp app{loop};
    core::data::Data::UserData* user = nullptr;
    ui::TopBar* bar = nullptr;
    ui::Wallet* wallet = nullptr;
    double mark = 0;
};

// --- Chips wallet

TEST_F(TopBarTest, UnchangedBalanceOnlyRefreshesTheLabel) {
    Build();
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(Label(), Chips(5000));
    wallet->amountLabel->SetText("stale");
    wallet->UpdateWallet(*user);
    EXPECT_EQ(Label(), Chips(5000));
    loop.RunFor(0.5);
    EXPECT_DOUBLE_EQ(Scale(), 1.0);
    EXPECT_FALSE(wallet->spriteAnimation->IsPlaying());
}

TEST_F(TopBarTest, AWinPulsesThenCountsUpOverThePlayTime) {
    Build();
    EXPECT_DOUBLE_EQ(wallet->PlayTime(), 1.0);
    user->SetWalletChips(25000);
    Mark();
    wallet->UpdateWallet(*user);
    EXPECT_TRUE(wallet->spriteAnimation->IsPlaying());

    At(1.0 / 6);  // pulse up, the amount not yet counting
    EXPECT_GT(Scale(), 1.0);
    EXPECT_EQ(Shown(), 5000);
    EXPECT_EQ(wallet->CurrentChipsAmount(), 5000);

    At(1.0 / 3 + 0.05);  // pulse up done, the count has begun, the pulse waits
    EXPECT_NEAR(Scale(), ui::Wallet::PulseScale, 1e-9);
    EXPECT_EQ(wallet->CurrentChipsAmount(), 25000);

    At(1.0 / 3 + 0.5);  // halfway through the count
    EXPECT_GT(Shown(), 5000);
    EXPECT_LT(Shown(), 25000);

    At(1.0 + 0.02);  // the pulse is back down after 1/3 + 1/3 + 1/3 s
    EXPECT_NEAR(Scale(), 1.0, 1e-9);

    At(4.0 / 3 + 0.05);  // the count ends 1 s after it began
    EXPECT_EQ(Label(), Chips(25000));
    EXPECT_EQ(wallet->TargetChips(), 25000);
}

TEST_F(TopBarTest, APurchaseCountsDownOverHalfThePlayTimeWithoutPulse) {
    Build();
    user->SetWalletChips(1000);
    Mark();
    wallet->UpdateWallet(*user);
    EXPECT_FALSE(wallet->spriteAnimation->IsPlaying());
    EXPECT_EQ(wallet->CurrentChipsAmount(), 1000);

    At(0.25);
    EXPECT_LT(Shown(), 5000);
    EXPECT_GT(Shown(), 1000);
    EXPECT_DOUBLE_EQ(Scale(), 1.0);

    At(0.55);
    EXPECT_EQ(Label(), Chips(1000));
    EXPECT_DOUBLE_EQ(Scale(), 1.0);
}

TEST_F(TopBarTest, AnUpdateWithTheSameBalanceLetsARunningCountFinish) {
    Build();
    user->SetWalletChips(25000);
    Mark();
    wallet->UpdateWallet(*user);
    At(0.2);
    user->SetWalletJoker(13);  // another change: Updated again with the same chips
    wallet->UpdateWallet(*user);
    At(0.4);
    EXPECT_EQ(wallet->CurrentChipsAmount(), 25000);  // the first pulse was not restarted
    At(1.4);
    EXPECT_EQ(Label(), Chips(25000));
}

TEST_F(TopBarTest, ANegativeBalanceShowsZero) {
    user->SetWalletChips(-50);
    Build();
    EXPECT_EQ(Label(), Chips(0));
}

// --- Jokers, level, summary

TEST_F(TopBarTest, JokersAndLevelFollowTheUser) {
    Build();
    loop.RunFor(0.3);
    EXPECT_EQ(bar->JokerWallet()->amountLabel->GetText(), Chips(12));
    EXPECT_EQ(bar->Summary(), "chips 5000 | jokers 12 | level 7");
    user->SetWalletJoker(40);
    user->SetLevel(8);
    loop.RunFor(0.3);  // the user's publisher raises Updated
    EXPECT_EQ(bar->JokerWallet()->amountLabel->GetText(), Chips(40));
    EXPECT_EQ(bar->LevelArea()->progressBar->progressText->GetText(), Chips(8));
    EXPECT_EQ(bar->Summary(), "chips 5000 | jokers 40 | level 8");
}

// --- Layout

TEST_F(TopBarTest, TheLayoutFollowsTheAspectRatio) {
    struct Case {
        double aspect;
        bool phone;
    };
    for (const Case& c : {Case{2.0, true}, Case{16.0 / 9, true}, Case{1.6, false}, Case{1.5, false},
                          Case{4.0 / 3, false}}) {
        EXPECT_EQ(ui::TopBar::IsPhoneAspect(c.aspect), c.phone) << c.aspect;
    }
    auto& camera = loop.Scenes().ActiveScene().CreateObject("Main Camera");
    camera.AddComponent<platform::ui::Camera>().SetAspect(2.0);
    Build();
    ASSERT_NE(bar->Layout(), nullptr);
    EXPECT_NE(bar->Layout()->Name().find("phone"), std::string::npos) << bar->Layout()->Name();
}

TEST_F(TopBarTest, TenEnablesLeaveOneBar) {
    Build();
    for (int i = 0; i < 10; ++i) {
        bar->GetObject().SetActive(false);
        loop.RunFrames(1);
        bar->GetObject().SetActive(true);
        loop.RunFrames(1);
    }
    EXPECT_EQ(bar->GetObject().ChildCount(), 1u);
    EXPECT_EQ(bar->GetObject().GetComponentsInChildren<ui::Wallet>(true).size(), 1u);
    EXPECT_EQ(ui::TopBar::Enabled().size(), 1u);
    bar->GetObject().SetActive(false);
    EXPECT_TRUE(ui::TopBar::Enabled().empty());
}

// --- Support marker

TEST_F(TopBarTest, TheUnreadCountFromAnotherThreadSetsTheMarker) {
    std::vector<std::function<void(int)>> asked;
    int chats = 0;
    ui::ButtonServices services;
    services.unreadSupportMessages = [&](std::function<void(int)> onCount) {
        asked.push_back(std::move(onCount));
    };
    services.showSupportChat = [&] { ++chats; };
    ui::ButtonServices::Set(std::move(services));
    Build();
    auto* level = bar->LevelArea();
    auto* marker = level->supportNotification;
    ASSERT_EQ(asked.size(), 1u);  // asked when it woke

    struct Case {
        int count;
        bool shown;
    };
    for (const Case& c : {Case{3, true}, Case{0, false}, Case{1, true}}) {
        marker->UpdateState();
        std::thread([&, count = c.count] { asked.back()(count); }).join();
        EXPECT_NE(marker->HasMessage(), c.shown) << "not before the main thread ran it";
        loop.RunFrames(1);
        EXPECT_EQ(marker->HasMessage(), c.shown) << c.count;
        EXPECT_EQ(marker->supportIcon->ActiveSelf(), c.shown) << c.count;
    }

    level->OnTap();  // with a message: the chat, not the profile
    EXPECT_EQ(chats, 1);
    EXPECT_FALSE(marker->HasMessage());
    EXPECT_FALSE(marker->supportIcon->ActiveSelf());

    marker->UpdateState();
    auto late = asked.back();
    Object::Destroy(marker->GetObject());
    loop.RunFrames(1);
    std::thread([&] { late(5); }).join();
    loop.RunFrames(1);  // dropped: the marker is gone
}

}  // namespace
}  // namespace topbartest
