// The mailbox scene's rules: the list order, the filters, the remaining time in days and hours,
// the view height and the delete window's question.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/social/mailbox/MailboxViewRules.h"

namespace mailboxtest {
namespace {

namespace Mailbox = features::social::Mailbox;
namespace ViewRules = Mailbox::ViewRules;
using ViewRulesMessage = Mailbox::FeatureData::Message;
using foundation::DateTime;
using foundation::DateTimeKind;
using Mailbox::Scenes::FilterStates;

// A UTC time in January 2027, so that a case needs to name only day, hour and, where it matters,
// minute.
DateTime At(unsigned day, unsigned hour, unsigned minute = 0) {
    return DateTime::FromCalendar(2027, 1, day, hour, minute, 0, DateTimeKind::Utc);
}

// Passing nullopt makes a message without a sent time, which the order rule must also place.
ViewRulesMessage Make(int id, bool pinned, std::optional<DateTime> sent) {
    ViewRulesMessage m;
    m.Id = id;
    m.Pinned = pinned;
    m.SentAt = sent;
    return m;
}

TEST(MailboxViewRulesTest, PinnedComeFirstThenTheNewestAndEqualsKeepTheirOrder) {
    // Pinned 5 and 2 lead, newest first. Messages 3 and 6 have the same time, so neither comes
    // before the other and the stable sort keeps 3 ahead; a plain sort could swap them. Message 4
    // has no sent time and ends up last.
    std::vector<ViewRulesMessage> list = {Make(1, false, At(1, 8)), Make(2, true, At(1, 6)),
                                          Make(3, false, At(2, 8)), Make(4, false, std::nullopt),
                                          Make(5, true, At(3, 6)),  Make(6, false, At(2, 8))};
    std::stable_sort(list.begin(), list.end(), ViewRules::ShowsBefore);
    std::vector<int> ids;
    for (const auto& m : list) {
        ids.push_back(m.Id);
    }
    EXPECT_EQ(ids, (std::vector<int>{5, 2, 3, 6, 1, 4}));
}

TEST(MailboxViewRulesTest, EachFilterShowsItsMessages) {
    ViewRulesMessage gift = Make(1, false, At(1, 8));
    gift.Rewards.emplace_back("chips", 5, "", std::nullopt, 0, nullptr);
    ViewRulesMessage system = Make(2, false, At(1, 8));
    system.Type = Mailbox::FeatureData::MessageType::System;
    // Neither reward nor system type, so only the All filter lets it through.
    const ViewRulesMessage plain = Make(3, false, At(1, 8));
    struct Case {
        FilterStates filter;
        // The expected result of the filter for each of the three messages above.
        bool gift, system, plain;
        const char* name;
    };
    for (const Case& c : {Case{FilterStates::All, true, true, true, "all"},
                          Case{FilterStates::Gift, true, false, false, "gift"},
                          Case{FilterStates::Info, false, true, false, "info"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ViewRules::Passes(c.filter, gift), c.gift);
        EXPECT_EQ(ViewRules::Passes(c.filter, system), c.system);
        EXPECT_EQ(ViewRules::Passes(c.filter, plain), c.plain);
        EXPECT_EQ(ViewRules::FilterName(c.filter), c.name);
    }
}

TEST(MailboxViewRulesTest, TheRemainingTimeShowsDaysAndHoursFromOneHourOn) {
    const DateTime now = At(10, 12);
    struct Case {
        DateTime expiry;
        std::string text;
    };
    // Measured from 10 January, 12:00. Under an hour, or already past, gives no text. 26 hours is
    // 1 day 2 hours; 53 hours 59 minutes is 2 days 5 hours, with the minutes dropped rather than
    // rounded; at 3 days 10 minutes the hour part is left out because it is zero. Each part ends
    // with a space.
    for (const Case& c : {
             Case{At(10, 12, 30), ""},
             Case{At(10, 11), ""},
             Case{At(10, 13), "1 ###div.hour### "},
             Case{At(11, 14), "1 ###div.day### 2 ###div.hours### "},
             Case{At(12, 17, 59), "2 ###div.days### 5 ###div.hours### "},
             Case{At(13, 12, 10), "3 ###div.days### "},
         }) {
        EXPECT_EQ(ViewRules::RemainingTime(c.expiry, now), c.text);
    }
}

// Collapsed, the body's 236 is ignored; expanded it is added, so 140 + 236 = 376.
TEST(MailboxViewRulesTest, TheViewAddsTheBodyOnlyWhenExpanded) {
    EXPECT_DOUBLE_EQ(ViewRules::ViewHeight(140, 236, false), 140);
    EXPECT_DOUBLE_EQ(ViewRules::ViewHeight(140, 236, true), 376);
}

// No rewards means an empty slug, so there is no reward question to show; from two on the plural
// is expected, tested here with 3.
TEST(MailboxViewRulesTest, TheDeleteQuestionFollowsTheRewardCount) {
    EXPECT_EQ(ViewRules::DeleteTextSlug(0), "");
    EXPECT_EQ(ViewRules::DeleteTextSlug(1), "mailbox.delete_message_with_reward");
    EXPECT_EQ(ViewRules::DeleteTextSlug(3), "mailbox.delete_message_with_reward_plural");
}

}  // namespace
}  // namespace mailboxtest
