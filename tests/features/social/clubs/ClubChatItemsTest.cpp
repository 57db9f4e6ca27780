// The club chat's list: dividers, the new-messages divider, the pinned message last, the
// template by slug, the filters and the character counter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClubsFixture.h"
#include "features/social/clubs/ClubChatItems.h"

namespace clubstest {
namespace {

namespace ChatItems = Clubs::ChatItems;
using Item = ChatItems::Item;

// Seconds in a day, the unit of the messages' creation times.
constexpr std::int64_t Day = 86400;

// The defaults describe an old, unpinned message of somebody else, so a test names just what
// differs.
Clubs::Message UserMessage(int id, std::int64_t created, const char* userId = "u-other",
                           bool isNew = false, bool pinned = false) {
    Clubs::Message message;
    message.messageId = id;
    message.userId = userId;
    message.created = created;
    message.isNew = isNew;
    message.pinned = pinned;
    return message;
}

// Starts from a user message and keeps its author "u-other", so the type and not the author must
// lead to the system templates. An empty optional stands for a message without a slug.
Clubs::Message SystemMessage(int id, std::int64_t created, std::optional<std::string> slug) {
    Clubs::Message message = UserMessage(id, created);
    message.type = Clubs::Message::MessageType::System;
    message.slug = std::move(slug);
    return message;
}

// "D" for a day divider, "N" for the new divider, the message id otherwise.
std::vector<std::string> Shape(const std::vector<Item>& items,
                               const std::vector<Clubs::Message>& messages) {
    // Items refer to their message by index, so `messages` must be the same list that the items
    // were built from.
    std::vector<std::string> shape;
    for (const auto& item : items) {
        shape.push_back(item.kind == Item::Kind::DayDivider ? "D"
                        : item.kind == Item::Kind::NewDivider
                            ? "N"
                            : std::to_string(messages[item.message].messageId));
    }
    return shape;
}

// The divider's text comes from a function the caller supplies. The bare day number keeps the
// expectation free of language and date format.
std::string DayText(const foundation::DateTime& time) {
    return std::to_string(static_cast<int>(static_cast<unsigned>(time.Date().day())));
}

TEST(ClubChatItemsTest, DaysGetOneDividerTheFirstNewMessageOneAndThePinnedMessageStandsLast) {
    // Rounds Now down to the start of its day and adds twelve hours. From noon, the offsets of a
    // minute stay within the day and the offset of a whole day lands on the day before.
    const std::int64_t today = (Now / Day) * Day + 12 * 3600;
    const std::vector<Clubs::Message> messages = {
        UserMessage(1, today - Day, "u-other", false, true), UserMessage(2, today - Day + 60),
        UserMessage(3, today, Me, true), UserMessage(4, today + 60, "u-other", true)};
    const auto items = ChatItems::Build(messages, Me, &DayText);
    // Message 1 is pinned, so it leaves its place and comes last without a divider of its own.
    // Message 2 follows yesterday's divider. Then come today's divider, one "N" before message 3,
    // and message 4, which is new as well but gets no second "N".
    EXPECT_EQ(Shape(items, messages),
              (std::vector<std::string>{"D", "2", "D", "N", "3", "4", "1"}));
    EXPECT_EQ(items[0].text, DayText(messages[0].Created()));
    // Index 4 is message 3, written by the player, and index 5 is message 4, written by another
    // member.
    EXPECT_EQ(items[4].view, ChatItems::Template::Me);
    EXPECT_EQ(items[5].view, ChatItems::Template::Member);
}

TEST(ClubChatItemsTest, ASystemMessageTakesItsTemplateBySlugAndWithoutSlugNone) {
    struct Case {
        std::optional<std::string> slug;
        ChatItems::Template view;
    };
    // A slug that is not known, such as "something-new", falls back to the simple template, so a
    // new kind of message still appears. Just a missing slug gives None.
    const Case cases[] = {
        {"purchase-chips", ChatItems::Template::ChipsShare},
        {"purchase_subscription_dlb_joker", ChatItems::Template::ChipsShare},
        {"challenge-task-finish", ChatItems::Template::Challenge},
        {"game_win_special", ChatItems::Template::SpecialSystem},
        {"rudevav-cracked", ChatItems::Template::Rudevav},
        {"club-rank-level-up", ChatItems::Template::LevelUp},
        {"club-rank-achieved", ChatItems::Template::RankUp},
        {"club-member-join", ChatItems::Template::SimpleSystem},
        {"something-new", ChatItems::Template::SimpleSystem},
        {std::nullopt, ChatItems::Template::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChatItems::TemplateFor(SystemMessage(1, Now, c.slug), Me), c.view)
            << c.slug.value_or("(none)");
    }
    // The skipped message still occupies index 0 of the list, so the remaining item has to point
    // to index 1 to yield "2".
    const std::vector<Clubs::Message> messages = {SystemMessage(1, Now, std::nullopt),
                                                  UserMessage(2, Now)};
    EXPECT_EQ(Shape(ChatItems::Build(messages, Me, &DayText), messages),
              (std::vector<std::string>{"D", "2"}))
        << "a message without slug gets no view, the rest is built";
}

TEST(ClubChatItemsTest, FiltersHideTheirKindAndTheCounterCountsCharacters) {
    const auto user = UserMessage(1, Now);
    const auto system = SystemMessage(2, Now, "club-create");
    // The first flag lets user messages through and the second system messages. Each call sets one
    // of them, so each kind is seen both shown and hidden.
    EXPECT_TRUE(ChatItems::Shown(user, true, false));
    EXPECT_FALSE(ChatItems::Shown(system, true, false));
    EXPECT_FALSE(ChatItems::Shown(user, false, true));
    EXPECT_TRUE(ChatItems::Shown(system, false, true));
    // The text has twelve characters with its space, so 60 - 12 = 48 remain.
    EXPECT_EQ(ChatItems::CharactersLeft("twelve chars", 60), 48);
    // Two characters of two bytes each: counting bytes would leave 296 instead of 298.
    EXPECT_EQ(ChatItems::CharactersLeft("\xc3\xa4\xc3\xb6", 300), 298) << "characters, not bytes";
}

}  // namespace
}  // namespace clubstest
