/*
 * Feeds the fishing teasers: one activates the game view along with itself, the other shows catch,
 * limit and total. The tab subscribes to StatusUpdate first and then starts a fetch for its first
 * values; both paths end in Show, which derives its texts and progress through ValuesOf.
 */
#include "features/minigames/fishnchips/FishNChipsTeasers.h"

#include "features/minigames/fishnchips/FishNChipsEvent.h"
#include "features/minigames/fishnchips/FishNChipsLogChannel.h"
#include "features/minigames/fishnchips/GameManager.h"
#include "platform/ui/Text.h"
#include "ui/ProgressBar.h"

namespace features::minigames::FishNChips::Teaser {

namespace {

std::string Number(const std::optional<int>& n) {
    return n ? std::to_string(*n) : std::string();
}

}  // namespace

void GameTeaser::Activate() {
    DefaultGameTeaser::Activate();
    if (auto* view = gameManager.Get()) {
        view->Activate();
    }
}

TabTeaser::Values TabTeaser::ValuesOf(const GameData& data) {
    Values values;
    const Rod* rod = data.CurrentRod();
    const std::optional<int> limit =
        rod ? std::optional<int>(rod->Options.FishLimit) : std::nullopt;
    values.label = Number(data.FishRoundTotal) + "/" + Number(limit);
    values.total = Number(data.FishTotal);
    // A catch of 3 with a limit of 10 gives 0.3. The result is not capped here, so 12 of 10 gives
    // 1.2; a zero limit skips the division and leaves 0.
    if (data.FishRoundTotal && limit && *limit > 0) {
        values.progress = static_cast<float>(*data.FishRoundTotal) / static_cast<float>(*limit);
    }
    return values;
}

void TabTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultProgressTeaser::Initialize(teaser);
    if (auto* event = Event::Instance()) {
        // Tab and event are both held as Ref and looked up on each update, so the handler skips
        // its work once either is gone.
        const platform::engine::Ref<TabTeaser> self(this);
        const platform::engine::Ref<Event> owner(event);
        _statusUpdate = event->StatusUpdate.SubscribeScoped([self, owner](const GameData&) {
            auto* tab = self.Get();
            auto* live = owner.Get();
            if (tab && live && live->Controller().GameData()) {
                tab->Show(*live->Controller().GameData());
            }
        });
        FirstValues().Forget(LogChannelName);
    }
}

platform::engine::Task<void> TabTeaser::FirstValues() {
    // Taken before the wait because the tab may be destroyed during it; after the co_await only
    // this Ref may be used, not this.
    const platform::engine::Ref<TabTeaser> self(this);
    auto* event = Event::Instance();
    if (!event) {
        co_return;
    }
    const auto data = co_await event->Controller().GetGameDataExtra();
    if (auto* tab = self.Get(); tab && data) {
        tab->Show(*data);
    }
}

void TabTeaser::Show(const GameData& data) {
    const auto values = ValuesOf(data);
    _label = values.label;
    if (auto* bar = GetProgressBar()) {
        bar->SetProgressText(values.label);
    }
    SetProgress(values.progress);
    if (auto* text = totalCount.Get()) {
        text->SetText(values.total);
    }
}

void TabTeaser::OnDestroy() {
    _statusUpdate = {};
    DefaultProgressTeaser::OnDestroy();
}

}  // namespace features::minigames::FishNChips::Teaser
