// The calendar screens' small widgets: the balance counter and its flourish, the Plus button,
// the factory summary and the mystery box's picture, on the fixture's tree.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DailyBonusCalendarFixture.h"
#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/calendars/dailybonuscalendar/CollectCurrencyAnimation.h"
#include "features/calendars/dailybonuscalendar/CurrencyStatus.h"
#include "features/calendars/dailybonuscalendar/MysteryBoxRewardIconExtension.h"
#include "features/calendars/dailybonuscalendar/PlusOfferButton.h"
#include "features/calendars/dailybonuscalendar/TalentsStatus.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace dbctest {
namespace {

namespace DailyBonusCalendar = features::calendars::DailyBonusCalendar;
using core::l10n::CoreExtensionMethods;
using platform::engine::Object;

// Each test builds its widget by hand on a new object, fills in the public references, and then
// runs frames so the widget reads the event that the fixture has loaded.
class CalendarWidgetsTest : public DailyBonusCalendarTest {
protected:
    Object& Root(const char* name) { return loop.Scenes().ActiveScene().CreateObject(name); }
    template <class T>
    static T& Child(Object& parent, const char* name) {
        return Object::Create(name, &parent).AddComponent<T>();
    }
    // The tests write straight into the event's data, so the change is announced with SetDirty and
    // one frame is run for the widgets to catch up before anything is checked.
    void Publish() {
        event->SetDirty();
        loop.RunFrame();
    }
};

// The amounts go 120, 90, 150. The label follows each step, while the flourish stays at 120
// through the drop and moves on at 150, which is above both earlier amounts.
TEST_F(CalendarWidgetsTest, TheBalanceFollowsTheEventAndFlourishesOnlyWhenItGrows) {
    Loaded();
    auto& root = Root("Balance");
    auto& status = root.AddComponent<DailyBonusCalendar::CurrencyStatus>();
    status.label = &Child<foundation::SkinableText>(root, "Label");
    auto& flourish = root.AddComponent<DailyBonusCalendar::CollectCurrencyAnimation>();
    loop.RunFrame();
    EXPECT_EQ(status.label->GetText(), CoreExtensionMethods::ToChipString(120));
    EXPECT_EQ(flourish.LastAmount(), 120);
    event->MutableData()->Collectables.Amount = 90;
    Publish();
    EXPECT_EQ(status.label->GetText(), CoreExtensionMethods::ToChipString(90));
    EXPECT_EQ(flourish.LastAmount(), 120) << "a smaller balance changes nothing";
    event->MutableData()->Collectables.Amount = 150;
    Publish();
    EXPECT_EQ(flourish.LastAmount(), 150);
}

TEST_F(CalendarWidgetsTest, ThePlusButtonBecomesACheckmarkOnceThePassIsBought) {
    Loaded();
    auto& root = Root("Plus");
    auto& button = root.AddComponent<DailyBonusCalendar::PlusOfferButton>();
    button.button = &Object::Create("Offer", &root);
    button.checkmark = &Object::Create("Checkmark", &root);
    loop.RunFrame();
    EXPECT_TRUE(button.button->ActiveSelf());
    EXPECT_FALSE(button.checkmark->ActiveSelf());
    event->MutableData()->Plus.Bought = true;
    Publish();
    EXPECT_FALSE(button.button->ActiveSelf());
    EXPECT_TRUE(button.checkmark->ActiveSelf());
}

// The stock is derived from elapsed time: 300 seconds at 0.01 per second give 3, shown as 3/8 with
// the timer still running.
TEST_F(CalendarWidgetsTest, TheFactorySummaryShowsTheStorageAndTheFullState) {
    Tree tree;
    // This replaces the default factory data to add amountPerHour, which the default tree lacks.
    // The 36 is 0.01 times 3600, and it is the figure the speed label must begin with.
    tree.secondary = R"({"amountPerSecond": 0.01, "amountPerHour": 36, "storageMaxAmount": 8,
        "collectionBaseAt": )" +
                     std::to_string(Now - 300) + "}";
    Loaded(tree);
    auto& root = Root("Summary");
    // The root stays inactive while the labels are wired, so the widget first becomes active with
    // its references already set.
    root.SetActive(false);
    auto& status = root.AddComponent<DailyBonusCalendar::TalentsStatus>();
    status.amountLabel = &Child<foundation::SkinableText>(root, "Amount");
    status.timerLabel = &Child<foundation::SkinableText>(root, "Timer");
    status.speedLabel = &Child<ui::LocalizedText>(root, "Speed");
    status.fullState = &Object::Create("Full", &root);
    root.SetActive(true);
    loop.RunFrame();
    EXPECT_EQ(status.amountLabel->GetText(), "3/8");
    EXPECT_TRUE(status.timerLabel->GetObject().ActiveSelf());
    EXPECT_FALSE(status.fullState->ActiveSelf());
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // test for a prefix.
    EXPECT_EQ(status.speedLabel->Prefix().rfind("36 ", 0), 0u) << status.speedLabel->Prefix();

    // 5000 seconds at 0.01 would make 50, so the display has to stop at the storage limit of 8.
    // Publish is left out here: running 1.1 seconds passes one tick of the widget's own redraw.
    event->MutableData()->Secondary.CollectionBaseAt = static_cast<int>(Now - 5000);
    loop.RunFor(1.1);
    EXPECT_EQ(status.amountLabel->GetText(), "8/8") << "redrawn every second";
    EXPECT_FALSE(status.timerLabel->GetObject().ActiveSelf());
    EXPECT_TRUE(status.fullState->ActiveSelf());
}

// The expected address joins the loaded variant, default, with the record's SubType, gold, so both
// the theme and the reward decide the picture.
TEST_F(CalendarWidgetsTest, TheMysteryBoxShowsThePictureOfItsKind) {
    Loaded();
    auto& root = Root("Extension");
    auto& extension = root.AddComponent<DailyBonusCalendar::MysteryBoxRewardIconExtension>();
    extension.icon = &Child<foundation::SkinableImage>(root, "Icon");
    core::data::SerializedReward record;
    record.Type = "dbcmysterybox";
    record.SubType = "gold";
    extension.SetReward(core::data::RewardHelper::ToReward(record));
    EXPECT_EQ(extension.icon->Address(),
              "dailybonuscalendardefault/images/mysterybox/mystery_boxgold");
}

}  // namespace
}  // namespace dbctest
