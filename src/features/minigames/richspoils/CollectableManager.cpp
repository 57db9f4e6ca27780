/*
 * Runs the suitcase board: shuffled set-up, taps, falls and an idle glow. Initialize hands the
 * shuffled indices to the layout positions and listens for their taps. A tap sends a lock request
 * while _userChoose is empty and a pick request afterwards, and the board changes only in the
 * request's callback. The record's RewardMapping feeds _pickedList, and the newest amount found
 * there becomes the text of the pick animation. The glow runs apart from this: Update counts idle
 * time, GlowStep schedules its own successor, and two flags decide which of them may act.
 */
#include "features/minigames/richspoils/CollectableManager.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/minigames/richspoils/CollectableSuitcase.h"
#include "features/minigames/richspoils/LockAnimationHandler.h"
#include "features/minigames/richspoils/PickAnimationHandler.h"
#include "features/minigames/richspoils/RichSpoilsEvent.h"
#include "features/minigames/richspoils/RichSpoilsLogChannel.h"
#include "foundation/Log.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace features::minigames::RichSpoils {

namespace {

using foundation::Log;
namespace ExtensionMethods = foundation::ExtensionMethods;

// Two ids, so that stopping the pattern clears its next step without touching a scheduled resume,
// and the reverse.
constexpr std::string_view GlowStepId = "richspoils-glow-step";
constexpr std::string_view GlowResumeId = "richspoils-glow-resume";

const DataResponse* CollectableManagerRecord() {
    const auto* event = Event::Instance();
    return event && event->Data() ? &*event->Data() : nullptr;
}

std::string ChipText(std::int64_t amount) {
    return core::l10n::CoreExtensionMethods::ToChipString(amount);
}

}  // namespace

void CollectableManager::Shuffle(std::vector<int>& list, std::mt19937& random) {
    std::size_t n = list.size();
    while (n > 1) {
        // The range includes the last open place, so an element may stay where it is. For {0, 1,
        // 2} a draw of 0 swaps the ends to {2, 1, 0}; place 2 is then fixed and the next draw is
        // from 0 to 1. Empty and one-element lists skip the loop, so n - 1 cannot wrap.
        const std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
        --n;
        std::swap(list[k], list[n]);
    }
}

void CollectableManager::UpdatePickedList(std::map<std::string, std::int64_t>& picked,
                                          std::string& lastPick, const DataResponse& record) {
    if (!record.RewardMapping) {
        return;
    }
    const auto& mapping = *record.RewardMapping;
    if (picked.empty()) {
        picked.clear();
        for (const auto& [key, amount] : mapping) {
            picked[key] = amount;
        }
        // With several entries at once nothing tells which is the newest, so the text stays empty:
        // three earlier rewards give three picked entries and no last pick.
        lastPick = mapping.size() == 1 ? ChipText(mapping.front().second) : std::string();
        return;
    }
    for (const auto& [key, amount] : mapping) {
        // Known keys keep their stored amount. With "2" already picked and a mapping of "2" and
        // "7", only "7" is added and its amount becomes the text; with nothing new the previous
        // text remains.
        if (!picked.contains(key)) {
            picked[key] = amount;
            lastPick = ChipText(amount);
        }
    }
}

double CollectableManager::Uniform(double low, double high) {
    // An equal or reversed range gives the low end, since the distribution requires low not to
    // exceed high.
    if (high <= low) {
        return low;
    }
    return std::uniform_real_distribution<double>(low, high)(_random);
}

void CollectableManager::Initialize() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    const auto* record = CollectableManagerRecord();
    if (record) {
        // Taken in at set-up so that earlier rewards are not mistaken for new ones. Otherwise the
        // first pick on a board with three old rewards would count as the first filling and leave
        // the last pick empty.
        UpdatePickedList(_pickedList, _lastPick, *record);
    }
    if (auto* pick = pickAnimation.Get()) {
        pick->ResetAnimation();
        pick->Close();
    }
    if (auto* lock = lockAnimation.Get()) {
        lock->ResetAnimation();
        lock->Close();
    }
    if (auto* image = userChooseImage.Get()) {
        image->SetActive(false);
    }
    // The board stays inactive until OnEnterView switches it on.
    GetObject().SetActive(false);
    _random.seed(static_cast<std::mt19937::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    // The lower bound matters because a negative Max would turn into a huge size in the cast
    // below. A missing record gives 0, which hides every suitcase.
    const int max = std::clamp(record ? record->Max : 0, 0, MaxShuffled);
    std::vector<int> list(static_cast<std::size_t>(max));
    for (int i = 0; i < max; ++i) {
        list[static_cast<std::size_t>(i)] = i;
    }
    Shuffle(list, _random);
    // A mismatch is only logged, and the loop below copes with both cases. With 26 suitcases, a
    // Max of 24 hides positions 24 and 25; a Max of 28 leaves two of the shuffled indices without
    // a position.
    if (list.size() != suitcases.size()) {
        Log::Error("Suitcases amount must match the Max value", LogChannelName);
    }
    const platform::engine::Ref<CollectableManager> self(this);
    for (std::size_t p = 0; p < suitcases.size(); ++p) {
        auto* suitcase = suitcases[p].Get();
        if (!suitcase) {
            continue;
        }
        if (p < list.size()) {
            suitcase->Initialize(list[p]);
        } else {
            suitcase->Show(false);
        }
        _taps.push_back(suitcase->OnTapToPick.SubscribeScoped([self](CollectableSuitcase& tapped) {
            if (auto* manager = self.Get()) {
                manager->OnTapSuitcase(tapped);
            }
        }));
    }
    _userChoose = nullptr;
    if (record) {
        for (const auto& entry : record->Values) {
            if (entry.second != static_cast<std::int64_t>(SuitcaseStatus::UserChoose)) {
                continue;
            }
            const std::string& key = entry.first;
            const auto owner = std::find_if(suitcases.begin(), suitcases.end(), [&](const auto& s) {
                return s && s->TargetIndex() && s->IndexText() == key;
            });
            // The own suitcase is looked up by its index text because the shuffle has moved it to
            // an arbitrary position. If no suitcase carries that index, the result is null and the
            // board acts as if none had been chosen.
            _userChoose = owner != suitcases.end() ? owner->Get() : nullptr;
        }
    }
    // Lets Update start counting idle time.
    _isGlowCompleted = true;
}

void CollectableManager::OnTapSuitcase(CollectableSuitcase& suitcase) {
    auto* event = Event::Instance();
    // Hidden positions are subscribed too, but have no index, so their taps end here.
    if (!event || !suitcase.TargetIndex()) {
        return;
    }
    const std::string index = suitcase.IndexText();
    const platform::engine::Ref<CollectableManager> self(this);
    const platform::engine::Ref<CollectableSuitcase> tapped(suitcase);
    if (!_userChoose) {
        event->SendSetLockedRequest(index, [self, tapped, index] {
            auto* manager = self.Get();
            auto* chosen = tapped.Get();
            if (!manager || !chosen) {
                return;
            }
            manager->_userChoose = chosen;
            chosen->Show(false);
            if (auto* lock = manager->lockAnimation.Get()) {
                lock->Open(chosen->StartPosition());
            }
            manager->_lastLocked = index;
            // Raised last, because CollectView's handler asks UserChoose which text to show and
            // needs the new value.
            manager->OnTapSuitcaseEvent.Raise();
        });
        return;
    }
    event->SendSetPickedRequest(index, [self, tapped, index] {
        auto* manager = self.Get();
        auto* opened = tapped.Get();
        if (!manager || !opened) {
            return;
        }
        manager->SetInteractable(false);
        opened->Show(false);
        // One-shot: the handlers that others added for this pick still run with it.
        if (auto* pick = manager->pickAnimation.Get()) {
            // Registered before Open is called below, so taps come back even if the animation
            // completes within that call.
            pick->OnComplete.SubscribeOnce([self] {
                if (auto* board = self.Get()) {
                    board->SetInteractable(true);
                }
            });
        }
        if (const auto* record = CollectableManagerRecord()) {
            // Must precede Open, which is given _lastPick as its text.
            UpdatePickedList(manager->_pickedList, manager->_lastPick, *record);
        }
        if (manager->_lastPick.empty()) {
            Log::Print("Last pick is null!", LogChannelName);
        }
        manager->_lastOpened = index + " | " + manager->_lastPick;
        ++manager->_openedCount;
        if (auto* pick = manager->pickAnimation.Get()) {
            pick->Open(manager->_lastPick, opened->StartPosition());
        } else {
            // Without an animation no completion will arrive, so the block is lifted here.
            manager->SetInteractable(true);
        }
        manager->OnTapSuitcaseEvent.Raise();
    });
}

void CollectableManager::UpdateView() {
    const auto* lock = lockAnimation.Get();
    // While the lock animation runs, the image is left as it is, so the own suitcase does not show
    // in its place too early.
    if (!(lock && lock->IsRunning())) {
        if (auto* image = userChooseImage.Get()) {
            image->SetActive(_userChoose.Get() != nullptr);
        }
    }
    for (const auto& ref : suitcases) {
        if (auto* suitcase = ref.Get()) {
            suitcase->Show(suitcase->IsPickable());
        }
    }
}

void CollectableManager::OnEnterView() {
    // Comes first, since Initialize left the object inactive and the check further down needs it
    // active. A parent that is inactive still makes that check fail, and then no resume is
    // scheduled.
    GetObject().SetActive(true);
    for (const auto& ref : suitcases) {
        if (auto* suitcase = ref.Get()) {
            suitcase->Fall(fallingHeightRange.x, fallingHeightRange.y, fallSpeed,
                           [this](double low, double high) { return Uniform(low, high); });
        }
    }
    // Removes a resume left from an earlier entry, so only one is pending. With the default
    // fallSpeed of 0.6 the new one fires after 1.1.
    ExtensionMethods::ClearDelayedActionWithId(*this, GlowResumeId);
    if (GetObject().ActiveInHierarchy()) {
        const platform::engine::Ref<CollectableManager> self(this);
        ExtensionMethods::DelayActionWithId(
            *this, GlowResumeId,
            [self] {
                if (auto* manager = self.Get()) {
                    manager->ResumeGlow();
                }
            },
            fallSpeed + 0.5);
    }
}

void CollectableManager::HideAllSuitcases() {
    for (const auto& ref : suitcases) {
        if (auto* suitcase = ref.Get()) {
            suitcase->Show(false);
        }
    }
    StopGlow();
}

void CollectableManager::Update() {
    // The flags give three states: running alone means a pattern is playing, completed alone means
    // idle time is being counted, and neither means stopped until ResumeGlow.
    if (!_isInitialized || _isGlowRunning || !_isGlowCompleted) {
        return;
    }
    _elapsedTime += platform::engine::Time::DeltaTime();
    if (_elapsedTime >= glowTime) {
        _elapsedTime = 0;
        // Both flags must be set before GlowStep, which returns at once if the glow is not running
        // and, for an empty glowPath, puts them straight back.
        _isGlowRunning = true;
        _isGlowCompleted = false;
        GlowStep(0);
    }
}

// Lights one entry of glowPath and schedules the next. Three entries give steps 0, 1 and 2; the
// call with 3 ends the pattern and returns to counting. By default each glow is given 0.3 while
// the next step comes after 0.25, so neighbouring steps overlap slightly.
void CollectableManager::GlowStep(std::size_t step) {
    if (!_isGlowRunning) {
        return;
    }
    if (step >= glowPath.size()) {
        _isGlowRunning = false;
        _isGlowCompleted = true;
        return;
    }
    for (const int position : glowPath[step].indexList) {
        // The positions come from scene data, so those outside the layout are skipped; a negative
        // one would become a huge index in the cast.
        if (position >= 0 && static_cast<std::size_t>(position) < suitcases.size()) {
            if (auto* suitcase = suitcases[static_cast<std::size_t>(position)].Get()) {
                suitcase->Glow(glowDuration);
            }
        }
    }
    const platform::engine::Ref<CollectableManager> self(this);
    ExtensionMethods::DelayActionWithId(
        *this, GlowStepId,
        [self, step] {
            if (auto* manager = self.Get()) {
                manager->GlowStep(step + 1);
            }
        },
        glowDelay);
}

void CollectableManager::ResumeGlow() {
    _isGlowCompleted = true;
    _isGlowRunning = false;
    // A full timer makes the next Update start the pattern at once instead of waiting another
    // glowTime.
    _elapsedTime = glowTime;
}

void CollectableManager::StopGlow() {
    _isGlowRunning = false;
    // Leaving this false is what keeps Update from counting; clearing the running flag alone would
    // start a new wait.
    _isGlowCompleted = false;
    ExtensionMethods::ClearDelayedActionWithId(*this, GlowStepId);
    for (const auto& ref : suitcases) {
        if (auto* suitcase = ref.Get()) {
            suitcase->StopGlow();
        }
    }
}

// Any kind other than Pick means the lock animation. If the animation is not set, the action is
// dropped and will not run.
void CollectableManager::AddAnimationCompleteEvent(AnimationEvent kind,
                                                   std::function<void()> action, bool permanent) {
    platform::engine::Event<>* complete = nullptr;
    if (kind == AnimationEvent::Pick) {
        complete = pickAnimation ? &pickAnimation->OnComplete : nullptr;
    } else {
        complete = lockAnimation ? &lockAnimation->OnComplete : nullptr;
    }
    if (!complete) {
        return;
    }
    // A one-shot handler leaves itself, not the others: every handler present at the end runs.
    auto handler = [action = std::move(action)] {
        if (action) {
            action();
        }
    };
    if (permanent) {
        complete->Subscribe(std::move(handler));
    } else {
        complete->SubscribeOnce(std::move(handler));
    }
}

void CollectableManager::SetInteractable(bool value) {
    // Does nothing on an object without a CanvasGroup, since none is added here.
    if (auto* group = GetObject().GetComponent<platform::ui::CanvasGroup>()) {
        group->SetInteractable(value);
        group->SetBlocksRaycasts(value);
    }
}

// Clearing OnComplete also removes handlers added through AddAnimationCompleteEvent, permanent
// ones included, and a pending one that would make the board interactable again.
void CollectableManager::Clear() {
    OnTapSuitcaseEvent.Clear();
    _taps.clear();
    if (auto* pick = pickAnimation.Get()) {
        pick->OnComplete.Clear();
    }
    if (auto* lock = lockAnimation.Get()) {
        lock->OnComplete.Clear();
    }
    for (const auto& ref : suitcases) {
        if (auto* suitcase = ref.Get()) {
            suitcase->Clear();
        }
    }
}

}  // namespace features::minigames::RichSpoils
