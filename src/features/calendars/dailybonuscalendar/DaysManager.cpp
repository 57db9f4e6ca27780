/*
 * Creates the calendar's doors, scrolls to the one that matters and fades the container in.
 * Initialize stores the days and puts Generate off by a frame, while ScrollToFirstOpenDay already
 * waits for the list's OnInitialized. Generate makes the target door at once, delays the others
 * and initialises the list, which leads to ScrollStep. ScrollStep starts the fade by setting
 * _fadeElapsed, and Update carries it to the end.
 */
#include "features/calendars/dailybonuscalendar/DaysManager.h"

#include <algorithm>
#include <string>

#include "features/calendars/dailybonuscalendar/BaseDayPrefab.h"
#include "features/calendars/dailybonuscalendar/ParallaxHorizontalList.h"
#include "features/calendars/dailybonuscalendar/ParallaxItem.h"
#include "features/calendars/dailybonuscalendar/ParallaxZoomer.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace features::calendars::DailyBonusCalendar {

namespace {

// Holds a Ref, not a plain pointer, to the manager whose Generate ran last; it is empty before the
// first one.
platform::engine::Ref<DaysManager>& CurrentManager() {
    static platform::engine::Ref<DaysManager> current;
    return current;
}

}  // namespace

// An open day wins over a locked one wherever it stands: with day 1 locked and day 3 open the
// result is 3. With neither, or with no days, it is 0.
int DaysManager::TargetDay(const std::vector<DayConfig>& days) {
    for (const auto state : {DayConfig::RewardState::Open, DayConfig::RewardState::Locked}) {
        const auto found = std::find_if(
            days.begin(), days.end(), [state](const DayConfig& d) { return d.Status() == state; });
        if (found != days.end()) {
            return found->Day;
        }
    }
    return 0;
}

DaysManager* DaysManager::Current() {
    return CurrentManager().Get();
}

std::string DaysManager::CustomAnimationName(int day) const {
    const auto found = customDayAnimations.find(day);
    return found == customDayAnimations.end() ? std::string() : found->second;
}

void DaysManager::Initialize(const std::vector<DayConfig>& days) {
    // Only the first call counts; later lists of days are ignored.
    if (_days) {
        return;
    }
    _isInitialized = false;
    _days = days;
    const platform::engine::Ref<DaysManager> self(*this);
    foundation::ExtensionMethods::DelayActionByFrame(*this, [self] {
        if (auto* manager = self.Get()) {
            manager->Generate();
        }
    });
    // When the list is not yet initialised, this subscribes before the delayed Generate calls its
    // Initialize, so the notification is not missed.
    ScrollToFirstOpenDay();
}

void DaysManager::Generate() {
    if (container) {
        container->SetAlpha(0);
    }
    CurrentManager() = *this;
    const int target = TargetDay(*_days);
    const int count = static_cast<int>(_days->size());
    const platform::engine::Ref<DaysManager> self(*this);
    for (int i = 0; i < count; ++i) {
        // The target is made in this pass so that ScrollStep has a door to find when the list
        // reports ready, even though the others are still pending.
        if (i == target) {
            Create(i, target);
            continue;
        }
        foundation::ExtensionMethods::DelayActionByFrame(*this, [self, i, target] {
            if (auto* manager = self.Get()) {
                manager->Create(i, target);
            }
        });
    }
    if (parallaxList) {
        parallaxList->Initialize();
    }
}

void DaysManager::Create(int index, int targetDay) {
    if (!parallaxList || !parallaxList->content) {
        return;
    }
    // The custom templates are keyed by the zero-based index, not by DayConfig's Day.
    const auto custom = customDayPrefabs.find(index);
    const auto& builder = custom != customDayPrefabs.end() ? custom->second : defaultDayPrefab;
    if (!builder) {
        return;
    }
    auto& parent = *parallaxList->content;
    auto& object =
        platform::engine::Instantiate(builder, "day prefab: " + std::to_string(index), &parent);
    object.SetName("day prefab: " + std::to_string(index));
    // Doors do not arrive in index order, so the index is capped at the last place. With target 5
    // in an empty parent, door 5 first sits at 0; door 0 then goes in before it, door 1 between
    // them, and so on until 5 is at its own index.
    object.SetSiblingIndex(std::min<std::size_t>(index, parent.ChildCount() - 1));
    auto& rect = platform::ui::EnsureRect(object);
    // The position depends on the index alone, so a door lands in the right place whatever was
    // created before it.
    rect.SetAnchoredPosition({index * dayWidth, rect.AnchoredPosition().y});
    auto* door = object.GetComponent<BaseDayPrefab>();
    if (!door) {
        return;
    }
    door->Initialize((*_days)[index], this, index == targetDay);
    _views.emplace_back(*door);
}

// In order of creation, so the target door comes first, not the door with index 0. Doors that are
// gone are skipped.
std::vector<BaseDayPrefab*> DaysManager::Days() const {
    std::vector<BaseDayPrefab*> days;
    for (const auto& view : _views) {
        if (auto* door = view.Get()) {
            days.push_back(door);
        }
    }
    return days;
}

// False for an empty calendar, and while a door is pending or could not be made.
bool DaysManager::IsBuilt() const {
    return _days && !_days->empty() && _views.size() == _days->size();
}

void DaysManager::ScrollToFirstOpenDay() {
    if (zoomer) {
        zoomer->ZoomOut(true);
    }
    if (!parallaxList) {
        return;
    }
    if (parallaxList->IsInitialized()) {
        ScrollStep(true);
        return;
    }
    _listInitialized = parallaxList->OnInitialized.SubscribeScoped([this] { ScrollStep(false); });
}

void DaysManager::ScrollStep(bool resetPadding) {
    // Drops the subscription, so the list's notification triggers this step once.
    _listInitialized.Reset();
    const auto days = Days();
    BaseDayPrefab* pick = nullptr;
    // The same preference as TargetDay, but asked of the existing doors, whose state may have
    // moved on since they were created.
    for (const auto wanted : {&BaseDayPrefab::IsOpen, &BaseDayPrefab::IsLocked}) {
        const auto found = std::find_if(days.begin(), days.end(),
                                        [wanted](BaseDayPrefab* d) { return (d->*wanted)(); });
        if (found != days.end()) {
            pick = *found;
            break;
        }
    }
    if (!pick && !days.empty()) {
        pick = days.back();
    }
    if (pick && pick->Item()) {
        parallaxList->ScrollToItem(*pick->Item(), 0, resetPadding);
    }
    // Also restarts the fade on later scrolls: the container goes back to alpha 0 for the delay
    // and then fades in again.
    _fadeElapsed = 0;
    // Raised on the first step only; later scrolls leave it alone.
    if (!_isInitialized) {
        _isInitialized = true;
        onInitialized.Raise();
    }
}

void DaysManager::Update() {
    if (!_fadeElapsed) {
        return;
    }
    *_fadeElapsed += platform::engine::Time::DeltaTime();
    // Negative during the delay and so held at 0; at FadeDelay plus half of FadeSeconds the alpha
    // is 0.5.
    const double t = std::clamp((*_fadeElapsed - FadeDelay) / FadeSeconds, 0.0, 1.0);
    if (container) {
        container->SetAlpha(t);
    }
    if (t >= 1) {
        // An empty _fadeElapsed marks the fade as finished, and Update returns at once from then
        // on.
        _fadeElapsed.reset();
    }
}

void DaysManager::OnDestroy() {
    _listInitialized.Reset();
    Component::OnDestroy();
}

}  // namespace features::calendars::DailyBonusCalendar
