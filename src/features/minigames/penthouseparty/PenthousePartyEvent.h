#pragma once
// PenthouseParty::Event ("penthouse-party"): the penthouse spin challenge (namespace
// features::minigames::PenthouseParty; log channel "penthouse-party"). The backend counts the
// spins and wins of each floor; the event keeps the floor's record and sends the player's two
// decisions.
//
//   Activate     the teasers (when asked); a new ProgressParser hears
//                "suite_user_penthouse-party" until the deactivation. No state is loaded.
//   calls        SendInitRequest (the game teaser, after its entry), SendCollectRequest and
//                SendProceedRequest (its two buttons) apply their answer's "data" to Data()
//   pushes       progress, target reached, level failed: applied to Data()
//
// Each applied answer or push calls SetDirty, so Updated is raised once in the frame's late
// update. A failed call (or a duplicate of one in flight) changes nothing and raises nothing.
//
// State: Data() is made with the event and outlives its activations; an answer that arrives
// after a deactivation still updates it.
//
// Rules: main thread only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/feature/BaseEvent.h"
#include "features/minigames/penthouseparty/EventData.h"
#include "platform/engine/Event.h"

namespace features::minigames::PenthouseParty {

class ProgressParser;

class Event : public core::feature::BaseEvent<Event> {
public:
    static constexpr std::string_view NameOfEvent = "penthouse-party";
    static constexpr std::string_view SocketMessageParserKey = "suite_user_penthouse-party";
    static constexpr std::string_view InfoLayerPath = "penthouseparty/Scenes/InfoLayer";
    static constexpr std::string_view BigTeaserPath = "penthouseparty/teaser/BigTeaser/BigTeaser";
    static constexpr std::string_view FeatureTeaserPath =
        "penthouseparty/teaser/FeatureTeaser/EventFeature Teaser";
    static constexpr std::string_view BarTeaserPath =
        "penthouseparty/teaser/FeatureTeaser/EventBar Teaser";
    static constexpr std::string_view TabTeaserPath = "penthouseparty/teaser/TabTeaser/TabTeaser";
    static constexpr std::string_view GameTeaserPath = "penthouseparty/Prefabs/GameTeaser";

    Event();
    ~Event() override;

    const EventData& Data() const { return _data; }
    // The parser while the event is active, else null.
    ProgressParser* UpdateParser() const { return _updateParser.get(); }

    // --- Calls
    void SendInitRequest();
    void SendCollectRequest();
    void SendProceedRequest();

    // --- Pushes
    void OnProgressUpdate(const ProgressResponse& response);
    void OnLevelSuccess(const LevelSuccessResponse& response);
    void OnLevelFailed(const LevelFailedResponse& response);

    void PrintInfo(const std::string& message) const;
    // The info layer as an overlay, keeping the history.
    static void ShowInfoLayer();

    bool IsEvent(const Config& config) const override;

protected:
    void Activate(bool addTeaserable) override;
    void Deactivate() override;
    platform::engine::Task<void> InitializeAsync() override { co_return; }
    std::optional<core::feature::TeaserList> GetBigTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;
    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    std::optional<core::feature::TeaserList> GetTabTeaser() override;
    std::optional<core::feature::TeaserList> GetGameTeaser() override;

private:
    EventData _data;
    std::shared_ptr<ProgressParser> _updateParser;
    platform::engine::Subscription _progress;
    platform::engine::Subscription _levelSuccess;
    platform::engine::Subscription _levelFailed;
};

}  // namespace features::minigames::PenthouseParty
