#pragma once
// FishNChips::GameManager: the fishing view beside the slot (namespace
// features::minigames::FishNChips), the controller of the event's game teaser. It loads the
// state, follows every StatusUpdate, moves the hook's depth, sends the species the server
// added to the hook, lets the shark take the ones it removed, and drives the three round
// buttons (cast, reel in, collect).
//
//   view.Activate();             // each time the teaser shows; the setup runs 10 frames later
//   view.StartGameAndRodDown();  // cast: "fish-n-chips/game/run", the hook sinks
//   view.RodUpMode();            // reel in: "fish-n-chips/game/reelIn"
//   view.PressCollectButton();   // a fresh get; "collectable" opens the collect popup
//
// Depth: deepY is 0 at the surface and grows downwards. A move fixes its per-frame step
// (300 units a second at the frame time of the move) and stops exactly on its target; while
// the target is at or above the surface and the hook is below it, the target becomes 0 and
// the surface jump restarts every frame of the rise. Band: 0 below 10000, one per 10000, 8 from
// 80000.
//
// Socket diff (UpdateSocket): a held list longer than both the accounted list and the hook
// queues each species whose count grew; one shorter than both starts the shark, whose bite
// leaves the hook holding the held list's fish. A repeated list adds nothing.
//
// Booster line: while the booster inventory holds an active "fish-n-chips-booster" with spins
// left it shows them, else the buy text; it follows the inventory's spins-decreased event.
//
// Buttons show and hide by their active flags. The static Instance is the last view that woke;
// it reads null once that view is destroyed.
//
// Rules: main thread only. The StatusUpdate subscription ends with the view.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Text;
}
namespace ui {
class Jukebox;
class LocalizedText;
}  // namespace ui
namespace foundation {
class SkinableImage;
}

namespace features::minigames::FishNChips {

class Event;
class GameManager;
struct GameData;

class NetController;

namespace GameComponents {
class FishNPC;
class SharkNPC;
}  // namespace GameComponents

// The cast, reel-in and collect buttons.
class GameButtonController : public platform::engine::Component {
public:
    platform::engine::Ref<platform::engine::Object> rodDown;
    platform::engine::Ref<platform::engine::Object> rodUp;
    platform::engine::Ref<platform::engine::Object> collect;

    void ShowDownModeButton();
    void HideDownModeButton();
    void ShowUpModeButton();
    void HideUpModeButton();
    // Hides the cast and reel-in buttons first.
    void ShowCollectButton();
    void HideCollectButton();
    void HideAll();

    bool CastShown() const;
    bool ReelInShown() const;
    bool CollectShown() const;
};

// The counters of the fish on the hook: "n/limit" and "x<count>" per species ("-" for none).
class FishCounterController : public platform::engine::Component {
public:
    platform::engine::Ref<platform::ui::Text> mainCountText;
    std::array<platform::engine::Ref<platform::ui::Text>, 10> fishCountIndicators;

    void ResetCounters(GameManager& view);
    void SetMainCounter(GameManager& view, bool force);
    void UpdateCount(GameManager& view, int species, int n);
    int Count(int species) const;

private:
    void Show(int species);
    std::array<int, 10> _amounts{};
};

class GameManager : public platform::engine::Component {
public:
    static constexpr double MaxSpeedUpDown = 300;
    static constexpr int SetupDelayFrames = 10;
    static constexpr std::string_view SoundKey = "fishnchipsSndActive";

    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> hook;
    platform::engine::Ref<platform::engine::Object> gameContainer;
    platform::engine::Ref<platform::engine::Object> fishBox;
    platform::engine::Ref<platform::engine::Object> fishBoxFront;
    platform::engine::Ref<GameButtonController> gameButtonController;
    platform::engine::Ref<FishCounterController> fishCounterController;
    platform::engine::Ref<platform::ui::Text> indicatorText;
    platform::engine::Ref<platform::engine::Object> attackBorder;
    platform::engine::Ref<NetController> net;
    platform::engine::Ref<ui::LocalizedText> rodLevelText;
    platform::engine::Ref<foundation::SkinableImage> rodImg;
    platform::engine::Ref<platform::engine::Object> soundButtonOn;
    platform::engine::Ref<platform::engine::Object> soundButtonOff;
    platform::engine::Ref<ui::Jukebox> jukeBox;
    platform::engine::Ref<platform::ui::Text> boosterText;
    platform::engine::Ref<platform::ui::Text> boosterAmountText;
    platform::engine::Ref<platform::ui::Text> boosterBuyText;

    static GameManager* Instance() { return _instance.Get(); }

    // --- Round
    void Activate();
    void StartGameAndRodDown();
    void RodUpMode();
    void PressCollectButton();
    void CollectFishes();
    void UpdateSocket();

    // --- Status reactions (before a push merges)
    void OnClosed();
    void OnPending();
    void OnCollectable();
    void OnRunning(const std::optional<bool>& heldIsReelIn);
    void OnReelIn();
    void CheckIfFishWasCollected();
    void CollectFishesAndClearData();

    // --- Depth
    double Depth() const { return deepY; }
    double TargetDepth() const { return targetDepth; }
    double SpeedUp() const { return speedUp; }
    void MoveHookDownByDepth(double depth);
    void MoveHookUpByDepth(double depth);
    int GetActualDepthID() const { return DepthBand(deepY); }
    static int DepthBand(double depth);
    // A species for a fish without one, by the band (uniform).
    int SpeciesForBand(int band);
    // How many frames the hook has jumped back to the surface.
    int SurfaceJumps() const { return _surfaceJumps; }

    // --- Fish
    int GetNextFishIDSwimToHook() const {
        return _swimToHookID.empty() ? -100 : _swimToHookID.front();
    }
    const std::deque<int>& SwimToHookQueue() const { return _swimToHookID; }
    void CreateFishSwimToHook(int species) { _swimToHookID.push_back(species); }
    void FishToHook(GameComponents::FishNPC& fish);
    // The live fish on the hook, which the hook no longer holds (the net takes them).
    std::vector<GameComponents::FishNPC*> TakeFishOffHook();
    // The net takes the catch: the collect popup's close (after the new-rod popup, if any).
    void HideNet();
    std::vector<int> HookSpecies() const;
    std::size_t FishOnHookCount() const { return _fishListOnHook.size(); }
    std::size_t SwimmerCount() const { return _fishList.size(); }
    const std::vector<int>& OldFishListFromServer() const { return _oldFishListFromServer; }
    void SharkAttack(std::function<void()> endAction);
    void ShowFishIndicator(int n);
    void ShowAttackBorder(bool shown);
    double PoolWidth() const;
    double PoolHeight() const;
    // The hook's place in the container.
    std::pair<double, double> HookPosition() const;
    platform::engine::Object* HookContainer() const;
    platform::engine::Object* FrontBox() const;
    platform::engine::Object* BackBox() const;

    // --- Sound
    void SoundOn();
    void SoundOff();
    bool SoundActive() const { return _soundActive; }
    void Play(std::string_view track);
    void PlayPredatorEat();

    // --- Rod
    void SetRodLevelText(int level);
    std::optional<int> ShownRodLevel() const { return _oldRodLevel; }

    void ShowRodScene();
    void ShowHelpScene();
    // The booster line: the spins of the active "fish-n-chips-booster", else the buy text.
    void RefreshBoosterLine();
    // Opens the booster inventory on the event's category.
    void ShowBuyEventBooster();

    // Uniform whole numbers from min to max inclusive, from the view's engine.
    int RandomInt(int min, int max);
    double RandomReal(double min, double max);
    void Seed(std::uint32_t seed) { _random.seed(seed); }

    bool SetupDone() const { return _once; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::engine::Task<void> Setup();
    void InitialValues(const GameData& data, int progress);
    void SurfaceStep();
    void DepthStep();
    void CheckForFishSwimToHook();
    void TopUpSwimmers();
    GameComponents::FishNPC& CreateFish(platform::engine::Object& parent, bool shark = false);
    void DestroyFishOnHook();
    Event* FishEvent() const;

    double deepY = 0;
    double targetDepth = 0;
    double speedUp = 0;
    int _surfaceJumps = 0;
    std::vector<platform::engine::Ref<GameComponents::FishNPC>> _fishList;
    std::vector<platform::engine::Ref<GameComponents::FishNPC>> _fishListOnHook;
    std::vector<platform::engine::Ref<GameComponents::SharkNPC>> _sharkList;
    std::deque<int> _swimToHookID;
    std::vector<int> _oldFishListFromServer;
    std::vector<int> _startFishOnHookList;
    bool _soundActive = true;
    bool _once = false;
    bool _activated = false;
    int _framesToSetup = -1;
    std::optional<int> _oldRodLevel;
    int _indicatorShown = 0;
    std::mt19937 _random{std::random_device{}()};
    platform::engine::Subscription _statusUpdate;
    platform::engine::Subscription _boosterSpins;

    static platform::engine::Ref<GameManager> _instance;
};

}  // namespace features::minigames::FishNChips
