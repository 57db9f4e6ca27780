/*
 * Keeps the challenge's state current and offers its teasers and info layer. Request answers and
 * socket pushes both end in the same two steps: an update of _data, then SetDirty to mark the
 * event as changed. Pushes travel through the parser, which raises one of three typed signals,
 * each tied to a handler here. Activate sets up that path and Deactivate takes it down.
 */
#include "features/minigames/penthouseparty/PenthousePartyEvent.h"

#include "core/feature/TeaserType.h"
#include "core/scenes/ScenesManager.h"
#include "features/minigames/penthouseparty/PenthousePartyLogChannel.h"
#include "features/minigames/penthouseparty/PenthousePartyRequests.h"
#include "features/minigames/penthouseparty/ProgressParser.h"
#include "foundation/Log.h"
#include "platform/engine/Ref.h"

namespace features::minigames::PenthouseParty {

namespace {

using core::feature::TeaserType;

}  // namespace

Event::Event() = default;
Event::~Event() = default;

bool Event::IsEvent(const Config& config) const {
    return config.EventType == NameOfEvent;
}

void Event::Activate(bool addTeaserable) {
    BaseEvent<Event>::Activate(addTeaserable);
    // The order matters: the parser has to exist before its signals can be subscribed to, and
    // listening starts last so that the first message already finds all three handlers in place.
    _updateParser = std::make_shared<ProgressParser>();
    _progress = _updateParser->Progress.SubscribeScoped(
        [this](const ProgressResponse& response) { OnProgressUpdate(response); });
    _levelSuccess = _updateParser->LevelSuccess.SubscribeScoped(
        [this](const LevelSuccessResponse& response) { OnLevelSuccess(response); });
    _levelFailed = _updateParser->LevelFailed.SubscribeScoped(
        [this](const LevelFailedResponse& response) { OnLevelFailed(response); });
    ListenToPush(std::string(SocketMessageParserKey), [this](const auto& message) {
        // Deactivate drops the parser before it stops the listening, so a message in between must
        // be ignored.
        if (_updateParser) {
            _updateParser->ParseMessage(message);
        }
    });
}

void Event::Deactivate() {
    BaseEvent<Event>::Deactivate();
    // Assigning empty handles ends the subscriptions, whose callbacks hold a bare this, before the
    // parser itself is released.
    _progress = {};
    _levelSuccess = {};
    _levelFailed = {};
    _updateParser.reset();
    StopListeningToPush(std::string(SocketMessageParserKey));
}

void Event::SendInitRequest() {
    const platform::engine::Ref<Event> self(this);
    std::make_shared<InitRequest>()->Request([self](const std::shared_ptr<InitResponse>& response) {
        auto* event = self.Get();
        // The event may be gone by the time the answer arrives, and an answer can come without
        // data. In either case nothing is touched, so the previous state stays on show.
        if (!event || !response || !response->Data) {
            return;
        }
        event->_data.UpdateFromInitData(*response->Data);
        event->SetDirty();
    });
}

void Event::SendCollectRequest() {
    const platform::engine::Ref<Event> self(this);
    std::make_shared<CollectRequest>()->Request(
        [self](const std::shared_ptr<CollectResponse>& response) {
            auto* event = self.Get();
            if (!event || !response || !response->Data) {
                return;
            }
            // The level is read before the update, since the answer brings a level of its own and
            // the log should name the floor that was collected.
            const int level = event->_data.Level;
            event->_data.UpdateFromCollectData(*response->Data);
            event->PrintInfo("collected at level: " + std::to_string(level));
            event->SetDirty();
        });
}

void Event::SendProceedRequest() {
    const platform::engine::Ref<Event> self(this);
    std::make_shared<ProceedRequest>()->Request(
        [self](const std::shared_ptr<ProceedResponse>& response) {
            auto* event = self.Get();
            if (!event || !response || !response->Data) {
                return;
            }
            // The answer describes the floor now to be played, so it goes into _data just like the
            // init answer.
            event->_data.UpdateFromProceedData(*response->Data);
            event->SetDirty();
        });
}

void Event::OnProgressUpdate(const ProgressResponse& response) {
    // A progress push carries only the attempts, chips and percent, so it has no level, target or
    // reward to offer the record.
    _data.UpdateFromProgressData(response);
    SetDirty();
}

void Event::OnLevelSuccess(const LevelSuccessResponse& response) {
    _data.UpdateFromLevelSuccessData(response);
    SetDirty();
}

void Event::OnLevelFailed(const LevelFailedResponse& response) {
    _data.UpdateFromLevelFailedData(response);
    SetDirty();
}

void Event::PrintInfo(const std::string& message) const {
    foundation::Log::Print(message, LogTag);
}

void Event::ShowInfoLayer() {
    // Without a running scenes manager the request to open the layer is silently dropped.
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(InfoLayerPath));
    }
}

// This getter and the four after it differ only in teaser type and template path. Each path must
// be one that RegisterPenthousePartyContent registers, or the built-in content has no template for
// it.
std::optional<core::feature::TeaserList> Event::GetBigTeaser() {
    return CreateTeaserList(TeaserType::Big, std::string(BigTeaserPath));
}

std::optional<core::feature::TeaserList> Event::GetFeatureTeaser() {
    return CreateTeaserList(TeaserType::Feature, std::string(FeatureTeaserPath));
}

std::optional<core::feature::TeaserList> Event::GetBarTeaser() {
    return CreateTeaserList(TeaserType::Bar, std::string(BarTeaserPath));
}

std::optional<core::feature::TeaserList> Event::GetTabTeaser() {
    return CreateTeaserList(TeaserType::Tab, std::string(TabTeaserPath));
}

std::optional<core::feature::TeaserList> Event::GetGameTeaser() {
    return CreateTeaserList(TeaserType::Game, std::string(GameTeaserPath));
}

}  // namespace features::minigames::PenthouseParty
