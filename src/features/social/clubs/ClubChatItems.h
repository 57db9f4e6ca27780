#pragma once
// The club chat's list as plain decisions (namespace features::social::Clubs::ChatItems): which
// template shows a message, and the list of day dividers, the new-messages divider and message
// views a message list builds (oldest first, the pinned message last).
//
//   auto items = ChatItems::Build(messages, ownUserId, &CoreExtensionMethods::DateFormatted);
//
// Rules: pure functions; a system message without slug logs an error and gets no view.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "features/social/clubs/ClubsData.h"

namespace features::social::Clubs::ChatItems {

enum class Template {
    None,
    Me,
    Member,
    SimpleSystem,
    SpecialSystem,
    Challenge,
    ChipsShare,
    Rudevav,
    LevelUp,
    RankUp,
};

struct Item {
    enum class Kind { DayDivider, NewDivider, Message };
    Kind kind = Kind::Message;
    // The day divider's date text.
    std::string text;
    // The message's index in the given list and its template (Kind::Message only).
    std::size_t message = 0;
    Template view = Template::None;
};

Template TemplateFor(const Message& message, const std::string& ownUserId);
// A system message's template by its slug ("-" read as "_"); the simple view for any other.
Template SystemTemplate(const std::string& slug);
std::vector<Item> Build(const std::vector<Message>& messages, const std::string& ownUserId,
                        const std::function<std::string(const DateTime&)>& dayText);
// Whether a message view stays shown under the two filters.
bool Shown(const Message& message, bool userMessages, bool systemMessages);
// The counter of characters left: the maximum less the text's length in characters.
int CharactersLeft(const std::string& text, int maximum);

}  // namespace features::social::Clubs::ChatItems
