/*
 * Holds the player's rudevav state and turns it into scenes, teasers and toasts. A state answer
 * enters through Set, which writes the fields together, while a push enters through ParseMessage,
 * which calls the single-value setters; both routes end in SetDirty. Toast broadcasts bypass this
 * state and go straight from OnNotificationReceived to the notification service. The wheel openers
 * and HasUserNotification decide by the collected numbers. Access to the app goes through one
 * shared Services object whose hooks are looked up at each use, but the broadcast subscription is
 * made once in InitializeAsync, so a notifications hook has to be installed before that.
 */
#include "features/leagues/myrudevav/MyRudevavFeature.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/base/SerializedReward.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/feature/Teaser.h"
#include "core/network/socket/PushEnvelope.h"
#include "core/scenes/Notification.h"
#include "core/scenes/ScenesManager.h"
#include "features/leagues/myrudevav/MyRudevavLogChannel.h"
#include "features/leagues/myrudevav/MyRudevavNotification.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"

namespace features::leagues::MyRudevav {

namespace {

using foundation::Log;
using foundation::json::Value;
constexpr std::string_view LogTag = LogChannelName;

// Built on the first call, so the hooks can be set or read during start-up whatever the order in
// which other static objects are constructed.
Feature::Services& Installed() {
    static Feature::Services services;
    return services;
}

core::scenes::Notification* Notifications() {
    const auto& hook = Installed().notifications;
    return hook ? hook() : core::scenes::Notification::Running();
}

int PlayerLevel() {
    if (const auto& level = Installed().level) {
        return level();
    }
    const auto* data = core::data::DataManager::Running();
    return data ? data->User().Level() : 0;
}

float Fraction(std::int64_t percent) {
    return static_cast<float>(std::clamp<std::int64_t>(percent, 0, 100)) / 100.0F;
}

// Set uses this clock to store the moment of the next number and NextNumberIn uses it to measure
// what is left; both must keep the same clock or the difference loses its meaning.
std::chrono::local_seconds ServerNow() {
    return core::data::DataManager::CurrentServerTime().ToLocalTime().reading;
}

bool IsInteger(const std::optional<Value>& value) {
    return value && value->GetType() == Value::Type::Integer;
}

// All or nothing: one item that is not an integer rejects the whole list, so a partly readable
// push can't replace the collected numbers with a shorter set. An empty array is a valid, empty
// result, distinct from nullopt.
std::optional<std::vector<std::int32_t>> NumbersOf(const std::optional<Value>& value) {
    if (!value || !value->IsArray()) {
        return std::nullopt;
    }
    std::vector<std::int32_t> numbers;
    for (std::size_t i = 0; i < value->Size(); ++i) {
        const Value item = value->At(i);
        if (item.GetType() != Value::Type::Integer) {
            return std::nullopt;
        }
        numbers.push_back(static_cast<std::int32_t>(item.AsInt64()));
    }
    return numbers;
}

// Compares counts only, not which numbers are held: 6 numbers of a total of 6 are full, 3 of 6 are
// not, and an absent list never is. A negative total is raised to 0 first, because casting it to
// size_t would give a huge value.
bool IsFullSet(const std::optional<std::vector<std::int32_t>>& numbers, std::int32_t total) {
    return numbers && numbers->size() == static_cast<std::size_t>(std::max(total, 0));
}

}  // namespace

void Feature::SetServices(Services services) {
    Installed() = std::move(services);
}

const Feature::Services& Feature::GetServices() {
    return Installed();
}

void Feature::SetStatus(RudevavStatus status) {
    _status = status;
    SetDirty();
}

void Feature::SetRudevavSize(std::int64_t size) {
    _rudevavSize = size;
    SetDirty();
}

void Feature::SetRudevavSizeText(std::string text) {
    _rudevavSizeText = std::move(text);
    SetDirty();
}

void Feature::SetProgressPercent(std::int64_t percent) {
    _progress = Fraction(percent);
    SetDirty();
}

void Feature::SetNumbersCollected(std::vector<std::int32_t> numbers) {
    _numbersCollected = std::move(numbers);
    SetDirty();
}

// Computed afresh at each call from the stored moment, so no timer has to keep it current. After
// an answer with 299 seconds, a call 100 seconds later gives 199 and one 300 seconds later gives
// -1.
std::chrono::seconds Feature::NextNumberIn() const {
    if (!_nextNumberAt) {
        return std::chrono::seconds(0);
    }
    return std::chrono::duration_cast<std::chrono::seconds>(*_nextNumberAt - ServerNow());
}

// Assigns the fields directly instead of through the setters and marks the feature dirty once,
// after the last one. A missing number list becomes an empty one, so NumbersCollected() is present
// from here on even when nothing was collected.
void Feature::Set(const GetResponse::GetData& data) {
    _status = StatusOf(data.Status);
    _rudevavSize = data.Amount;
    _rudevavSizeText = data.AmountText;
    _progress = Fraction(data.Progress);
    _numbersCollected = data.NumbersCollected.value_or(std::vector<std::int32_t>());
    _numbersTotal = data.NumbersTotal;
    _numberProgress = Fraction(data.NumberProgress);
    // The answer carries a duration; it is stored as a moment so that it keeps counting down
    // without further answers.
    _nextNumberAt = ServerNow() + std::chrono::seconds(data.NextDailyNumber);
    if (data.Loyalty && data.Loyalty->contains("bonus")) {
        _loyaltyBonus = data.Loyalty->at("bonus");
    } else {
        // Reset explicitly, otherwise the bonus of an earlier answer would survive one that
        // carries none.
        _loyaltyBonus = 0;
        Log::Warning("My rudevav state without a loyalty \"bonus\": bonus 0", LogTag);
    }
    SetDirty();
}

// Each setter runs as soon as its own key has passed the type check, and a failed check only
// clears the flag. A "rudevav-increased" with a valid amount and progress but no amountText
// therefore updates two values, keeps the old text and warns once.
void Feature::ParseMessage(const Value& message) {
    const auto payload = core::network::PushEnvelope::Read(message).ObjectPayload();
    const auto event = payload ? payload->Find("event") : std::nullopt;
    if (!event || !event->IsString()) {
        return;
    }
    const std::string name = event->AsString();
    bool complete = true;
    // Shared by the two events that carry a progress; it captures by reference, which is fine as
    // it runs only within this call.
    const auto applyProgress = [&] {
        if (const auto progress = payload->Find("progress"); IsInteger(progress)) {
            SetProgressPercent(progress->AsInt64());
        } else {
            complete = false;
        }
    };
    if (name == "rudevav-increased") {
        if (const auto amount = payload->Find("amount"); IsInteger(amount)) {
            SetRudevavSize(amount->AsInt64());
        } else {
            complete = false;
        }
        if (const auto text = payload->Find("amountText"); text && text->IsString()) {
            SetRudevavSizeText(text->AsString());
        } else {
            complete = false;
        }
        applyProgress();
    } else if (name == "number-collected") {
        if (auto numbers = NumbersOf(payload->Find("numbersCollected"))) {
            SetNumbersCollected(std::move(*numbers));
        } else {
            complete = false;
        }
    } else if (name == "progress") {
        applyProgress();
    } else {
        return;
    }
    if (!complete) {
        Log::Warning("My rudevav push \"" + name + "\" lacks a key: applied what it carries",
                     LogTag);
    }
}

void Feature::OnNotificationReceived(const std::string& type, const Value& payload) {
    if (type != NotificationType) {
        return;
    }
    // The three values stay optional up to the toast, so a missing or wrongly typed one is passed
    // on as absent rather than as an empty name or a 0.
    std::optional<std::string> name;
    std::optional<std::int32_t> hits;
    std::optional<std::int64_t> chips;
    if (payload.IsObject()) {
        if (const auto avatar = payload.Find("avatarData"); avatar && avatar->IsObject()) {
            if (const auto text = avatar->Find("name"); text && text->IsString()) {
                name = text->AsString();
            }
        }
        if (const auto value = payload.Find("numbersHit"); IsInteger(value)) {
            hits = static_cast<std::int32_t>(value->AsInt64());
        }
        if (const auto value = payload.Find("amountChips"); IsInteger(value)) {
            chips = value->AsInt64();
        }
    }
    if (!name || !hits || !chips) {
        Log::Warning("My rudevav toast lacks a key: shows what it carries", LogTag);
    }
    auto toast = std::make_shared<MyRudevavNotification>(name, hits, chips);
    // An installed hook takes the toast instead of the service, so it is never shown by both.
    if (const auto& show = Installed().showNotification) {
        show(std::move(toast));
    } else if (auto* notifications = Notifications()) {
        notifications->ShowNotification(std::move(toast));
    }
}

void Feature::ShowOverlay(const std::string& address) {
    if (const auto& hook = Installed().showOverlayScene) {
        hook(address);
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(address);
    }
}

void Feature::ShowPopup(const std::string& address) {
    if (const auto& hook = Installed().showPopupScene) {
        hook(address);
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(address);
    }
}

// One collected number is enough for the wheel here; the full set is asked for only by
// OpenWheelOnlyIfMaxNumberCollected.
void Feature::OpenWheel() {
    if (CollectedCount() > 0) {
        ShowOverlay(std::string(WheelAddress));
    } else {
        ShowPopup(std::string(NotEnoughNumbersAddress));
    }
}

void Feature::OpenWheelOnlyIfMaxNumberCollected() {
    if (IsFullSet(_numbersCollected, _numbersTotal)) {
        ShowOverlay(std::string(WheelAddress));
    }
}

// A player exactly at the activation level gets in; below it the call has no effect, not even the
// not-enough popup.
void Feature::OpenMainScene(const std::string& /*parameter*/) {
    if (PlayerLevel() >= ActivateLevel()) {
        OpenWheel();
    }
}

// Brings the various spellings of a reward key to one form, in place, so the caller sees the new
// key. No replacement equals a spelling listed in the table, so a key is renamed at most once
// although the loop runs to its end.
void Feature::HandleReward(std::string& key, core::data::SerializedReward& reward) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> Renames = {{
        {"personalrudevav", "personal-rudevav"},
        {"personalrudevavbooster", "personal-rudevav-booster"},
        {"personalrudevavspinbooster", "personal-rudevav-booster"},
        {"personal-rudevavbooster", "personal-rudevav-booster"},
        {"pjpbooster2", "personal-rudevav-booster_x2"},
        {"pjpbooster3", "personal-rudevav-booster_x3"},
        {"pjpbooster5", "personal-rudevav-booster_x5"},
        {"pjpbooster10", "personal-rudevav-booster_x10"},
    }};
    for (const auto& [from, to] : Renames) {
        if (key == from) {
            key = std::string(to);
        }
    }
    // Runs after the renaming so that the old booster spellings are covered too. An existing
    // multiplier is kept; otherwise the subtype is taken, and the data only if the subtype is
    // empty. Keys such as "personal-rudevav-booster_x2" don't match and keep their fields as they
    // are.
    if (key == "personal-rudevav-booster" && reward.Multiplier.empty()) {
        reward.Multiplier = !reward.SubType.empty() ? reward.SubType : reward.Data;
    }
}

std::optional<core::feature::TeaserList> Feature::GetBarTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Bar, std::string(BarTeaserAddress));
}

std::optional<core::feature::TeaserList> Feature::GetFeatureTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Feature, std::string(FeatureTeaserAddress));
}

// The same test as in OpenWheelOnlyIfMaxNumberCollected, so the player is notified exactly when
// that call would open the wheel.
bool Feature::HasUserNotification() const {
    return IsFullSet(_numbersCollected, _numbersTotal);
}

// Subscribes before asking for the state, so pushes and broadcasts that arrive during the wait are
// handled. The callbacks hold a Ref instead of the bare pointer and check it, as they may run
// after the feature is destroyed.
platform::engine::Task<void> Feature::InitializeAsync() {
    const platform::engine::Ref<Feature> self(this);
    ListenToPush(std::string(SocketKey), [self](const Value& message) {
        if (auto* feature = self.Get()) {
            feature->ParseMessage(message);
        }
    });
    if (auto* notifications = Notifications()) {
        _notifications = notifications->NotificationReceived.SubscribeScoped(
            [self](const std::string& type, const Value& payload) {
                if (auto* feature = self.Get()) {
                    feature->OnNotificationReceived(type, payload);
                }
            });
    }
    co_await std::make_shared<GetRequest>()->RequestAsync();
    // The feature can be destroyed while the coroutine is suspended, so the Ref is checked before
    // any member is touched. The teaser is added only after the request has finished.
    if (self) {
        AddTeaser();
    }
}

// Ends the broadcast subscription before the base class tears down, so no toast callback reaches a
// half-destroyed feature.
void Feature::OnDestroy() {
    _notifications.Reset();
    BaseFeature<Feature>::OnDestroy();
}

}  // namespace features::leagues::MyRudevav
