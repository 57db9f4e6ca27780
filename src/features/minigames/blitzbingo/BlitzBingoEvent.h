#pragma once
// BlitzBingo::BlitzBingoEvent ("bingo2"): the bingo event (namespace
// features::minigames::BlitzBingo; log channel "event_blitzbingo"). The player opts in, slot
// rounds collect balls (the backend counts them and pushes "_user_bingo2"), and with all balls
// a round on a 5 x 5 card starts, plain or upgraded for chips. The backend draws the balls,
// decides hits and bingos and pays; the event holds its last record and sends the choices.
//
//   Activate   no teasers yet; "bingo2/game/get"; after a good answer the record, the push
//              listener and the teasers (Lobby, Feature, Bar, Tab, Game); a failed load
//              leaves none of them
//   push       "status", "ballsCurrent" and "progress" of the payload replace those of the
//              held record (a key that is absent keeps its value); a push without an object
//              payload, or before the first record, is ignored
//   calls      OptIn, StartBingo, DrawBall, HitField, Collect: each good answer with "Data"
//              replaces the whole record; a failed one (or one dropped as identical to a call
//              in flight) changes nothing and shows nothing
//
// Rules: main thread only; Updated at most once per frame after any change. Answers that
// arrive after the event is gone do nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/feature/BaseEvent.h"
#include "features/minigames/blitzbingo/BingoData.h"
#include "platform/engine/Task.h"

namespace foundation::json {
class Value;
}

namespace features::minigames::BlitzBingo {

class BingoRequest;

class BlitzBingoEvent : public core::feature::BaseEvent<BlitzBingoEvent> {
public:
    static constexpr std::string_view EventTypeName = "bingo2";
    static constexpr std::string_view ParserSlug = "_user_bingo2";
    static constexpr std::string_view LobbyTeaserAddress = "blitzbingo/teaser/Bingo Lobby Teaser";
    static constexpr std::string_view FeatureTeaserAddress =
        "blitzbingo/teaser/EventFeature Teaser";
    static constexpr std::string_view BarTeaserAddress = "blitzbingo/teaser/EventBar Teaser";
    static constexpr std::string_view TabTeaserAddress = "blitzbingo/teaser/Bingo Tab";
    static constexpr std::string_view GameTeaserAddress = "blitzbingo/Blitz Bingo Game Teaser";
    static constexpr std::string_view BingoSceneAddress = "blitzbingo/Scenes/Bingo";
    static constexpr std::string_view HelpSceneAddress = "blitzbingo/Scenes/Help";
    static constexpr std::string_view NotEnoughChipsWarning = "Not enough chips to play upgrade!";

    bool IsEvent(const Config& config) const override;

    // --- State
    const std::optional<BingoData>& Data() const { return _data; }
    // Pushes are applied (from the first good load to the next deactivation).
    bool IsListening() const { return _listening; }
    // A good answer: its "Data" replaces the record (an answer without it keeps the record).
    void UpdateData(const Bingo2GameGetResponse& answer);
    // One message of "_user_bingo2" (the whole message).
    void ParseMessage(const foundation::json::Value& message);

    // --- Calls (not awaited). `settled` runs once the call is over, answered or not.
    void OptIn();
    // With the upgrade: refused with a warning when the chips do not cover its cost.
    void StartBingo(bool useUpgrade);
    void DrawBall(std::function<void()> settled = {});
    void HitField(int number);
    void Collect();

    // --- Derived values (0, false or empty without a record)
    BingoStatus Status() const;
    int CollectedBalls() const;
    int TotalCollectableBalls() const;
    const std::vector<TicketBall>& Fields() const;
    int DrawnBalls() const;
    // The last four drawings, oldest first.
    std::vector<Drawing> PlayedFields() const;
    int HitCount() const;
    int MissCount() const;
    std::int64_t PayoutHitBonusAmount() const;
    std::int64_t PayoutBingoAmount() const;
    std::int64_t UpgradedPayoutBingoAmount() const;
    std::int64_t UpgradeCost() const;
    int DrawSpeed() const;
    bool HasBingo() const;
    std::int64_t TotalCollectAmount() const;
    bool CollectableOrStarted() const;
    bool HasUserNotification() const override;

    // --- Scenes
    static void OpenBingoScene();
    static void OpenHelpScene();

    std::optional<core::feature::TeaserList> GetLobbyTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;
    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    std::optional<core::feature::TeaserList> GetTabTeaser() override;
    std::optional<core::feature::TeaserList> GetGameTeaser() override;

protected:
    void Activate(bool addTeaserable) override;
    void Deactivate() override;

private:
    platform::engine::Task<void> Send(std::shared_ptr<BingoRequest> request,
                                      std::function<void(bool accepted)> settled);
    void OnFirstLoad();

    std::optional<BingoData> _data;
    bool _listening = false;
};

}  // namespace features::minigames::BlitzBingo
