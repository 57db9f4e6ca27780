// The calendar's screens: the strip's arithmetic, the doors' target, the doors line, the talent
// purchase rules, and the strip and its doors on the manual clock.

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "DailyBonusCalendarFixture.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/calendars/dailybonuscalendar/BaseDayPrefab.h"
#include "features/calendars/dailybonuscalendar/CalendarDoorsLine.h"
#include "features/calendars/dailybonuscalendar/DaysManager.h"
#include "features/calendars/dailybonuscalendar/GameTeaser.h"
#include "features/calendars/dailybonuscalendar/ParallaxHorizontalList.h"
#include "features/calendars/dailybonuscalendar/ParallaxItem.h"
#include "features/calendars/dailybonuscalendar/ParallaxMath.h"
#include "features/calendars/dailybonuscalendar/ParallaxSnapBackground.h"
#include "features/calendars/dailybonuscalendar/ParallaxSnapBackgroundItem.h"
#include "features/calendars/dailybonuscalendar/ParallaxZoomer.h"
#include "features/calendars/dailybonuscalendar/PurchaseItem.h"
#include "features/calendars/dailybonuscalendar/TalentTexts.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace dbctest {
namespace {

using features::calendars::DailyBonusCalendar::BaseDayPrefab;
using features::calendars::DailyBonusCalendar::CalendarDoorsLine;
using features::calendars::DailyBonusCalendar::DaysManager;
using features::calendars::DailyBonusCalendar::GameTeaser;
using features::calendars::DailyBonusCalendar::ParallaxHorizontalList;
using features::calendars::DailyBonusCalendar::ParallaxItem;
using features::calendars::DailyBonusCalendar::ParallaxMath;
using features::calendars::DailyBonusCalendar::ParallaxZoomer;
using features::calendars::DailyBonusCalendar::PurchaseItem;
using features::calendars::DailyBonusCalendar::TalentTexts;
using DayConfig = DataResponse::DayConfig;

// The cases sit on both sides of each limit, and a limit belongs to the wider class: 1.49 is 4:3,
// 1.5 is already 3:2, 1.7 is 16:9 and 2.16 is 21:9. An unknown aspect is treated as 16:9.
TEST(CalendarParallaxMath, AspectClassesAndRoomScales) {
    struct Case {
        std::optional<double> aspect;
        const char* expected;
        double scale;
    };
    for (const Case& c : {Case{std::nullopt, "16:9", 2}, Case{1.49, "4:3", 2}, Case{1.5, "3:2", 2},
                          Case{1.69, "3:2", 2}, Case{1.7, "16:9", 2}, Case{2.15, "16:9", 2},
                          Case{2.16, "21:9", 2.1}}) {
        const std::string aspectClass = ParallaxMath::AspectClass(c.aspect);
        EXPECT_EQ(aspectClass, c.expected) << c.aspect.value_or(-1);
        // The second argument is the scale for a class without one of its own. Passing 7, which no
        // known class uses, shows that the fallback was not taken here; the unknown "5:4" below
        // does return it.
        EXPECT_DOUBLE_EQ(ParallaxMath::RoomScale(aspectClass, 7), c.scale) << aspectClass;
    }
    EXPECT_DOUBLE_EQ(ParallaxMath::RoomScale("5:4", 7), 7);
}

// A door is fully opaque at its centred position and fades with distance to either side. The
// visible band reaches somewhat beyond min and max: 700 away, 100 past the limit, is still drawn,
// while 840 away is not.
TEST(CalendarParallaxMath, OpacityShowsTheBandAroundTheCentreOnly) {
    // Fade distance 600 (a viewport of 1200) around a centred position of -1200.
    const double min = -1800;
    const double max = -600;
    struct Case {
        double contentX;
        bool shown;
    };
    for (const Case& c :
         {Case{-1200, true}, Case{-1200 + 700, true}, Case{-1200 - 700, true},
          Case{-1200 + 840, false}, Case{-1200 - 840, false}, Case{-1200 + 2000, false}}) {
        // Only drawn or not drawn is compared, since values between 0 and 1 are allowed inside the
        // band. The case 2000 away makes sure that the opacity stays at 0 further out and does not
        // rise again.
        EXPECT_EQ(ParallaxMath::Opacity(c.contentX, min, max) > 0, c.shown) << c.contentX;
    }
    EXPECT_DOUBLE_EQ(ParallaxMath::Opacity(-1200, min, max), 1);
}

TEST(CalendarParallaxMath, CentreSnapTimeAndPadding) {
    // With no positions there is no index to return, so the result is an empty optional that
    // callers have to check.
    EXPECT_EQ(ParallaxMath::Closest({}, 0), std::nullopt);
    // Returns an index, not a position: the distances from -390 are 390, 10 and 410, so index 1 is
    // the closest.
    EXPECT_EQ(ParallaxMath::Closest({0, -400, -800}, -390), 1u);
    EXPECT_EQ(ParallaxMath::Closest({0, -400}, -200), 1u) << "a tie goes to the later item";
    // The time grows with the distance measured against half the viewport: from -300 to -900 is
    // 600, and 600 / (1200 / 2) gives 1. A strip already in place needs no time.
    EXPECT_DOUBLE_EQ(ParallaxMath::SnapTime(-300, -900, 1200), 1.0);
    EXPECT_DOUBLE_EQ(ParallaxMath::SnapTime(-900, -900, 1200), 0.0);
    // With the flag off, the two values come back unchanged as left and right.
    const auto plain = ParallaxMath::CalculatePadding(301, 250, false);
    EXPECT_EQ(plain.left, 301);
    EXPECT_EQ(plain.right, 250);
    // These inputs lead to exactly 2.5 on both sides, the value where rounding to even (2) and
    // rounding up (3) differ.
    const auto full = ParallaxMath::CalculatePadding(5, 1.25, true);
    EXPECT_EQ(full.left, 2) << "2.5 rounds to even";
    EXPECT_EQ(full.right, 2) << "2.5 rounds to even";
}

// Makes a day with a given state. Active and not bought means open, not active means locked; the
// prize is a fixed value that the tests using this helper do not check.
DayConfig Door(int day, bool active, bool bought) {
    DayConfig door;
    door.Day = day;
    door.Active = active;
    door.Bought = bought;
    door.Prize = 50;
    return door;
}

// Three rules in order: the first active door not yet bought, otherwise the first locked one,
// otherwise day 0. In the "open" case a locked door is present too and must lose to the open one.
// An empty list also ends at 0, so callers get a number and not a failure.
TEST(CalendarDays, TheTargetIsTheFirstOpenThenTheFirstLockedThenZero) {
    struct Case {
        const char* name;
        std::vector<DayConfig> days;
        int target;
    };
    const std::vector<Case> cases = {
        {"open", {Door(0, true, true), Door(1, true, false), Door(2, false, false)}, 1},
        {"all bought", {Door(0, true, true), Door(1, true, true), Door(2, false, false)}, 2},
        {"none open or locked", {Door(0, true, true), Door(1, true, true)}, 0},
        {"empty", {}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DaysManager::TargetDay(c.days), c.target) << c.name;
    }
}

// Ranges joins consecutive numbers with a dash, even when there are just two, as in "9-10", and
// separates the runs with commas. An empty list reads "none" so that the line has no gap.
TEST(CalendarDoorsLineText, RangesAndTodayFromTheBackendsDay) {
    EXPECT_EQ(CalendarDoorsLine::Ranges({}), "none");
    EXPECT_EQ(CalendarDoorsLine::Ranges({3}), "3");
    EXPECT_EQ(CalendarDoorsLine::Ranges({1, 2, 3, 4, 7, 9, 10}), "1-4,7,9-10");
    DataResponse::Data data;
    data.Calendar.CurrentDay = 4;
    data.Collectables.Amount = 120;
    // Days count from 0 but the text counts doors from 1: the current day 4 is "door 5", the
    // bought days 0 to 3 are "1-4", and the locked days 5 to 7 are "6-8". Day 4 is open but not
    // bought, so it appears in neither range.
    for (int day = 0; day < 8; ++day) {
        data.Calendar.Rewards.push_back(Door(day, day <= 4, day < 4));
    }
    EXPECT_EQ(CalendarDoorsLine::Text(data),
              "Calendar: today door 5 | bought 1-4 | locked 6-8 | currency 120");
}

// The price's type decides which holding is compared with the amount of 300. Both spellings of the
// calendar currency use the balance and ignore the jokers, while "joker" does the opposite. An
// amount equal to the price suffices: 300 can buy, 299 cannot.
TEST(CalendarTalentTexts, PurchaseStatusByPriceTypeAndBalance) {
    struct Case {
        const char* type;
        int balance;
        int jokers;
        bool buyable;
        const char* key;
        const char* replacement;
    };
    for (const Case& c : {
             Case{"dbc-currency", 299, 0, false, "not_enough_gifts", ""},
             Case{"dbc-currency", 300, 0, true, "unlock_for_dbc_currency", "amount"},
             Case{"dbccurrency", 299, 999, false, "not_enough_gifts", ""},
             Case{"dbccurrency", 300, 0, true, "unlock_for_dbc_currency", "amount"},
             Case{"joker", 999, 299, false, "dbc_default.not_enough_jokers", ""},
             Case{"joker", 0, 300, true, "unlock_for_joker", "priceAmount"},
             Case{"chips", 999, 999, false, "", ""},
         }) {
        // An unknown type such as "chips" cannot be bought however much the player holds, and it
        // has no text key either.
        DataResponse::Price price;
        price.Type = c.type;
        price.Amount = 300;
        const auto status = TalentTexts::Purchase(price, c.balance, c.jokers);
        const std::string label =
            std::string(c.type) + " " + std::to_string(c.balance) + "/" + std::to_string(c.jokers);
        EXPECT_EQ(status.buyable, c.buyable) << label;
        EXPECT_EQ(status.key, c.key) << label;
        EXPECT_EQ(status.replacement, c.replacement) << label;
        // The key for too few jokers already names its theme in front of the dot, so it must not
        // be given the current theme again. The other keys, the empty one included, are marked as
        // themed.
        EXPECT_EQ(status.themed, std::string(c.key) != "dbc_default.not_enough_jokers") << label;
    }
}

TEST(CalendarTalentTexts, SlugsAndValues) {
    // The last dash and what follows it, the level's number, are cut off, so all levels of a
    // talent share one text. A slug without a dash loses everything and leaves just the prefix.
    EXPECT_EQ(TalentTexts::SlugKey("title_", "production-speed-1"), "title_production-speed");
    EXPECT_EQ(TalentTexts::SlugKey("desc_", "x"), "desc_");
    EXPECT_EQ(TalentTexts::Multiplier(1.5f), "1.5");
    // A whole multiplier is written without decimals, "2" and not "2.0".
    EXPECT_EQ(TalentTexts::Multiplier(2.0f), "2");
    DataResponse::Data data;
    // The three sources hold different values, 12, 5 and "friends", so the result tells which one
    // was used for a slug: storage expansion takes the calendar's own amount instead of the
    // effect's 5, and marketing shows the requirement text.
    data.Secondary.StorageExpansionAmount = 12;
    DataResponse::TalentConfig config;
    config.Effect.Amount = 5;
    config.Effect.Requirement = "friends";
    EXPECT_EQ(TalentTexts::Make(data, "production-speed-1", config, 1, 3).amount, "5");
    EXPECT_EQ(TalentTexts::Make(data, "storage-expansion-1", config, 1, 3).amount, "12");
    EXPECT_EQ(TalentTexts::Make(data, "marketing-1-1", config, 1, 3).amount, "friends");
    EXPECT_EQ(TalentTexts::Make(data, "production-speed-1", config, 2, 3).level, "2/3");
}

// A strip on the manual clock: doors of the test's tree built by the manager.
class CalendarStripTest : public DailyBonusCalendarTest {
protected:
    // Puts together the smallest scene that a strip needs: list, content and manager. The event
    // has to be loaded first, because its rewards are handed to the manager at the end. The doors
    // are 400 apart, so door n is centred at a content position of -400 * n, which the tests below
    // calculate with.
    void Build(const Tree& tree = {}) {
        Loaded(tree);
        auto& scene = loop.Scenes().ActiveScene().CreateObject("Calendar");
        auto& strip = platform::engine::Object::Create("Strip", &scene);
        platform::ui::EnsureRect(strip);
        list = &strip.AddComponent<ParallaxHorizontalList>();
        // Three doors of 400 fit into this width, and half of it, 600, is the fade distance.
        list->viewportWidth = 1200;
        auto& content = platform::engine::Object::Create("Content", &strip);
        platform::ui::EnsureRect(content);
        list->content = &content;
        manager = &scene.AddComponent<DaysManager>();
        manager->parallaxList = list;
        manager->container = &strip.AddComponent<platform::ui::CanvasGroup>();
        manager->dayWidth = 400;
        // Called by the manager for each door's root object. It adds the rectangle, the strip's
        // item and the door itself, which the tests later fetch from the centred item.
        manager->defaultDayPrefab = [](platform::engine::Object& root) {
            platform::ui::EnsureRect(root).SetSizeDelta({380, 400});
            root.AddComponent<ParallaxItem>();
            root.AddComponent<BaseDayPrefab>();
        };
        // Subscribed before Initialize, so that the first raise cannot be missed.
        manager->onInitialized.Subscribe([this] { ++initialized; });
        manager->Initialize(event->Data()->Calendar.Rewards);
    }
    std::size_t Created() const { return list->content->ChildCount(); }

    ParallaxHorizontalList* list = nullptr;
    DaysManager* manager = nullptr;
    int initialized = 0;
};

// Follows the build frame by frame: nothing at first, then today's door alone, then the remaining
// 23, and some frames later the strip is laid out and centred. Code that needs the doors has to
// wait for these stages, as IsBuilt() is true before the list's IsInitialized().
TEST_F(CalendarStripTest, TodaysDoorFirstTheOthersAFrameLaterThenTheStripCentresIt) {
    Build();
    EXPECT_EQ(Created(), 0u) << "generated one frame later";
    loop.RunFrame();
    ASSERT_EQ(Created(), 1u);
    EXPECT_EQ(list->content->Children()[0]->Name(), "day prefab: 4");
    loop.RunFrame();
    EXPECT_EQ(Created(), 24u);
    EXPECT_TRUE(manager->IsBuilt());
    // Although day 4 was created first, the children end up in day order, so a child's index
    // equals its day.
    EXPECT_EQ(list->content->Children()[7]->Name(), "day prefab: 7");
    EXPECT_FALSE(list->IsInitialized());
    // Leaves the list enough frames to lay out the doors and centre one; these are separate from
    // the building and come after it.
    loop.RunFrames(10);
    ASSERT_TRUE(list->IsInitialized());
    EXPECT_EQ(initialized, 1);
    EXPECT_DOUBLE_EQ(list->ContentX(), -4 * 400.0);
    ASSERT_NE(list->Center(), nullptr);
    auto* centred = list->Center()->GetObject().GetComponent<BaseDayPrefab>();
    ASSERT_TRUE(centred && centred->Data());
    EXPECT_EQ(centred->Data()->Day, 4);
    EXPECT_EQ(list->Center()->CGroup().Alpha(), 1) << "the centre draws";
    // Door 0 is centred at 0, and the content stands at -1600. That is 1600 away, far outside the
    // fade band around the centre.
    EXPECT_EQ(list->Items()[0]->CGroup().Alpha(), 0) << "doors before it are transparent";

    manager->ScrollToFirstOpenDay();
    EXPECT_EQ(initialized, 1) << "raised the first time only";
}

// A background piece that notes the door it stands for and its steps.
class NotingPiece : public features::calendars::DailyBonusCalendar::ParallaxSnapBackgroundItem {
public:
    // The base is called first so that it can store its own state, among it what IsCenterItem()
    // reports. A missing door or one without data is noted as -1, distinct from the initial -2,
    // which means that the piece has not been told anything yet.
    void ItemChanged(BaseDayPrefab* newItem, bool isCenter) override {
        ParallaxSnapBackgroundItem::ItemChanged(newItem, isCenter);
        day = newItem && newItem->Data() ? newItem->Data()->Day : -1;
    }
    void OnMove() override { ++moves; }
    void SnappedComplete() override { ++snaps; }
    int day = -2;
    int moves = 0;
    int snaps = 0;
};

// Checks two listeners of the strip at once: the background, whose three pieces must stand for the
// centred door and its neighbours, and the speed event. With day 4 centred the pieces have to show
// 3, 4 and 5.
TEST_F(CalendarStripTest, TheSnappingBackgroundFollowsTheCentredDoorAndTheStripReportsItsSpeed) {
    using features::calendars::DailyBonusCalendar::ParallaxSnapBackground;
    // Declared before the subscription, so it is destroyed after it and the callback cannot write
    // into a vector that is gone.
    std::vector<double> speeds;
    // The event belongs to the class and not to one list, so it can be subscribed to before
    // Build() has created the strip.
    auto speed = ParallaxHorizontalList::VelocityChanged().SubscribeScoped(
        [&](double v) { speeds.push_back(v); });
    auto& object = loop.Scenes().ActiveScene().CreateObject("Background");
    platform::ui::EnsureRect(platform::engine::Object::Create("Room", &object))
        .SetSizeDelta({400, 400});
    auto& background = object.AddComponent<ParallaxSnapBackground>();
    NotingPiece* pieces[3];
    // A reference to the pointer, so the loop fills the array itself and not a copy of its
    // entries.
    for (auto*& piece : pieces) {
        piece = &platform::engine::Object::Create("Piece", &object).AddComponent<NotingPiece>();
    }
    background.leftItem = pieces[0];
    background.centerItem = pieces[1];
    background.rightItem = pieces[2];
    Build();
    // The list exists only after Build(), and no frame has run since, so the background still sees
    // the strip's building from its start.
    background.parallaxList = list;
    loop.RunFrames(14);
    ASSERT_TRUE(list->IsInitialized());
    EXPECT_EQ(pieces[0]->day, 3);
    EXPECT_EQ(pieces[1]->day, 4);
    EXPECT_TRUE(pieces[1]->IsCenterItem());
    EXPECT_FALSE(pieces[0]->IsCenterItem());
    EXPECT_EQ(pieces[2]->day, 5);
    loop.RunFor(2);
    EXPECT_NEAR(background.X(), 0, 0.1) << "at rest behind the centred door";
    EXPECT_GE(pieces[1]->snaps, 1);
    ASSERT_FALSE(speeds.empty());
    // Moving on to later doors lowers the content's position, from 0 towards -1600, so the speed
    // must have been negative at some time. The last value has to be 0, otherwise listeners would
    // go on as if the strip still moved.
    EXPECT_LT(*std::min_element(speeds.begin(), speeds.end()), 0)
        << "the jump to door 5 moves left";
    EXPECT_EQ(speeds.back(), 0) << "at rest";
}

// With no open and no locked door left the target day is 0, yet the strip must not stop there: it
// centres the last of the 24 doors, at -23 * 400 = -9200. Which door is generated first and which
// is centred are thus two separate decisions.
TEST_F(CalendarStripTest, WithEveryDoorBoughtTheStripCentresTheLastDoor) {
    Tree tree;
    tree.boughtDoors = 24;
    Build(tree);
    loop.RunFrames(14);
    ASSERT_TRUE(list->IsInitialized());
    EXPECT_EQ(list->content->Children()[0]->Name(), "day prefab: 0") << "target position 0";
    EXPECT_DOUBLE_EQ(list->ContentX(), -23 * 400.0);
}

// Changes the data behind the centred door and marks the event dirty; the door picks up its new
// state in the following frame.
TEST_F(CalendarStripTest, ADoorRedrawsWhenItsStateChangesAndLeavesTheOthers) {
    Build();
    loop.RunFrames(14);
    auto* door = list->Center()->GetObject().GetComponent<BaseDayPrefab>();
    ASSERT_TRUE(door && door->IsOpen());
    // Index 4 is the centred door's day. The change alone would not reach the door; SetDirty() is
    // what announces it.
    event->MutableData()->Calendar.Rewards[4].Bought = true;
    event->SetDirty();
    loop.RunFrame();
    ASSERT_TRUE(door->Data());
    EXPECT_EQ(door->Data()->Status(), DayConfig::RewardState::Purchased);
    // Emptying the list removes the entry the door was made from. Its state must still be readable
    // afterwards, so a door cannot depend on the entry staying in the event's list.
    event->MutableData()->Calendar.Rewards.clear();
    event->SetDirty();
    loop.RunFrame();
    EXPECT_EQ(door->Data()->Status(), DayConfig::RewardState::Purchased)
        << "a door no longer in the tree is left alone";
}

// The drag moves the content by exactly its delta, from -1600 to -1850. From there door 4 is 250
// away and door 5 only 150, so the snap goes on to -2000 and not back.
TEST_F(CalendarStripTest, ADragMovesTheStripAndItSnapsToTheNearestDoorAfterwards) {
    Build();
    loop.RunFrames(14);
    ASSERT_DOUBLE_EQ(list->ContentX(), -4 * 400.0);
    platform::ui::PointerEventData drag;
    list->OnBeginDrag(drag);
    drag.delta = {-250, 0};
    list->OnDrag(drag);
    EXPECT_DOUBLE_EQ(list->ContentX(), -1850);
    list->OnEndDrag(drag);
    // Still inside the waiting time after the drag's end. The second run is long enough for the
    // rest of the wait and the movement itself.
    loop.RunFor(0.15);
    EXPECT_DOUBLE_EQ(list->ContentX(), -1850) << "the snap waits 0.2 s";
    loop.RunFor(1.0);
    EXPECT_DOUBLE_EQ(list->ContentX(), -5 * 400.0) << "door 5 is nearest";
    EXPECT_FALSE(list->IsSnapping());
}

// While zoomed in, the strip may be dragged only a limited distance from the centred door. Going
// past it raises the event once, ends the drag from the list's side and lets the strip snap,
// without the pointer being released.
TEST_F(CalendarStripTest, ZoomedInADragPastTheLimitIsDroppedAndSnapsBack) {
    Build();
    loop.RunFrames(14);
    auto& zoomer = list->GetObject().AddComponent<ParallaxZoomer>();
    zoomer.parallaxList = list;
    // Less than half the doors' spacing: the centre follows the drag.
    list->limitDistance = 150;
    int exceeded = 0;
    list->onScrollExceedLimit.Subscribe([&](ParallaxItem&) { ++exceeded; });
    zoomer.ZoomIn();
    platform::ui::PointerEventData drag;
    list->OnBeginDrag(drag);
    drag.delta = {-120, 0};
    // -1600 - 120 = -1720, which is 120 from door 4 and within the limit of 150. The next step
    // reaches -1840, where door 5 at -2000 has become the nearest, 160 away, and the limit is
    // passed.
    list->OnDrag(drag);
    EXPECT_EQ(exceeded, 0);
    list->OnDrag(drag);
    EXPECT_EQ(exceeded, 1) << "160 from door 5, the new centre";
    list->OnDrag(drag);
    EXPECT_EQ(exceeded, 1) << "once per drag";
    EXPECT_DOUBLE_EQ(list->ContentX(), -1840) << "the dropped drag moves no more";
    // OnEndDrag is not called here, so the snap to door 5 and the cleared drag state must come
    // from passing the limit itself.
    loop.RunFor(1.5);
    EXPECT_DOUBLE_EQ(list->ContentX(), -5 * 400.0);
    EXPECT_FALSE(list->IsDragging());

    // Zooming out has to lift the limit again, or ordinary drags would go on being cut off.
    zoomer.ZoomOut(true);
    EXPECT_FALSE(list->scrollLimit);
}

// Compares a price just above the 40 jokers and one equal to them, for a booster and for an
// exchange. The higher price must send nothing at all; the equal one sends a single request, whose
// path tells the two kinds apart.
TEST_F(DailyBonusCalendarTest, AShopItemSendsOnlyWhenTheJokersSuffice) {
    Loaded();
    struct Case {
        int price;
        bool booster;
        const char* path;
    };
    // The player holds 40 jokers.
    for (const Case& c : {Case{41, false, nullptr}, Case{41, true, nullptr},
                          Case{40, false, "daily-bonus-calendar2/user/joker/exchange"},
                          Case{40, true, "daily-bonus-calendar2/user/booster/buy"}}) {
        // Removes the requests of the loading and of the previous case, so the count below covers
        // just this tap.
        backend->sent.clear();
        auto& object = platform::engine::Object::Create("Item", nullptr);
        auto& item = object.AddComponent<PurchaseItem>();
        // The type passed to Initialize decides what the item sells, and each kind has its own tap
        // method, so the two calls have to match.
        if (c.booster) {
            DataResponse::Booster booster;
            booster.Jokers = c.price;
            item.Initialize(booster);
            item.OnTapBoosterBuyButton();
        } else {
            DataResponse::JokerExchangeConfig exchange;
            exchange.Joker = c.price;
            item.Initialize(exchange);
            item.OnTapBuyButton();
        }
        const std::string label = std::to_string(c.price) + (c.booster ? " booster" : "");
        if (!c.path) {
            EXPECT_TRUE(backend->sent.empty()) << label;
        } else {
            ASSERT_EQ(backend->sent.size(), 1u) << label;
            EXPECT_EQ(LastPath(), c.path) << label;
        }
        // Destroy takes effect later than the call, so a frame is run to have this item gone
        // before the next case creates its own.
        platform::engine::Object::Destroy(object);
        loop.RunFrame();
    }
}

// The teaser fills its texts on Activate() and renews them when the event is dirty, until Close().
// The balance is changed once before and once after the closing to show both sides.
TEST_F(DailyBonusCalendarTest, TheGameTeaserShowsTheBalanceAndTheStorageUntilItCloses) {
    Loaded();
    auto& object = loop.Scenes().ActiveScene().CreateObject("GameTeaser");
    auto& teaser = object.AddComponent<GameTeaser>();
    teaser.currencyAmount = &platform::engine::Object::Create("Currency", &object)
                                 .AddComponent<foundation::SkinableText>();
    teaser.trophyStorageAmount = &platform::engine::Object::Create("Storage", &object)
                                      .AddComponent<foundation::SkinableText>();
    teaser.Activate();
    EXPECT_EQ(teaser.trophyStorageAmount->GetText(), "3/8") << "three ready in a storage of eight";
    // The expected text comes from the same formatter, so the test checks which amount is shown
    // and does not depend on how numbers are written.
    EXPECT_EQ(teaser.currencyAmount->GetText(),
              core::l10n::CoreExtensionMethods::ToChipString(120));
    event->MutableData()->Collectables.Amount = 80;
    event->SetDirty();
    loop.RunFrame();
    EXPECT_EQ(teaser.currencyAmount->GetText(), core::l10n::CoreExtensionMethods::ToChipString(80));
    teaser.Close();
    // The balance is now 10 and the event is dirty again, but the text keeps the 80 from before:
    // the closed teaser no longer listens, although its object still exists.
    event->MutableData()->Collectables.Amount = 10;
    event->SetDirty();
    loop.RunFrame();
    EXPECT_EQ(teaser.currencyAmount->GetText(), core::l10n::CoreExtensionMethods::ToChipString(80))
        << "closing ends the renewal";
}

}  // namespace
}  // namespace dbctest
