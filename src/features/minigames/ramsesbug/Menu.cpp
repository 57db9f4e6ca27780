/*
 * Shows the collected bugs in the menu and sets the play button and its text to match. Awake draws
 * once and subscribes Render to the event's updates, so later changes take the same path. Without
 * an Event instance the menu stays as the template left it.
 */
#include "features/minigames/ramsesbug/Menu.h"

#include <string>

#include "features/minigames/ramsesbug/RamsesBugEvent.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenAnimation.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace features::minigames::RamsesBug {

void Menu::Awake() {
    auto* event = Event::Instance();
    if (!event) {
        return;
    }
    const platform::engine::Ref<Menu> self(this);
    _updated = event->Updated.SubscribeScoped([self](Event& updated) {
        if (auto* menu = self.Get()) {
            menu->Render(updated);
        }
    });
    Render(*event);
}

ui::LocalizedText* Menu::PlayText() const {
    auto* button = playButtonNormal.Get();
    if (!button) {
        return nullptr;
    }
    const auto texts = button->GetObject().GetComponentsInChildren<ui::LocalizedText>(true);
    return texts.empty() ? nullptr : texts.front();
}

void Menu::Render(const Event& event) {
    const int c = event.BugsCollected();
    const int m = event.MinBugs();
    // Runs to the end of the longer list, so bugs and outlines may differ in number; the checks
    // inside guard the shorter one.
    for (std::size_t i = 0; i < bugs.size() || i < bugOutlines.size(); ++i) {
        const bool filled = static_cast<int>(i) < c;
        if (i < bugs.size()) {
            if (auto* bug = bugs[i].Get()) {
                bug->SetActive(filled);
            }
        }
        if (i < bugOutlines.size()) {
            if (auto* outline = bugOutlines[i].Get()) {
                outline->SetActive(!filled);
            }
        }
    }
    // A minimum below 1 never counts as playable, even though c >= m would hold for 0 and 0.
    const bool playable = m >= 1 && c >= m;
    if (auto* button = playButtonNormal.Get()) {
        button->SetDisabled(!playable);
    }
    auto* text = PlayText();
    if (!text) {
        return;
    }
    if (playable) {
        text->SetTranslationSlug("ramsesbug.play_now");
        return;
    }
    const int missing = m - c;
    // With m = 3, two bugs leave 1 missing and pick the singular text; one bug leaves 2 and picks
    // the text with an amount.
    text->SetTranslationSlug(missing == 1 ? "ramsesbug.one_more_bug" : "ramsesbug.amount_more_bug");
    text->SetReplacements("amount", std::to_string(missing), "", "");
}

void Menu::HideMenu() {
    for (const auto& animation : hideAnimations) {
        if (auto* hide = animation.Get()) {
            hide->Restart();
        }
    }
}

}  // namespace features::minigames::RamsesBug
