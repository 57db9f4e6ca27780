/*
 * Mirrors the backend's bingo record and turns player choices into requests. Every request goes
 * through Send, which stores a good answer with UpdateData before it runs the caller's callback;
 * pushes patch three members of the same record in ParseMessage. Both paths end in SetDirty,
 * through which views learn of a change. The getters compute from the record at each call, so
 * nothing derived has to be kept in step. The first load must succeed before pushes are listened
 * to and teasers are added.
 */
#include "features/minigames/blitzbingo/BlitzBingoEvent.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/feature/TeaserType.h"
#include "core/network/socket/PushEnvelope.h"
#include "core/scenes/ScenesManager.h"
#include "features/minigames/blitzbingo/BingoRequests.h"
#include "features/minigames/blitzbingo/BlitzBingoLogChannel.h"
#include "foundation/Log.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"

namespace features::minigames::BlitzBingo {

namespace {

using foundation::Log;

// The push's three members; an absent one keeps the held value.
struct PushPayload {
    // Optional members separate an absent key from a real zero: a pushed BallsCurrent of 0 resets
    // the count, while a missing one leaves it alone.
    std::optional<std::string> Status;
    std::optional<int> BallsCurrent;
    std::optional<int> Progress;
    static void Map(foundation::json::Mapper<PushPayload>& m) {
        m.Field("Status", &PushPayload::Status);
        m.Field("BallsCurrent", &PushPayload::BallsCurrent);
        m.Field("Progress", &PushPayload::Progress);
    }
};

// Does nothing while no scenes manager is running.
void ShowOverlay(std::string_view address) {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(address));
    }
}

// Fields returns a reference, so the empty case needs a vector that outlives the call; a local one
// would dangle.
const std::vector<TicketBall>& NoFields() {
    static const std::vector<TicketBall> none;
    return none;
}

}  // namespace

bool BlitzBingoEvent::IsEvent(const Config& config) const {
    return config.EventType == EventTypeName;
}

// The base gets false whatever the caller passed, which holds the teasers back until OnFirstLoad
// adds them.
void BlitzBingoEvent::Activate(bool) {
    BaseEvent<BlitzBingoEvent>::Activate(false);
    const platform::engine::Ref<BlitzBingoEvent> self(this);
    // An answer can be accepted and still carry no Data, so the record is checked as well as the
    // flag. The Ref is resolved again inside the callback because the event may be gone by then.
    Send(std::make_shared<Bingo2GameGetRequest>(), [self](bool accepted) {
        if (auto* event = self.Get(); event && accepted && event->_data) {
            event->OnFirstLoad();
        }
    }).Forget(LogTag);
}

// Runs with a record already held, because ParseMessage drops pushes that have none to patch and
// the teasers read their first values from it.
void BlitzBingoEvent::OnFirstLoad() {
    _listening = true;
    const platform::engine::Ref<BlitzBingoEvent> self(this);
    ListenToPush(std::string(ParserSlug), [self](const foundation::json::Value& message) {
        if (auto* event = self.Get()) {
            event->ParseMessage(message);
        }
    });
    AddTeaser();
}

// Ends the push subscription made in OnFirstLoad under the same slug. The record stays, so the
// getters go on answering with the last known values.
void BlitzBingoEvent::Deactivate() {
    BaseEvent<BlitzBingoEvent>::Deactivate();
    StopListeningToPush(std::string(ParserSlug));
    _listening = false;
}

void BlitzBingoEvent::UpdateData(const Bingo2GameGetResponse& answer) {
    if (!answer.Data) {
        Log::Warning("Bingo answer without Data; the record is kept", LogTag);
        return;
    }
    // Replaces the record as a whole: values patched in by earlier pushes are overwritten by
    // whatever this answer holds.
    _data = answer.Data;
    SetDirty();
}

void BlitzBingoEvent::ParseMessage(const foundation::json::Value& message) {
    const auto payload = core::network::PushEnvelope::Read(message).ObjectPayload();
    if (!payload) {
        Log::Warning("Bingo push without an object payload; ignored", LogTag);
        return;
    }
    if (!_data) {
        return;
    }
    // Reads into a local first, so a payload that throws halfway cannot leave the record partly
    // patched. With 3 balls held, a payload with only BallsCurrent 4 changes the count to 4 and
    // keeps Status and Progress.
    PushPayload pushed;
    try {
        pushed = foundation::json::Read<PushPayload>(*payload, ParserSlug);
    } catch (const std::exception& e) {
        Log::Warning(std::string("Bingo push not readable, state kept: ") + e.what(), LogTag);
        return;
    }
    if (pushed.Status) {
        _data->Status = *pushed.Status;
    }
    if (pushed.BallsCurrent) {
        _data->BallsCurrent = *pushed.BallsCurrent;
    }
    if (pushed.Progress) {
        _data->Progress = *pushed.Progress;
    }
    SetDirty();
}

// The request and the callback are taken by value so that they live in the coroutine until the
// answer arrives, after the caller has returned.
platform::engine::Task<void> BlitzBingoEvent::Send(std::shared_ptr<BingoRequest> request,
                                                   std::function<void(bool accepted)> settled) {
    const platform::engine::Ref<BlitzBingoEvent> self(this);
    auto answer = co_await request->RequestAsync();
    // The event may have been destroyed during the wait; this must be tested before any member is
    // touched. In that case the callback is dropped too.
    auto* event = self.Get();
    if (!event) {
        co_return;
    }
    if (answer) {
        event->UpdateData(*answer);
    }
    // Runs after UpdateData, so the callback already sees the new record. It also runs on a null
    // answer, with false, so a caller waiting for the end of the call is not left hanging.
    if (settled) {
        settled(answer != nullptr);
    }
}

void BlitzBingoEvent::OptIn() {
    Send(std::make_shared<Bingo2GameRunRequest>(), {}).Forget(LogTag);
}

void BlitzBingoEvent::StartBingo(bool useUpgrade) {
    if (!useUpgrade) {
        Send(std::make_shared<Bingo2GameStartRequest>(), {}).Forget(LogTag);
        return;
    }
    // The cost is read once, so the amount checked against the wallet is the amount sent. A wallet
    // equal to the cost is enough: 500 chips pay for a cost of 500, 499 do not. Without a data
    // manager the wallet counts as 0.
    const std::int64_t cost = UpgradeCost();
    const auto* data = core::data::DataManager::Running();
    const std::int64_t chips = data ? data->User().WalletChips() : 0;
    if (chips < cost) {
        Log::Warning(NotEnoughChipsWarning, LogTag);
        return;
    }
    Send(std::make_shared<Bingo2GameUpgradeRequest>(cost), {}).Forget(LogTag);
}

// Drops the accepted flag, so the caller learns that the draw is over but not whether it
// succeeded. The test inside matters because calling an empty std::function throws.
void BlitzBingoEvent::DrawBall(std::function<void()> settled) {
    Send(std::make_shared<Bingo2GameDrawBallRequest>(), [settled = std::move(settled)](bool) {
        if (settled) {
            settled();
        }
    }).Forget(LogTag);
}

void BlitzBingoEvent::HitField(int number) {
    Send(std::make_shared<Bingo2GameBallClickRequest>(number), {}).Forget(LogTag);
}

void BlitzBingoEvent::Collect() {
    Send(std::make_shared<Bingo2GameCollectRequest>(), {}).Forget(LogTag);
}

// Parsed from the record's text at each call, so a pushed status counts at once.
BingoStatus BlitzBingoEvent::Status() const {
    return ParseBingoStatus(_data ? std::string_view(_data->Status) : std::string_view());
}

int BlitzBingoEvent::CollectedBalls() const {
    return _data ? _data->BallsCurrent : 0;
}

int BlitzBingoEvent::TotalCollectableBalls() const {
    return _data ? _data->BallsMax : 0;
}

// The reference points into the record, so references to its elements must not be kept across a
// later answer.
const std::vector<TicketBall>& BlitzBingoEvent::Fields() const {
    return _data ? _data->TicketBalls : NoFields();
}

int BlitzBingoEvent::DrawnBalls() const {
    return _data ? static_cast<int>(_data->Drawing.size()) : 0;
}

std::vector<Drawing> BlitzBingoEvent::PlayedFields() const {
    if (!_data) {
        return {};
    }
    const auto& drawing = _data->Drawing;
    // The size test keeps the iterator from going before the start. Six drawings give those at
    // indexes 2 to 5; three give all three.
    const auto first = drawing.size() > 4 ? drawing.end() - 4 : drawing.begin();
    return {first, drawing.end()};
}

// Counts the record's Clicked flags, so a tap sent by HitField shows up here only after its answer
// has been stored.
int BlitzBingoEvent::HitCount() const {
    const auto& fields = Fields();
    return static_cast<int>(
        std::count_if(fields.begin(), fields.end(), [](const auto& b) { return b.Clicked; }));
}

// A ball drawn a moment ago also counts until it is clicked, so this can fall again during a
// round.
int BlitzBingoEvent::MissCount() const {
    const auto& fields = Fields();
    return static_cast<int>(std::count_if(fields.begin(), fields.end(),
                                          [](const auto& b) { return b.Drawn && !b.Clicked; }));
}

std::int64_t BlitzBingoEvent::PayoutHitBonusAmount() const {
    return _data ? ChipsOf(_data->PayoutField) * HitCount() : 0;
}

std::int64_t BlitzBingoEvent::PayoutBingoAmount() const {
    return _data ? ChipsOf(_data->PayoutBingo) : 0;
}

std::int64_t BlitzBingoEvent::UpgradedPayoutBingoAmount() const {
    return _data ? ChipsOf(_data->Upgrade.PayoutBingo) : 0;
}

std::int64_t BlitzBingoEvent::UpgradeCost() const {
    return _data ? _data->Upgrade.UpgradeCostAmount : 0;
}

int BlitzBingoEvent::DrawSpeed() const {
    return _data ? _data->BallDrawOffset : 0;
}

bool BlitzBingoEvent::HasBingo() const {
    return _data && _data->HasBingo;
}

// The hit bonus is paid per hit, the bingo amount once, however many lines there are. With 500
// chips a hit, 3 hits and a bingo of 10000 this gives 1500 + 10000 = 11500, or 1500 without a
// bingo.
std::int64_t BlitzBingoEvent::TotalCollectAmount() const {
    return PayoutHitBonusAmount() + (HasBingo() ? PayoutBingoAmount() : 0);
}

bool BlitzBingoEvent::CollectableOrStarted() const {
    const auto status = Status();
    return status == BingoStatus::Collectable || status == BingoStatus::Started;
}

bool BlitzBingoEvent::HasUserNotification() const {
    return _data && _data->BallsMax == _data->BallsCurrent;
}

void BlitzBingoEvent::OpenBingoScene() {
    ShowOverlay(BingoSceneAddress);
}

void BlitzBingoEvent::OpenHelpScene() {
    ShowOverlay(HelpSceneAddress);
}

std::optional<core::feature::TeaserList> BlitzBingoEvent::GetLobbyTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Lobby, std::string(LobbyTeaserAddress));
}

std::optional<core::feature::TeaserList> BlitzBingoEvent::GetFeatureTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Feature, std::string(FeatureTeaserAddress));
}

std::optional<core::feature::TeaserList> BlitzBingoEvent::GetBarTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Bar, std::string(BarTeaserAddress));
}

std::optional<core::feature::TeaserList> BlitzBingoEvent::GetTabTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Tab, std::string(TabTeaserAddress));
}

std::optional<core::feature::TeaserList> BlitzBingoEvent::GetGameTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Game, std::string(GameTeaserAddress));
}

}  // namespace features::minigames::BlitzBingo
