/*
 * Keeps a local picture of one fishing round in step with the data the event's controller holds.
 * Pushed updates set a target depth and are compared with the fish on the hook; the differences
 * become a queue of species or a shark attack. Update then works these off frame by frame: it
 * moves the hook, refills the swimmers and serves one queued species. The queue and the frame
 * steps for fish wait until Setup has loaded the first state. Counters are recounted from the
 * hook's list, so code that changes the catch updates that list first.
 */
#include "features/minigames/fishnchips/GameManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "features/minigames/fishnchips/FishNChipsEvent.h"
#include "features/minigames/fishnchips/FishNChipsLogChannel.h"
#include "features/minigames/fishnchips/FishNPC.h"
#include "features/minigames/fishnchips/NetController.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"

namespace features::minigames::FishNChips {

using GameComponents::FishNPC;
using GameComponents::FishState;
using GameComponents::SharkNPC;
using platform::engine::Object;
using platform::engine::Ref;
namespace BoosterInventoryV2 = features::progression::BoosterInventoryV2;

platform::engine::Ref<GameManager> GameManager::_instance;

namespace {

// An unset reference or one whose object is gone is skipped, so callers can pass template fields
// without a check.
void SetShown(const Ref<Object>& object, bool shown) {
    if (auto* target = object.Get()) {
        target->SetActive(shown);
    }
}

bool IsShown(const Ref<Object>& object) {
    const auto* target = object.Get();
    return target && target->ActiveSelf();
}

// Takes its argument by value, so the caller's list keeps its order.
std::vector<int> Sorted(std::vector<int> list) {
    std::sort(list.begin(), list.end());
    return list;
}

// The list {0, 2, 2} gives 1 at index 0, 2 at index 2 and 0 elsewhere. Values that fail IsSpecies
// are skipped, because each value is used as an array index.
std::array<int, SpeciesCount> CountSpecies(const std::vector<int>& list) {
    std::array<int, SpeciesCount> counts{};
    for (const int species : list) {
        if (IsSpecies(species)) {
            ++counts[static_cast<std::size_t>(species)];
        }
    }
    return counts;
}

}  // namespace

// --- GameButtonController

void GameButtonController::ShowDownModeButton() {
    // Leaves the reel-in and collect buttons as they are. A caller that may find them shown hides
    // them itself.
    SetShown(rodDown, true);
}
void GameButtonController::HideDownModeButton() {
    SetShown(rodDown, false);
}
void GameButtonController::ShowUpModeButton() {
    SetShown(rodUp, true);
}
void GameButtonController::HideUpModeButton() {
    SetShown(rodUp, false);
}
void GameButtonController::ShowCollectButton() {
    HideDownModeButton();
    HideUpModeButton();
    SetShown(collect, true);
}
void GameButtonController::HideCollectButton() {
    SetShown(collect, false);
}
void GameButtonController::HideAll() {
    HideDownModeButton();
    HideUpModeButton();
    HideCollectButton();
}
bool GameButtonController::CastShown() const {
    return IsShown(rodDown);
}
bool GameButtonController::ReelInShown() const {
    return IsShown(rodUp);
}
bool GameButtonController::CollectShown() const {
    return IsShown(collect);
}

// --- FishCounterController

void FishCounterController::Show(int species) {
    // The index is not checked here. Callers pass a loop index below SpeciesCount or a value that
    // has passed IsSpecies.
    auto* text = fishCountIndicators[static_cast<std::size_t>(species)].Get();
    if (!text) {
        return;
    }
    const int amount = _amounts[static_cast<std::size_t>(species)];
    text->SetText(amount < 1 ? std::string("-") : "x" + std::to_string(amount));
}

int FishCounterController::Count(int species) const {
    return IsSpecies(species) ? _amounts[static_cast<std::size_t>(species)] : 0;
}

void FishCounterController::ResetCounters(GameManager& view) {
    // The forced mode affects the main text alone: the species amounts are still counted from the
    // hook. The hook's list must therefore be emptied first if they are to read "-" as well.
    SetMainCounter(view, true);
}

void FishCounterController::SetMainCounter(GameManager& view, bool force) {
    // Everything is rebuilt from zero, so repeated calls do not add up. Without a current rod the
    // method stops after the species texts have gone to "-", and the main text keeps its last
    // value.
    _amounts.fill(0);
    for (int species = 0; species < SpeciesCount; ++species) {
        Show(species);
    }
    const auto* event = Event::Instance();
    // The two branches differ in type, so the conditional yields a temporary optional. Binding it
    // to a const reference keeps it alive to the end of the function, and with it whatever rod
    // points to inside it.
    const auto& data = event ? event->Controller().GameData() : std::nullopt;
    const Rod* rod = data ? data->CurrentRod() : nullptr;
    if (!rod) {
        return;
    }
    const auto onHook = view.HookSpecies();
    const std::string limit = std::to_string(rod->Options.FishLimit);
    if (auto* text = mainCountText.Get()) {
        // With a limit of 5 and two fish on the hook this reads "2/5", or "0/5" when forced.
        text->SetText(onHook.empty() || force ? "0/" + limit
                                              : std::to_string(onHook.size()) + "/" + limit);
    }
    for (const int species : onHook) {
        ++_amounts[static_cast<std::size_t>(species)];
        Show(species);
    }
}

void FishCounterController::UpdateCount(GameManager& view, int species, int n) {
    if (IsSpecies(species)) {
        // This sum is provisional: SetMainCounter below clears the amounts and counts the hook
        // again. A fish has to be in the hook's list before this call, or the recount leaves it
        // out.
        _amounts[static_cast<std::size_t>(species)] += n;
        Show(species);
    }
    SetMainCounter(view, false);
}

// --- GameManager

int GameManager::DepthBand(double depth) {
    if (depth < 10000) {
        return 0;
    }
    // The cast truncates: 25000 gives 2.5 and so band 2, while 95000 gives 9 and is capped at 8.
    return std::min(8, static_cast<int>(depth / 10000));
}

int GameManager::RandomInt(int min, int max) {
    // The distribution is built anew for each call, so the engine holds the state that carries
    // over between draws. An empty range, with min above max, is not allowed.
    return std::uniform_int_distribution<int>(min, max)(_random);
}

double GameManager::RandomReal(double min, double max) {
    // Unlike RandomInt, the upper bound is excluded.
    return std::uniform_real_distribution<double>(min, max)(_random);
}

// Deeper bands shift the range of species: band 3 draws from 2 to 4, band 5 from 4 to 6, band 6
// from 5 to 6 and band 8 from 5 to 8. Species 9 is never drawn here.
int GameManager::SpeciesForBand(int band) {
    if (band <= 0) {
        return 0;
    }
    if (band == 1) {
        return RandomInt(0, 1);
    }
    if (band <= 5) {
        return RandomInt(band - 1, band + 1);
    }
    return RandomInt(5, std::min(band, 8));
}

Event* GameManager::FishEvent() const {
    return Event::Instance();
}

double GameManager::PoolWidth() const {
    auto* container = gameContainer.Get();
    // Without a container the pool measures 0, so a caller must not divide by the size unchecked.
    return container ? platform::ui::EnsureRect(*container).GetRect().width : 0;
}

double GameManager::PoolHeight() const {
    auto* container = gameContainer.Get();
    return container ? platform::ui::EnsureRect(*container).GetRect().height : 0;
}

std::pair<double, double> GameManager::HookPosition() const {
    auto* target = hook.Get();
    if (!target) {
        return {0, 0};
    }
    const auto position = platform::ui::EnsureRect(*target).AnchoredPosition();
    return {position.x, position.y};
}

Object* GameManager::HookContainer() const {
    auto* target = hook.Get();
    // The container is looked up by name on each call. The result is null if there is no hook or
    // no such object under it, and callers have to test it.
    return target ? target->Find("HookContainer") : nullptr;
}

Object* GameManager::FrontBox() const {
    return fishBoxFront.Get();
}

Object* GameManager::BackBox() const {
    return fishBox.Get();
}

void GameManager::Awake() {
    _instance = this;
    RefreshBoosterLine();
    if (auto* boosters = BoosterInventoryV2::Feature::Instance()) {
        const Ref<GameManager> self(this);
        // If the inventory feature does not exist yet when the view wakes, there is no
        // subscription, and the line changes only when RefreshBoosterLine is called, as Activate
        // does. The handler holds a Ref, so it does nothing once the view is gone.
        _boosterSpins = boosters->OnBoosterSpinsDecreased.SubscribeScoped([self](const auto&) {
            if (auto* view = self.Get()) {
                view->RefreshBoosterLine();
            }
        });
    }
}

void GameManager::OnDestroy() {
    _statusUpdate = {};
    _boosterSpins = {};
}

void GameManager::RefreshBoosterLine() {
    const auto* boosters = BoosterInventoryV2::Feature::Instance();
    const auto booster =
        boosters ? boosters->GetActiveBoosterFromCategory(std::string(Event::BoosterType))
                 : nullptr;
    // A booster without a spin count is treated as having 0 spins. Because active implies a count
    // above 0, reading SpinCount below is valid.
    const bool active = booster && booster->SpinCount.value_or(0) > 0;
    if (auto* text = boosterText.Get()) {
        text->GetObject().SetActive(active);
    }
    if (auto* amount = boosterAmountText.Get()) {
        amount->GetObject().SetActive(active);
        if (active) {
            amount->SetText(std::to_string(*booster->SpinCount));
        }
    }
    if (auto* buy = boosterBuyText.Get()) {
        buy->GetObject().SetActive(!active);
    }
}

void GameManager::ShowBuyEventBooster() {
    if (auto* boosters = BoosterInventoryV2::Feature::Instance()) {
        boosters->OpenInventoryScene(std::string(Event::BoosterType));
    }
}

void GameManager::Activate() {
    // The template sets the booster texts after the view woke.
    RefreshBoosterLine();
    // Sound is on when no preference is stored yet. Both calls also write the preference back and
    // set the two sound buttons to match.
    if (foundation::LocalStorage::GetPlayerPref(SoundKey, true)) {
        SoundOn();
    } else {
        SoundOff();
    }
    // Activate runs on each showing, but the setup must be scheduled once: a second run would add
    // six more swimmers and another shark.
    if (!_activated) {
        _activated = true;
        _framesToSetup = SetupDelayFrames;
    }
}

void GameManager::Update() {
    // The counter starts at 10 and is lowered before the test, so Setup starts in the tenth Update
    // after Activate. At -1 it is idle.
    if (_framesToSetup > 0 && --_framesToSetup == 0) {
        _framesToSetup = -1;
        Setup().Forget(LogChannelName);
    }
    // SurfaceStep goes first so that a target above the surface has become 0 before DepthStep
    // moves the hook towards it.
    SurfaceStep();
    DepthStep();
    // Until Setup has the first state, no queued fish is sent, so none can reach the hook ahead of
    // the catch that was already held.
    if (_once) {
        TopUpSwimmers();
        CheckForFishSwimToHook();
    }
}

platform::engine::Task<void> GameManager::Setup() {
    const Ref<GameManager> self(this);
    // Three swimmers go behind and three in front. They exist before the data arrives, so the pool
    // is not empty while it loads.
    for (int i = 0; i < 6; ++i) {
        if (auto* box = i < 3 ? BackBox() : FrontBox()) {
            _fishList.emplace_back(&CreateFish(*box));
        }
    }
    if (auto* front = FrontBox()) {
        // The cast is valid because CreateFish adds a SharkNPC when its second argument is true.
        auto& shark = static_cast<SharkNPC&>(CreateFish(*front, true));
        _sharkList.emplace_back(&shark);
    }
    if (auto* event = FishEvent()) {
        const Ref<Event> owner(event);
        co_await event->Controller().GetGameData();
        // The view or the event may have been destroyed during the wait, so both are tested before
        // any member is touched. Leaving here keeps _once false.
        if (!self || !owner) {
            co_return;
        }
    }
    auto* event = FishEvent();
    const auto* data =
        event && event->Controller().GameData() ? &*event->Controller().GameData() : nullptr;
    auto* buttons = gameButtonController.Get();
    const std::string status = data ? data->Status.value_or("") : "";
    if (data && buttons) {
        if (status == "pending") {
            if (auto* counter = fishCounterController.Get()) {
                counter->ResetCounters(*this);
            }
            _startFishOnHookList.clear();
            deepY = 0;
            targetDepth = 0;
            buttons->ShowDownModeButton();
        } else if (status == "running") {
            // InitialValues below overwrites this target and sets depth and target to the same
            // progress. The hook therefore stands at the held depth at once, and the next
            // DepthStep clears the speed.
            MoveHookDownByDepth(1);
            Play("CastRod");
            InitialValues(*data, data->Progress.value_or(0));
            buttons->ShowUpModeButton();
        } else if (status == "collectable") {
            InitialValues(*data, data->Progress.value_or(0));
            buttons->ShowCollectButton();
            if (auto* counter = fishCounterController.Get()) {
                counter->SetMainCounter(*this, false);
            }
        }
        SetRodLevelText(data->RodId);
    }
    // Set after the first state has been applied. The loop below does not suspend, so no Update
    // can run between this line and the hooking of the held fish.
    _once = true;
    for (const int species : _startFishOnHookList) {
        if (auto* container = HookContainer()) {
            auto& fish = CreateFish(*container);
            // CreateFish has already drawn a species by depth, so the held one must be written
            // after it and before the fish is hooked, when the counter reads it.
            fish.fishID = species;
            fish.SetInstanceToHook();
        }
    }
    _startFishOnHookList.clear();
    Play(deepY > 50 ? "UnderWater" : "Waves");
    if (event) {
        // Subscribing last means that UpdateSocket does not compare a push with an accounted list
        // that InitialValues has yet to fill.
        _statusUpdate = event->StatusUpdate.SubscribeScoped([self](const GameData&) {
            if (auto* view = self.Get()) {
                view->UpdateSocket();
            }
        });
    }
}

void GameManager::InitialValues(const GameData& data, int progress) {
    if (auto* counter = fishCounterController.Get()) {
        counter->ResetCounters(*this);
    }
    _startFishOnHookList = data.Fish ? SpeciesOf(*data.Fish) : std::vector<int>{};
    // The held fish count as accounted for from the start, so a first push with the same list
    // queues nothing. Otherwise each would be sent to the hook a second time.
    _oldFishListFromServer = _startFishOnHookList;
    deepY = progress;
    targetDepth = progress;
}

void GameManager::SurfaceStep() {
    // Passes only while the hook is under water with a target at or above the surface. Once
    // DepthStep has brought deepY to 0, the second test ends the rise.
    if (targetDepth > 0 || deepY <= 0) {
        return;
    }
    targetDepth = 0;
    ++_surfaceJumps;
    Play("ReelInFinished");
    // An empty hook offers nothing to collect, so the collect button stays as it was.
    if (!_fishListOnHook.empty()) {
        if (auto* buttons = gameButtonController.Get()) {
            buttons->ShowCollectButton();
        }
        Play("Seagulls");
    }
}

void GameManager::DepthStep() {
    if (speedUp == 0 || targetDepth == deepY) {
        speedUp = 0;
        return;
    }
    // The step is per frame. From depth 7 with a step of 5 and a target of 10, the hook reaches
    // 12, is past the target and is set back to exactly 10.
    deepY += speedUp;
    if ((speedUp < 0 && deepY < targetDepth) || (speedUp > 0 && deepY > targetDepth)) {
        // The lower bound of 0 keeps a target such as -10 from leaving the hook above the surface.
        deepY = std::max(0.0, targetDepth);
        speedUp = 0;
    }
}

void GameManager::MoveHookDownByDepth(double depth) {
    // At a frame time of 0.02 s the step is 6 units, and DepthStep adds it unchanged in later
    // frames. The target should lie below the hook: one above it counts as passed after the first
    // step, so the hook jumps there in one frame.
    speedUp = MaxSpeedUpDown * platform::engine::Time::DeltaTime();
    targetDepth = depth;
}

void GameManager::MoveHookUpByDepth(double depth) {
    speedUp = -MaxSpeedUpDown * platform::engine::Time::DeltaTime();
    // A move to the surface gets the target -10, which SurfaceStep turns into 0 in the next Update
    // if the hook is under water.
    targetDepth = depth == 0 ? -10 : depth;
}

void GameManager::TopUpSwimmers() {
    // Entries of destroyed fish are dropped first, since they would otherwise count as swimmers
    // and hold back the refill.
    _fishList.erase(
        std::remove_if(_fishList.begin(), _fishList.end(), [](const auto& fish) { return !fish; }),
        _fishList.end());
    // At most one fish is added per frame, up to six. This also replaces a swimmer that
    // CheckForFishSwimToHook took off the list.
    if (_fishList.size() <= 5) {
        if (auto* box = BackBox()) {
            _fishList.emplace_back(&CreateFish(*box));
        }
    }
}

FishNPC& GameManager::CreateFish(Object& parent, bool shark) {
    Object& object = Object::Create(shark ? "Shark" : "Fish", &parent);
    platform::ui::EnsureRect(object).SetSizeDelta(shark ? platform::engine::Vector2{110, 44}
                                                        : platform::engine::Vector2{60, 30});
    object.AddComponent<platform::ui::Image>();
    FishNPC& fish = shark ? object.AddComponent<SharkNPC>() : object.AddComponent<FishNPC>();
    // With -1 Init picks the species itself, so a caller that needs a certain one sets fishID
    // afterwards. The fish hangs under the parent object, and the returned reference is valid only
    // while that object lives.
    fish.Init(*this, -1);
    return fish;
}

// Serves one queue entry per call, so three added fish set off over three frames. A matching
// swimmer is preferred, the newest first; if none is free, a new fish is made.
void GameManager::CheckForFishSwimToHook() {
    if (_swimToHookID.empty()) {
        return;
    }
    const int species = _swimToHookID.front();
    FishNPC* chosen = nullptr;
    for (auto it = _fishList.rbegin(); it != _fishList.rend(); ++it) {
        auto* fish = it->Get();
        if (fish && fish->fishID == species && fish->level == 0 &&
            fish->GetState() != FishState::SwimToHook && fish->GetState() != FishState::OnHook) {
            chosen = fish;
            // A reverse iterator's base lies one element further on, so next(it).base() names the
            // entry that it refers to. Erasing invalidates the iterators, hence the break; chosen
            // points to the fish, not to the entry, and stays valid.
            _fishList.erase(std::next(it).base());
            break;
        }
    }
    if (chosen) {
        chosen->SwimToHook();
    } else if (auto* container = gameContainer.Get()) {
        Object& object = Object::Create("Fish", container);
        platform::ui::EnsureRect(object).SetSizeDelta({60, 30});
        object.AddComponent<platform::ui::Image>();
        auto& fish = object.AddComponent<FishNPC>();
        // The state is set before Init, which treats a fish swimming to the hook differently from
        // a plain swimmer. This fish is not put in _fishList and so does not count towards the
        // six.
        fish.SwimToHook();
        fish.Init(*this, species);
    }
    // Removed last, so that GetNextFishIDSwimToHook still names this species while Init runs. It
    // is removed even if no fish could be made, so one entry cannot block the queue.
    _swimToHookID.pop_front();
}

void GameManager::FishToHook(FishNPC& fish) {
    // Must come before UpdateCount, whose recount reads this list.
    _fishListOnHook.emplace_back(&fish);
    if (auto* counter = fishCounterController.Get()) {
        counter->UpdateCount(*this, fish.fishID, 1);
    }
}

std::vector<FishNPC*> GameManager::TakeFishOffHook() {
    std::vector<FishNPC*> fish;
    for (const auto& entry : _fishListOnHook) {
        if (auto* live = entry.Get()) {
            fish.push_back(live);
        }
    }
    // From here DestroyFishOnHook no longer reaches these fish, so the caller has to see to their
    // end.
    _fishListOnHook.clear();
    return fish;
}

void GameManager::HideNet() {
    if (auto* catcher = net.Get()) {
        catcher->HideNet(*this);
    } else {
        // Without a net nothing else would clear the catch, so it is done directly.
        CollectFishesAndClearData();
    }
}

std::vector<int> GameManager::HookSpecies() const {
    std::vector<int> species;
    for (const auto& fish : _fishListOnHook) {
        // Destroyed fish and invalid species are left out, so the result can be shorter than
        // FishOnHookCount.
        if (const auto* live = fish.Get(); live && IsSpecies(live->fishID)) {
            species.push_back(live->fishID);
        }
    }
    return species;
}

void GameManager::UpdateSocket() {
    auto* event = FishEvent();
    if (!event || !event->Controller().GameData()) {
        return;
    }
    const GameData& data = *event->Controller().GameData();
    if (data.Progress) {
        // Compared with the target, not the current depth: a push that repeats the same progress
        // does not restart a move under way.
        if (*data.Progress > targetDepth) {
            MoveHookDownByDepth(*data.Progress);
        } else if (*data.Progress < targetDepth) {
            MoveHookUpByDepth(*data.Progress);
        }
    }
    SetRodLevelText(data.RodId);
    if (auto* counter = fishCounterController.Get()) {
        counter->SetMainCounter(*this, false);
    }
    // A push without a fish list says nothing about the catch. An empty list still goes on while
    // fish hang on the hook, since the shark may take them all.
    if (!data.Fish || (data.Fish->empty() && _fishListOnHook.empty())) {
        return;
    }
    const auto hookSpecies = Sorted(HookSpecies());
    const auto heldSpecies = Sorted(SpeciesOf(*data.Fish));
    if (heldSpecies.size() > _oldFishListFromServer.size() &&
        heldSpecies.size() > hookSpecies.size()) {
        const auto now = CountSpecies(heldSpecies);
        // Counted before the next line replaces the accounted list. If that list is {1, 1, 4} and
        // the new one {1, 1, 1, 4}, species 1 rises from 2 to 3 and is queued once.
        const auto before = CountSpecies(_oldFishListFromServer);
        _oldFishListFromServer = heldSpecies;
        for (int species = 0; species < SpeciesCount; ++species) {
            for (int n = before[static_cast<std::size_t>(species)];
                 n < now[static_cast<std::size_t>(species)]; ++n) {
                _swimToHookID.push_back(species);
            }
        }
    } else if (data.Status == "running" && heldSpecies.size() < _oldFishListFromServer.size() &&
               heldSpecies.size() < hookSpecies.size()) {
        // Only a running round loses fish to the shark: after a collect the empty list means
        // that the catch went to the net.
        const Ref<GameManager> self(this);
        // Both lists are captured by value because the action runs at the bite, long after this
        // call. The accounted list changes only then, too.
        SharkAttack([self, hookSpecies, heldSpecies] {
            auto* view = self.Get();
            if (!view) {
                return;
            }
            view->_oldFishListFromServer = heldSpecies;
            // Removing one entry per held fish leaves the difference with duplicates kept: a hook
            // of {1, 1, 4} against a held {1, 4} leaves {1}, so one fish of species 1 goes.
            std::vector<int> missing = hookSpecies;
            for (const int species : heldSpecies) {
                if (const auto at = std::find(missing.begin(), missing.end(), species);
                    at != missing.end()) {
                    missing.erase(at);
                }
            }
            int taken = 0;
            for (auto it = view->_fishListOnHook.begin(); it != view->_fishListOnHook.end();) {
                auto* fish = it->Get();
                const auto match =
                    fish ? std::find(missing.begin(), missing.end(), fish->fishID) : missing.end();
                if (fish && match != missing.end()) {
                    // Each missing entry pays for one fish. Without this line every fish of that
                    // species would be taken.
                    missing.erase(match);
                    Object::Destroy(fish->GetObject());
                    it = view->_fishListOnHook.erase(it);
                    ++taken;
                } else {
                    ++it;
                }
            }
            if (auto* counter = view->fishCounterController.Get()) {
                counter->SetMainCounter(*view, false);
            }
            // SharkTook is raised with the number really removed, and not at all when nothing
            // matched.
            if (auto* owner = view->FishEvent(); owner && taken > 0) {
                owner->SharkTook.Raise(taken);
            }
        });
    }
}

void GameManager::SharkAttack(std::function<void()> endAction) {
    Play("SuspenseShort");
    // The first shark that is not attacking takes the action, which is moved and so can be given
    // away once. If there is none, the action is dropped and never runs.
    for (const auto& entry : _sharkList) {
        if (auto* shark = entry.Get(); shark && !shark->IsAttacking()) {
            shark->Attack(std::move(endAction));
            ShowAttackBorder(true);
            return;
        }
    }
}

void GameManager::ShowAttackBorder(bool shown) {
    SetShown(attackBorder, shown);
}

void GameManager::ShowFishIndicator(int n) {
    auto* text = indicatorText.Get();
    if (!text) {
        return;
    }
    // Changes of the same sign add up while the text is shown: after +2, another 1 gives "+3",
    // whereas -1 starts afresh as "-1". A shown value of 0 means that there is nothing to add to.
    const bool sameSign = (_indicatorShown < 0) == (n < 0) && _indicatorShown != 0;
    _indicatorShown = sameSign ? _indicatorShown + n : n;
    text->SetText(_indicatorShown < 0 ? std::to_string(_indicatorShown)
                                      : "+" + std::to_string(_indicatorShown));
    text->GetObject().SetActive(true);
    const Ref<GameManager> self(this);
    foundation::ExtensionMethods::DelayActionWithId(
        *this, "fishIndicator",
        [self] {
            if (auto* view = self.Get()) {
                view->_indicatorShown = 0;
                if (auto* shown = view->indicatorText.Get()) {
                    shown->GetObject().SetActive(false);
                }
            }
        },
        3.0);
}

// --- Status reactions

void GameManager::OnClosed() {
    // A fixed step of 10 per frame, independent of the frame time: a hook at depth 200 needs 20
    // frames to surface.
    speedUp = -10;
    targetDepth = 0;
    if (auto* buttons = gameButtonController.Get()) {
        buttons->HideAll();
        buttons->ShowDownModeButton();
    }
}

void GameManager::OnPending() {
    CheckIfFishWasCollected();
    if (auto* buttons = gameButtonController.Get()) {
        buttons->HideAll();
        buttons->ShowDownModeButton();
    }
}

void GameManager::OnCollectable() {
    if (auto* buttons = gameButtonController.Get()) {
        buttons->ShowCollectButton();
    }
}

void GameManager::OnRunning(const std::optional<bool>& heldIsReelIn) {
    if (auto* buttons = gameButtonController.Get()) {
        buttons->HideCollectButton();
        buttons->HideDownModeButton();
        // An empty optional is not equal to false, so when no value is held the reel-in button is
        // left as it is.
        if (heldIsReelIn == false) {
            buttons->ShowUpModeButton();
        }
    }
}

void GameManager::OnReelIn() {
    if (auto* buttons = gameButtonController.Get()) {
        buttons->HideAll();
    }
}

void GameManager::DestroyFishOnHook() {
    for (const auto& fish : _fishListOnHook) {
        if (auto* live = fish.Get()) {
            Object::Destroy(live->GetObject());
        }
    }
    _fishListOnHook.clear();
}

void GameManager::CheckIfFishWasCollected() {
    auto* event = FishEvent();
    const auto& data = event ? event->Controller().GameData() : std::nullopt;
    // The list must be present and empty. A missing list is no sign that the catch was collected,
    // and the fish stay.
    if (!data || !data->Fish || !data->Fish->empty()) {
        return;
    }
    event->Controller().ClearHeldFish();
    DestroyFishOnHook();
    _oldFishListFromServer.clear();
    if (auto* counter = fishCounterController.Get()) {
        counter->ResetCounters(*this);
    }
}

void GameManager::CollectFishesAndClearData() {
    if (auto* event = FishEvent()) {
        event->Controller().ClearHeldFish();
    }
    // Unlike CheckIfFishWasCollected, this does not ask what the held data says. The fish go
    // before ResetCounters, which would otherwise count them again.
    DestroyFishOnHook();
    _oldFishListFromServer.clear();
    if (auto* buttons = gameButtonController.Get()) {
        buttons->HideCollectButton();
        buttons->ShowDownModeButton();
    }
    if (auto* counter = fishCounterController.Get()) {
        counter->ResetCounters(*this);
    }
}

// --- Controls

void GameManager::StartGameAndRodDown() {
    // Fish left from the last round are cleared before the new one starts, so they do not mix with
    // its catch.
    if (!_fishListOnHook.empty()) {
        CollectFishesAndClearData();
    }
    if (auto* counter = fishCounterController.Get()) {
        counter->ResetCounters(*this);
    }
    if (auto* event = FishEvent()) {
        event->Controller().RunGame();
    }
    // Sinks the hook just under the surface. Further depth comes from the progress that
    // UpdateSocket reads.
    MoveHookDownByDepth(1);
    Play("CastRod");
    if (auto* buttons = gameButtonController.Get()) {
        buttons->HideDownModeButton();
        buttons->ShowUpModeButton();
    }
    Play("Splash");
}

void GameManager::RodUpMode() {
    // Just sends the request: the hook rises when UpdateSocket sees a smaller progress.
    if (auto* event = FishEvent()) {
        event->Controller().ReelIn();
    }
    if (auto* buttons = gameButtonController.Get()) {
        buttons->HideUpModeButton();
    }
}

void GameManager::PressCollectButton() {
    if (auto* buttons = gameButtonController.Get()) {
        buttons->HideCollectButton();
    }
    auto* event = FishEvent();
    if (!event) {
        return;
    }
    // The references are parameters, not captures, because a coroutine copies its parameters into
    // its own frame. Captures would live in the temporary lambda, which is gone while the task is
    // still waiting.
    [](Ref<GameManager> view, Ref<Event> owner) -> platform::engine::Task<void> {
        co_await owner->Controller().GetGameData();
        auto* live = owner.Get();
        // Everything is tested again after the wait: the view or event may be gone, and the round
        // may no longer be collectable. In that case neither the net nor the popup appears.
        if (!view || !live || !live->Controller().GameData() ||
            live->Controller().GameData()->Status != "collectable") {
            co_return;
        }
        if (auto* catcher = view->net.Get()) {
            catcher->CatchFishes(*view);
        }
        live->ShowCollectScene();
    }(Ref<GameManager>(this), Ref<Event>(event))
                                                       .Forget(LogChannelName);
}

void GameManager::CollectFishes() {
    if (_fishListOnHook.empty()) {
        return;
    }
    if (auto* catcher = net.Get()) {
        catcher->CatchFishes(*this);
    }
    if (auto* buttons = gameButtonController.Get()) {
        buttons->HideCollectButton();
    }
    // The exact comparison works because DepthStep sets the depth to exactly 0 at the surface.
    // Under water the net still catches, but no clearing is scheduled.
    if (deepY == 0) {
        const Ref<GameManager> self(this);
        foundation::ExtensionMethods::DelayAction(
            *this,
            [self] {
                if (auto* view = self.Get()) {
                    view->CollectFishesAndClearData();
                }
            },
            8.0);
    }
}

// --- Sound

void GameManager::Play(std::string_view track) {
    if (!_soundActive) {
        return;
    }
    if (auto* box = jukeBox.Get()) {
        box->PlayTrack(track);
    }
}

void GameManager::PlayPredatorEat() {
    static constexpr std::array<std::string_view, 3> tracks{"PredatorEat", "PredatorEat1",
                                                            "PredatorEat2"};
    Play(tracks[static_cast<std::size_t>(RandomInt(0, 2))]);
}

void GameManager::SoundOn() {
    _soundActive = true;
    foundation::LocalStorage::SetPlayerPref(SoundKey, true);
    SetShown(soundButtonOff, false);
    SetShown(soundButtonOn, true);
}

void GameManager::SoundOff() {
    _soundActive = false;
    foundation::LocalStorage::SetPlayerPref(SoundKey, false);
    // The flag stops later Play calls; tracks already playing have to be faded out here.
    if (auto* box = jukeBox.Get()) {
        for (const auto& track : box->Tracks()) {
            box->FadeOut(track.first, 0);
        }
    }
    SetShown(soundButtonOff, true);
    SetShown(soundButtonOn, false);
}

// --- Rod

void GameManager::SetRodLevelText(int level) {
    // The stored level is an optional, so the first call passes whatever its value, and repeated
    // pushes of the same level change nothing.
    if (_oldRodLevel == level) {
        return;
    }
    _oldRodLevel = level;
    if (auto* text = rodLevelText.Get()) {
        text->SetReplacements("amount", std::to_string(level), "", "");
        text->SetTranslationSlug(Event::Slug("lvl_amount"));
        if (auto* label = text->GetObject().GetComponent<platform::ui::Text>()) {
            // Levels up to 2 are white, 3 is green and 4 is red. A level above 4 keeps the colour
            // the label had.
            if (level <= 2) {
                label->SetColor({1, 1, 1, 1});
            } else if (level == 3) {
                label->SetColor({0, 1, 0, 1});
            } else if (level == 4) {
                label->SetColor({1, 0, 0, 1});
            }
        }
    }
    if (auto* image = rodImg.Get()) {
        image->SetAddress("fishnchips/images/rod-lvl-" + std::to_string(level));
    }
}

void GameManager::ShowRodScene() {
    if (auto* event = FishEvent()) {
        event->ShowRodScene();
    }
}

void GameManager::ShowHelpScene() {
    if (auto* event = FishEvent()) {
        event->ShowHelpScene();
    }
}

}  // namespace features::minigames::FishNChips
