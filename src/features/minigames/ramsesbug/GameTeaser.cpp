/*
 * Draws the event's bug count and progress on the teaser panel and keeps them current. Activate
 * draws the first state through Setup, while OnEnable adds a subscription that sends later updates
 * straight to OnDataChanged. Without an Event instance the panel is neither filled nor subscribed.
 */
#include "features/minigames/ramsesbug/GameTeaser.h"

#include "features/minigames/ramsesbug/ManaBowl.h"
#include "features/minigames/ramsesbug/ProgressBug.h"
#include "features/minigames/ramsesbug/RamsesBugEvent.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenAnimation.h"

namespace features::minigames::RamsesBug {

void GameTeaser::Activate() {
    DefaultGameTeaser::Activate();
    if (auto* event = Event::Instance()) {
        Setup(*event);
    }
}

void GameTeaser::OnEnable() {
    DefaultGameTeaser::OnEnable();
    auto* event = Event::Instance();
    if (!event) {
        return;
    }
    const platform::engine::Ref<GameTeaser> self(this);
    _updated = event->Updated.SubscribeScoped([self](Event& updated) {
        if (auto* view = self.Get()) {
            view->OnDataChanged(updated);
        }
    });
}

void GameTeaser::OnDisable() {
    // Assigning an empty subscription releases the old one, so a disabled panel stops following
    // updates.
    _updated = {};
    DefaultGameTeaser::OnDisable();
}

void GameTeaser::Setup(Event& event) {
    const int c = event.BugsCollected();
    // Runs before OnDataChanged, so its SetCollected(true) meets badges that are already complete.
    for (std::size_t i = 0; i < progressBugs.size() && static_cast<int>(i) < c; ++i) {
        if (auto* bug = progressBugs[i].Get()) {
            bug->CompleteWithoutAnimation();
        }
    }
    OnDataChanged(event);
}

void GameTeaser::OnDataChanged(Event& event) {
    if (auto* glow = hieroGlow.Get()) {
        glow->Restart();
    }
    if (auto* bowl = manaBowl.Get()) {
        bowl->SetProgress(event.BugProgress());
    }
    const int c = event.BugsCollected();
    for (std::size_t i = 0; i < progressBugs.size(); ++i) {
        auto* bug = progressBugs[i].Get();
        if (!bug) {
            continue;
        }
        const int index = static_cast<int>(i);
        // With c = 1 and three badges, badge 0 is collected, badge 1 takes the progress and badge
        // 2 is emptied. Once c reaches the number of badges, none shows progress.
        if (index == c) {
            bug->SetProgress(event.BugProgress());
        } else if (index < c) {
            bug->SetCollected(true);
        } else {
            bug->SetProgress(0);
            bug->SetCollected(false);
        }
    }
    // The event decides what is enough; the number of badges plays no part.
    const bool enough = event.EnoughBugsCollected();
    for (const auto& shown : {playButton, playNow}) {
        if (auto* object = shown.Get()) {
            object->SetActive(enough);
        }
    }
    if (auto* text = description.Get()) {
        text->SetActive(!enough);
    }
}

void GameTeaser::ToEvent() {
    if (auto* event = Event::Instance()) {
        event->OpenGameScene();
    }
}

void GameTeaser::ToHelpLayer() {
    if (auto* event = Event::Instance()) {
        event->OpenHelpPopup();
    }
}

}  // namespace features::minigames::RamsesBug
