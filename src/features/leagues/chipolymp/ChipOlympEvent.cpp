/*
 * Connects the ladder's backend traffic to its scenes. Activate routes two pushes into the
 * On...Message handlers, which unpack the payload and raise the public events; opening a popup is
 * left to whoever subscribes. The static navigation calls go through an installed hook if there is
 * one, otherwise through the running ScenesManager, and do nothing when neither exists. Level-up
 * popups are the exception: they can wait in a queue that is served as the previous one is
 * removed.
 */
#include "features/leagues/chipolymp/ChipOlympEvent.h"

#include <memory>
#include <utility>

#include "core/feature/Teaser.h"
#include "core/network/socket/PushEnvelope.h"
#include "core/scenes/ScenesManager.h"
#include "features/leagues/chipolymp/ChipOlympLogChannel.h"
#include "features/leagues/chipolymp/ChipOlympRequests.h"
#include "foundation/Log.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"

namespace features::leagues::ChipOlymp {

namespace {

using foundation::Log;
using foundation::json::Value;

// One set shared by the whole program, built on first use with its hooks empty, so navigation
// falls back to the ScenesManager until SetServices is called.
Event::Services& Installed() {
    static Event::Services services;
    return services;
}

void ShowPopup(const std::string& address,
               const std::optional<foundation::SceneParameter>& parameter = {}) {
    if (const auto& hook = Installed().showPopupScene) {
        hook(address, parameter);
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(address, parameter);
    }
}

void CloseCurrentPopup() {
    if (const auto& hook = Installed().closeCurrentPopupScene) {
        hook();
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->CloseCurrentPopupScene();
    }
}

// Shortens the six decimals of std::to_string: 12.5 goes "12.500000" to "12.5", and 100 goes
// "100.000000" to "100." to "100". The point stops the trimming, so zeros before it survive.
std::string PercentText(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

}  // namespace

void Event::SetServices(Services services) {
    // Replaces the whole set: a hook left empty in the new one goes back to the ScenesManager,
    // even if it was installed before.
    Installed() = std::move(services);
}

void Event::PrintInfo(const std::string& line) {
    Log::Print(line, LogChannelName);
}

void Event::PrintWarning(const std::string& line) {
    Log::Warning(line, LogChannelName);
}

void Event::PrintError(const std::string& line) {
    Log::Error(line, LogChannelName);
}

// --- Navigation

void Event::ShowLeaderboardPopup() {
    ShowPopup(std::string(LeaderboardLayerAddress));
}

void Event::ShowLevelDownPopup() {
    CloseCurrentPopup();
    ShowPopup(std::string(LevelDownLayerAddress));
}

void Event::ShowLevelUpPopup(const StageUpResponse& message) {
    // Closing comes first even when the new step has to wait, since it is the removal of the open
    // popup that lets the queue move on.
    CloseCurrentPopup();
    auto* scenes = core::scenes::ScenesManager::Running();
    auto* event = Instance();
    // Queueing depends on the ScenesManager's removal signal, so with a popup hook installed, or
    // without a manager or event, the popup is shown at once. The test for waiting steps keeps a
    // new one from overtaking them between one popup's removal and the next one's opening.
    if (!Installed().showPopupScene && scenes && event &&
        (scenes->IsSceneOpen(LevelUpLayerAddress) || !event->_waitingLevelUps.empty())) {
        event->QueueLevelUp(message, *scenes);
        return;
    }
    ShowPopup(std::string(LevelUpLayerAddress), foundation::SceneParameter("data", message));
}

void Event::QueueLevelUp(const StageUpResponse& message, core::scenes::ScenesManager& scenes) {
    _waitingLevelUps.push_back(message);
    // One subscription serves the whole queue. It stays active after the queue runs empty, so
    // later stage-ups only need to be appended.
    if (_levelUpRemoved.Active()) {
        return;
    }
    const platform::engine::Ref<Event> self(this);
    _levelUpRemoved = scenes.SceneRemoved.SubscribeScoped([self](const std::string& address) {
        auto* event = self.Get();
        // Removals of other scenes arrive here too. Each level-up removal releases one step: with
        // B and C waiting behind A, A's removal opens B and B's removal opens C.
        if (!event || address != LevelUpLayerAddress || event->_waitingLevelUps.empty()) {
            return;
        }
        // Copied before pop_front, which destroys the element that front refers to.
        const StageUpResponse next = event->_waitingLevelUps.front();
        event->_waitingLevelUps.pop_front();
        ShowPopup(std::string(LevelUpLayerAddress), foundation::SceneParameter("data", next));
    });
}

void Event::ShowInfoLayer() {
    ShowOverlay(std::string(InfoLayerAddress));
}

void Event::ShowOverlay(const std::string& address) {
    if (const auto& hook = Installed().showOverlayScene) {
        hook(address);
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(address);
    }
}

void Event::CloseCurrentOverlay() {
    if (const auto& hook = Installed().closeCurrentOverlayScene) {
        hook();
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->CloseCurrentOverlayScene();
    }
}

// --- Backend

platform::engine::Task<void> Event::SendGetLadderDataRequest(std::function<void()> onSuccess) {
    // Taken before the await because the event may be destroyed while the request is under way; it
    // is tested before any member is touched.
    const platform::engine::Ref<Event> self(this);
    auto answer = co_await std::make_shared<GetRequest>()->RequestAsync();
    if (!self || !answer || !answer->Data) {
        co_return;
    }
    // Stored before the callback runs, so the callback can already read the new ladder through
    // Data(). A failed answer returns earlier and leaves the previous ladder in place.
    _data = answer->Data;
    PrintInfo("Ladder data received");
    if (onSuccess) {
        onSuccess();
    }
}

platform::engine::Task<void> Event::SendCollectRequest(std::int64_t rewardAmount) {
    // Nothing after the await uses a member, so unlike the ladder request this needs no Ref to the
    // event.
    auto answer = co_await std::make_shared<ClaimRequest>(rewardAmount)->RequestAsync();
    if (answer) {
        PrintInfo("Collect request successful");
    }
}

// --- Pushes

void Event::OnStageUpMessage(const Value& message) {
    const auto envelope = core::network::PushEnvelope::Read(message);
    if (!envelope.Payload()) {
        return;
    }
    OnStageUpParserDataReceived(
        foundation::json::Read<StageUpResponse>(*envelope.Payload(), StageUpKey));
}

void Event::OnClimbDownMessage(const Value& message) {
    const auto envelope = core::network::PushEnvelope::Read(message);
    if (!envelope.Payload()) {
        PrintError("stage down socket response empty");
        return;
    }
    const auto& payload = *envelope.Payload();
    // Find is called on objects only; a payload of another kind ends up with no type and is
    // dropped below.
    const auto type = payload.IsObject() ? payload.Find("type") : std::nullopt;
    if (!type) {
        return;
    }
    // A type that isn't text, such as a number, also counts as a lost step. There is no return
    // here: {"type": "lost", "climbDown": 0} raises StageDownTriggered first and then
    // StageDownProgressUpdated with 0.
    if (!type->IsString() || type->AsString() != "progress") {
        PrintInfo("stage down socket execute");
        OnPerformStageDown();
    }
    if (const auto climbDown = payload.Find("climbDown"); climbDown && climbDown->IsNumber()) {
        const auto value = static_cast<float>(climbDown->AsDouble());
        PrintInfo("stage down socket update progress: " + PercentText(value) + "%");
        OnUpdateStageDownProgress(value);
    }
}

void Event::OnStageUpParserDataReceived(const StageUpResponse& message) {
    // Stored before the event is raised, so a subscriber that reads StageUpData() finds this
    // message and not the one before.
    _stageUpData = message;
    PrintInfo("Stage up data received");
    StageUpTriggered.Raise(message);
}

void Event::OnPerformStageDown() {
    PrintInfo("Stage down triggered");
    StageDownTriggered.Raise();
}

void Event::OnUpdateStageDownProgress(float percentage) {
    StageDownProgressUpdated.Raise(percentage);
}

// --- Teasers

std::optional<core::feature::TeaserList> Event::GetBarTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Bar, std::string(BarTeaserAddress));
}

std::optional<core::feature::TeaserList> Event::GetTabTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Tab, std::string(TabTeaserAddress));
}

std::optional<core::feature::TeaserList> Event::GetGameTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Game, std::string(GameTeaserAddress));
}

std::optional<core::feature::TeaserList> Event::GetFeatureTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Feature, std::string(FeatureTeaserAddress));
}

bool Event::IsEvent(const Config& config) const {
    return config.EventType == EVENT_TYPE;
}

void Event::Activate(bool addTeaserable) {
    BaseEvent<Event>::Activate(addTeaserable);
    // The push handlers hold this Ref instead of a bare this and look it up on each message,
    // because they can outlast the event; a message arriving after that is ignored.
    const platform::engine::Ref<Event> self(this);
    ListenToPush(std::string(StageUpKey), [self](const Value& message) {
        if (auto* event = self.Get()) {
            event->OnStageUpMessage(message);
        }
    });
    ListenToPush(std::string(ClimbDownKey), [self](const Value& message) {
        if (auto* event = self.Get()) {
            event->OnClimbDownMessage(message);
        }
    });
    SetDirty();
}

}  // namespace features::leagues::ChipOlymp
