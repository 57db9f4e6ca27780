/*
 * Turns chat messages into the rows a chat view builds. Build walks the messages once, puts
 * dividers in front of them and asks TemplateFor for each view; TemplateFor tells own messages
 * from others' and sends system messages through the slug table. A message row carries an index,
 * not a copy, so it is valid only with the vector Build was given. Shown and CharactersLeft stand
 * apart from that path.
 */
#include "features/social/clubs/ClubChatItems.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "features/social/clubs/ClubsLogChannel.h"
#include "foundation/Log.h"

namespace features::social::Clubs::ChatItems {

namespace {

// The count must match the entries: more entries do not compile, while too large a count leaves
// entries with an empty slug and Template::None, which an empty slug would then find.
constexpr std::array<std::pair<std::string_view, Template>, 22> BySlug{{
    {"purchase_chips", Template::ChipsShare},
    {"purchase_jokers", Template::ChipsShare},
    {"purchase_plus", Template::ChipsShare},
    {"purchase_loyalty_offer", Template::ChipsShare},
    {"purchase_subscription", Template::ChipsShare},
    {"purchase_subscription_yearly", Template::ChipsShare},
    {"purchase_subscription_dlb_chips", Template::ChipsShare},
    {"purchase_subscription_dlb_joker", Template::ChipsShare},
    {"challenge_start", Template::Challenge},
    {"challenge_task_finish", Template::Challenge},
    {"challenge_finish", Template::Challenge},
    {"league_daily_winner", Template::SpecialSystem},
    {"league_promotion", Template::SpecialSystem},
    {"league_relegation", Template::SpecialSystem},
    {"symbols_book_finish", Template::SpecialSystem},
    {"symbols_chapter_finish", Template::SpecialSystem},
    {"journey_finish", Template::SpecialSystem},
    {"pjp_drawing_hits", Template::SpecialSystem},
    {"game_win_special", Template::SpecialSystem},
    {"rudevav_cracked", Template::Rudevav},
    {"club_rank_level_up", Template::LevelUp},
    {"club_rank_achieved", Template::RankUp},
}};

}  // namespace

Template SystemTemplate(const std::string& slug) {
    const auto found = std::find_if(BySlug.begin(), BySlug.end(),
                                    [&slug](const auto& entry) { return entry.first == slug; });
    return found == BySlug.end() ? Template::SimpleSystem : found->second;
}

Template TemplateFor(const Message& message, const std::string& ownUserId) {
    if (message.type == Message::MessageType::User) {
        // A user message without a sender id counts as another member's.
        return message.userId && *message.userId == ownUserId ? Template::Me : Template::Member;
    }
    const auto slug = message.Slug();
    if (!slug) {
        foundation::Log::Error("[Symbols System Message]: Message Slug is null!", LogChannelName);
        return Template::None;
    }
    return SystemTemplate(*slug);
}

// Example: A (Monday), B (Monday, new, pinned) and C (Tuesday, new) give Monday, A, new divider,
// Tuesday, C, B.
std::vector<Item> Build(const std::vector<Message>& messages, const std::string& ownUserId,
                        const std::function<std::string(const DateTime&)>& dayText) {
    std::vector<Item> items;
    std::optional<std::chrono::year_month_day> runningDay;
    bool newDivider = false;
    std::optional<Item> pinned;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const Message& message = messages[i];
        const DateTime created = message.Created();
        // The empty optional differs from any date, so the first message gets a divider too. Only
        // neighbours are compared, so the input must be in time order or a day would appear twice.
        if (runningDay != created.Date()) {
            runningDay = created.Date();
            items.push_back({Item::Kind::DayDivider, dayText(created), 0, Template::None});
        }
        if (message.isNew && !newDivider) {
            newDivider = true;
            items.push_back({Item::Kind::NewDivider, {}, 0, Template::None});
        }
        const Template view = TemplateFor(message, ownUserId);
        if (view == Template::None) {
            continue;
        }
        // The index counts skipped messages as well, which keeps it aligned with the caller's
        // list.
        const Item item{Item::Kind::Message, {}, i, view};
        // Only the first pinned message is held back for the end; later pinned ones stay in their
        // place.
        if (message.pinned && !pinned) {
            pinned = item;
        } else {
            items.push_back(item);
        }
    }
    if (pinned) {
        items.push_back(*pinned);
    }
    return items;
}

bool Shown(const Message& message, bool userMessages, bool systemMessages) {
    return message.type == Message::MessageType::User ? userMessages : systemMessages;
}

// Example: "aé" is the bytes 61 C3 A9; A9 is a continuation, so two characters count and a maximum
// of 10 leaves 8. A text over the maximum gives a negative number.
int CharactersLeft(const std::string& text, int maximum) {
    // The input counts characters, not bytes: every byte but a UTF-8 continuation starts one.
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return maximum - static_cast<int>(characters);
}

}  // namespace features::social::Clubs::ChatItems
