/*
 * Gives the bar its phone or tablet layout and reports the balances that layout shows. OnEnable
 * and OnDisable keep a shared list of enabled bars, which Enabled reads. The wallet and level
 * accessors search the copied layout on each call, and Summary builds its text from them.
 */
#include "ui/TopBar.h"

#include <algorithm>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "ui/Level.h"
#include "ui/Wallet.h"
#include "ui/WalletJoker.h"

namespace ui {

namespace {

std::vector<platform::engine::Ref<TopBar>>& EnabledBars() {
    // Created on first use, so the list does not depend on the initialisation order of other
    // statics.
    static std::vector<platform::engine::Ref<TopBar>> bars;
    return bars;
}

template <class T>
T* FindIn(platform::engine::Object* layout) {
    return layout ? layout->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

void TopBar::OnEnable() {
    // Listed before the layout check, because a bar that already has its layout must be listed
    // again after OnDisable removed it.
    EnabledBars().emplace_back(this);
    if (_layout) {
        return;
    }
    // A 1920 by 1080 view gives about 1.78 and takes the phone layout; 1024 by 768 gives about
    // 1.33 and takes the tablet one.
    const std::string& address = IsPhoneAspect(CurrentAspect()) ? phonePrefab : tabletPrefab;
    _layout = platform::engine::Instantiate(address, &GetObject());
    // After a failure _layout stays empty, so the next enable tries again.
    if (!_layout) {
        foundation::Log::Error("TopBar: no layout template \"" + address + "\"",
                               foundation::LogChannel::Lobby);
    }
}

void TopBar::OnDisable() {
    auto& bars = EnabledBars();
    // Entries whose bar no longer exists are dropped along with this one.
    bars.erase(std::remove_if(bars.begin(), bars.end(),
                              [this](const auto& bar) { return !bar || bar.Get() == this; }),
               bars.end());
}

std::vector<TopBar*> TopBar::Enabled() {
    std::vector<TopBar*> bars;
    for (const auto& bar : EnabledBars()) {
        if (bar) {
            bars.push_back(bar.Get());
        }
    }
    return bars;
}

double TopBar::CurrentAspect() {
    if (auto* loop = platform::engine::Loop::Current()) {
        for (auto* scene : loop->Scenes().LoadedScenes()) {
            const auto cameras = scene->FindComponents<platform::ui::Camera>();
            if (!cameras.empty()) {
                return cameras.front()->Aspect();
            }
        }
    }
    const int height = platform::ui::Screen::Height();
    // A height of zero would divide by zero; 1.0 is returned instead, which selects the tablet
    // layout.
    return height > 0 ? static_cast<double>(platform::ui::Screen::Width()) / height : 1.0;
}

Wallet* TopBar::ChipsWallet() const {
    return FindIn<Wallet>(_layout.Get());
}

WalletJoker* TopBar::JokerWallet() const {
    return FindIn<WalletJoker>(_layout.Get());
}

ui::Level* TopBar::LevelArea() const {
    return FindIn<ui::Level>(_layout.Get());
}

std::string TopBar::Summary() const {
    const auto* chips = ChipsWallet();
    const auto* jokers = JokerWallet();
    const auto* level = LevelArea();
    // A part missing from the layout shows as a dash, for example "chips 1500 | jokers - | level
    // 7".
    return "chips " + (chips ? std::to_string(chips->TargetChips()) : std::string("-")) +
           " | jokers " + (jokers ? std::to_string(jokers->Shown()) : std::string("-")) +
           " | level " + (level ? std::to_string(level->Shown()) : std::string("-"));
}

}  // namespace ui
