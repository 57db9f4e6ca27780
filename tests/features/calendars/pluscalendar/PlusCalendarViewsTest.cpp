// The plus calendar's views on a manual clock: the stage list's items by type and status and
// their diffing, the footer at the season's end, the gift item's prefix, the collect scene's
// reward slots, Plus arrows and repeat guard.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>
#include <string>
#include <vector>

#include "PlusCalendarFixture.h"
#include "features/calendars/pluscalendar/CollectRewardScene.h"
#include "features/calendars/pluscalendar/DefaultListItem.h"
#include "features/calendars/pluscalendar/GameTeaser.h"
#include "features/calendars/pluscalendar/GiftListItem.h"
#include "features/calendars/pluscalendar/PurchaseBox.h"
#include "features/calendars/pluscalendar/RewardRow.h"
#include "features/calendars/pluscalendar/TodayListItem.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/RewardItem.h"

namespace plustest {
namespace {

using features::calendars::PlusCalendar::CollectRewardScene;
using features::calendars::PlusCalendar::DefaultListItem;
using features::calendars::PlusCalendar::GameTeaser;
using features::calendars::PlusCalendar::GiftListItem;
using features::calendars::PlusCalendar::PurchaseBox;
using features::calendars::PlusCalendar::RewardRow;
using features::calendars::PlusCalendar::TodayListItem;
using platform::engine::Object;

// Items named by their template, so that a test sees which one a stage got.
template <class Item>
DefaultListItem& Build(Object& parent, const char* kind, int number) {
    return Object::Create(std::string(kind) + " " + std::to_string(number), &parent)
        .AddComponent<Item>();
}

// Sets up a teaser by hand, with factories in place of its templates. The name given by a factory
// tells which template a stage got, and the order of the container's children tells where it was
// placed; the tests compare just these two things.
class PlusCalendarViewsTest : public PlusCalendarTest {
protected:
    GameTeaser& MakeTeaser() {
        auto& root = loop.Scenes().ActiveScene().CreateObject("Teaser");
        auto& teaser = root.AddComponent<GameTeaser>();
        teaser.container = &Object::Create("Container", &root);
        // A factory gets the parent and the stage number and returns the item as its base type, so
        // the teaser can treat the kinds alike.
        teaser.todayItemPrefab = [](Object& p, int n) -> DefaultListItem& {
            return Build<TodayListItem>(p, "today", n);
        };
        teaser.previousItemPrefab = [](Object& p, int n) -> DefaultListItem& {
            return Build<DefaultListItem>(p, "previous", n);
        };
        teaser.previousCollectItemPrefab = [](Object& p, int n) -> DefaultListItem& {
            return Build<DefaultListItem>(p, "collect", n);
        };
        teaser.lockedItemPrefab = [](Object& p, int n) -> DefaultListItem& {
            return Build<DefaultListItem>(p, "locked", n);
        };
        teaser.giftItemPrefab = [](Object& p, int n) -> DefaultListItem& {
            return Build<GiftListItem>(p, "gift", n);
        };
        // Goes over the addresses of the four pointer members, so that the assignment fills the
        // teaser's own fields. The objects share one name, because the tests reach them through
        // the fields.
        for (auto** footer : {&teaser.footerUnlockAllButton, &teaser.footerCollectAllButton,
                              &teaser.footerGiftButton, &teaser.footerRunningState}) {
            *footer = &Object::Create("Footer", &root);
        }
        return teaser;
    }
    // Reads the children of the container and not the teaser's own list, since the order of the
    // children is what a player sees.
    static std::vector<std::string> Names(const GameTeaser& teaser) {
        std::vector<std::string> names;
        for (auto* child : teaser.container->Children()) {
            names.push_back(child->Name());
        }
        return names;
    }
    // Hands over the event as an update would and then runs two frames, so that work put off to a
    // later frame is done before a test looks.
    void Draw(GameTeaser& teaser) {
        teaser.OnEventDataUpdate(*event);
        loop.RunFrames(2);
    }
};

TEST_F(PlusCalendarViewsTest, EachStageGetsTheItemOfItsTypeAndStatusInCalendarOrder) {
    Season season;
    // Stage 9 goes between stages 1 and 2 with a type the teaser does not know. It must be skipped
    // without disturbing the order of its neighbours.
    season.stages.insert(season.stages.begin() + 1, StageSpec{.number = 9, .type = "bonus"});
    // A failed stage whose free reward is taken still gets the collect item, as the finished stage
    // 1 does, while the missed stage 2 gets the plain previous one.
    season.stages.push_back({.number = 6, .status = "failed", .free = true});
    // The type goes before the status: this stage is running, but gets the gift item and not the
    // today item.
    season.stages.push_back({.number = 7, .status = "running", .type = "special-reward"});
    Loaded(season);
    auto& teaser = MakeTeaser();
    Draw(teaser);
    EXPECT_EQ(Names(teaser),
              (std::vector<std::string>{"collect 1", "previous 2", "today 3", "locked 4", "gift 5",
                                        "collect 6", "gift 7"}))
        << "an unknown type gets no item";
}

TEST_F(PlusCalendarViewsTest, AProgressChangeKeepsEveryItemAndACollectionReplacesOneInPlace) {
    Loaded();
    auto& teaser = MakeTeaser();
    Draw(teaser);
    // A copy of the list of pointers. Comparing it later compares identities, so an item that was
    // destroyed and built again with the same content would be noticed.
    const auto before = teaser.Items();
    ASSERT_EQ(before.size(), 5u);
    Push(R"({"event": "stage-progress", "number": 3, "progress": 90})");
    Draw(teaser);
    EXPECT_EQ(teaser.Items(), before) << "a progress change rebuilds nothing";

    Season collected;
    // Only the first stage differs from the calendar drawn before, so only its item may be
    // replaced.
    collected.stages[0].free = true;
    Loaded(collected);
    Draw(teaser);
    const auto after = teaser.Items();
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(Names(teaser).front(), "collect 1") << "the new item takes the old one's place";
    // Looked up by stage number, because the order of Items() is not what is tested here. The name
    // "collect 1" would fit the old item as well; the collected flag in the item's initial record
    // is what proves that it is new.
    const auto first = std::find_if(after.begin(), after.end(), [](DefaultListItem* item) {
        return item->InitialStage().Number == 1;
    });
    ASSERT_NE(first, after.end());
    EXPECT_TRUE((*first)->InitialStage().CollectedRewardsFree) << "built from the new record";
    // Starts at 1 to leave out the first stage's old item. The other four pointers must still be
    // in the list, wherever they stand in it.
    for (std::size_t i = 1; i < before.size(); ++i) {
        EXPECT_NE(std::find(after.begin(), after.end(), before[i]), after.end()) << i;
    }
}

// Both offers wait for the season's end, and the unlock goes first: in the second row a stage is
// priced and another is open to collect, yet only the unlock button shows. Collect all appears
// once nothing is priced and something is open. The gift button and the running state simply swap
// with the end.
TEST_F(PlusCalendarViewsTest, TheFooterAtTheSeasonsEndOffersTheUnlockOrTheCollectAll) {
    struct Case {
        const char* name;
        bool over;
        int price;
        bool open;
        bool unlockAll, collectAll;
    };
    for (const Case& c : {
             Case{"running", false, 10, true, false, false},
             Case{"over, a stage priced in jokers", true, 10, true, true, false},
             Case{"over, nothing priced, one open", true, 0, true, false, true},
             Case{"over, nothing priced, nothing open", true, 0, false, false, false},
         }) {
        Season season;
        // One second past the last goal is enough for the season to count as over.
        season.lastGoal = c.over ? Now - 1 : Now + 3600;
        season.stages = {{.number = 1, .status = "finished", .progress = c.open ? 100 : 0},
                         {.number = 2, .status = "missed", .jokerPrice = c.price}};
        Loaded(season);
        auto& teaser = MakeTeaser();
        Draw(teaser);
        EXPECT_EQ(teaser.footerRunningState->ActiveSelf(), !c.over) << c.name;
        EXPECT_EQ(teaser.footerGiftButton->ActiveSelf(), c.over) << c.name;
        EXPECT_EQ(teaser.footerUnlockAllButton->ActiveSelf(), c.unlockAll) << c.name;
        EXPECT_EQ(teaser.footerCollectAllButton->ActiveSelf(), c.collectAll) << c.name;
    }
}

TEST_F(PlusCalendarViewsTest, TheGiftCountsTheFreeCollectionsOfTheOtherStages) {
    // Of eight stages one is the gift itself, which leaves seven to count. Three collected give
    // "3/7 ", and with all eight collected the count is capped so that it does not read 8/7. The
    // trailing space belongs to the prefix.
    Network::Data data;
    data.Stages.resize(8);
    for (int i : {0, 2, 5}) {
        data.Stages[static_cast<std::size_t>(i)].CollectedRewardsFree = true;
    }
    EXPECT_EQ(GiftListItem::InfoPrefix(data), "3/7 ");
    for (auto& stage : data.Stages) {
        stage.CollectedRewardsFree = true;
    }
    EXPECT_EQ(GiftListItem::InfoPrefix(data), "7/7 ") << "at most the other stages";
}

// The collect scene with its reward slots, opened without a scene manager.
class CollectScene : public CollectRewardScene {
public:
    using CollectRewardScene::Initialize;
};

// Builds the scene's objects by hand and then calls Initialize itself, which the derived class
// makes public. The fields have to be filled first, since Initialize already works on them.
class PlusCalendarCollectSceneTest : public PlusCalendarTest {
protected:
    ui::RewardItem& Item(Object& parent, const std::string& name) {
        return Object::Create(name, &parent).AddComponent<ui::RewardItem>();
    }
    CollectScene& Open(int stage, bool missed, int slots = 4) {
        auto& root = loop.Scenes().ActiveScene().CreateObject("Collect");
        auto& scene = root.AddComponent<CollectScene>();
        scene.plusRewardsHolder = &Object::Create("Plus", &root);
        scene.freeRewardsHolder = &Object::Create("Free", &root);
        scene.plusRewardItem = &Item(root, "PlusReward");
        scene.plusArrows = &Object::Create("Arrows", &root);
        scene.singleRewardItem = &Item(root, "Single");
        scene.rewardLine1 = &Object::Create("Line1", &root);
        scene.rewardLine2 = &Object::Create("Line2", &root);
        for (int i = 0; i < slots; ++i) {
            scene.rewardItems.push_back(&Item(root, "Slot" + std::to_string(i)));
        }
        scene.getPlusBtn = &Object::Create("GetPlus", &root);
        scene.collectPlusBtn = &Object::Create("CollectPlus", &root);
        // std::any gives a value back only as the exact type that was put in, so the stage has to
        // stay an int and the flag a bool.
        std::map<std::string, std::any> parameters{{"stage", stage}, {"isMissedReward", missed}};
        scene.Initialize(foundation::SceneParameter("parameters", std::move(parameters)));
        return scene;
    }
};

TEST_F(PlusCalendarCollectSceneTest, PlusArrowsWrapAndAStageWithoutPlusRewardsHidesThem) {
    Loaded();
    auto& scene = Open(3, false);
    // Stage 3 has three Plus rewards, so the third tap to the right goes from index 2 back to 0,
    // and one tap to the left goes from 0 to 2.
    std::vector<int> shown{scene.PlusRewardShowIndex()};
    for (int i = 0; i < 3; ++i) {
        scene.OnTapPlusRewardRight();
        shown.push_back(scene.PlusRewardShowIndex());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
    scene.OnTapPlusRewardLeft();
    EXPECT_EQ(scene.PlusRewardShowIndex(), 2);
    EXPECT_TRUE(scene.plusArrows->ActiveSelf());

    Season bare;
    // Index 2 is stage number 3. With no Plus rewards there is nothing to wrap around, and a tap
    // on the hidden arrows must leave the index at 0 without dividing by the empty count.
    bare.stages[2].plusRewards = 0;
    Loaded(bare);
    auto& empty = Open(3, false);
    EXPECT_FALSE(empty.plusRewardItem->GetObject().ActiveSelf());
    EXPECT_FALSE(empty.plusArrows->ActiveSelf());
    empty.OnTapPlusRewardRight();
    EXPECT_EQ(empty.PlusRewardShowIndex(), 0);
}

// Stage 1 has a single free reward, so neither reward line is used. The normal scene offers the
// pass, while the owed one hides the free rewards, which were taken before, and offers the Plus
// collect instead.
TEST_F(PlusCalendarCollectSceneTest, OneFreeRewardUsesTheSingleItemAndModesSwitchTheButtons) {
    Loaded();
    auto& normal = Open(1, false);
    EXPECT_TRUE(normal.singleRewardItem->GetObject().ActiveSelf());
    EXPECT_FALSE(normal.rewardLine1->ActiveSelf());
    EXPECT_FALSE(normal.rewardLine2->ActiveSelf());
    EXPECT_TRUE(normal.freeRewardsHolder->ActiveSelf());
    EXPECT_TRUE(normal.getPlusBtn->ActiveSelf());
    EXPECT_FALSE(normal.collectPlusBtn->ActiveSelf());
    auto& owed = Open(1, true, 2);
    EXPECT_FALSE(owed.freeRewardsHolder->ActiveSelf());
    EXPECT_FALSE(owed.getPlusBtn->ActiveSelf());
    EXPECT_TRUE(owed.collectPlusBtn->ActiveSelf());
}

// The guard is static and outlives a scene and even a test, so it is set to -1 at the start and
// again at the end. Opening an owed stage stores its number, and opening the same number once more
// is cancelled.
TEST_F(PlusCalendarCollectSceneTest, TheSameOwedStageTwiceInARowIsCancelledUntilANormalScene) {
    Loaded();
    CollectRewardScene::SetLastCollectedStage(-1);
    Open(4, true);
    EXPECT_EQ(CollectRewardScene::LastCollectedStage(), 4);
    EXPECT_EQ(Lines("Stage 4 already collected -> Cancel"), 0u);
    Open(4, true);
    EXPECT_EQ(Lines("Stage 4 already collected -> Cancel"), 1u);
    Open(4, false);
    EXPECT_EQ(CollectRewardScene::LastCollectedStage(), -1) << "a normal scene clears the guard";
    // The log count stays at 1, so this opening went through: the normal scene in between made the
    // same stage allowed again.
    Open(4, true);
    EXPECT_EQ(Lines("Stage 4 already collected -> Cancel"), 1u);
    CollectRewardScene::SetLastCollectedStage(-1);
}

TEST_F(PlusCalendarCollectSceneTest,
       AnOwedCollectChecksAgainAfterItsDelayAndAFailureClearsTheGuard) {
    Season season;
    season.plusEnabled = true;
    // Stages 1 and 2 both have an open Plus reward under a held pass. The later read is answered
    // with this same season, so something is still owed after the collect and a further check has
    // a reason to run.
    season.stages[0].free = true;
    season.stages[1] = {.number = 2, .status = "finished", .free = true};
    Loaded(season);
    struct Case {
        const char* name;
        const char* path;
        double delay;
    };
    for (const Case& c : {Case{"Plus", "plus-calendar/calendar/plus-reward/collect", 1.0},
                          Case{"all", "plus-calendar/calendar/rewards/collect", 2.0}}) {
        // Without this the second round would find stage 1 stored by the first and cancel its
        // scene.
        CollectRewardScene::SetLastCollectedStage(-1);
        auto& scene = Open(1, true);
        // The delay also tells the two cases apart: 1.0 is the single Plus collect, 2.0 the one
        // for all.
        if (c.delay == 1.0) {
            scene.OnTapCollectPlusReward();
        } else {
            scene.OnTapCollectAllPlusReward();
        }
        loop.RunFrames(2);
        // Counted before the answer, so that the one reload added afterwards can only come from
        // the successful collect.
        const auto sessions = reloads.size();
        backend->Answer(c.path, R"({"status": 200})");
        loop.RunFrames(3);
        EXPECT_EQ(reloads.size(), sessions + 1) << c.name;
        EXPECT_FALSE(reloads.back()) << c.name << ": not forced";
        Answer(season);
        // For the Plus case the clock runs 0.6 seconds and then 0.2 more, 0.8 in all, against a
        // delay of 1.0. The frames since the timer's start have to make up the rest, roughly 0.2
        // to 0.4 seconds, so changing the frame counts above may move the check out of this
        // window.
        loop.RunFor(c.delay - 0.4);  // the answers took a few frames
        EXPECT_TRUE(
            foundation::ExtensionMethods::HasDelayedActionWithId(*event, "check_missed_reward"))
            << c.name;
        loop.RunFor(0.2);
        EXPECT_FALSE(
            foundation::ExtensionMethods::HasDelayedActionWithId(*event, "check_missed_reward"))
            << c.name;
    }
    CollectRewardScene::SetLastCollectedStage(-1);
    Open(1, true).OnTapCollectPlusReward();
    // Opening the scene has stored the stage already, before any answer. That is why a failure has
    // to clear it; otherwise the owed reward could not be offered again.
    EXPECT_EQ(CollectRewardScene::LastCollectedStage(), 1);
    loop.RunFrames(2);
    backend->Answer("plus-calendar/calendar/plus-reward/collect", R"({"status": 500})", 500);
    loop.RunFor(8);  // past the framework's resends
    EXPECT_EQ(CollectRewardScene::LastCollectedStage(), -1) << "the stage may show again";
}

// Test templates of the details: a row and its rewards, named by their width.
Object& Row(Object& parent) {
    return Object::Create("Row", &parent);
}
RewardRow& Wide(Object& row) {
    return Object::Create("Wide", &row).AddComponent<RewardRow>();
}
RewardRow& Narrow(Object& row) {
    return Object::Create("Narrow", &row).AddComponent<RewardRow>();
}

// The content is the details object itself, so the rows are its direct children and the test can
// read the layout from them. The templates are plain functions that take the parent.
class PlusCalendarPurchaseBoxTest : public PlusCalendarTest {
protected:
    PurchaseBox& Box() {
        auto& root = loop.Scenes().ActiveScene().CreateObject("Box");
        auto& box = root.AddComponent<PurchaseBox>();
        box.canvasGroup = &root.AddComponent<platform::ui::CanvasGroup>();
        box.checkmark = &Object::Create("Check", &root);
        box.badge = &Object::Create("Badge", &root);
        box.info = &Object::Create("Info", &root);
        box.details = &Object::Create("Details", &root);
        box.content = box.details;
        box.rowPrefab = &Row;
        box.rewardLongPrefab = &Wide;
        box.rewardShortPrefab = &Narrow;
        return box;
    }
};

// The third argument of Initialize marks a box as held and leaves it fully opaque; the fourth dims
// it to half and shows no checkmark. The two boxes get opposite values, as when the second pass is
// held.
TEST_F(PlusCalendarPurchaseBoxTest, TheSecondPassHeldDimsTheFirstAndMarksTheSecond) {
    Network::PlusShopItem item;
    auto& first = Box();
    first.Initialize(1, item, false, true);
    auto& second = Box();
    second.Initialize(2, item, true, false);
    EXPECT_DOUBLE_EQ(first.canvasGroup->Alpha(), 0.5);
    EXPECT_FALSE(first.checkmark->ActiveSelf());
    EXPECT_FALSE(first.badge->ActiveSelf());
    EXPECT_DOUBLE_EQ(second.canvasGroup->Alpha(), 1.0);
    EXPECT_TRUE(second.checkmark->ActiveSelf());
    EXPECT_TRUE(second.badge->ActiveSelf());
}

TEST_F(PlusCalendarPurchaseBoxTest, DetailsPutCosmeticsAndCurrenciesInRowsOfTheirOwn) {
    Network::PlusShopItem item;
    // The order matters. The cosmetic takes a wide row, the three chips fill a row of two and
    // start another, and the currency does not join that half-empty row but opens a wide one of
    // its own.
    for (const char* type : {"Cosmetic", "chips", "chips", "chips", "dbcurrency-spring"}) {
        core::data::SerializedReward reward;
        reward.Type = type;
        reward.Amount = "5";
        item.Details.push_back(reward);
    }
    auto& box = Box();
    box.Initialize(1, item, false, false);
    box.ShowDetails();
    // No frame runs between this call and the count, so the old rows must have left the content by
    // the time it returns; otherwise the list below would hold eight rows instead of four.
    box.ShowDetails();  // built anew, not added to
    std::vector<std::string> rows;
    for (auto* row : box.content->Children()) {
        std::string names;
        for (auto* reward : row->Children()) {
            // Joins the names of a row with spaces, so that a row of two reads "Narrow Narrow" and
            // one comparison covers both the number of rows and what is in them.
            names += (names.empty() ? "" : " ") + reward->Name();
        }
        rows.push_back(names);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"Wide", "Narrow Narrow", "Narrow", "Wide"}));
    // Details and info take turns: showing the one hides the other, and the second call must not
    // switch them back.
    EXPECT_TRUE(box.details->ActiveSelf());
    EXPECT_FALSE(box.info->ActiveSelf());
}

}  // namespace
}  // namespace plustest
