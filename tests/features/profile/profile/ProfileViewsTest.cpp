// The tabs and their switcher: the slide of View, the views manager and the tab bar, the
// overview's reward cards, and the toast.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/LevelUpRewardParams.h"
#include "features/profile/profile/LevelReward.h"
#include "features/profile/profile/ProfileFixture.h"
#include "features/profile/profile/ProfileMenu.h"
#include "features/profile/profile/ProfileView.h"
#include "features/profile/profile/ProfileViewsManager.h"
#include "features/profile/profile/ToastMessage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace profiletest {
namespace {

using core::data::RewardHelper::LevelUpRewardParams;
using core::data::RewardHelper::RewardType;
using platform::engine::Object;
using platform::engine::Ref;
using ProfileV2::ViewType;

// Builds views, tab bar, reward cards and toast by hand, then moves the loop's time forward and
// looks at where they end up. A View needs Initialize before Show or Hide; HolderY then reads its
// vertical position, where 0 is in place and 800 or -800 is off screen. In the manager tests the
// menu and the views manager get no reference to each other, yet selecting a button must also
// change the displayed view. The overview tests regenerate cards in one view again and again, so
// leftovers of an earlier round would show.
double HolderY(ProfileV2::View& view) {
    return platform::ui::EnsureRect(*view.Holder()).AnchoredPosition().y;
}

TEST_F(ProfileTest, TheSlideComesFromTheSideOfTheOrders) {
    struct Case {
        ViewType view;
        int other;
        bool reverse;
        double y;
    };
    // The side depends on the view's own order against the other's. Account has order 2: against 0
    // it lies at -800 with reverse set and at 800 without. Profile has order 0: against 2 it lies
    // at 800 with reverse, against -1 at -800.
    const std::vector<Case> cases = {
        {ViewType::Account, 0, true, -800},  {ViewType::Profile, 2, true, 800},
        {ViewType::Profile, -1, true, -800}, {ViewType::Account, 0, false, 800},
        {ViewType::Profile, 2, false, -800},
    };
    for (const auto& c : cases) {
        // The false leaves the view without transition data, so that this test can set the
        // direction itself before Initialize.
        auto& view = AddView(c.view, false);
        ProfileV2::ViewTransitionData data;
        data.reverseScrollDirection = c.reverse;
        view.Initialize(data);
        EXPECT_EQ(view.OffScreenY(c.other), c.y)
            << static_cast<int>(c.view) << " from " << c.other << " reverse " << c.reverse;
    }
}

TEST_F(ProfileTest, ShowAndHideSlideTheHolderAndNeedTheTransitionData) {
    auto& lone = AddView(ViewType::Avatar, false);
    // Never initialized, so Show and Hide each log once and leave the holder as it is, still
    // active.
    lone.Show(0, [] {});
    lone.Hide(2);
    EXPECT_EQ(Logged("Transition data is not initialized"), 2U);
    EXPECT_TRUE(lone.Holder()->ActiveSelf());

    auto& view = AddView(ViewType::Account);
    EXPECT_FALSE(view.Holder()->ActiveSelf());
    int shown = 0;
    view.Show(0, [&] { ++shown; });
    // The start position is set in the call itself, before any frame, so the tab is not seen in
    // place for a moment.
    EXPECT_EQ(HolderY(view), -800);
    loop.RunFor(0.2);
    EXPECT_GT(HolderY(view), -800);
    // Starts again in the middle of the slide. The first slide is given up together with its
    // callback, which is why shown is 1 and not 2 at the end.
    view.Show(0, [&] { ++shown; });
    EXPECT_EQ(HolderY(view), -800);  // restarted from off screen
    loop.RunFor(0.6);
    EXPECT_EQ(HolderY(view), 0);
    EXPECT_EQ(shown, 1);
    // The other tab has order 3, above Account's 2, so the holder leaves to 800, opposite to where
    // it came from. It is switched off once the slide is over.
    view.Hide(3);
    loop.RunFor(0.6);
    EXPECT_EQ(HolderY(view), 800);
    EXPECT_FALSE(view.Holder()->ActiveSelf());
}

class ViewsManagerTest : public ProfileTest {
protected:
    ViewsManagerTest() {
        auto& object = Scene().CreateObject("Views");
        auto& content = Object::Create("Content", &object);
        scroll = &object.AddComponent<platform::ui::ScrollRect>();
        scroll->SetContent(&platform::ui::EnsureRect(content));
        manager = &object.AddComponent<ProfileV2::ProfileViewsManager>();
        manager->scrollRect = Ref<platform::ui::ScrollRect>(*scroll);
        for (auto type : {ViewType::Profile, ViewType::Account}) {
            // Left uninitialized here; the manager's Initialize has to prepare the views it is
            // given.
            auto& view = AddView(type, false);
            // The two tabs differ in both respects the manager passes on to the scroll area:
            // Profile scrolls and is 900 high, Account is fixed and 700 high.
            view.isScrollable = type == ViewType::Profile;
            platform::ui::EnsureRect(view.GetObject())
                .SetSizeDelta({1000, type == ViewType::Profile ? 900.0 : 700.0});
            manager->views.emplace_back(view);
        }
        auto& bar = Scene().CreateObject("Menu");
        menu = &bar.AddComponent<ProfileV2::ProfileMenu>();
        // Added in the opposite order to the tabs, so the check on buttons[1] later proves that
        // the menu sorts them.
        for (auto type : {ViewType::Account, ViewType::Profile}) {
            auto& buttonObject = Object::Create("Button", &bar);
            auto& button = buttonObject.AddComponent<ui::DefaultButton>();
            auto& menuButton = buttonObject.AddComponent<ProfileV2::MenuButton>();
            menuButton.type = type;
            menuButton.button = Ref<ui::DefaultButton>(button);
            menu->buttons.emplace_back(menuButton);
        }
        loop.RunFrame();
    }
    ProfileV2::ProfileViewsManager* manager = nullptr;
    ProfileV2::ProfileMenu* menu = nullptr;
    platform::ui::ScrollRect* scroll = nullptr;
};

TEST_F(ViewsManagerTest, TheMenuSwitchesTabsAndTheScrollFollowsTheShownTab) {
    manager->Initialize(ViewType::Account);
    menu->Initialize(ViewType::Account);
    EXPECT_EQ(manager->Displayed()->type, ViewType::Account);
    EXPECT_EQ(menu->Selected()->type, ViewType::Account);
    // The shown tab's button is locked, and it is released when another one is selected.
    EXPECT_FALSE(menu->Selected()->button->Interactable());
    EXPECT_FALSE(scroll->Vertical());
    // The content takes the height of the shown tab, so the scroll range never belongs to a hidden
    // one.
    EXPECT_EQ(scroll->Content()->SizeDelta().y, 700);

    std::vector<ViewType> raised;
    auto s = ProfileV2::ProfileMenu::MenuButtonClicked().SubscribeScoped(
        [&](ViewType type) { raised.push_back(type); });
    menu->OnMenuButtonClicked(menu->Selected());  // the shown tab's button: nothing
    EXPECT_TRUE(raised.empty());
    // Selecting from code raises the same event as a click, and the displayed view follows without
    // a frame in between.
    menu->SelectMenuButton(ViewType::Profile);
    EXPECT_EQ(raised, std::vector<ViewType>{ViewType::Profile});
    EXPECT_EQ(manager->Displayed()->type, ViewType::Profile);
    EXPECT_TRUE(menu->buttons[1]->button->Interactable());  // Account, sorted second
    EXPECT_TRUE(scroll->Vertical());
    EXPECT_TRUE(manager->CanScroll());
    EXPECT_EQ(scroll->Content()->SizeDelta().y, 900);
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1);

    // Avatar is not in the manager's views. The request is ignored and Profile stays on display,
    // so the area is not left empty.
    manager->SwitchView(ViewType::Avatar);  // no such view
    EXPECT_EQ(manager->Displayed()->type, ViewType::Profile);
    // The bar has no Personal button; that is logged once.
    menu->SelectMenuButton(ViewType::Personal);
    EXPECT_EQ(Logged("MenuButton with type Personal not found"), 1U);
}

class OverviewTest : public ProfileTest {
protected:
    OverviewTest() {
        view = &AddView<ProfileV2::ProfileView>(ViewType::Profile, false);
        auto& holder = Object::Create("RewardHolder", view->Holder());
        platform::ui::EnsureRect(holder).SetSizeDelta({900, 10});
        view->levelRewardHolder = Ref<Object>(holder);
        // The placeholder lives inside the holder next to the cards, so it must survive when old
        // cards are removed, and it is included in ChildCount.
        view->placeHolder = Ref<Object>(Object::Create("PlaceHolder", &holder));
        // Stands in for a prefab: each call builds a new card below the parent it is given and
        // returns its LevelReward, owned by the scene.
        view->levelRewardPrefab = [](Object& parent) {
            auto& card = Object::Create("LevelReward", &parent);
            auto& title = Object::Create("Title", &card).AddComponent<foundation::SkinableText>();
            auto& subtitle =
                Object::Create("Subtitle", &card).AddComponent<foundation::SkinableText>();
            auto& reward = card.AddComponent<ProfileV2::LevelReward>();
            reward.rewardTitle = Ref<foundation::SkinableText>(title);
            reward.rewardSubtitle = Ref<foundation::SkinableText>(subtitle);
            return &reward;
        };
        view->Initialize(ProfileV2::ViewTransitionData{});
    }
    static std::vector<LevelUpRewardParams> Cards(std::size_t n) {
        std::vector<LevelUpRewardParams> cards(n);
        for (std::size_t i = 0; i < n; ++i) {
            // Numbered slugs make the cards distinguishable, so the last one shows that all were
            // made and in the right order.
            cards[i].slug = "card-" + std::to_string(i);
        }
        return cards;
    }
    ProfileV2::ProfileView* view = nullptr;
};

TEST_F(OverviewTest, TheHolderGrowsWithTheCardsAndTheTabScrollsOnlyWithCards) {
    struct Case {
        std::size_t cards;
        bool active;
        double height;
        bool placeholder;
    };
    // Cards stand two in a row. The first row makes the holder 120 high and each further row adds
    // 50: 3 cards need 2 rows and 170, 5 need 3 rows and 220, 7 need 4 rows and 270. The
    // placeholder appears for a single card only, not for other odd counts.
    const std::vector<Case> cases = {{0, false, 10, false}, {1, true, 120, true},
                                     {2, true, 120, false}, {3, true, 170, false},
                                     {5, true, 220, false}, {7, true, 270, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        view->GenerateLevelRewards(Cards(c.cards));
        loop.RunFrame();
        auto* holder = view->levelRewardHolder.Get();
        EXPECT_EQ(holder->ActiveSelf(), c.active);
        EXPECT_EQ(view->isScrollable, c.active);
        EXPECT_EQ(view->Rewards().size(), c.cards);
        // With no cards the holder is inactive, so its height and the placeholder are not checked,
        // and back() would have no element to return.
        if (c.cards > 0) {
            EXPECT_EQ(platform::ui::EnsureRect(*holder).SizeDelta().y, c.height);
            EXPECT_EQ(view->placeHolder->ActiveSelf(), c.placeholder);
            // The placeholder has to stay behind the cards, including those added in later rounds.
            EXPECT_EQ(&holder->Child(holder->ChildCount() - 1), view->placeHolder.Get());
            EXPECT_EQ(ProfileV2::ProfileView::GetRewardHolderHeight(c.cards), c.height);
            EXPECT_EQ(view->Rewards().back()->Slug(), "card-" + std::to_string(c.cards - 1));
        }
    }
    EXPECT_EQ(view->levelRewardHolder->ChildCount(), 7U + 1U);  // the old cards are gone
}

TEST(LevelRewardText, TheUpgradeShowsOnlyWithADifference) {
    LevelUpRewardParams card;
    card.rewardType = RewardType::Reward;
    card.amount = 50000;
    card.slug = "chips";
    // No difference has been set yet, so the amount stands alone. Thousands are grouped with a
    // space, and the nobr tags keep the number from breaking there.
    EXPECT_EQ(ProfileV2::LevelReward::RewardSubtitle(card), "<nobr>50 000</nobr>");
    card.difference = 500;
    const auto text = ProfileV2::LevelReward::RewardSubtitle(card);
    // rfind with position 0 tests the beginning: the amount must come before the sprite. The
    // sprite tag is checked only in parts, so its other attributes are left open.
    EXPECT_EQ(text.rfind("<nobr>50 000</nobr> <sprite", 0), 0U) << text;
    EXPECT_NE(text.find("upgrade"), std::string::npos) << text;
    EXPECT_NE(text.find("<color=white>+<nobr>500</nobr></color>"), std::string::npos) << text;
}

TEST_F(ProfileTest, ASecondToastWhileOneShowsIsDropped) {
    auto& object = Scene().CreateObject("Toast");
    object.SetActive(false);  // wakes once its fields are set, as a built scene does
    auto& panel = Object::Create("Panel", &object);
    auto& text = Object::Create("Text", &panel).AddComponent<platform::ui::Text>();
    auto& toast = object.AddComponent<ProfileV2::ToastMessage>();
    toast.toast = Ref<Object>(panel);
    toast.messageTxt = Ref<platform::ui::Text>(text);
    object.SetActive(true);
    loop.RunFrame();
    // Waking must hide the panel even though it was created active.
    EXPECT_FALSE(panel.ActiveSelf());
    std::vector<std::string> shown;
    auto s = ProfileV2::ToastMessage::Shown().SubscribeScoped(
        [&](const std::string& message, bool error) {
            shown.push_back(message + (error ? " (error)" : " (ok)"));
        });
    int firstHidden = 0;
    int secondHidden = 0;
    toast.Show("Saved", false, [&] { ++firstHidden; });
    // Dropped completely, not queued: the text stays "Saved", Shown is not raised and the second
    // callback never runs.
    toast.Show("Refused", true, [&] { ++secondHidden; });
    EXPECT_EQ(text.GetText(), "Saved");
    EXPECT_TRUE(panel.ActiveSelf());
    // Covers appearing, staying and disappearing, with 0.2 seconds to spare. The times are read
    // from the toast, so the test follows changed defaults.
    loop.RunFor(toast.speed + toast.displayTime + toast.speed + 0.2);
    EXPECT_FALSE(toast.IsShowing());
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(shown, std::vector<std::string>{"Saved (ok)"});
    EXPECT_EQ((std::pair{firstHidden, secondHidden}), (std::pair{1, 0}));
    // Once the first toast is gone a new one is accepted, also with an empty callback, and Shown
    // is raised within the call.
    toast.Show("Again", true, {});
    EXPECT_EQ(shown.back(), "Again (error)");
}

}  // namespace
}  // namespace profiletest
