/*
 * Reads the league's two server formats into records. ReadLeagueData picks the heartbeat block
 * apart by hand, with small readers that turn missing or wrongly typed fields into 0 or empty
 * text, so that only a missing main part makes the whole block unusable. The ladder goes through
 * the Map functions, which tie JSON names to members and nest from the response down to the single
 * ranking user. The RankingStatus codec serves that second path; the heartbeat's status stays
 * plain text.
 */
#include "features/leagues/league/LeagueData.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace features::leagues::League {

namespace {

using foundation::json::Value;

// An empty object counts as missing, the same as null or another type.
bool HasContent(const std::optional<Value>& value) {
    return value && value->IsObject() && value->Size() > 0;
}

// Integers are read directly, since a detour through double would lose digits beyond 2^53. Other
// numbers are cut towards zero: 3.9 gives 3.
std::int64_t NumberOf(const Value& object, std::string_view key) {
    const auto value = object.Find(key);
    if (!value) {
        return 0;
    }
    if (value->GetType() == Value::Type::Integer) {
        return value->AsInt64();
    }
    return value->IsNumber() ? static_cast<std::int64_t>(value->AsDouble()) : 0;
}

// For division, rank and score, which have to fit in 32 bits. Season times and the reward use
// NumberOf and keep 64.
std::int32_t IntOf(const Value& object, std::string_view key) {
    return static_cast<std::int32_t>(NumberOf(object, key));
}

// Numbers are not turned into text: a slug of 5 reads as empty.
std::string TextOf(const Value& object, std::string_view key) {
    const auto value = object.Find(key);
    return value && value->IsString() ? value->AsString() : std::string();
}

// Leaves Reward and Collected at their defaults; ReadLeagueData fills them for the previous
// season.
LeagueInfo InfoOf(const Value& object) {
    LeagueInfo info;
    info.Division = IntOf(object, "division");
    info.Rank = IntOf(object, "rank");
    info.Score = IntOf(object, "score");
    info.Status = TextOf(object, "status");
    return info;
}

// The form of std::equal with both ends also compares the lengths, so "Promo" does not match
// "Promotion".
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // std::tolower is undefined for negative values other than EOF, which a plain char can
        // hold; hence the cast.
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::optional<LeagueDataResponseData> ReadLeagueData(const Value& heartbeat) {
    const auto block = heartbeat.IsObject() ? heartbeat.Find("league2") : std::nullopt;
    if (!HasContent(block)) {
        return std::nullopt;
    }
    const auto user = block->Find("user");
    const auto season = block->Find("seasonCurrent");
    // Unlike the block itself, these two may be empty objects: "user": {} is accepted and gives
    // zeros and an empty status.
    if (!user || !user->IsObject() || !season || !season->IsObject()) {
        return std::nullopt;
    }
    LeagueDataResponseData data;
    data.User = InfoOf(*user);
    data.SeasonCurrent.Slug = TextOf(*season, "slug");
    data.SeasonCurrent.Started = NumberOf(*season, "started");
    data.SeasonCurrent.Ended = NumberOf(*season, "ended");
    if (const auto previous = block->Find("seasonPrevious"); HasContent(previous)) {
        LeagueInfo info = InfoOf(*previous);
        info.Reward = NumberOf(*previous, "reward");
        const auto collected = previous->Find("collected");
        // Only a JSON true counts as collected; 1 or "true" leaves the reward uncollected.
        info.Collected = collected && collected->IsBool() && collected->AsBool();
        data.SeasonPrevious = std::move(info);
    }
    return data;
}

}  // namespace features::leagues::League

namespace foundation::json {

using features::leagues::League::RankingStatus;

// The position in Names is the enum's value, so the list must keep the order of RankingStatus.
// Both 2 and "relegation" give Relegation, while 7, -1 and unknown names give Retaining. The read
// context is not used, so an unknown status is not reported through it.
RankingStatus Codec<RankingStatus>::Read(const Value& v, ReadContext&) {
    static constexpr std::array<std::string_view, 4> Names = {"Retaining", "Promotion",
                                                              "Relegation", "Champion"};
    if (v.GetType() == Value::Type::Integer) {
        const auto number = v.AsInt64();
        // The range is checked before the cast, so no value outside the enum's members gets
        // through.
        return number >= 0 && number < static_cast<std::int64_t>(Names.size())
                   ? static_cast<RankingStatus>(number)
                   : RankingStatus::Retaining;
    }
    if (v.IsString()) {
        for (std::size_t i = 0; i < Names.size(); ++i) {
            if (features::leagues::League::SameIgnoringCase(v.AsString(), Names[i])) {
                return static_cast<RankingStatus>(i);
            }
        }
    }
    return RankingStatus::Retaining;
}

}  // namespace foundation::json

namespace features::leagues::League {

void DetailsResponse::User::Map(foundation::json::Mapper<User>& m) {
    m.Field("Division", &User::Division);
    m.Field("Rank", &User::Rank);
    m.Field("Score", &User::Score);
    m.Field("Status", &User::Status);
}

void DetailsResponse::Season::Map(foundation::json::Mapper<Season>& m) {
    m.Field("Slug", &Season::Slug);
    m.Field("Started", &Season::Started);
    m.Field("Ended", &Season::Ended);
}

void DetailsResponse::Loyalty::Map(foundation::json::Mapper<Loyalty>& m) {
    m.Field("Level", &Loyalty::Level);
    m.Field("Show", &Loyalty::Show);
}

void DetailsResponse::League::Map(foundation::json::Mapper<League>& m) {
    m.Field("Division", &League::Division);
}

// All four members are optional, so a threshold that was not sent can be told from one of 0.
void DetailsResponse::RankingDetails::Map(foundation::json::Mapper<RankingDetails>& m) {
    m.Field("PromotionRank", &RankingDetails::PromotionRank);
    m.Field("PromotionScore", &RankingDetails::PromotionScore);
    m.Field("RelegationRank", &RankingDetails::RelegationRank);
    m.Field("RelegationScore", &RankingDetails::RelegationScore);
}

void DetailsResponse::Division::Map(foundation::json::Mapper<Division>& m) {
    m.Field("DivisionId", &Division::DivisionId);
    m.Field("UserStatus", &Division::UserStatus);
    m.Field("MemberTotal", &Division::MemberTotal);
    m.Field("MemberPromotion", &Division::MemberPromotion);
    m.Field("MemberRelegation", &Division::MemberRelegation);
    m.Field("RewardPromotion", &Division::RewardPromotion);
    m.Field("RewardRetaining", &Division::RewardRetaining);
    m.Field("RankingUsers", &Division::RankingUsers);
    // The details as a whole are optional too; code must test them before it looks at a single
    // threshold.
    m.Field("RankingDetails", &Division::RankingDetails);
}

void DetailsResponse::DataClass::Map(foundation::json::Mapper<DataClass>& m) {
    m.Field("User", &DataClass::User);
    m.Field("Season", &DataClass::Season);
    // Kept as a raw JSON value, so its shape is not checked here.
    m.Field("SeasonPrevious", &DataClass::SeasonPrevious);
    m.Field("Divisions", &DataClass::Divisions);
}

void DetailsResponse::Map(foundation::json::Mapper<DetailsResponse>& m) {
    m.Field("Data", &DetailsResponse::Data);
}

}  // namespace features::leagues::League

namespace features::leagues::League {

// One row of a division's ranking. Status goes through the RankingStatus codec above, which
// accepts numbers and names; Loyalty and League are objects with mappings of their own.
void DetailsResponse::RankingUser::Map(foundation::json::Mapper<RankingUser>& m) {
    m.Field("Rank", &RankingUser::Rank);
    m.Field("UserId", &RankingUser::UserId);
    m.Field("Score", &RankingUser::Score);
    m.Field("Status", &RankingUser::Status);
    m.Field("Reward", &RankingUser::Reward);
    m.Field("Id", &RankingUser::Id);
    m.Field("Name", &RankingUser::Name);
    m.Field("AvatarUrl", &RankingUser::AvatarUrl);
    m.Field("AvatarSize", &RankingUser::AvatarSize);
    m.Field("Loyalty", &RankingUser::Loyalty);
    m.Field("League", &RankingUser::League);
    m.Field("Cosmetics", &RankingUser::Cosmetics);
    m.Field("Premium", &RankingUser::Premium);
    m.Field("Level", &RankingUser::Level);
}

}  // namespace features::leagues::League
