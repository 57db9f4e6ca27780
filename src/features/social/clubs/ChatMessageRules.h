#pragma once
// The club chat message views' decisions as plain functions (namespace
// features::social::Clubs::ChatMessageRules): what a chip share shows by its reward status and
// clocks, the special system message's icon and placeholders, and a challenge-task message's
// task.
//
//   const auto look = ChatMessageRules::ChipShare(message);
//   if (look.countdown == ChatMessageRules::Countdown::Collect) ...
//
// Rules: pure functions; times are Unix seconds of the server clock.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/l10n/TextReplacement.h"
#include "features/social/clubs/ClubsData.h"

namespace features::social::Clubs::ChatMessageRules {

// The countdown text for a time without an end.
inline constexpr const char* NoCountdown = "\xE2\x80\x94";

enum class Countdown { None, Collect, Block };

struct ChipShareLook {
    bool collectable = false;
    bool blocked = false;
    bool expired = false;
    std::string text2Slug = "clubs.chat_system_message_bonus_given_desc";
    // The key of the expired look's button text; empty for the other looks.
    std::string buttonKey;
    // The countdown text shows "—" at once.
    bool dashedCountdown = false;
    Countdown countdown = Countdown::None;
};

// By RewardStatus; a message without one looks as Unauthorized.
ChipShareLook ChipShare(const Message& message);
// The amount of the first "chips" reward; 0 without one.
std::int64_t ShareChips(const Message& message);
// Seconds from `now` to `end`; none without an end.
std::optional<std::int64_t> SecondsLeft(const std::optional<std::int64_t>& end, std::int64_t now);
// A blocked share's status once its block has ended: Expired when its expiry has passed too,
// else Collectable; none while it is blocked or has no block end.
std::optional<Message::MessageRewardStatus> AfterBlock(const Message& message, std::int64_t now);

struct SpecialLook {
    // The icon address; empty keeps the template's.
    std::string icon;
    core::l10n::TextReplacement replacements;
    // The league display's arrow and icon; empty hides nothing and shows nothing.
    std::string upIndicator;
    std::string leagueIcon;
};

// `gameName` names a game by its slug; `translated` gives a slug's translation.
SpecialLook Special(const std::string& slug, const foundation::json::Value& replaceData,
                    const std::function<std::string(const std::string&)>& gameName,
                    const std::function<std::string(const std::string&)>& translated);

// The task a "challenge_task_finish" message names; none when its type names no task type.
std::optional<Task> FinishedTask(const foundation::json::Value& replaceData);

// An integer field of the values, 0 when missing or not a number.
std::int64_t Number(const foundation::json::Value& replaceData, const char* key);
// A text field of the values ("" when missing); numbers as their digits.
std::string Text(const foundation::json::Value& replaceData, const char* key);

}  // namespace features::social::Clubs::ChatMessageRules
