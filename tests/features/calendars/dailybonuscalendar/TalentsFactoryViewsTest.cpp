// The trophy factory page and the talent slots: the price icon and requirement texts, the
// page's loops and collect on the manual clock, and a slot's buttons, locks and level list.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DailyBonusCalendarFixture.h"
#include "features/calendars/dailybonuscalendar/DefaultThemeKit.h"
#include "features/calendars/dailybonuscalendar/FactoryThemeContent.h"
#include "features/calendars/dailybonuscalendar/TalentTexts.h"
#include "features/calendars/dailybonuscalendar/TalentUpgradeSlot.h"
#include "features/calendars/dailybonuscalendar/TalentsFactoryView.h"
#include "features/calendars/dailybonuscalendar/UpgradeItem.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace dbctest {
namespace {

namespace DailyBonusCalendar = features::calendars::DailyBonusCalendar;
using DailyBonusCalendar::TalentTexts;
using platform::engine::Object;

// Walks a table with one row per price type. Both spellings of the currency lead to the same icon,
// whose folder carries the theme name, so "spring" gives "dailybonuscalendarspring". The joker's
// address has no theme in it, and "chips" yields an empty address.
TEST(CalendarTalentTexts, PriceIconByPriceType) {
    struct Case {
        const char* type;
        const char* address;
    };
    for (const Case& c :
         {Case{"dbc-currency", "dailybonuscalendarspring/images/currency/currency_icon"},
          Case{"dbccurrency", "dailybonuscalendarspring/images/currency/currency_icon"},
          Case{"joker", "rewards/rudevavjoker"}, Case{"chips", ""}}) {
        EXPECT_EQ(TalentTexts::PriceIconAddress(c.type, "spring"), c.address) << c.type;
    }
}

// Covers the four lock combinations. With no lock the result is nullopt, not an empty string.
// Otherwise the text starts with a space so that it can follow a label, and Plus comes before the
// door even though the day flag is the first argument.
TEST(CalendarTalentTexts, RequirementSuffixJoinsBothLocks) {
    struct Case {
        bool day;
        bool plus;
        std::optional<std::string> suffix;
    };
    for (const Case& c : {Case{false, false, std::nullopt}, Case{true, false, " door 5"},
                          Case{false, true, " Plus"}, Case{true, true, " Plus, door 5"}}) {
        // On a failure the two flags print side by side as digits, so "10" means the day lock
        // alone and "01" the Plus lock alone.
        EXPECT_EQ(TalentTexts::RequirementSuffix(c.day, c.plus, "Plus", "door 5"), c.suffix)
            << c.day << c.plus;
    }
}

// Reads the animation on track 0. A missing skeleton or an idle track gives an empty string, so a
// comparison fails with a readable message where a dereference would crash.
std::string Playing(const platform::device::SkeletonAnimation* skeleton) {
    const auto* entry = skeleton ? skeleton->Current(0) : nullptr;
    return entry ? entry->AnimationName() : "";
}

// The default theme's factory page on the fixture's tree: 3 of 8 trophies ready, production
// expansion level 1.
class FactoryPageTest : public DailyBonusCalendarTest {
protected:
    // The tree must be complete before this call, because Loaded hands it over first. The holder
    // stays inactive while the page is added and filled, so the page first becomes active with its
    // fields in place. One frame then lets it draw before the test reads it.
    void Show(const Tree& tree = {}) {
        Loaded(tree);
        holder = &loop.Scenes().ActiveScene().CreateObject("Holder");
        holder->SetActive(false);
        page = &DailyBonusCalendar::FillFactoryPage(
            DailyBonusCalendar::DefaultThemeKit::AddPage(*holder, "Factory"));
        holder->SetActive(true);
        loop.RunFrame();
    }
    // Both pointers are null until Show runs and do not own what they point to; the objects belong
    // to the scene.
    Object* holder = nullptr;
    DailyBonusCalendar::TalentsFactoryView* page = nullptr;
};

TEST_F(FactoryPageTest, ShowsTheStorageAndPlaysEachLinesLoop) {
    Show();
    EXPECT_EQ(page->storageStatusLabel->GetText(), "3/8 " + foundation::TextIcons::Trophy());
    // The number at the end of a loop's name differs by line: production at expansion level 1
    // plays suffix 2, while storage and collect play suffix 1.
    EXPECT_EQ(Playing(page->productionSkeleton), "production_idle2");
    EXPECT_EQ(Playing(page->storageSkeleton), "storage_idle1");
    EXPECT_EQ(Playing(page->collectSkeleton), "casino_idle1");
    EXPECT_FALSE(page->productionFullLabel->ActiveSelf());
    const double loopTime = page->productionSkeleton->Current(0)->TrackTime();
    loop.RunFor(1.5);
    EXPECT_GT(page->productionSkeleton->Current(0)->TrackTime(), loopTime)
        << "the one-second redraw does not restart a running loop";
}

TEST_F(FactoryPageTest, AFullStorageSleeps) {
    Tree tree;
    // 5000 seconds at 0.01 per second would make 50 trophies, well over the maximum of 8, so the
    // label has to show the capped 8/8.
    tree.secondary = R"({"amountPerSecond": 0.01, "storageMaxAmount": 8, "collectionBaseAt": )" +
                     std::to_string(Now - 5000) + "}";
    Show(tree);
    EXPECT_EQ(page->storageStatusLabel->GetText(), "8/8 " + foundation::TextIcons::Trophy());
    EXPECT_EQ(Playing(page->productionSkeleton), "production_bg2");
    EXPECT_EQ(Playing(page->storageSkeleton), "storage_sleep1");
    // The two production labels exclude each other here: once the storage is full, the "full"
    // label shows and the countdown to the next trophy is hidden.
    EXPECT_TRUE(page->productionFullLabel->ActiveSelf());
    EXPECT_FALSE(page->productionReadyInLabel->GetObject().ActiveSelf());
}

TEST_F(FactoryPageTest, CollectingSendsPlaysTheCollectOnceAndThenResumes) {
    Show();
    // Drops the requests made while loading, so that the count of one below belongs to the tap.
    backend->sent.clear();
    page->OnCollectStorageButtonTap();
    ASSERT_EQ(backend->sent.size(), 1u);
    EXPECT_EQ(LastPath(), "daily-bonus-calendar2/user/secondary/collect");
    // The test gives no answer to the request, so the clip starts with the tap and does not wait
    // for a reply.
    EXPECT_EQ(Playing(page->storageSkeleton), "storage_collect1");
    // One second is long enough for the page's periodic redraw to come due while the collect clip
    // is still running. Half a second later the clip is over and the idle loop is back.
    loop.RunFor(1.0);
    EXPECT_EQ(Playing(page->storageSkeleton), "storage_collect1") << "the redraw waits";
    loop.RunFor(0.5);
    EXPECT_EQ(Playing(page->storageSkeleton), "storage_idle1");

    // Moves the start of production up to the present, which leaves no whole trophy to collect.
    // The tap must then neither send a request nor leave the idle loop.
    event->MutableData()->Secondary.CollectionBaseAt = static_cast<int>(Now);
    backend->sent.clear();
    page->OnCollectStorageButtonTap();
    EXPECT_TRUE(backend->sent.empty()) << "nothing to collect";
    EXPECT_EQ(Playing(page->storageSkeleton), "storage_idle1");
}

// One talent slot with the fields the rules write.
class TalentSlotTest : public DailyBonusCalendarTest {
protected:
    // Builds a slot by hand, with its type also used as the object's name. It does not call
    // Initialize; a test does that itself when it needs the drawn state, and must have loaded the
    // calendar by then.
    DailyBonusCalendar::TalentUpgradeSlot& Slot(const std::string& type) {
        Object& root = loop.Scenes().ActiveScene().CreateObject(type);
        auto& slot = root.AddComponent<DailyBonusCalendar::TalentUpgradeSlot>();
        slot.type = type;
        slot.okButton = &Object::Create("Ok", &root);
        // Hidden from the start, so a complete slot has to switch it on itself, and that switch is
        // what sets off the punch checked below.
        slot.okButton->SetActive(false);
        slot.purchaseButton = &Object::Create("Buy", &root);
        slot.lockIcon = &Object::Create("Lock", &root);
        slot.requirementLabel =
            &Object::Create("Requirement", &root).AddComponent<ui::LocalizedText>();
        slot.upgradeItemContent = &Object::Create("Levels", &root);
        // Fills a row object for the level list. The row gets its own arrow child, which the test
        // later reads to tell the last row from the others.
        slot.upgradeItem = [](Object& row) {
            auto& item = row.AddComponent<DailyBonusCalendar::UpgradeItem>();
            item.arrow = &Object::Create("Arrow", &row);
        };
        return slot;
    }
    // A child marked for destruction can still be listed under its parent, so such rows are
    // skipped to leave the current list.
    static std::vector<Object*> Rows(const DailyBonusCalendar::TalentUpgradeSlot& slot) {
        std::vector<Object*> rows;
        for (auto* child : slot.upgradeItemContent->Children()) {
            if (!child->IsDestroying()) {
                rows.push_back(child);
            }
        }
        return rows;
    }
};

TEST_F(TalentSlotTest, LevelListOkButtonAndLocks) {
    Loaded();
    auto& open = Slot("speed-1");
    open.Initialize();
    const auto rows = Rows(open);
    ASSERT_EQ(rows.size(), 2u) << "levels 2 and 3 of 3 still to buy";
    EXPECT_TRUE(rows[0]->GetComponent<DailyBonusCalendar::UpgradeItem>()->arrow->ActiveSelf());
    EXPECT_FALSE(rows[1]->GetComponent<DailyBonusCalendar::UpgradeItem>()->arrow->ActiveSelf())
        << "the last row has no arrow";
    EXPECT_TRUE(open.purchaseButton->ActiveSelf());
    EXPECT_FALSE(open.okButton->ActiveSelf());
    EXPECT_FALSE(open.lockIcon->ActiveSelf());

    auto& complete = Slot("marketing-1-1");
    complete.Initialize();
    EXPECT_TRUE(Rows(complete).empty());
    EXPECT_TRUE(complete.okButton->ActiveSelf());
    EXPECT_FALSE(complete.purchaseButton->ActiveSelf());
    // Samples the scale a tenth of a second in, while the punch is still moving it away from 1.
    loop.RunFor(0.1);
    EXPECT_NE(complete.okButton->GetTransform().LocalScale().x, 1.0) << "punched when it appears";

    // Index 1 is level 2, the next one this slot can buy, as the list counts from zero. The
    // reference points into the event's own data, so the edits reach the slot once SetDirty has
    // led to an Updated. With both locks set, the suffix joins two parts with a comma.
    auto& next = (*event->MutableData()->Talents->Config)["speed-1"][1];
    next.Requirement.Days = 10;
    next.Requirement.PlusMember = true;
    event->SetDirty();
    loop.RunFrame();
    EXPECT_TRUE(open.lockIcon->ActiveSelf()) << "rebuilt on Updated";
    EXPECT_NE(open.requirementLabel->Suffix().find(", "), std::string::npos)
        << open.requirementLabel->Suffix();
}

// The scenes have no file to load in this setup, so an attempt to open one shows up as a log line,
// and the test counts those lines. The pass is checked before the day: with both requirements
// unmet, the first tap leads to the Plus offer.
TEST_F(TalentSlotTest, TheBuyButtonAsksForThePassThenForTheDayThenBuys) {
    Loaded();
    auto& slot = Slot("speed-1");
    auto& next = (*event->MutableData()->Talents->Config)["speed-1"][1];
    next.Requirement.Days = 10;
    next.Requirement.PlusMember = true;
    slot.OnTapBuyButton();
    EXPECT_EQ(Lines("DBC PlusScene has not theme scene file to load!"), 1u) << "the Plus offer";
    next.Requirement.PlusMember = false;
    slot.OnTapBuyButton();
    // The shorter text matches the line of whichever scene was tried. A count still at one
    // therefore proves that the second tap opened nothing.
    EXPECT_EQ(Lines("has not theme scene file to load!"), 1u) << "door 10 is not reached";
    next.Requirement.Days = 4;  // the fourth door is the last one bought
    slot.OnTapBuyButton();
    EXPECT_EQ(Lines("DBC BuyTalentScene has not theme scene file to load!"), 1u);

    // A type without configured levels has no next level, so the tap logs that and opens no scene.
    auto& unknown = Slot("nobody-1");
    unknown.OnTapBuyButton();
    EXPECT_EQ(Lines("OnTapBuyButton - GetNextTalentConfig - nextLevelConfig is NIL!"), 1u);
}

}  // namespace
}  // namespace dbctest
