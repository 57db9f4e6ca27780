#pragma once
// The clubs records (namespace features::social::Clubs): the player's club, its members, the
// running challenge with its tasks and vault, the chat messages, the rank path with its
// unlocks, the club rudevav and the configuration sent with the clubs state.
//
//   auto root = foundation::json::Read<ClubGetResponse::Root>(data, "clubs/user/get");
//   for (const auto& member : root.Users) ...          // std::shared_ptr<Member>
//
// Reading: members by name, ignoring case, or under their wire key; enumerations from their
// member name, wire text or number (WireEnum.h); times are Unix seconds. A member that does
// not fit is skipped and logged by the mapping, the rest of the record is read.
//
// Sharing: every record but Message is held by std::shared_ptr, so a view that keeps a
// member, task or challenge keeps a valid one when a push replaces the feature's state.
// Message is a value: stored by copy and replaced whole.
//
// Derived values that read the feature (online state, best contributor, the club's rank)
// read the live Clubs::Feature and answer as for an empty state without one.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Avatar.h"
#include "core/base/SerializedReward.h"
#include "features/social/clubs/WireEnum.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonMapping.h"

namespace core::data::Data {
class Game;
}
namespace core::data::RewardHelper {
class Reward;
}
namespace platform::device {
class CultureInfo;
}

namespace features::social::Clubs {

using Rewards = std::vector<core::data::SerializedReward>;
using GamePtr = std::shared_ptr<core::data::Data::Game>;
using DateTime = foundation::DateTime;

// The rewards as shown (RewardHelper::ToReward of each, in wire order); the records stay.
std::vector<core::data::RewardHelper::Reward> ShownRewards(const Rewards& rewards);

struct ClubsConfig {
    int userActiveOffset = 0;
    int userBlockedOffset = 0;
    int messageReadLimit = 0;
    int clubCreateLevelMin = 0;
    std::string clubInviteLinkBase;
    static constexpr int ClubNameMinCharacters = 4;
    static constexpr int ClubNameMaxCharacters = 20;
    static constexpr int ClubDescriptionMaxCharacters = 100;
    static constexpr int ChatMaxCharacters = 300;

    static void Map(foundation::json::Mapper<ClubsConfig>& m);
};

struct UnlockFeature {
    enum class FeatureType { UserIncrease, NewLogoSet, ClubRudevav };
    enum class RudevavType { Small, Medium, Large };

    int level = 0;
    FeatureType type = FeatureType::UserIncrease;
    int userIncrease = 0;
    std::string logoSet;
    std::vector<std::string> logoSetLogos;
    RudevavType rudevavStage = RudevavType::Small;

    // The localised unlock text; empty for the small club rudevav.
    std::string RewardDescription() const;
    // "clubs/rudevav/logo_small" for the small club rudevav; empty otherwise.
    std::string RewardIconAddress() const;

    static void Map(foundation::json::Mapper<UnlockFeature>& m);
};

struct ClubRank {
    enum class Status { Current, Past, Future };

    int rank = 0;
    std::optional<int> levelMin;
    std::optional<int> levelMax;
    std::optional<std::int64_t> _achievedTimestamp;
    std::vector<UnlockFeature> unlockFeatures;

    std::optional<DateTime> Achieved() const;
    // "clubs.rank_title" with the number in Roman numerals ("0" below 1).
    std::string RankName() const;
    std::string RankIconAddress() const;
    // Against the rank of the player's club (rank 0 without one).
    Status RankStatus() const;

    static void Map(foundation::json::Mapper<ClubRank>& m);
};

struct Club {
    enum class ClubStatus { Active, Closed };
    enum class ClubAccessRule { Public, Private };

    std::string clubId;
    std::string uuid;
    std::string name;
    ClubStatus status = ClubStatus::Active;
    ClubAccessRule accessRule = ClubAccessRule::Public;
    std::optional<std::string> description;
    std::string _logoSlug;
    std::string locale;
    int userTotal = 0;
    int userCurrent = 0;
    int levelMin = 0;
    std::int64_t _created = 0;
    int rank = 0;
    int rankLevel = 0;
    int _rankProgress = 0;
    int _rankLevelProgress = 0;
    std::optional<UnlockFeature> rankUnlockNext;

    DateTime Created() const { return foundation::UnixTime::ToDateTime(_created); }
    // The club's language as a culture (none for a code that names no culture).
    std::shared_ptr<const platform::device::CultureInfo> Language() const;
    void SetLanguage(const platform::device::CultureInfo& culture);
    const std::string& PureLogoSlug() const { return _logoSlug; }
    // The partner logo when the description names a partner, else the stored logo.
    std::string LogoSlug() const;
    void SetLogoSlug(std::string slug) { _logoSlug = std::move(slug); }
    // The rank path entry of `rank`, or null.
    std::shared_ptr<ClubRank> Rank() const;
    float RankProgress() const;
    float RankLevelProgress() const;
    void SetRankProgress(int rankPercent, int levelPercent);

    static void Map(foundation::json::Mapper<Club>& m);
};

struct Member {
    enum class UserStatus { Confirmed, Requested, Pending, Refused, Dismissed, Banned };
    enum class UserRole { Leader, Member };
    enum class OnlineStatus { Online, Offline, Away };

    std::string userId;
    UserStatus status = UserStatus::Pending;
    UserRole role = UserRole::Member;
    std::optional<std::int64_t> LastMaxBet;
    std::int64_t lastActive = 0;
    std::optional<std::int64_t> joined;
    std::optional<std::int64_t> bannedUntil;
    std::optional<std::string> _gameSlug;

    bool LastActiveSet() const { return lastActive != 0; }
    DateTime LastActive() const { return foundation::UnixTime::ToDateTime(lastActive); }
    std::optional<DateTime> Joined() const;
    std::optional<DateTime> BannedUntil() const;
    // The cached avatar data; null while not cached.
    std::shared_ptr<core::data::Avatar::AvatarData> AvatarData() const;
    // The game last played; null without a slug or a known game.
    GamePtr LastGame() const;
    // Online while the last activity lies less than userActiveOffset seconds before the
    // server time; never Away.
    OnlineStatus OnlineState() const;
    bool IsBestContributor() const;

    static void Map(foundation::json::Mapper<Member>& m);
};

struct Task {
    enum class TaskStatus { Locked, Running, Collectable, Collected, Expired, Unauthorized };
    enum class TaskTypes {
        SpinCount,
        SpinMinBetCount,
        BetSum,
        WinSum,
        WinStreakCount,
        WinSpecialCount,
        SpinRudevavCount,
        JourneyStarsCount,
        VovedaroChestTaskCount,
        WinSpecialStudioOneCount,
        WinSpecialStudioTwoCount
    };
    struct Cond {
        std::optional<int> MinBet;
        std::optional<int> WinStreak;
        std::string WinType;
        static void Map(foundation::json::Mapper<Cond>& m);
    };

    int taskId = 0;
    int position = 0;
    TaskStatus status = TaskStatus::Locked;
    TaskTypes type = TaskTypes::SpinCount;
    int progress = 0;
    bool isGoldenSlotUsable = false;
    std::string gameSlug;
    std::optional<Cond> _conditions;
    std::int64_t _goal = 0;
    Clubs::Rewards _serializedRewards;

    Task() = default;
    Task(int taskId, int position, TaskTypes type, std::string gameSlug,
         std::optional<Cond> conditions, std::int64_t goal);

    std::vector<core::data::RewardHelper::Reward> Rewards() const;
    GamePtr Game() const;
    // The localised "clubs.task_type_desc_<type>[_goldenslot]" with its placeholders.
    std::string Description() const;

    static void Map(foundation::json::Mapper<Task>& m);
};

struct Vault {
    enum class VaultStatus { Locked, Unlocked, Collected, Blocked };
    struct Key {
        int position = 0;
        std::string symbol;
        static void Map(foundation::json::Mapper<Key>& m);
    };

    VaultStatus status = VaultStatus::Locked;
    int _keysTotal = 0;
    int incomes = 0;
    int unlockJokerPrice = 0;
    std::vector<Key> _keysCollected;
    std::optional<Clubs::Rewards> _serializedRewards;

    int TotalKeys() const { return _keysTotal; }
    int CollectedKeys() const { return static_cast<int>(_keysCollected.size()); }
    int MissingKeys() const { return TotalKeys() - CollectedKeys(); }
    // The amount of the first "chips" reward; 0 (and a trace) without one.
    std::int64_t ChipsReward() const;

    static void Map(foundation::json::Mapper<Vault>& m);
};

struct ClubChallenge {
    enum class ChallengeStatus { Running, Expired, Closing, Finished, Closed };

    ChallengeStatus status = ChallengeStatus::Running;
    std::int64_t startAt = 0;
    std::int64_t expireAt = 0;
    std::int64_t closeAt = 0;
    int taskTotal = 0;
    int taskFinished = 0;
    int joinTaskMissed = 0;
    int joinSymbolMissed = 0;
    std::int64_t vaultAmountTotal = 0;
    float activeBonus = 0;
    std::vector<std::shared_ptr<Task>> tasks;
    std::shared_ptr<Vault> vault;
    std::vector<std::string> bestContributors;
    int rankLevelPoints = 0;

    DateTime StartAt() const { return foundation::UnixTime::ToDateTime(startAt); }
    DateTime ExpireAt() const { return foundation::UnixTime::ToDateTime(expireAt); }
    DateTime CloseAt() const { return foundation::UnixTime::ToDateTime(closeAt); }
    // Seconds to the phase's reference time (negative when past).
    std::int64_t TimeLeft() const;
    std::int64_t NextChallengeIn() const;
    // taskFinished / taskTotal; 0 for no tasks.
    float ChallengeProgress() const;
    // 1 to 4 by quarters of ChallengeProgress.
    int VaultStyling() const;
    std::string ClosedVaultImageAddress() const;
    std::string OpenVaultImageAddress() const;
    // The first Collectable task, else the first Running one, else null.
    std::shared_ptr<Task> CurrentTask() const;
    bool HasCollectableRewards() const;
    std::shared_ptr<Task> GetTaskById(int taskId) const;

    static void Map(foundation::json::Mapper<ClubChallenge>& m);
};

struct Message {
    enum class MessageType { User, System };
    enum class MessageRewardStatus { Collectable, Collected, Expired, Blocked, Unauthorized };

    int messageId = 0;
    std::optional<std::string> userId;
    MessageType type = MessageType::User;
    std::optional<std::string> slug;
    std::optional<std::string> text;
    bool pinned = false;
    bool isNew = false;
    foundation::json::Value ReplaceData;
    Clubs::Rewards rewards;
    std::optional<MessageRewardStatus> RewardStatus;
    std::int64_t created = 0;
    std::optional<std::int64_t> _rewardExpired;
    std::optional<std::int64_t> _rewardBlocked;

    // The slug with "-" turned into "_"; none stays none.
    std::optional<std::string> Slug() const;
    std::vector<core::data::RewardHelper::Reward> Rewards() const;
    DateTime Created() const { return foundation::UnixTime::ToDateTime(created); }
    std::optional<DateTime> RewardExpired() const;
    std::optional<DateTime> RewardBlocked() const;

    static void Map(foundation::json::Mapper<Message>& m);
};

struct Rudevav {
    struct UserShare {
        std::string userId;
        std::int64_t chipAmount = 0;
        std::optional<bool> Winner;
        static void Map(foundation::json::Mapper<UserShare>& m);
    };
    struct Payout {
        std::int64_t winnerBonus = 0;
        std::vector<UserShare> userShares;
        // Winners first (true, false, absent), each group by chips from high to low; ties
        // keep their wire order.
        std::vector<UserShare> UserShares() const;
        static void Map(foundation::json::Mapper<Payout>& m);
    };
    struct OpenWin {
        std::string winner;
        Rewards rewards;
        static void Map(foundation::json::Mapper<OpenWin>& m);
    };

    std::int64_t amount = 0;
    std::int64_t minBetAmount = 0;
    std::string gameSlug;
    std::optional<std::int64_t> _blockedUntil;
    Payout payout;
    std::optional<OpenWin> openWin;
    int historyLength = 0;
    bool active = false;
    int minUserLevel = 0;
    int lobbyIncrement = 0;

    GamePtr Game() const;
    std::optional<DateTime> BlockedUntil() const;
    // The chips of the player's own share; 0 without one.
    std::int64_t MyShare() const;

    static void Map(foundation::json::Mapper<Rudevav>& m);
};

struct ClubGetResponse {
    struct Root {
        std::optional<ClubsConfig> Config;
        std::shared_ptr<Member> User;
        std::shared_ptr<Clubs::Club> Club;
        std::optional<std::vector<std::shared_ptr<Member>>> Users;
        std::optional<std::vector<Message>> Messages;
        std::shared_ptr<ClubChallenge> Challenge;
        std::optional<std::vector<std::shared_ptr<ClubRank>>> RankPath;
        std::shared_ptr<Clubs::Rudevav> Rudevav;
        static void Map(foundation::json::Mapper<Root>& m);
    };
};

struct GetClubOptionsResponse {
    struct Root {
        std::vector<std::string> Logos;
        std::vector<std::string> Locales;
        static void Map(foundation::json::Mapper<Root>& m);
    };
};

struct PublicGetResponse {
    struct PublicClubData {
        std::string ClubId;
        std::string Name;
        std::string Logo;
        int UserTotal = 0;
        int UserCurrent = 0;
        static void Map(foundation::json::Mapper<PublicClubData>& m);
    };
};

// The logo-replacer table: a partner keyword and the partner's logo, searched in order.
const std::vector<std::pair<std::string, std::string>>& LogoReplacers();

}  // namespace features::social::Clubs

namespace features::social::Clubs {
// clang-format off
template <> struct WireNames<Club::ClubStatus> {
    static constexpr std::array<WireName, 2> names{{{"Active", ""}, {"Closed", ""}}};
};
template <> struct WireNames<Club::ClubAccessRule> {
    static constexpr std::array<WireName, 2> names{{{"Public", ""}, {"Private", ""}}};
};
template <> struct WireNames<Member::UserStatus> {
    static constexpr std::array<WireName, 6> names{{{"Confirmed", ""}, {"Requested", ""},
        {"Pending", ""}, {"Refused", ""}, {"Dismissed", ""}, {"Banned", ""}}};
};
template <> struct WireNames<Member::UserRole> {
    static constexpr std::array<WireName, 2> names{{{"Leader", ""}, {"Member", ""}}};
};
template <> struct WireNames<Task::TaskStatus> {
    static constexpr std::array<WireName, 6> names{{{"Locked", ""}, {"Running", ""},
        {"Collectable", ""}, {"Collected", ""}, {"Expired", ""}, {"Unauthorized", ""}}};
};
template <> struct WireNames<Task::TaskTypes> {
    static constexpr std::array<WireName, 11> names{{
        {"SpinCount", "spin-count"}, {"SpinMinBetCount", "spin-min-bet-count"},
        {"BetSum", "bet-sum"}, {"WinSum", "win-sum"}, {"WinStreakCount", "win-streak-count"},
        {"WinSpecialCount", "win-special-count"}, {"SpinRudevavCount", "spin-rudevav-count"},
        {"JourneyStarsCount", "journey-stars-count"},
        {"VovedaroChestTaskCount", "vovedaro-chest-task-count"},
        {"WinSpecialStudioOneCount", "winspecialstudioonecount"},
        {"WinSpecialStudioTwoCount", "winspecialstudiotwocount"}}};
};
template <> struct WireNames<Vault::VaultStatus> {
    static constexpr std::array<WireName, 4> names{{{"Locked", ""}, {"Unlocked", ""},
        {"Collected", ""}, {"Blocked", ""}}};
};
template <> struct WireNames<ClubChallenge::ChallengeStatus> {
    static constexpr std::array<WireName, 5> names{{{"Running", ""}, {"Expired", ""},
        {"Closing", ""}, {"Finished", ""}, {"Closed", ""}}};
};
template <> struct WireNames<Message::MessageType> {
    static constexpr std::array<WireName, 2> names{{{"User", ""}, {"System", ""}}};
};
template <> struct WireNames<Message::MessageRewardStatus> {
    static constexpr std::array<WireName, 5> names{{{"Collectable", ""}, {"Collected", ""},
        {"Expired", ""}, {"Blocked", ""}, {"Unauthorized", ""}}};
};
template <> struct WireNames<UnlockFeature::FeatureType> {
    static constexpr std::array<WireName, 3> names{{{"UserIncrease", "club-user-increase"},
        {"NewLogoSet", "club-logo-set"}, {"ClubRudevav", "club-rudevav-stage"}}};
};
template <> struct WireNames<UnlockFeature::RudevavType> {
    static constexpr std::array<WireName, 3> names{{{"Small", ""}, {"Medium", ""}, {"Large", ""}}};
};
// clang-format on
}  // namespace features::social::Clubs

namespace foundation::json {
#define CLUBS_WIRE_ENUM(E)                   \
    template <>                              \
    struct Codec<features::social::Clubs::E> \
        : features::social::Clubs::WireEnumCodec<features::social::Clubs::E> {}
CLUBS_WIRE_ENUM(Club::ClubStatus);
CLUBS_WIRE_ENUM(Club::ClubAccessRule);
CLUBS_WIRE_ENUM(Member::UserStatus);
CLUBS_WIRE_ENUM(Member::UserRole);
CLUBS_WIRE_ENUM(Task::TaskStatus);
CLUBS_WIRE_ENUM(Task::TaskTypes);
CLUBS_WIRE_ENUM(Vault::VaultStatus);
CLUBS_WIRE_ENUM(ClubChallenge::ChallengeStatus);
CLUBS_WIRE_ENUM(Message::MessageType);
CLUBS_WIRE_ENUM(Message::MessageRewardStatus);
CLUBS_WIRE_ENUM(UnlockFeature::FeatureType);
CLUBS_WIRE_ENUM(UnlockFeature::RudevavType);
#undef CLUBS_WIRE_ENUM
}  // namespace foundation::json
