// The raffle page: the day suffix, the upcoming rules of the page and the selector, the slot
// padding and the won/lost marks, and the default theme's page on a fixed server time.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DailyBonusCalendarFixture.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/calendars/dailybonuscalendar/DaySelect.h"
#include "features/calendars/dailybonuscalendar/DaySelection.h"
#include "features/calendars/dailybonuscalendar/DefaultThemeKit.h"
#include "features/calendars/dailybonuscalendar/PreviousRaffleDetailsView.h"
#include "features/calendars/dailybonuscalendar/RaffleRules.h"
#include "features/calendars/dailybonuscalendar/RaffleThemeContent.h"
#include "features/calendars/dailybonuscalendar/RaffleView.h"
#include "features/calendars/dailybonuscalendar/TicketSlot.h"
#include "features/calendars/dailybonuscalendar/UpcomingRaffleDetailsView.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/SwapButton.h"

namespace dbctest {
namespace {

namespace DailyBonusCalendar = features::calendars::DailyBonusCalendar;
using DailyBonusCalendar::RaffleRules;
using platform::engine::Object;

// Days 11 to 13 take "th" although they end in 1, 2 and 3, while 21 to 23 and 31 follow their last
// digit. Outside English, and for an empty locale, the suffix is a dot whatever the day.
TEST(CalendarRaffleRules, DaySuffixInEnglishAndElsewhere) {
    struct Case {
        int day;
        const char* locale;
        const char* suffix;
    };
    for (const Case& c :
         {Case{1, "en", "st"}, Case{2, "en", "nd"}, Case{3, "en", "rd"}, Case{4, "en", "th"},
          Case{11, "en", "th"}, Case{12, "en", "th"}, Case{13, "en", "th"}, Case{21, "en", "st"},
          Case{22, "en", "nd"}, Case{23, "en", "rd"}, Case{31, "en", "st"}, Case{22, "de", "."},
          Case{1, "", "."}}) {
        EXPECT_EQ(RaffleRules::DaySuffix(c.day, c.locale), c.suffix) << c.day << c.locale;
    }
}

// IsUpcoming is true when the start equals now, but NextUpcomingIndex wants a start strictly
// later. From starts of -10, 0 and +5 seconds it therefore picks index 2, not 1. An empty list has
// no index to give, so the result is optional.
TEST(CalendarRaffleRules, ThePageCountsTheStartAsUpcomingTheSelectorDoesNot) {
    EXPECT_TRUE(RaffleRules::IsUpcoming(Now, Now));
    EXPECT_TRUE(RaffleRules::IsUpcoming(Now + 1, Now));
    EXPECT_FALSE(RaffleRules::IsUpcoming(Now - 1, Now));
    EXPECT_EQ(RaffleRules::NextUpcomingIndex({Now - 10, Now, Now + 5}, Now), 2u);
    EXPECT_EQ(RaffleRules::NextUpcomingIndex({Now - 10, Now - 5}, Now), 1u) << "all past: the last";
    EXPECT_EQ(RaffleRules::NextUpcomingIndex({}, Now), std::nullopt);
}

// An upcoming draw is filled up to ten slots: 7 tickets get 3 empty ones. A past draw is filled
// only while it has at most five tickets, so 5 get 5 but 6 get none. Above ten the result is 0,
// never negative.
TEST(CalendarRaffleRules, EmptySlotsFillUpToTen) {
    struct Case {
        int tickets;
        bool upcoming;
        int empty;
    };
    for (const Case& c : {Case{0, false, 10}, Case{3, false, 7}, Case{5, false, 5},
                          Case{6, false, 0}, Case{7, false, 0}, Case{7, true, 3}, Case{9, true, 1},
                          Case{10, true, 0}, Case{12, true, 0}}) {
        EXPECT_EQ(RaffleRules::EmptySlots(c.tickets, c.upcoming), c.empty)
            << c.tickets << (c.upcoming ? " upcoming" : " past");
    }
}

// The default theme's raffle page over a tree with a past draw, one starting now and one in
// two days.
class RafflePageTest : public DailyBonusCalendarTest {
protected:
    // An empty drawn string leaves Output unset, as for a draw that has not been held yet.
    // Otherwise the output holds that one string.
    static DataResponse::Broadcast Draw(const std::string& slug, std::int64_t start,
                                        const std::string& drawn) {
        DataResponse::Broadcast broadcast;
        broadcast.Slug = slug;
        broadcast.Start = static_cast<int>(start);
        if (!drawn.empty()) {
            broadcast.Output = DataResponse::RaffleOutput{{drawn}};
        }
        return broadcast;
    }
    // The numbers are the same for each ticket, so tests tell tickets apart by their matches and
    // the slug alone.
    static DataResponse::RaffleTicket Ticket(const std::string& slug, std::vector<int> matches) {
        DataResponse::RaffleTicket ticket;
        ticket.Config = {1, 2, 3, 4};
        ticket.Matches = std::move(matches);
        ticket.BroadcastSlug = slug;
        return ticket;
    }
    // The tree is replaced after loading and before the page is built, so the page never sees the
    // fixture's default draws.
    void SetUp() override {
        DailyBonusCalendarTest::SetUp();
        Loaded();
        auto& tree = *event->MutableData();
        // Out of order: the selector sorts by start.
        tree.Broadcasts = {Draw("soon", Now + 2 * 86400, ""), Draw("past", Now - 3 * 86400, "4071"),
                           Draw("now", Now, "")};
        DataResponse::RaffleConfig config;
        config.Prize = 30;
        config.Prizes.push_back({"car", 1, 5000000, "A car"});
        // The draw "now" has no configuration on purpose; a test selects it to see that the page
        // then keeps what it shows.
        tree.RaffleConfigs = {{"past", config}, {"soon", config}};
        // Three tickets for the past draw with zero, one and two matches cover both marks. The
        // fourth belongs to a draw that is not in the tree and must not appear in any list.
        tree.Raffles = {Ticket("past", {}), Ticket("past", {1}), Ticket("past", {1, 2}),
                        Ticket("elsewhere", {})};
        // Seven tickets is more than five, the point where past and upcoming draws are padded
        // differently.
        for (int i = 0; i < 7; ++i) {
            tree.Raffles.push_back(Ticket("soon", {}));
        }
        DataResponse::Winner winner;
        winner.AvatarData.Name = "Grace";
        tree.Winners = {{"past", {winner, winner}}};

        holder = &loop.Scenes().ActiveScene().CreateObject("Holder");
        // The page is built under an inactive holder, so each test can still change the tree and
        // decides itself when the page comes to life.
        holder->SetActive(false);
        page = &DailyBonusCalendar::FillRafflePage(
            DailyBonusCalendar::DefaultThemeKit::AddPage(*holder, "Raffle"));
        // The page holds both views by a more general type. The casts are unchecked and rely on
        // the default kit creating exactly these two classes.
        upcoming =
            static_cast<DailyBonusCalendar::UpcomingRaffleDetailsView*>(page->upcomingRaffleView);
        past =
            static_cast<DailyBonusCalendar::PreviousRaffleDetailsView*>(page->previousRaffleView);
    }
    // A removed child can stay in the container while it is being destroyed. Leaving those out
    // keeps a rebuilt list from being counted together with its old entries.
    static std::vector<Object*> Live(Object* container) {
        std::vector<Object*> live;
        for (auto* child : container->Children()) {
            if (!child->IsDestroying()) {
                live.push_back(child);
            }
        }
        return live;
    }
    // Reads the object's own flag only, so an inactive parent does not matter; null counts as not
    // shown.
    static bool Shown(Object* object) { return object && object->ActiveSelf(); }

    Object* holder = nullptr;
    DailyBonusCalendar::RaffleView* page = nullptr;
    DailyBonusCalendar::UpcomingRaffleDetailsView* upcoming = nullptr;
    DailyBonusCalendar::PreviousRaffleDetailsView* past = nullptr;
};

TEST_F(RafflePageTest, ThePastDrawMarksTicketsPadsTheSlotsAndListsTheWinners) {
    holder->SetActive(true);
    page->Activate(true);
    loop.RunFrames(3);
    // Index 1 is the past draw in the tree's own unsorted order, not its place in the selector.
    page->OnDaySelected(event->Data()->Broadcasts[1]);
    loop.RunFrame();
    EXPECT_TRUE(past->IsActive());
    EXPECT_FALSE(upcoming->IsActive());
    const auto slots = Live(past->ticketsContent);
    ASSERT_EQ(slots.size(), 10u) << "3 tickets and 7 empty slots";
    struct Case {
        std::size_t slot;
        bool ticket;
        bool checkmark;
        bool cross;
    };
    // Slots 0 to 2 follow the order of the tickets. No match and one match both get the cross, two
    // matches get the checkmark, and slot 3 is the first empty one.
    for (const Case& c : {Case{0, true, false, true}, Case{1, true, false, true},
                          Case{2, true, true, false}, Case{3, false, false, false}}) {
        auto* view = slots[c.slot]->GetComponent<DailyBonusCalendar::TicketSlot>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Shown(view->ticketContent), c.ticket) << c.slot;
        // Empty slots are checked only for their missing ticket content; what the marks inside it
        // say has no meaning there.
        if (c.ticket) {
            EXPECT_EQ(Shown(view->checkmark), c.checkmark) << c.slot;
            EXPECT_EQ(Shown(view->cross), c.cross) << c.slot;
            EXPECT_EQ(Shown(view->oldTicketBg), !c.checkmark) << c.slot;
        }
    }
    EXPECT_EQ(Live(past->winnerListContent).size(), 2u);
    EXPECT_EQ(past->rewardLabel->GetText(), "A car");

    // Editing the tree through MutableData is followed by SetDirty, which leads to Updated in the
    // next frame and makes the page rebuild its list.
    event->MutableData()->Winners.clear();
    event->SetDirty();
    loop.RunFrame();
    EXPECT_TRUE(Live(past->winnerListContent).empty()) << "rebuilt on Updated";
}

TEST_F(RafflePageTest, TheSelectorSkipsTheDrawStartingNowWhichThePageShowsAsUpcoming) {
    holder->SetActive(true);
    loop.RunFrames(3);
    const auto* selection =
        page->GetObject().GetComponentInChildren<DailyBonusCalendar::DaySelection>();
    ASSERT_TRUE(selection && selection->IsCreated());
    const auto days = selection->Days();
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0]->GetObject().Name(), "past") << "earliest first";
    EXPECT_EQ(days[2]->GetObject().Name(), "soon");
    // "now" lies between the other two in start order, but its start is not later than the current
    // time, so the selector goes past it.
    EXPECT_EQ(page->SelectedSlug(), "soon") << "the first start later than now";
    EXPECT_TRUE(days[2]->Button()->Active());
    days[0]->Activate();
    EXPECT_EQ(page->SelectedSlug(), "past");
    EXPECT_FALSE(days[2]->Button()->Active()) << "one day shows selected";
    days[2]->Activate();
    loop.RunFrame();
    EXPECT_TRUE(upcoming->IsActive());
    EXPECT_EQ(Live(upcoming->content).size(), 10u) << "7 tickets and 3 empty slots";
    // The 30 is the Prize field of the configuration, shown as the amount for buying a ticket, not
    // the prize to be won.
    EXPECT_EQ(upcoming->buyAmountLabel->GetText(),
              core::l10n::CoreExtensionMethods::ToChipString(30));

    page->OnDaySelected(event->Data()->Broadcasts[2]);
    EXPECT_EQ(upcoming->Broadcast()->Slug, "soon") << "no configuration: the page stays as it was";
    // Gives the draw the configuration it lacked. Nothing else changes, so the switch to "now"
    // below is due to this alone.
    event->MutableData()->RaffleConfigs["now"] = event->Data()->RaffleConfigs.at("soon");
    page->OnDaySelected(event->Data()->Broadcasts[2]);
    EXPECT_EQ(upcoming->Broadcast()->Slug, "now") << "starting now is upcoming on the page";

    backend->sent.clear();
    // The popup's scene is missing from the test's theme, so the log line is the sign that the tap
    // tried to open it.
    upcoming->OnTapBuyTicket();
    loop.RunFrames(2);
    EXPECT_EQ(Lines("DBC BuyTicketScene has not theme scene file to load!"), 1u)
        << "the test's theme holds no popup";
}

TEST_F(RafflePageTest, ADrawWithoutPrizeHidesThePrize) {
    // Done before the page is activated and the draw selected, so the view is filled from a
    // configuration that never had a prize.
    event->MutableData()->RaffleConfigs["soon"].Prizes.clear();
    holder->SetActive(true);
    page->OnDaySelected(event->Data()->Broadcasts[0]);
    EXPECT_FALSE(Shown(&upcoming->prizeLabel->GetObject()));
    EXPECT_FALSE(Shown(&upcoming->prizeAmount->GetObject()));
}

}  // namespace
}  // namespace dbctest
