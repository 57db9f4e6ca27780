/*
 * Works out from message data what the chat views show and leaves the showing to them. For chip
 * shares, ChipShare maps a reward status to a look and AfterBlock gives the status that follows a
 * block. Special and FinishedTask read the loosely typed values of system messages through Text
 * and Number, which turn missing fields into an empty text or 0, so their callers need no checks
 * for that.
 */
#include "features/social/clubs/ChatMessageRules.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

#include "core/data/RewardHelper.h"
#include "foundation/json/JsonMapping.h"

namespace features::social::Clubs::ChatMessageRules {

namespace {

using Status = Message::MessageRewardStatus;

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

ChipShareLook ChipShare(const Message& message) {
    ChipShareLook look;
    // Each case sets what differs from the defaults. Collectable and Blocked ask for a countdown,
    // the others show the dash.
    switch (message.RewardStatus.value_or(Status::Unauthorized)) {
        case Status::Collectable:
            look.collectable = true;
            look.countdown = Countdown::Collect;
            break;
        case Status::Blocked:
            look.blocked = true;
            look.countdown = Countdown::Block;
            break;
        case Status::Unauthorized:
            look.text2Slug = "clubs.chat_system_message_bonus_given";
            look.dashedCountdown = true;
            break;
        case Status::Collected:
            look.expired = true;
            look.buttonKey = "clubs.chat_reward_collected";
            look.dashedCountdown = true;
            break;
        case Status::Expired:
            look.expired = true;
            look.buttonKey = "clubs.chat_reward_expired";
            look.dashedCountdown = true;
            break;
    }
    return look;
}

std::int64_t ShareChips(const Message& message) {
    // Later chips rewards are not added up: amounts of 500 and 200 give 500.
    for (const auto& reward : message.Rewards()) {
        if (reward.Key() == "chips") {
            return reward.Amount();
        }
    }
    return 0;
}

std::optional<std::int64_t> SecondsLeft(const std::optional<std::int64_t>& end, std::int64_t now) {
    // The result is negative once the end has passed: an end of 100 at 130 gives -30.
    return end ? std::optional<std::int64_t>(*end - now) : std::nullopt;
}

std::optional<Message::MessageRewardStatus> AfterBlock(const Message& message, std::int64_t now) {
    const auto blockLeft = SecondsLeft(message._rewardBlocked, now);
    // A block ends in the very second it names. With a block end of 1000 and now at 1000, an
    // expiry of 900 gives Expired, while 1500 or no expiry gives Collectable.
    if (!blockLeft || *blockLeft > 0) {
        return std::nullopt;
    }
    const auto expiryLeft = SecondsLeft(message._rewardExpired, now);
    return expiryLeft && *expiryLeft <= 0 ? Status::Expired : Status::Collectable;
}

SpecialLook Special(const std::string& slug, const foundation::json::Value& replaceData,
                    const std::function<std::string(const std::string&)>& gameName,
                    const std::function<std::string(const std::string&)>& translated) {
    SpecialLook look;
    // The icon goes by a part of the slug and the first match wins, whereas the replacements below
    // need the whole slug. A slug such as journey_start would get the journey icon but no map
    // name.
    if (Contains(slug, "league")) {
        look.icon = "clubs/icons/chat/special_logos/my_rudevav_league";
    } else if (Contains(slug, "pjp")) {
        look.icon = "clubs/icons/chat/special_logos/my_rudevav";
    } else if (Contains(slug, "journey")) {
        look.icon = "clubs/icons/chat/special_logos/rudevav_journey";
    } else if (Contains(slug, "symbols")) {
        look.icon = "clubs/icons/chat/special_logos/symbols";
    }
    auto& r = look.replacements;
    if (slug == "league_promotion" || slug == "league_relegation") {
        // The value serves both as the replacement text and as the last part of the icon address.
        const std::string league = Text(replaceData, "new");
        r.AddOrReplace("newLeagueName", league);
        look.upIndicator = slug == "league_promotion" ? "clubs/icons/league/ico_up"
                                                      : "clubs/icons/league/ico_down";
        look.leagueIcon = "clubs/icons/league/" + league;
    } else if (slug == "symbols_book_finish") {
        r.AddOrReplace("bookName", Text(replaceData, "title"));
    } else if (slug == "symbols_chapter_finish") {
        r.AddOrReplace("chapterName", Text(replaceData, "title"));
    } else if (slug == "journey_finish") {
        r.AddOrReplace("mapName", Text(replaceData, "map"));
    } else if (slug == "pjp_drawing_hits") {
        r.AddOrReplace("amount", Text(replaceData, "hits"));
    } else if (slug == "game_win_special") {
        const std::string game = Text(replaceData, "game");
        r.AddOrReplace("game", game.empty() ? std::string() : gameName(game));
        // A type of "big" looks up "clubs.task_type_win_size_big".
        r.AddOrReplace("specialWinTextWithAmount",
                       translated("clubs.task_type_win_size_" + Text(replaceData, "type")));
    }
    return look;
}

std::optional<Task> FinishedTask(const foundation::json::Value& replaceData) {
    std::string type = Text(replaceData, "type");
    type.erase(std::remove(type.begin(), type.end(), '-'), type.end());
    const auto& names = WireNames<Task::TaskTypes>::names;
    const auto found = std::find_if(names.begin(), names.end(), [&type](const WireName& name) {
        // Hyphens are already removed and case is ignored on both sides, so a type "a-bc" matches
        // a member named "Abc".
        return Lower(std::string(name.member)) == Lower(type);
    });
    if (found == names.end()) {
        return std::nullopt;
    }
    std::optional<Task::Cond> conditions;
    // Anything but an object leaves the conditions unset.
    if (const auto value = replaceData.IsObject() ? replaceData.Find("conditions") : std::nullopt;
        value && value->IsObject()) {
        conditions = foundation::json::Read<Task::Cond>(*value, "challenge_task_finish");
    }
    // The place in the name table becomes the enum value, so the table must list the names in the
    // order of TaskTypes, counted from 0.
    return Task(static_cast<int>(Number(replaceData, "taskId")),
                static_cast<int>(Number(replaceData, "position")),
                static_cast<Task::TaskTypes>(found - names.begin()), Text(replaceData, "game"),
                conditions, Number(replaceData, "goal"));
}

std::int64_t Number(const foundation::json::Value& replaceData, const char* key) {
    const auto value = replaceData.IsObject() ? replaceData.Find(key) : std::nullopt;
    if (!value) {
        return 0;
    }
    if (value->IsNumber()) {
        return value->AsInt64();
    }
    if (value->IsString()) {
        try {
            // std::stoll reads leading digits and throws when there are none or the number doesn't
            // fit, so "12abc" gives 12 and "abc" gives 0.
            return std::stoll(value->AsString());
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

std::string Text(const foundation::json::Value& replaceData, const char* key) {
    const auto value = replaceData.IsObject() ? replaceData.Find(key) : std::nullopt;
    if (!value || value->IsNull()) {
        return {};
    }
    return value->IsString() ? value->AsString() : value->ToText();
}

}  // namespace features::social::Clubs::ChatMessageRules
