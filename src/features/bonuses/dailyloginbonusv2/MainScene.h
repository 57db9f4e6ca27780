#pragma once
// MainScene: the overlay "dailyloginbonusv2/Scenes/MainScene" of the second daily login bonus
// (namespace features::bonuses::DailyLoginBonusV2): the header with the sequence and multiplier
// status, one card per day, and the collection.
//
// Opening: without the feature's data the error "DailyLoginBonusV2: DataResponse is null. ->
// Close Scene" and the scene closes. Otherwise the header is filled and the cards are built in
// the answer's order (the last collectable card is the one to collect); once the enter delay
// is over the intro plays and the calendar scrolls to the collectable card, the cards entering
// from the last to the first. Without a collectable card the cards enter without a scroll.
// Collecting: a tap on the collectable card sends "login-bonus/collect"; its answer plays the
// card's and the scene's collection animations, and the scene closes closeSceneDelay seconds
// after the latter ends. A failed collect changes nothing; the card can be tapped again.
//
// Rules: main thread only. One main scene at a time listens to the cards' tap event.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scenes/SceneController.h"
#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Data.h"
#include "platform/engine/Event.h"

namespace platform::ui {
class Text;
}

namespace features::bonuses::DailyLoginBonusV2 {

class AnimationManager;
class CalendarEntry;

class MainScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view HelpSceneAddress = "dailyloginbonusv2/scenes/helplayer";
    static constexpr std::string_view NumberFormat = "<color=#FFDE3B><B> {0}</B></color>";

    // --- Set in the scene
    AnimationManager* animationManager = nullptr;
    // Makes one day card under the given parent (the scroll view's content).
    std::function<CalendarEntry&(platform::engine::Object& parent)> entryPrefab;
    platform::engine::Object* scrollContent = nullptr;
    platform::ui::Text* headerInfo = nullptr;
    platform::ui::Text* headerInfoNotReachable = nullptr;
    double enterAnimSpeed = 0.5;
    double scrollDelay = 0.5;
    double closeSceneDelay = 5;

    // The scroll's duration to a collectable card of that day (0: a jump).
    static double ScrollDuration(std::int32_t day);
    // The header's text for that data, with the translations of `translate`.
    static std::string HeaderText(
        const Data& data,
        const std::function<std::string(std::string_view slug, const std::string& amount)>&
            translate);

    void OnCollectBonusRequested(CalendarEntry& card);
    void OnBonusCollected();
    void OpenHelpScene();
    // Enters the cards and, with a collectable card, scrolls to it after the delay.
    void ScrollToCurrentDay(double startDelay, std::function<void()> completed);

    const std::optional<Data>& Shown() const { return _dataResponse; }
    const std::vector<CalendarEntry*>& Entries() const { return _entries; }
    CalendarEntry* CollectableEntry() const { return _collectableEntry; }
    const std::optional<DailyReward>& NextReward() const { return _nextReward; }
    // The last scroll's duration; none before one ran.
    std::optional<double> LastScrollDuration() const { return _lastScrollDuration; }
    bool Collected() const { return _collected; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    void FillHeader();
    void BuildCalendar();
    void EnterEntries();
    void OnEnterAnimationComplete();

    std::optional<Data> _dataResponse;
    std::vector<CalendarEntry*> _entries;
    CalendarEntry* _collectableEntry = nullptr;
    std::optional<DailyReward> _nextReward;
    std::optional<double> _lastScrollDuration;
    bool _collected = false;
    platform::engine::Subscription _collectRequested;
    platform::engine::Subscription _collectFinished;
};

}  // namespace features::bonuses::DailyLoginBonusV2
