/*
 * Keeps the player's league standing current and derives progression and time values from it. The
 * subscription made in InitializeAsync hands each heartbeat to SetLeagueData, a readable block
 * goes on to Apply, and Apply stores it through setters that mark the feature dirty. The derived
 * methods compute from those fields on demand and cache nothing. Player, clock, scene and wallet
 * access goes through one shared set of hooks, with the running managers as fallback for an empty
 * hook.
 */
#include "features/leagues/league/LeagueFeature.h"

#include <utility>

#include "core/config/Config.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/feature/Teaser.h"
#include "core/network/transport/BaseRequest.h"
#include "core/scenes/ScenesManager.h"
#include "features/leagues/league/LeagueData.h"
#include "features/leagues/league/LeagueLogChannel.h"
#include "features/leagues/league/TranslatedText.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"

namespace features::leagues::League {

namespace {

using foundation::Log;
using foundation::json::Value;

Feature::Services& Installed() {
    static Feature::Services services;
    return services;
}

core::data::Data::UserData* LeagueFeatureRunningUser() {
    auto* data = core::data::DataManager::Running();
    return data ? &data->User() : nullptr;
}

std::chrono::local_seconds ServerNow() {
    if (const auto& now = Installed().serverNow) {
        return now();
    }
    return core::data::DataManager::CurrentServerTime().ToLocalTime().reading;
}

// Brings the season's times onto the local scale that ServerNow also uses, so RemainingTime can
// subtract the two directly.
std::chrono::local_seconds LocalTimeOf(std::int64_t unixSeconds) {
    return foundation::UnixTime::ToDateTime(static_cast<std::int32_t>(unixSeconds))
        .ToLocalTime()
        .reading;
}

bool IsAdmin() {
    if (const auto& admin = Installed().isAdmin) {
        return admin();
    }
    const auto* user = LeagueFeatureRunningUser();
    return user && user->IsAdmin();
}

// Lower numbers are better, for divisions and ranks alike: 3 after 5 is Better, 5 after 3 is
// Worse, equal values are Stagnant.
Feature::Progression Compare(std::int32_t now, std::int32_t before) {
    if (now < before) {
        return Feature::Progression::Better;
    }
    return now > before ? Feature::Progression::Worse : Feature::Progression::Stagnant;
}

}  // namespace

void Feature::SetServices(Services services) {
    Installed() = std::move(services);
}

const Feature::Services& Feature::GetServices() {
    return Installed();
}

// Marks the feature dirty even when the value is unchanged, so a repeated heartbeat with the same
// standing still counts as an update. V is deduced from both arguments, so field and value must
// have exactly the same type.
template <class V>
void Feature::Write(V& field, V value) {
    field = value;
    SetDirty();
}

void Feature::SetDivision(std::int32_t value) {
    Write(_division, value);
}
void Feature::SetRank(std::int32_t value) {
    Write(_rank, value);
}
void Feature::SetLeaguePoints(std::int32_t value) {
    Write(_leaguePoints, value);
}
void Feature::SetPreviousDivision(std::int32_t value) {
    Write(_previousDivision, value);
}
void Feature::SetPreviousRank(std::int32_t value) {
    Write(_previousRank, value);
}
void Feature::SetPreviousScore(std::int32_t value) {
    Write(_previousScore, value);
}
void Feature::SetRankingReward(std::int64_t value) {
    Write(_rankingReward, value);
}
void Feature::SetRewardCollected(bool value) {
    Write(_rewardCollected, value);
}

// --- Derived

Feature::Progression Feature::DivisionProgression() const {
    // A previous division of 0 means no earlier result; without this test, division 4 against 0
    // would count as Worse.
    return _previousDivision == 0 ? Progression::Stagnant : Compare(_division, _previousDivision);
}

Feature::Progression Feature::RankingProgression() const {
    // A change of division outweighs the rank, since ranks from different divisions do not
    // compare: rank 20 in division 4 after rank 3 in division 5 is Better.
    if (_previousDivision != 0 && _previousDivision != _division) {
        return Compare(_division, _previousDivision);
    }
    return Compare(_rank, _previousRank);
}

Feature::Span Feature::TimeSpan() const {
    if (!_leagueStartedOn || !_leagueEndsOn) {
        return Span(0);
    }
    return std::chrono::duration_cast<Span>(*_leagueEndsOn - *_leagueStartedOn);
}

Feature::Span Feature::RemainingTime() const {
    if (!_leagueEndsOn) {
        return Span(0);
    }
    return std::chrono::duration_cast<Span>(*_leagueEndsOn - ServerNow());
}

float Feature::SeasonProgress() const {
    const auto length = TimeSpan();
    if (length.count() <= 0) {
        return 0.0F;
    }
    // The share of the season still left, so it falls towards 0: 2 days left of 8 give 0.25. It is
    // not clamped and turns negative once the end has passed.
    return static_cast<float>(static_cast<double>(RemainingTime().count()) /
                              static_cast<double>(length.count()));
}

std::string Feature::TranslatedDivisionName(std::int32_t division) {
    return Translated("league.division_" + std::to_string(division));
}

// --- Player

int Feature::PlayerLevel() {
    if (const auto& level = Installed().level) {
        return level();
    }
    const auto* user = LeagueFeatureRunningUser();
    return user ? user->Level() : 0;
}

std::string Feature::UserId() {
    if (const auto& id = Installed().userId) {
        return id();
    }
    const auto* user = LeagueFeatureRunningUser();
    return user ? user->Id() : std::string();
}

std::string Feature::WebCdn() {
    if (const auto& cdn = Installed().webCdn) {
        return cdn();
    }
    const auto* config = core::Configuration::Config::Running();
    return config ? config->WebCdn() : std::string();
}

// --- Operations

void Feature::ShowPopup(const std::string& address) {
    if (const auto& hook = Installed().showPopupScene) {
        hook(address);
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(address);
    }
}

void Feature::ShowOverlay(const std::string& address) {
    if (const auto& hook = Installed().showOverlayScene) {
        hook(address);
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(address);
    }
}

void Feature::OpenLeague() {
    if (PlayerLevel() < ActivateLevel()) {
        ShowPopup(std::string(LockedAddress));
    } else {
        ShowOverlay(std::string(LeagueAddress));
    }
}

void Feature::OpenMainScene(const std::string& /*parameter*/) {
    // The level is tested here first because OpenLeague would answer a low level with the locked
    // popup; this entry stays silent instead.
    if (PlayerLevel() >= ActivateLevel()) {
        OpenLeague();
    }
}

void Feature::SetLeagueData(const core::network::BaseRequest& heartbeat) {
    try {
        SetLeagueData(heartbeat.ObjectResponse());
    } catch (const std::exception& e) {
        Log::Warning(std::string("League heartbeat unreadable: ") + e.what(), LogChannelName);
    }
}

void Feature::SetLeagueData(const Value& heartbeat) {
    if (const auto data = ReadLeagueData(heartbeat)) {
        Apply(*data);
    }
}

void Feature::Apply(const LeagueDataResponseData& data) {
    // The times are written without a dirty mark of their own; the setters that follow supply it.
    _leagueStartedOn = LocalTimeOf(data.SeasonCurrent.Started);
    _leagueEndsOn = LocalTimeOf(data.SeasonCurrent.Ended);
    SetDivision(data.User.Division);
    SetRank(data.User.Rank);
    SetLeaguePoints(data.User.Score);
    // Without a previous season in the block, the earlier result stays as it was rather than being
    // reset, and no finale is asked for.
    if (!data.SeasonPrevious) {
        return;
    }
    const auto& previous = *data.SeasonPrevious;
    SetPreviousDivision(previous.Division);
    SetPreviousRank(previous.Rank);
    SetPreviousScore(previous.Score);
    SetRankingReward(previous.Reward);
    SetRewardCollected(previous.Collected);
    // Reads the flag stored just above, so this test must stay after SetRewardCollected.
    if (!_rewardCollected) {
        ShowOverlay(std::string(SeasonFinaleAddress));
    }
}

void Feature::ApplyCollectAnswer(const Value& answer) {
    // Set before the answer is examined, so a missing balance still leaves the reward marked as
    // collected.
    SetRewardCollected(true);
    const auto data = answer.IsObject() ? answer.Find("data") : std::nullopt;
    const auto balance = data && data->IsObject() ? data->Find("balance") : std::nullopt;
    // A balance of another JSON type, such as a string, leaves the wallet untouched.
    if (!balance || balance->GetType() != Value::Type::Integer) {
        return;
    }
    if (const auto& set = Installed().setWalletChips) {
        set(balance->AsInt64());
    } else if (auto* user = LeagueFeatureRunningUser()) {
        user->SetWalletChips(balance->AsInt64());
    }
}

// --- Feature contract

int Feature::ActivateLevel() const {
    return IsAdmin() ? AdminLevel : BaseFeature<Feature>::ActivateLevel();
}

int Feature::UnlockLevel() const {
    return IsAdmin() ? AdminLevel : BaseFeature<Feature>::UnlockLevel();
}

std::optional<core::feature::TeaserList> Feature::GetFeatureTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Feature, std::string(FeatureTeaserAddress));
}

platform::engine::Task<void> Feature::InitializeAsync() {
    // The listener captures a Ref and tests it on each call instead of relying on a bare this
    // pointer. With no running data manager there is no subscription, but the teaser is still
    // added.
    const platform::engine::Ref<Feature> self(this);
    if (auto* data = core::data::DataManager::Running()) {
        _heartbeat = data->HeartbeatReceived.SubscribeScoped([self](const auto& heartbeat) {
            if (auto* feature = self.Get(); feature && heartbeat) {
                feature->SetLeagueData(*heartbeat);
            }
        });
    }
    AddTeaser();
    co_return;
}

void Feature::OnDestroy() {
    // Ends the subscription before the base class tears down, so no heartbeat is handled during
    // the teardown.
    _heartbeat.Reset();
    BaseFeature<Feature>::OnDestroy();
}

}  // namespace features::leagues::League
