#include "features/profile/profile/ProfileMenu.h"

#include <algorithm>
#include <string>

#include "features/profile/profile/ProfileLogChannel.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"

namespace features::profile::ProfileV2 {

void MenuButton::Initialize() {
    GetObject().SetSiblingIndex(static_cast<std::size_t>(Order()));
    const platform::engine::Ref<MenuButton> self(this);
    if (auto* b = button.Get()) {
        _click = b->Clicked.SubscribeScoped([self] {
            if (auto* menuButton = self.Get()) {
                menuButton->Clicked.Raise(*menuButton);
            }
        });
    }
}

void MenuButton::Select() {
    if (auto* b = button.Get()) {
        b->SetInteractable(false);
    }
}

void MenuButton::Unselect() {
    if (auto* b = button.Get()) {
        b->SetInteractable(true);
    }
}

void MenuButton::OnDestroy() {
    _click.Reset();
    Component::OnDestroy();
}

platform::engine::Event<ViewType>& ProfileMenu::MenuButtonClicked() {
    static platform::engine::Event<ViewType> event;
    return event;
}

void ProfileMenu::Initialize(ViewType startView) {
    std::stable_sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) {
        return (a.Get() ? a->Order() : 0) < (b.Get() ? b->Order() : 0);
    });
    const platform::engine::Ref<ProfileMenu> self(this);
    for (const auto& entry : buttons) {
        auto* button = entry.Get();
        if (!button) {
            continue;
        }
        button->Initialize();
        _clicks.push_back(button->Clicked.SubscribeScoped([self](MenuButton& pressed) {
            if (auto* menu = self.Get()) {
                menu->OnMenuButtonClicked(&pressed);
            }
        }));
    }
    SelectMenuButton(startView);
}

MenuButton* ProfileMenu::Find(ViewType type) const {
    for (const auto& entry : buttons) {
        if (auto* button = entry.Get(); button && button->type == type) {
            return button;
        }
    }
    return nullptr;
}

void ProfileMenu::SelectMenuButton(ViewType type) {
    auto* button = Find(type);
    if (!button) {
        foundation::Log::Error(
            "MenuButton with type " + std::string(ViewTypeName(type)) + " not found",
            LogChannelName);
        return;
    }
    OnMenuButtonClicked(button);
}

void ProfileMenu::OnMenuButtonClicked(MenuButton* button) {
    if (!button || button == _selected.Get()) {
        return;
    }
    if (auto* previous = _selected.Get()) {
        previous->Unselect();
    }
    _selected = platform::engine::Ref<MenuButton>(button);
    button->Select();
    if (auto* mark = selectMark.Get()) {
        auto& rect = platform::ui::EnsureRect(*mark);
        const double from = rect.AnchoredPosition().x;
        const double to = platform::ui::EnsureRect(button->GetObject()).AnchoredPosition().x;
        const platform::engine::Ref<platform::engine::Object> moving(*mark);
        platform::tween::Tweens::Kill(*mark);
        platform::tween::Tweens::Float(from, to, markSeconds, [moving](double x) {
            if (auto* m = moving.Get()) {
                auto& r = platform::ui::EnsureRect(*m);
                r.SetAnchoredPosition({x, r.AnchoredPosition().y});
            }
        }).SetTarget(*mark);
    }
    MenuButtonClicked().Raise(button->type);
}

void ProfileMenu::OnDestroy() {
    _clicks.clear();
    Component::OnDestroy();
}

}  // namespace features::profile::ProfileV2
