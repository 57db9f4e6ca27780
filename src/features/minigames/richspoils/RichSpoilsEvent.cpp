/*
 * Keeps the latest record of the suitcase game and passes the player's actions to the server. Each
 * Send...Request wraps a request in Send, which awaits the answer and stores it through
 * UpdateEventData; pushes arrive through OnPush and end in the same place. Activate asks for the
 * first record and starts listening.
 */
#include "features/minigames/richspoils/RichSpoilsEvent.h"

#include <utility>

#include "core/feature/TeaserType.h"
#include "core/scenes/ScenesManager.h"
#include "features/minigames/richspoils/RichSpoilsLogChannel.h"
#include "features/minigames/richspoils/RichSpoilsParser.h"
#include "features/minigames/richspoils/RichSpoilsRequests.h"
#include "foundation/Log.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"

namespace features::minigames::RichSpoils {

namespace {

using foundation::Log;

void ShowOverlay(std::string_view address) {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(address));
    }
}

}  // namespace

bool Event::IsEvent(const Config& config) const {
    return config.EventType == EventType;
}

// Requires a record and an exact match: 10 of 10 notifies, 9 of 10 does not.
bool Event::HasUserNotification() const {
    return _data && _data->Amount == _data->Max;
}

void Event::Activate(bool addTeaserable) {
    BaseEvent<Event>::Activate(addTeaserable);
    SendUserInitRequest(nullptr);
    _listening = true;
    // Installed once and kept across Deactivate; a second activation must not add another
    // listener, or each push would be handled twice. The _listening flag decides whether a push
    // counts.
    if (!_pushInstalled) {
        _pushInstalled = true;
        const platform::engine::Ref<Event> self(this);
        ListenToPush(std::string(RichSpoilsSocketMatcher),
                     [self](const foundation::json::Value& message) {
                         if (auto* event = self.Get()) {
                             event->OnPush(message);
                         }
                     });
    }
}

void Event::Deactivate() {
    BaseEvent<Event>::Deactivate();
    _listening = false;
}

void Event::OnPush(const foundation::json::Value& message) {
    auto record = RichSpoilsParser::Parse(message);
    if (!record || !_listening) {
        return;
    }
    UpdateEventData(record, ModifiedBy::Socket);
}

void Event::UpdateEventData(const std::optional<DataResponse>& record, ModifiedBy by) {
    if (!record) {
        return;
    }
    // The record is stored, stamped and its status derived before SetDirty, so whoever reacts to
    // the change sees all three in agreement.
    _data = record;
    _data->ModifiedBy = by;
    _status = _data->Status();
    SetDirty();
}

platform::engine::Task<void> Event::Send(std::shared_ptr<RichSpoilsRequest> request, ModifiedBy by,
                                         std::function<void()> completion) {
    // The event may be destroyed while the call is pending, so no member may be touched after the
    // await until this Ref has been checked.
    const platform::engine::Ref<Event> self(this);
    std::string path = request->Path();
    if (!path.empty() && path.front() == '/') {
        path.erase(0, 1);
    }
    auto answer = co_await request->RequestAsync();
    if (!self) {
        co_return;
    }
    // A failed call leaves the old record in place and never runs the completion.
    if (!answer) {
        Log::Warning("Suitcase call " + path + " failed; the record is kept", LogChannelName);
        co_return;
    }
    UpdateEventData(answer->Kestrum, by);
    // Runs after the update, and also when the answer came without a record.
    if (completion) {
        completion();
    }
}

void Event::SendUserInitRequest(std::function<void()> completion) {
    Send(std::make_shared<UserInitRequest>(), ModifiedBy::Init, std::move(completion))
        .Forget(LogChannelName);
}

void Event::SendSetLockedRequest(const std::string& index, std::function<void()> completion) {
    Send(std::make_shared<SetLockedRequest>(index), ModifiedBy::SetLocked, std::move(completion))
        .Forget(LogChannelName);
}

void Event::SendSetPickedRequest(const std::string& index, std::function<void()> completion) {
    Send(std::make_shared<SetPickedRequest>(index), ModifiedBy::SetPicked, std::move(completion))
        .Forget(LogChannelName);
}

void Event::SendTakeOfferRequest() {
    Send(std::make_shared<TakeOfferRequest>(), ModifiedBy::TakeOffer, nullptr)
        .Forget(LogChannelName);
}

void Event::SendRejectOfferRequest() {
    Send(std::make_shared<RejectOfferRequest>(), ModifiedBy::RejectOffer, nullptr)
        .Forget(LogChannelName);
}

void Event::SendClaimRequest() {
    // Both values are taken before sending, because the answer replaces the record and its chips.
    ++_claimsSent;
    _lastClaimChips = _data ? _data->Chips : 0;
    Send(std::make_shared<ClaimRequest>(), ModifiedBy::Claim, nullptr).Forget(LogChannelName);
}

void Event::OpenInfoScene() {
    ShowOverlay(InfoScenePath);
}

// Fetches a fresh record first and shows the scene only from the completion, so a failed call
// opens nothing.
void Event::OpenGameScene() {
    const platform::engine::Ref<Event> self(this);
    SendUserInitRequest([self] {
        if (self) {
            ShowOverlay(GameScenePath);
        }
    });
}

std::optional<core::feature::TeaserList> Event::GetFeatureTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Feature, std::string(FeatureTeaserPath));
}

std::optional<core::feature::TeaserList> Event::GetBarTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Bar, std::string(BarTeaserPath));
}

std::optional<core::feature::TeaserList> Event::GetTabTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Tab, std::string(TabTeaserPath));
}

std::optional<core::feature::TeaserList> Event::GetGameTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Game, std::string(GameTeaserPath));
}

}  // namespace features::minigames::RichSpoils
