/*
 * Tells the JSON mapper how to fill the clubs records and computes what views show from the raw
 * values. Map functions bind members to wire keys; the other methods leave the records as read and
 * derive texts, image addresses, times and states on each call, apart from the few setters. Some
 * of them also consult running services: localisation, the games list, the avatar cache or the
 * clubs feature, and each lookup of a running instance is checked for null first. Derived results
 * are not cached, so a later call can answer differently once the feature's state or the server
 * time has moved on.
 */
#include "features/social/clubs/ClubsData.h"

#include <algorithm>
#include <cctype>

#include "core/data/AvatarDataCache.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "core/data/RewardHelper.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "features/lobby/goldenslot/GoldenSlotFeature.h"
#include "features/social/clubs/ClubsFeature.h"
#include "foundation/Log.h"
#include "foundation/extensions/Numbers.h"

namespace features::social::Clubs {

namespace {

using foundation::Log;

// Without a running localisation manager the slug itself is returned and the replacement is
// dropped, so callers get a text in either case.
std::string Translate(std::string_view slug,
                      const std::optional<core::l10n::TextReplacement>& replacement = {}) {
    auto* l10n = core::l10n::LocalizationManager::Running();
    return l10n ? l10n->GetTranslatedText(slug, replacement) : std::string(slug);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values other than EOF, so each char passes through
    // unsigned char first.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string ShortChips(std::int64_t amount) {
    return core::l10n::CoreExtensionMethods::ToChipString(amount, false, true);
}

// Only an absent value gives no time; a stored 0 is a value and converts to the Unix epoch.
std::optional<DateTime> OptionalTime(const std::optional<std::int64_t>& seconds) {
    return seconds ? std::optional<DateTime>(foundation::UnixTime::ToDateTime(*seconds))
                   : std::nullopt;
}

// An empty slug or a missing data manager gives null without a lookup, so callers need just one
// null check for every way a game can be unknown.
GamePtr GameOf(const std::string& slug) {
    auto* data = core::data::DataManager::Running();
    return data && !slug.empty() ? data->Games().GetGame(slug) : nullptr;
}

// Numbers as the float fraction of the challenge; no tasks count as none finished.
float Fraction(int finished, int total) {
    // Both counts are cast before dividing, as integer division would turn 3 of 4 into 0 instead
    // of 0.75.
    return total == 0 ? 0.0f : static_cast<float>(finished) / static_cast<float>(total);
}

}  // namespace

std::vector<core::data::RewardHelper::Reward> ShownRewards(const Rewards& rewards) {
    std::vector<core::data::RewardHelper::Reward> shown;
    shown.reserve(rewards.size());
    for (const auto& reward : rewards) {
        shown.push_back(core::data::RewardHelper::ToReward(reward));
    }
    return shown;
}

// The sizes are compared first because this form of std::equal reads as many characters from b as
// a has; with a shorter b it would run past its end.
bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Built once on the first call and shared by reference afterwards. Row order is part of the
// behaviour, since Club::LogoSlug stops at the first keyword it finds.
const std::vector<std::pair<std::string, std::string>>& LogoReplacers() {
    static const std::vector<std::pair<std::string, std::string>> table{
        {"#vantaro-partner", "partner_vantaro"},
        {"#sevens-partner", "partner_sevens"},
        {"#league-partner", "partner_league"},
    };
    return table;
}

// --- Mapping

void ClubsConfig::Map(foundation::json::Mapper<ClubsConfig>& m) {
    // In this and the following Map functions the first argument names the member and Key gives
    // the wire name where one is set. A new member of a record also needs its own entry here to be
    // read.
    m.Field("userActiveOffset", &ClubsConfig::userActiveOffset);
    m.Field("userBlockedOffset", &ClubsConfig::userBlockedOffset);
    m.Field("messageReadLimit", &ClubsConfig::messageReadLimit);
    m.Field("clubCreateLevelMin", &ClubsConfig::clubCreateLevelMin);
    m.Field("clubInviteLinkBase", &ClubsConfig::clubInviteLinkBase);
}

void UnlockFeature::Map(foundation::json::Mapper<UnlockFeature>& m) {
    m.Field("level", &UnlockFeature::level);
    m.Field("type", &UnlockFeature::type);
    m.Field("userIncrease", &UnlockFeature::userIncrease);
    m.Field("logoSet", &UnlockFeature::logoSet);
    m.Field("logoSetLogos", &UnlockFeature::logoSetLogos);
    m.Field("rudevavStage", &UnlockFeature::rudevavStage);
}

void ClubRank::Map(foundation::json::Mapper<ClubRank>& m) {
    m.Field("rank", &ClubRank::rank);
    m.Field("levelMin", &ClubRank::levelMin);
    m.Field("levelMax", &ClubRank::levelMax);
    m.Field("_achievedTimestamp", &ClubRank::_achievedTimestamp).Key("achieved");
    m.Field("unlockFeatures", &ClubRank::unlockFeatures);
}

void Club::Map(foundation::json::Mapper<Club>& m) {
    m.Field("clubId", &Club::clubId);
    m.Field("uuid", &Club::uuid);
    m.Field("name", &Club::name);
    m.Field("status", &Club::status);
    m.Field("accessRule", &Club::accessRule);
    m.Field("description", &Club::description);
    m.Field("_logoSlug", &Club::_logoSlug).Key("logo");
    m.Field("locale", &Club::locale).Key("locale");
    m.Field("userTotal", &Club::userTotal);
    m.Field("userCurrent", &Club::userCurrent);
    m.Field("levelMin", &Club::levelMin);
    m.Field("_created", &Club::_created).Key("created");
    // The backend sends null for an unchanged rank: that keeps the value, without an error.
    m.Field("rank", &Club::rank).Key("rank").SuppressErrorLogging();
    m.Field("rankLevel", &Club::rankLevel);
    m.Field("_rankProgress", &Club::_rankProgress).Key("rankProgress");
    m.Field("_rankLevelProgress", &Club::_rankLevelProgress).Key("rankLevelProgress");
    m.Field("rankUnlockNext", &Club::rankUnlockNext);
}

void Member::Map(foundation::json::Mapper<Member>& m) {
    m.Field("userId", &Member::userId);
    m.Field("status", &Member::status);
    m.Field("role", &Member::role);
    m.Field("LastMaxBet", &Member::LastMaxBet);
    m.Field("lastActive", &Member::lastActive).Key("lastActive");
    m.Field("joined", &Member::joined).Key("joined");
    m.Field("bannedUntil", &Member::bannedUntil).Key("bannedUntil");
    m.Field("_gameSlug", &Member::_gameSlug).Key("lastGame");
}

void Task::Cond::Map(foundation::json::Mapper<Cond>& m) {
    m.Field("MinBet", &Cond::MinBet);
    m.Field("WinStreak", &Cond::WinStreak);
    m.Field("WinType", &Cond::WinType);
}

void Task::Map(foundation::json::Mapper<Task>& m) {
    m.Field("taskId", &Task::taskId);
    m.Field("position", &Task::position);
    m.Field("status", &Task::status);
    m.Field("type", &Task::type);
    m.Field("progress", &Task::progress);
    m.Field("isGoldenSlotUsable", &Task::isGoldenSlotUsable);
    m.Field("gameSlug", &Task::gameSlug).Key("game");
    m.Field("_conditions", &Task::_conditions).Key("conditions");
    m.Field("_goal", &Task::_goal).Key("goal");
    m.Field("_serializedRewards", &Task::_serializedRewards).Key("rewards");
}

void Vault::Key::Map(foundation::json::Mapper<Key>& m) {
    m.Field("position", &Key::position);
    m.Field("symbol", &Key::symbol);
}

void Vault::Map(foundation::json::Mapper<Vault>& m) {
    m.Field("status", &Vault::status);
    // The wire speaks of symbols where the record speaks of keys: symbolTotal is a plain count,
    // while symbolCollected below is a list whose length gives CollectedKeys.
    m.Field("_keysTotal", &Vault::_keysTotal).Key("symbolTotal");
    m.Field("incomes", &Vault::incomes);
    m.Field("unlockJokerPrice", &Vault::unlockJokerPrice);
    m.Field("_keysCollected", &Vault::_keysCollected).Key("symbolCollected");
    m.Field("_serializedRewards", &Vault::_serializedRewards).Key("rewards");
}

void ClubChallenge::Map(foundation::json::Mapper<ClubChallenge>& m) {
    m.Field("status", &ClubChallenge::status);
    m.Field("startAt", &ClubChallenge::startAt).Key("startAt");
    m.Field("expireAt", &ClubChallenge::expireAt).Key("expireAt");
    m.Field("closeAt", &ClubChallenge::closeAt).Key("closeAt");
    m.Field("taskTotal", &ClubChallenge::taskTotal);
    m.Field("taskFinished", &ClubChallenge::taskFinished);
    m.Field("joinTaskMissed", &ClubChallenge::joinTaskMissed);
    m.Field("joinSymbolMissed", &ClubChallenge::joinSymbolMissed);
    m.Field("vaultAmountTotal", &ClubChallenge::vaultAmountTotal);
    m.Field("activeBonus", &ClubChallenge::activeBonus);
    m.Field("tasks", &ClubChallenge::tasks);
    m.Field("vault", &ClubChallenge::vault);
    m.Field("bestContributors", &ClubChallenge::bestContributors);
    m.Field("rankLevelPoints", &ClubChallenge::rankLevelPoints);
}

void Message::Map(foundation::json::Mapper<Message>& m) {
    m.Field("messageId", &Message::messageId);
    m.Field("userId", &Message::userId);
    m.Field("type", &Message::type);
    m.Field("slug", &Message::slug).Key("slug");
    m.Field("text", &Message::text);
    m.Field("pinned", &Message::pinned);
    m.Field("isNew", &Message::isNew);
    m.Field("ReplaceData", &Message::ReplaceData);
    m.Field("rewards", &Message::rewards).Key("rewards");
    m.Field("RewardStatus", &Message::RewardStatus);
    m.Field("created", &Message::created).Key("created");
    m.Field("_rewardExpired", &Message::_rewardExpired).Key("rewardExpired");
    m.Field("_rewardBlocked", &Message::_rewardBlocked).Key("rewardBlocked");
}

void Rudevav::UserShare::Map(foundation::json::Mapper<UserShare>& m) {
    m.Field("userId", &UserShare::userId);
    m.Field("chipAmount", &UserShare::chipAmount);
    m.Field("Winner", &UserShare::Winner);
}

void Rudevav::Payout::Map(foundation::json::Mapper<Payout>& m) {
    m.Field("winnerBonus", &Payout::winnerBonus);
    m.Field("userShares", &Payout::userShares).Key("userShares");
}

void Rudevav::OpenWin::Map(foundation::json::Mapper<OpenWin>& m) {
    m.Field("winner", &OpenWin::winner);
    m.Field("rewards", &OpenWin::rewards);
}

void Rudevav::Map(foundation::json::Mapper<Rudevav>& m) {
    m.Field("amount", &Rudevav::amount);
    m.Field("minBetAmount", &Rudevav::minBetAmount);
    m.Field("gameSlug", &Rudevav::gameSlug).Key("game");
    m.Field("_blockedUntil", &Rudevav::_blockedUntil).Key("blockedUntil");
    m.Field("payout", &Rudevav::payout);
    m.Field("openWin", &Rudevav::openWin);
    m.Field("historyLength", &Rudevav::historyLength);
    m.Field("active", &Rudevav::active);
    m.Field("minUserLevel", &Rudevav::minUserLevel);
    m.Field("lobbyIncrement", &Rudevav::lobbyIncrement);
}

// Every part of the root is an optional or a shared pointer, so a part the response lacks stays
// unset. That differs from a part sent as an empty list, and readers must check before
// dereferencing.
void ClubGetResponse::Root::Map(foundation::json::Mapper<Root>& m) {
    m.Field("Config", &Root::Config);
    m.Field("User", &Root::User);
    m.Field("Club", &Root::Club);
    m.Field("Users", &Root::Users);
    m.Field("Messages", &Root::Messages);
    m.Field("Challenge", &Root::Challenge);
    m.Field("RankPath", &Root::RankPath);
    m.Field("Rudevav", &Root::Rudevav);
}

void GetClubOptionsResponse::Root::Map(foundation::json::Mapper<Root>& m) {
    m.Field("Logos", &Root::Logos);
    m.Field("Locales", &Root::Locales);
}

void PublicGetResponse::PublicClubData::Map(foundation::json::Mapper<PublicClubData>& m) {
    m.Field("ClubId", &PublicClubData::ClubId);
    m.Field("Name", &PublicClubData::Name);
    m.Field("Logo", &PublicClubData::Logo);
    m.Field("UserTotal", &PublicClubData::UserTotal);
    m.Field("UserCurrent", &PublicClubData::UserCurrent);
}

// --- Derived values

std::string UnlockFeature::RewardDescription() const {
    using core::l10n::TextReplacement;
    switch (type) {
        case FeatureType::UserIncrease:
            return Translate("clubs.rank_reward_club_user_increase",
                             TextReplacement("number", std::to_string(userIncrease)));
        case FeatureType::NewLogoSet:
            // Only a set with exactly one logo takes the singular text; an empty set falls to the
            // multi text with the number 0.
            return Translate(logoSetLogos.size() == 1 ? "clubs.rank_reward_club_logo_set"
                                                      : "clubs.rank_reward_club_logo_set_multi",
                             TextReplacement("number", std::to_string(logoSetLogos.size())));
        case FeatureType::ClubRudevav:
            // The small stage has no text, and RewardIconAddress returns an image for exactly this
            // case, so the two conditions have to change together.
            return rudevavStage == RudevavType::Small
                       ? std::string()
                       : Translate("clubs.rank_reward_club_rudevav_stage");
    }
    // Reached only when the type holds a value outside the enumerators; the result is then an
    // empty text.
    return {};
}

std::string UnlockFeature::RewardIconAddress() const {
    return type == FeatureType::ClubRudevav && rudevavStage == RudevavType::Small
               ? "clubs/rudevav/logo_small"
               : std::string();
}

std::optional<DateTime> ClubRank::Achieved() const {
    return OptionalTime(_achievedTimestamp);
}

std::string ClubRank::RankName() const {
    const std::string number = rank < 1 ? "0" : foundation::ExtensionMethods::ToRoman(rank);
    return Translate("clubs.rank_title", core::l10n::TextReplacement("number", number));
}

std::string ClubRank::RankIconAddress() const {
    return "clubs/rank/icons/icon_" + std::to_string(rank);
}

ClubRank::Status ClubRank::RankStatus() const {
    const auto* feature = Feature::Instance();
    // No feature or no club counts as rank 0, which makes every entry from rank 1 upwards Future.
    // With a club of rank 3, entry 2 is Past, 3 is Current and 4 is Future.
    const int current = feature && feature->MyClub() ? feature->MyClub()->rank : 0;
    return rank < current ? Status::Past : rank > current ? Status::Future : Status::Current;
}

std::shared_ptr<const platform::device::CultureInfo> Club::Language() const {
    return core::l10n::LocalizationManager::LocaleLongToCulturalInfo(locale);
}

// Stores the culture in the long locale form, the one Language converts back from.
void Club::SetLanguage(const platform::device::CultureInfo& culture) {
    locale = core::l10n::LocalizationManager::CulturalInfoToLocaleLong(culture);
}

std::string Club::LogoSlug() const {
    // The description is optional, so this test must come before the search below dereferences it.
    if (!description || description->empty()) {
        return _logoSlug;
    }
    // The match is case-sensitive and may lie anywhere in the text: "Join #league-partner now"
    // gives partner_league. If a description holds two keywords, the earlier table row wins,
    // whatever their order in the text.
    for (const auto& [keyword, logo] : LogoReplacers()) {
        if (description->find(keyword) != std::string::npos) {
            return logo;
        }
    }
    return _logoSlug;
}

// The club stores only the rank number; the entry with its level range and unlocks comes from the
// feature's rank path, so the result depends on that path as well as on this record.
std::shared_ptr<ClubRank> Club::Rank() const {
    const auto* feature = Feature::Instance();
    return feature ? feature->GetRankFromIndex(rank) : nullptr;
}

float Club::RankProgress() const {
    return foundation::ExtensionMethods::ToFloatPercent(_rankProgress);
}

float Club::RankLevelProgress() const {
    return foundation::ExtensionMethods::ToFloatPercent(_rankLevelProgress);
}

// Takes the same raw percentages that the wire delivers, as RankProgress and RankLevelProgress
// convert them on every read. Passing converted fractions here would lose them to the int
// parameters.
void Club::SetRankProgress(int rankPercent, int levelPercent) {
    _rankProgress = rankPercent;
    _rankLevelProgress = levelPercent;
}

Member::OnlineStatus Member::OnlineState() const {
    const auto* feature = Feature::Instance();
    const std::int64_t offset = feature ? feature->Config().userActiveOffset : 0;
    // The comparison is strict. With an offset of 300 and a server time of 1000, activity at 701
    // is Online and at 700 is Offline. A lastActive of 0, meaning not set, lies so far back that
    // it ends as Offline for any ordinary offset.
    return Feature::ServerTimeSeconds() - lastActive < offset ? OnlineStatus::Online
                                                              : OnlineStatus::Offline;
}

std::optional<DateTime> Member::Joined() const {
    return OptionalTime(joined);
}

std::optional<DateTime> Member::BannedUntil() const {
    return OptionalTime(bannedUntil);
}

std::shared_ptr<core::data::Avatar::AvatarData> Member::AvatarData() const {
    core::data::AvatarDataCache::AvatarPtr avatar;
    // The return value is not looked at: the pointer starts as null and a miss is reported to the
    // caller that way.
    core::data::AvatarDataCache::TryGet(userId, avatar);
    return avatar;
}

GamePtr Member::LastGame() const {
    return _gameSlug ? GameOf(*_gameSlug) : nullptr;
}

// Compares user ids against the running challenge's list, so the answer changes with the challenge
// and is false while there is none.
bool Member::IsBestContributor() const {
    const auto* feature = Feature::Instance();
    const auto challenge = feature ? feature->Challenge() : nullptr;
    return challenge &&
           std::find(challenge->bestContributors.begin(), challenge->bestContributors.end(),
                     userId) != challenge->bestContributors.end();
}

// The parameters share the members' names; inside the initialisers' parentheses the name means the
// parameter, so the moves empty the arguments and not the members. Status, progress, the golden
// slot flag and the rewards keep their defaults: a task built this way is Locked, at 0 and without
// rewards.
Task::Task(int taskId, int position, TaskTypes type, std::string gameSlug,
           std::optional<Cond> conditions, std::int64_t goal)
    : taskId(taskId),
      position(position),
      type(type),
      gameSlug(std::move(gameSlug)),
      _conditions(std::move(conditions)),
      _goal(goal) {}

std::vector<core::data::RewardHelper::Reward> Task::Rewards() const {
    return ShownRewards(_serializedRewards);
}

GamePtr Task::Game() const {
    return GameOf(gameSlug);
}

std::string Task::Description() const {
    // The key is built from the enumerator's member name, not its wire text: SpinCount gives
    // clubs.task_type_desc_spincount. Renaming an entry in the names table therefore also changes
    // which translation is looked up.
    std::string slug = "clubs.task_type_desc_" + Lower(MemberName(type));
    const auto* goldenSlot = lobby::GoldenSlot::Feature::Instance();
    // The variant text needs both a task that allows the golden slot and a player who has one at
    // this moment, so the same task can read differently later.
    if (isGoldenSlotUsable && goldenSlot && goldenSlot->HasGoldenSlot()) {
        slug += "_goldenslot";
    }
    core::l10n::TextReplacement replacement("goal", ShortChips(_goal));
    // Each of the following placeholders is supplied only when its value exists; goal alone is
    // always there. A translation that uses one of the others depends on the task carrying the
    // matching data.
    if (const auto game = Game()) {
        replacement.AddOrReplace("game", game->Name());
    }
    // The conditions as a whole and each limit inside them are optional, so both levels are tested
    // before the value is read. A limit present as 0 still counts as present.
    if (_conditions && _conditions->MinBet) {
        replacement.AddOrReplace("minbetAmount", ShortChips(*_conditions->MinBet));
    }
    if (_conditions && _conditions->WinStreak) {
        replacement.AddOrReplace("winAmount", ShortChips(*_conditions->WinStreak));
    }
    if (_conditions && !_conditions->WinType.empty()) {
        replacement.AddOrReplace(
            "specialWinTextWithAmount",
            std::to_string(_goal) + " " +
                Translate("clubs.task_type_win_size_" + Lower(_conditions->WinType)));
    }
    return Translate(slug, replacement);
}

std::int64_t Vault::ChipsReward() const {
    // Absent rewards and a list without chips both give 0 but are logged under different messages,
    // which keeps the two cases apart in the log.
    if (!_serializedRewards) {
        Log::Trace("Clubs error: invalid vault rewards",
                   "Vault ChipReward was requested with _serializedRewards is null");
        return 0;
    }
    for (const auto& reward : *_serializedRewards) {
        // The type is compared in lower case, so "Chips" matches too. The first match ends the
        // search; further chips rewards are not added to it.
        if (Lower(reward.Type) == "chips") {
            return core::data::RewardHelper::ToReward(reward).Amount();
        }
    }
    // The full reward list is logged ahead of the trace, so the content that led to it is already
    // recorded.
    Log::Breadcrumb(foundation::json::Write(*_serializedRewards).Dump());
    Log::Trace("Clubs error:empty vault rewards", "Vault has no chips rewards");
    return 0;
}

std::int64_t ClubChallenge::TimeLeft() const {
    // closeAt serves Expired, Closing and Finished, while the two branches below replace it for
    // Running and Closed. At server time 1000, a Running challenge with expireAt 1600 has 600
    // seconds left; a Finished one with closeAt 900 gives -100. Callers have to handle the
    // negative case.
    std::int64_t reference = closeAt;
    if (status == ChallengeStatus::Running) {
        reference = expireAt;
    } else if (status == ChallengeStatus::Closed) {
        reference = startAt;
    }
    return reference - Feature::ServerTimeSeconds();
}

// Measures to closeAt whatever the status, so it equals TimeLeft for Expired, Closing and Finished
// but generally not for Running or Closed.
std::int64_t ClubChallenge::NextChallengeIn() const {
    return closeAt - Feature::ServerTimeSeconds();
}

float ClubChallenge::ChallengeProgress() const {
    return Fraction(taskFinished, taskTotal);
}

int ClubChallenge::VaultStyling() const {
    const float f = ChallengeProgress();
    // Each limit belongs to the upper step: 1 of 4 tasks is exactly 0.25 and gives 2, 3 of 4 gives
    // 4. A challenge without tasks has progress 0 and gives 1.
    return f < 0.25f ? 1 : f < 0.5f ? 2 : f < 0.75f ? 3 : 4;
}

std::string ClubChallenge::ClosedVaultImageAddress() const {
    return "clubs/challenge/vault/img_safe_" + std::to_string(VaultStyling());
}

// Extends the closed address, so both images share one step: with 2 of 4 tasks finished they are
// img_safe_3 and img_safe_3_open.
std::string ClubChallenge::OpenVaultImageAddress() const {
    return ClosedVaultImageAddress() + "_open";
}

std::shared_ptr<Task> ClubChallenge::CurrentTask() const {
    // The status is the outer loop on purpose of priority: a Collectable task late in the list is
    // returned before a Running one ahead of it. Swapping the loops would return whichever comes
    // first.
    for (const auto status : {Task::TaskStatus::Collectable, Task::TaskStatus::Running}) {
        for (const auto& task : tasks) {
            if (task && task->status == status) {
                return task;
            }
        }
    }
    return nullptr;
}

bool ClubChallenge::HasCollectableRewards() const {
    const auto task = CurrentTask();
    // Looking at one task is enough because CurrentTask prefers Collectable ones; if it returns a
    // Running task, no task is waiting to be collected. This check relies on that order.
    return task && task->status == Task::TaskStatus::Collectable;
}

std::shared_ptr<Task> ClubChallenge::GetTaskById(int id) const {
    for (const auto& task : tasks) {
        // Null entries are skipped here as in CurrentTask, and if an id occurs twice the first
        // task in the list is returned.
        if (task && task->taskId == id) {
            return task;
        }
    }
    return nullptr;
}

std::optional<std::string> Message::Slug() const {
    if (!slug) {
        return std::nullopt;
    }
    // Works on a copy, so the stored slug keeps its wire form: "club-level-up" is returned as
    // "club_level_up".
    std::string result = *slug;
    std::replace(result.begin(), result.end(), '-', '_');
    return result;
}

std::vector<core::data::RewardHelper::Reward> Message::Rewards() const {
    return ShownRewards(rewards);
}

std::optional<DateTime> Message::RewardExpired() const {
    return OptionalTime(_rewardExpired);
}

std::optional<DateTime> Message::RewardBlocked() const {
    return OptionalTime(_rewardBlocked);
}

GamePtr Rudevav::Game() const {
    return GameOf(gameSlug);
}

std::optional<DateTime> Rudevav::BlockedUntil() const {
    return OptionalTime(_blockedUntil);
}

std::vector<Rudevav::UserShare> Rudevav::Payout::UserShares() const {
    // The first test asks whether the flag is present, the second reads its value: true ranks 0,
    // false 1 and absent 2.
    auto rankOf = [](const UserShare& share) { return !share.Winner ? 2 : *share.Winner ? 0 : 1; };
    std::vector<UserShare> ordered = userShares;
    // Sorts a copy, leaving the wire order in the record. Shares of absent/900, true/100,
    // false/500 and true/300 come out as true/300, true/100, false/500, absent/900. The comparison
    // must stay strict, as the sort requires equal shares to compare false both ways.
    std::stable_sort(ordered.begin(), ordered.end(), [&](const auto& a, const auto& b) {
        if (rankOf(a) != rankOf(b)) {
            return rankOf(a) < rankOf(b);
        }
        return a.chipAmount > b.chipAmount;
    });
    return ordered;
}

std::int64_t Rudevav::MyShare() const {
    // The own id is fetched once before the loop. The search runs over the raw list, as the order
    // of UserShares makes no difference to finding one user.
    const std::string me = Feature::OwnUserId();
    for (const auto& share : payout.userShares) {
        if (share.userId == me) {
            return share.chipAmount;
        }
    }
    return 0;
}

}  // namespace features::social::Clubs
