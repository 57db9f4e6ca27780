#pragma once
// CollectableManager: the suitcase board (namespace features::minigames::RichSpoils). It
// shuffles which backend index sits at which layout position each time the scene opens, sends
// the player's taps (the first locks their own suitcase, later ones open suitcases), keeps the
// amounts it has shown, lets the suitcases fall in on entry and lights them in an idle pattern.
//
//   manager.Initialize();       // once: indices shuffled, the own suitcase found
//   manager.OnEnterView();      // the suitcases fall in, the glow resumes
//   manager.HideAllSuitcases(); // on the view's exit
//
// Layout against the record: positions beyond Max stay hidden without an index; an index
// missing from Values counts as Pickable; no index runs past the layout.
//
// Taps are not serialised: the backend decides. An accepted pick blocks taps until its
// animation ends; a failed call leaves the board as it was.
//
// Rules: main thread only. Clear removes every subscription (the scene's destruction).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace features::minigames::RichSpoils {

class CollectableSuitcase;
class LockAnimationHandler;
class PickAnimationHandler;
struct DataResponse;

enum class AnimationEvent : int { Lock = 0, Pick = 1 };

struct GlowPath {
    std::vector<int> indexList;
};

class CollectableManager : public platform::engine::Component {
public:
    // The most indices the board shuffles: a larger Max is read as this many.
    static constexpr int MaxShuffled = 4096;

    // --- Set in the scene
    std::vector<platform::engine::Ref<CollectableSuitcase>> suitcases;
    platform::engine::Ref<PickAnimationHandler> pickAnimation;
    platform::engine::Ref<LockAnimationHandler> lockAnimation;
    platform::engine::Ref<platform::engine::Object> userChooseImage;
    double fallSpeed = 0.6;
    platform::engine::Vector2 fallingHeightRange{500, 800};
    double glowTime = 4;
    double glowDuration = 0.3;
    double glowDelay = 0.25;
    std::vector<GlowPath> glowPath;

    // Raised after a lock or a pick was accepted.
    platform::engine::Event<> OnTapSuitcaseEvent;

    void Initialize();
    void OnTapSuitcase(CollectableSuitcase& suitcase);
    void UpdateView();
    void OnEnterView();
    void HideAllSuitcases();
    void AddAnimationCompleteEvent(AnimationEvent kind, std::function<void()> action,
                                   bool permanent);
    void SetInteractable(bool value);
    void Clear();

    CollectableSuitcase* UserChoose() const { return _userChoose.Get(); }
    const std::map<std::string, std::int64_t>& PickedList() const { return _pickedList; }
    const std::string& LastPick() const { return _lastPick; }
    // The index of the last accepted lock, and of the last accepted pick with its amount text.
    const std::optional<std::string>& LastLocked() const { return _lastLocked; }
    const std::optional<std::string>& LastOpened() const { return _lastOpened; }
    int OpenedCount() const { return _openedCount; }

    // Fisher–Yates over the whole list with `random`.
    static void Shuffle(std::vector<int>& list, std::mt19937& random);
    // The picked list's rule: the first filling copies RewardMapping (the only amount becomes
    // the last pick); later ones add the new entries (the last new one becomes the last pick).
    static void UpdatePickedList(std::map<std::string, std::int64_t>& picked, std::string& lastPick,
                                 const DataResponse& record);

protected:
    void Update() override;

private:
    void GlowStep(std::size_t step);
    void StopGlow();
    void ResumeGlow();
    double Uniform(double low, double high);

    std::mt19937 _random;
    platform::engine::Ref<CollectableSuitcase> _userChoose;
    std::map<std::string, std::int64_t> _pickedList;
    std::string _lastPick;
    std::optional<std::string> _lastLocked;
    std::optional<std::string> _lastOpened;
    int _openedCount = 0;
    double _elapsedTime = 0;
    bool _isInitialized = false;
    bool _isGlowRunning = false;
    bool _isGlowCompleted = false;
    std::vector<platform::engine::Subscription> _taps;
};

}  // namespace features::minigames::RichSpoils
