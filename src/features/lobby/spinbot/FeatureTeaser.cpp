/*
 * Keeps a teaser's progress bar in step with the spin bot's run. Initialize subscribes to two
 * sources, the class-wide status pushes and the feature instance's updates, and then shows the
 * status already known; all of them end in ShowProgress, which either fills the bar or hides it.
 * Separately, each teaser enters itself in a shared list while it exists.
 */
#include "features/lobby/spinbot/FeatureTeaser.h"

#include <string>
#include <vector>

#include "features/lobby/spinbot/SpinBotDataController.h"
#include "features/lobby/spinbot/SpinBotFeature.h"
#include "platform/engine/Object.h"
#include "ui/ProgressBar.h"

namespace features::lobby::SpinBot {

namespace {

// Holds plain pointers and owns nothing; the constructor and destructor keep it correct. Being a
// local static, it is created on first use, whatever the order of static initialisation.
std::vector<FeatureTeaser*>& LiveTeasers() {
    static std::vector<FeatureTeaser*> live;
    return live;
}

}  // namespace

FeatureTeaser::FeatureTeaser() {
    LiveTeasers().push_back(this);
}

FeatureTeaser::~FeatureTeaser() {
    std::erase(LiveTeasers(), this);
}

const std::vector<FeatureTeaser*>& FeatureTeaser::Live() {
    return LiveTeasers();
}

void FeatureTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultFeatureTeaser::Initialize(teaser);
    const platform::engine::Ref<FeatureTeaser> self(this);
    _statusUpdate = Feature::SubscribeStatusPushed([self](const SpinBotStatusSocket& push) {
        if (auto* view = self.Get()) {
            // The controller has narrowed (and checked) the push before it is raised.
            view->ShowProgress(static_cast<int>(push.Spins), push.SpinsRemaining.value_or(0));
        }
    });
    // The push subscription above needs no instance, so it stays in place even when this returns
    // early.
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    _spinBotUpdate = feature->SpinBotUpdate.SubscribeScoped([self](const SpinBotStatus& status) {
        if (auto* view = self.Get()) {
            view->ShowProgress(status.Spins, status.SpinsRemaining);
        }
    });
    if (auto* controller = feature->DataController()) {
        if (const auto& status = controller->Status()) {
            ShowProgress(status->Spins, status->SpinsRemaining);
        } else {
            HideProgress();
        }
    }
}

void FeatureTeaser::ShowProgress(int spins, int remaining) {
    auto* bar = progressBar.Get();
    if (!bar) {
        return;
    }
    // A fresh run of 0 done and 100 to go is shown as "0/100"; only 0 and 0 means there is no run.
    const bool visible = (spins != 0 || remaining != 0) && SpinBotDataController::ShowSummary();
    if (!visible) {
        HideProgress();
        return;
    }
    bar->GetObject().SetActive(true);
    // Widened before adding, so that two large ints cannot overflow. With 30 done and 70 to go the
    // total is 100, the text "30/100" and the fill 0.3.
    const auto total = static_cast<std::int64_t>(spins) + remaining;
    bar->SetShowPercent(false);
    bar->SetProgressText(std::to_string(spins) + "/" + std::to_string(total));
    // The zero check still matters here: a negative remaining count could cancel the spins and
    // give a total of 0.
    bar->SetProgress(total == 0 ? 0.0F : static_cast<float>(static_cast<double>(spins) / total));
}

void FeatureTeaser::HideProgress() {
    if (auto* bar = progressBar.Get()) {
        bar->GetObject().SetActive(false);
    }
}

void FeatureTeaser::OnDestroy() {
    DefaultFeatureTeaser::OnDestroy();
    _statusUpdate.Reset();
    _spinBotUpdate.Reset();
}

}  // namespace features::lobby::SpinBot
