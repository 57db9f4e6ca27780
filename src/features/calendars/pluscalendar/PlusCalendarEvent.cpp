/*
 * Runs the timed event from a single optional snapshot, _data, which lookups and scene openers
 * test before they act. Activate settles the theme and starts a read; once an answer arrives,
 * RequestData attaches the push handler, adds the teasers and schedules the Plus scene. SetData
 * swaps in a new snapshot and looks for an owed reward, while ParseMessage edits stages inside the
 * current one or asks for another read. Delayed and awaited work holds a Ref to the event and
 * tests it before touching any member. Deactivate takes the hooks down but leaves _data, so the
 * getters keep answering from the last read.
 */
#include "features/calendars/pluscalendar/PlusCalendarEvent.h"

#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/GamesManager.h"
#include "core/data/OfferManager.h"
#include "core/data/RewardHelper.h"
#include "core/feature/FeatureServices.h"
#include "core/l10n/LocalizationManager.h"
#include "core/network/requests/session/HeartbeatRequest.h"
#include "core/network/socket/PushEnvelope.h"
#include "core/scenes/ScenesManager.h"
#include "features/bonuses/scratchcard/ScratchCardFeature.h"
#include "features/calendars/pluscalendar/PlusCalendarLogChannel.h"
#include "features/calendars/pluscalendar/PlusCalendarRequests.h"
#include "foundation/Log.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"
#include "platform/engine/UnsetHooks.h"

namespace features::calendars::PlusCalendar {

namespace {

using foundation::Log;
namespace json = foundation::json;
using core::feature::TeaserType;
using Network::Stage;
using Network::StageStatus;
constexpr std::string_view LogTag = LogChannelName;

// A function-local static is built on first use, so the getter and the setter share one object
// whatever the order of static initialisation.
Event::Services& Installed() {
    static Event::Services services;
    return services;
}

// Gives nullopt for an absent key and for a value that is not a number, so callers can tell
// "missing" from 0. The cast drops the fraction: 41.7 is read as 41.
std::optional<std::int64_t> IntegerAt(const json::Value& object, std::string_view key) {
    const auto value = object.Find(key);
    if (value && value->IsNumber()) {
        return static_cast<std::int64_t>(value->AsDouble());
    }
    return std::nullopt;
}

// The stage dictionary the collect and unlock scenes read under "parameters".
foundation::SceneParameter StageParameter(int number, bool isMissedReward) {
    // std::any keeps the exact type stored, so a reader has to cast "stage" to int and
    // "isMissedReward" to bool; another type fails the cast.
    std::map<std::string, std::any> parameters;
    parameters.emplace("stage", number);
    parameters.emplace("isMissedReward", isMissedReward);
    return foundation::SceneParameter("parameters", std::move(parameters));
}

}  // namespace

std::vector<std::string> Event::Services::Unset() const {
    return platform::engine::UnsetHooks("PlusCalendarServices")
        .Check("subscribePaymentSuccess", subscribePaymentSuccess)
        .Check("reloadSession", reloadSession)
        .Names();
}

// Replaces the whole set. The payment hook is looked up in Activate, so a set installed later
// counts from the next activation on.
void Event::SetServices(Services services) {
    Installed() = std::move(services);
}

const Event::Services& Event::GetServices() {
    return Installed();
}

// --- Lifecycle

bool Event::IsEvent(const Config& config) const {
    return config.EventType == EventType;
}

// The variant gates everything: a missing, non-string or empty one leaves _variant unset and
// returns before the base class is activated. The flag passed in is ignored, because the teasers
// are added by RequestData after a successful answer.
void Event::Activate(bool /*addTeaserable*/) {
    const auto output = ParseOutputData();
    const auto variant = output.IsObject() ? output.Find("variant") : std::nullopt;
    _variant = variant && variant->IsString() && !variant->AsString().empty()
                   ? std::optional<std::string>(variant->AsString())
                   : std::nullopt;
    if (!_variant) {
        return;
    }
    BaseEvent<Event>::Activate(false);
    RequestData().Forget(LogTag);
    if (const auto& subscribe = GetServices().subscribePaymentSuccess) {
        // The callback belongs to the store's signal and may be called when the event is gone, so
        // it carries a Ref instead of this.
        const platform::engine::Ref<Event> self(this);
        _payment = subscribe([self] {
            if (auto* event = self.Get()) {
                event->PaymentOnSuccess();
            }
        });
    }
}

void Event::Deactivate() {
    BaseEvent<Event>::Deactivate();
    _payment.Reset();
    // The flag is set only where RequestData attached the handler. Clearing it here lets the first
    // read after a new activation attach it again.
    if (_listening) {
        StopListeningToPush(std::string(SocketKey));
        _listening = false;
    }
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, CheckMissedRewardId);
    // Lifts the pause only if the last call from this event set it; otherwise the card's state is
    // left alone.
    if (_pausedScratchCard) {
        SetScratchCardPaused(false);
    }
}

void Event::OnDestroy() {
    _payment.Reset();
    BaseEvent<Event>::OnDestroy();
}

bool Event::HasUserNotification() const {
    // The test of _data comes first and short-circuits, which also protects the dereference inside
    // the lambda. Without a calendar there is no notification.
    return _data && std::any_of(_data->Stages.begin(), _data->Stages.end(), [this](const Stage& s) {
               return s.Collectable(_data->PlusEnabled);
           });
}

// --- Data

void Event::SetData(Network::Data data) {
    _data = std::move(data);
    // Has to follow the assignment, since the check searches _data. The 0 selects the immediate
    // branch, so an owed reward opens its scene before this call returns.
    CheckMissedPlusRewards(0);
    SetDirty();
}

platform::engine::Task<void> Event::RequestData() {
    // Taken before the first suspension: the event can be destroyed while the request is under
    // way, and after co_await no member may be used until self has been tested. A failed request
    // leaves through the same exit, so it attaches no handler and adds no teasers.
    const platform::engine::Ref<Event> self(this);
    auto answer = co_await std::make_shared<Network::GetRequest>()->RequestAsync();
    if (!self || !answer) {
        co_return;
    }
    // Reads repeat after purchases and pushes; the flag keeps them from attaching a second
    // handler.
    if (!_listening) {
        ListenToPush(std::string(SocketKey), [this](const json::Value& m) { ParseMessage(m); });
        _listening = true;
    }
    AddTeaser();
    // The lobby's pass offer goes once the pass is held.
    if (_data && _data->PlusEnabled != _teasersPlusEnabled) {
        // The remembered value starts as false. A first read without the pass therefore needs no
        // refresh, while one with the pass, or a later change either way, rebuilds the teasers
        // once.
        _teasersPlusEnabled = _data->PlusEnabled;
        RefreshTeaser();
    }
    // Scheduled after every successful read; TryAutoStartPlusScene itself turns the repeats away.
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self] {
            if (auto* event = self.Get()) {
                event->TryAutoStartPlusScene();
            }
        },
        AutoPlusSceneDelay);
}

void Event::TryAutoStartPlusScene() {
    if (!_data || _data->PlusEnabled || _plusLayerAutoStarted) {
        return;
    }
    auto* manager = core::data::DataManager::Running();
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the function.
    const auto& heartbeat = manager ? manager->CurrentHeartbeat() : nullptr;
    if (!heartbeat || !heartbeat->Response() || !heartbeat->Response()->EventPlusLayer) {
        return;
    }
    const auto& layer = *heartbeat->Response()->EventPlusLayer;
    // The heartbeat's layer can name a different event, so the type is compared as well as the
    // start flag.
    if (!layer.ShowOnStart || layer.EventType != EventType) {
        return;
    }
    // Set before opening, so the attempt counts even when ShowOverlay finds no scenes manager and
    // shows nothing.
    _plusLayerAutoStarted = true;
    OpenPlusScene();
}

void Event::PaymentOnSuccess() {
    // The pass is tested now and again when the delay ends, because a push or another purchase may
    // have brought it in the meantime. Of two purchases 2 s apart, the second skips its read if
    // the first read already delivered the pass.
    if (!_data || _data->PlusEnabled) {
        return;
    }
    const platform::engine::Ref<Event> self(this);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self] {
            auto* event = self.Get();
            if (event && event->_data && !event->_data->PlusEnabled) {
                event->RequestData().Forget(LogTag);
            }
        },
        PaymentReloadDelay);
}

void Event::ParseMessage(const json::Value& message) {
    if (!_data) {
        Log::Error("Pluscalendar Socket update was received without event data", LogTag);
        return;
    }
    const auto envelope = core::network::PushEnvelope::Read(message);
    const auto payload = envelope.ObjectPayload();
    if (!payload) {
        Log::Warning("Pluscalendar Socket update without payload: " + envelope.Problem(), LogTag);
        return;
    }
    const auto name = payload->Find("event");
    // A missing or non-string name becomes an empty string, which matches no branch below, so the
    // message is ignored.
    const std::string event = name && name->IsString() ? name->AsString() : std::string();
    const auto number = IntegerAt(*payload, "number");
    if (event == "stage-progress") {
        if (!number) {
            return;
        }
        if (auto* stage = MutableStage(static_cast<int>(*number))) {
            // Missing progress counts as 0. Clamping in 64 bits first keeps the narrowing cast
            // from wrapping: 3000000000 is stored as 2147483647. This is no percentage limit, so
            // code that displays the value has to bound it to 0..100 itself.
            stage->ProgressInt = static_cast<std::int32_t>(std::clamp<std::int64_t>(
                IntegerAt(*payload, "progress").value_or(0), INT32_MIN, INT32_MAX));
        }
        SetDirty();
    } else if (event == "stage-achieved") {
        if (auto* stage = number ? MutableStage(static_cast<int>(*number)) : nullptr) {
            // Only the progress moves. Status stays as read, so GetCurrentStage goes on returning
            // this stage until a new calendar arrives.
            stage->ProgressInt = 100;
        }
        SetDirty();
    } else if (event == "plus-enabled") {
        // PlusEnabled is not flipped in place; a fresh read brings the pass together with matching
        // stages, so the owed-reward check works on consistent data.
        RequestData().Forget(LogTag);
    }
}

// --- Stages

Stage* Event::MutableStage(int number) {
    // The pointer returned below points into _data->Stages. It dies when SetData replaces the
    // snapshot, so don't keep it across a read.
    if (!_data) {
        return nullptr;
    }
    const auto found = std::find_if(_data->Stages.begin(), _data->Stages.end(),
                                    [number](const Stage& s) { return s.Number == number; });
    return found == _data->Stages.end() ? nullptr : &*found;
}

const Stage* Event::GetStage(int number) const {
    // Shares one search between both versions. The cast is sound because MutableStage changes
    // nothing itself and the result is handed out as const.
    return const_cast<Event*>(this)->MutableStage(number);
}

const Stage* Event::GetCurrentStage() const {
    if (!_data) {
        return nullptr;
    }
    const auto found = std::find_if(_data->Stages.begin(), _data->Stages.end(), [](const Stage& s) {
        return s.Status == StageStatus::Running;
    });
    return found == _data->Stages.end() ? nullptr : &*found;
}

const Stage* Event::GetSpecialRewardStage() const {
    if (!_data) {
        return nullptr;
    }
    const auto found = std::find_if(_data->Stages.begin(), _data->Stages.end(), [](const Stage& s) {
        return s.Type == Network::StageTypes::SpecialReward && s.Status == StageStatus::Running;
    });
    return found == _data->Stages.end() ? nullptr : &*found;
}

const Stage* Event::GetMissedStage() const {
    if (!_data || !_data->PlusEnabled) {
        return nullptr;
    }
    const auto* current = GetCurrentStage();
    if (!current) {
        return nullptr;
    }
    const int today = current->Number;
    // Takes the first match in list order. With stage 5 running and only the free rewards taken on
    // 2 and 4, this returns 2; once a later read shows the Plus rewards of 2 as collected, it
    // returns 4. Without a running stage there is no "today", and the result is nullptr.
    const auto found =
        std::find_if(_data->Stages.begin(), _data->Stages.end(), [today](const Stage& s) {
            return s.Number <= today && s.CollectedRewardsFree && !s.CollectedRewardsPlus;
        });
    return found == _data->Stages.end() ? nullptr : &*found;
}

// --- Calls

void Event::CollectPlus(int number, std::function<void()> callback,
                        std::function<void()> onFailure) {
    // Leaves _data untouched; the stage looks uncollected until a new calendar is stored.
    std::make_shared<Network::PlusRewardCollectRequest>(number)->Request(
        [callback = std::move(callback)](const auto&) {
            // Both callbacks default to empty, and calling an empty std::function throws.
            if (callback) {
                callback();
            }
        },
        [onFailure = std::move(onFailure)](const auto&) {
            if (onFailure) {
                onFailure();
            }
        });
}

void Event::CollectAll(std::function<void()> callback, std::function<void()> onFailure) {
    std::make_shared<Network::RewardsCollectRequest>()->Request(
        [callback = std::move(callback)](const auto&) {
            if (callback) {
                callback();
            }
        },
        [onFailure = std::move(onFailure)](const auto&) {
            if (onFailure) {
                onFailure();
            }
        });
}

void Event::UnlockStage(int number) {
    // The price sent is the one in the held snapshot, so a number that is not in it sends no
    // request.
    if (const auto* stage = GetStage(number)) {
        std::make_shared<Network::RewardBuyRequestRequest>(stage->Number, stage->JokerPrice)
            ->Request();
    }
}

void Event::SendUnlockAllRequest(int jokerPrice) {
    // The event and the price are parameters, not captures: a coroutine copies its parameters into
    // its own frame, whereas captures would live in this local lambda, which is gone once the
    // function returns with the request still pending.
    const auto send = [](platform::engine::Ref<Event> event,
                         int price) -> platform::engine::Task<void> {
        co_await std::make_shared<Network::UnlockAllBuyRequestRequest>(price)->RequestAsync();
        if (auto* live = event.Get()) {
            live->RequestData().Forget(LogTag);
        }
    };
    send(platform::engine::Ref<Event>(this), jokerPrice).Forget(LogTag);
}

void Event::SetBoosterExpire(std::chrono::seconds expireIn) {
    if (!_data) {
        return;
    }
    // Turns the remaining time into a fixed end on the server's clock: 900 s at 10:00:00 gives
    // 10:15:00. A second call replaces the end instead of extending it.
    foundation::DateTime end = core::data::DataManager::CurrentServerTime();
    end.reading += expireIn;
    _data->BoosterExpireAbsolute = end;
    SetDirty();
}

void Event::CheckMissedPlusRewards(float startDelay) {
    if (startDelay > 0) {
        // Removing the pending action first keeps at most one check waiting, timed from the latest
        // call.
        foundation::ExtensionMethods::ClearDelayedActionWithId(*this, CheckMissedRewardId);
        const platform::engine::Ref<Event> self(this);
        foundation::ExtensionMethods::DelayActionWithId(
            *this, CheckMissedRewardId,
            [self] {
                if (auto* event = self.Get()) {
                    // Passing 0 takes the immediate branch, so the delayed check does not schedule
                    // itself again.
                    event->CheckMissedPlusRewards(0);
                }
            },
            startDelay);
        return;
    }
    if (const auto* stage = GetMissedStage()) {
        // Opens one stage per check. Any further owed stage waits for the next check, normally the
        // one run by the next stored calendar.
        CollectStage(stage->Number, true);
        if (auto* offers = core::data::OfferManager::Running()) {
            offers->BlockOffersWithTimer(OfferBlockSeconds);
        }
        SetScratchCardPaused(true);
    } else {
        // Also reached when there is no calendar, no pass or no running stage, as GetMissedStage
        // returns nullptr for each of them.
        SetScratchCardPaused(false);
    }
}

void Event::SetScratchCardPaused(bool paused) {
    // Recorded even when no card instance exists, because Deactivate decides by this flag whether
    // to lift the pause.
    _pausedScratchCard = paused;
    if (auto* card = features::bonuses::ThreeLuckySymbols::Feature::Instance()) {
        card->SetIsPaused(paused);
    }
}

// --- Navigation

void Event::OpenMainScene(const std::string& parameter) {
    if (core::feature::internal::PlayerLevel() < ActivateLevel()) {
        return;
    }
    if (parameter == "plus") {
        OpenPlusScene();
    } else if (parameter == "help") {
        ShowHelpScene();
    } else {
        auto* data = core::data::DataManager::Running();
        // Any other parameter, the empty one included, goes to the last played game; with no such
        // game nothing happens.
        if (auto game = data ? data->Games().LastPlayedGame() : nullptr) {
            game->Play();
        }
    }
}

void Event::ShowOverlay(std::string_view address,
                        std::optional<foundation::SceneParameter> parameter, bool saveHistory) {
    // Every scene of this event opens through here, so the theme prefix is added in one place and
    // callers pass bare addresses. Without a running scenes manager the request is dropped
    // silently.
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!scenes) {
        return;
    }
    scenes->ShowOverlayScene(GetAssetAddressVariant(address), std::move(parameter), {},
                             saveHistory);
}

void Event::CollectStage(int number, bool isMissedReward) {
    ShowOverlay(Addresses::CollectRewardScene, StageParameter(number, isMissedReward), true);
}

void Event::ShowUnlockRewardScene(const Stage& stage) {
    ShowOverlay(Addresses::UnlockRewardScene, StageParameter(stage.Number, false), true);
}

std::string_view Event::PlusSceneName(const Network::Data& data) {
    return data.PlusShopItems.size() < 2 ? Addresses::SinglePlusScene : Addresses::PlusScene;
}

void Event::ShowPlusScene() {
    if (auto* event = Instance()) {
        event->OpenPlusScene();
    }
}

void Event::OpenPlusScene() {
    // The choice of scene depends on the shop items, so it cannot be made without a calendar.
    // Unlike the other scenes here, this one is opened with saveHistory false.
    if (_data) {
        ShowOverlay(PlusSceneName(*_data), std::nullopt, false);
    }
}

void Event::ShowHelpScene() {
    ShowOverlay(Addresses::HelpScene, std::nullopt, true);
}

void Event::ShowUnlockAllScene() {
    ShowOverlay(Addresses::UnlockAllScene, std::nullopt, true);
}

// --- Theme

std::string Event::GetAssetAddressVariant(std::string_view address) const {
    // A variant "winter" turns "scenes/HelpScene" into "pluscalendarwinter/scenes/HelpScene". No
    // underscore comes before the variant here, unlike in the text slugs.
    return std::string(AddressPrefix) + _variant.value_or("") + "/" + std::string(address);
}

std::string Event::GetLocalizedTextSlugVariant(const std::string& textKey, bool useFallback) const {
    const std::string slug = "pluscalendar_" + _variant.value_or("") + "." + textKey;
    auto* texts = core::l10n::LocalizationManager::Running();
    // Without the fallback the themed slug is returned even if no such text exists. With it, a
    // missing localization manager counts as a missing key and leads to the default slug.
    if (!useFallback || (texts && texts->KeyExists(slug))) {
        return slug;
    }
    return GetLocalizedTextSlugDefault(textKey);
}

std::string Event::GetLocalizedTextSlugDefault(const std::string& textKey) {
    return "pluscalendar_default." + textKey;
}

// --- Rewards

void Event::HandleReward(std::string& key, core::data::SerializedReward& /*reward*/) {
    // The key is rewritten through the reference, so both booster names reach the caller as the
    // one BoosterKey.
    core::data::RewardHelper::RemapKey(key, "pluscalendarspinbooster", BoosterKey);
    core::data::RewardHelper::RemapKey(key, "pluscalendarbooster", BoosterKey);
}

// --- Teasers

std::optional<core::feature::TeaserList> Event::GetLobbyTeaser() {
    // Depends on the pass, which is why RequestData refreshes the teasers when PlusEnabled
    // changes.
    if (!_data || _data->PlusEnabled) {
        return std::nullopt;
    }
    return CreateTeaserList(TeaserType::Lobby, GetAssetAddressVariant(Addresses::LobbyTeaser));
}

std::optional<core::feature::TeaserList> Event::GetFeatureTeaser() {
    // This teaser and the three below ignore the pass and the calendar; only the variant shapes
    // their address.
    return CreateTeaserList(TeaserType::Feature, GetAssetAddressVariant(Addresses::FeatureTeaser));
}

std::optional<core::feature::TeaserList> Event::GetBarTeaser() {
    return CreateTeaserList(TeaserType::Bar, GetAssetAddressVariant(Addresses::BarTeaser));
}

std::optional<core::feature::TeaserList> Event::GetGameTeaser() {
    return CreateTeaserList(TeaserType::Game, GetAssetAddressVariant(Addresses::GameTeaser));
}

std::optional<core::feature::TeaserList> Event::GetTabTeaser() {
    return CreateTeaserList(TeaserType::Tab, GetAssetAddressVariant(Addresses::TabTeaser));
}

}  // namespace features::calendars::PlusCalendar
