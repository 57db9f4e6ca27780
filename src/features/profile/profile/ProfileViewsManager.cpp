/*
 * Switches the overlay between its tabs and hands data to them. Menu clicks and the start view
 * both go through SwitchView, which hides the old tab, fits the scroll area to the new one and
 * shows it. Lookups by type use a map built once from the scene's list, while initialisation and
 * UpdateAllViews walk the list itself.
 */
#include "features/profile/profile/ProfileViewsManager.h"

#include "features/profile/profile/ProfileMenu.h"
#include "features/profile/profile/View.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace features::profile::ProfileV2 {

const std::map<ViewType, platform::engine::Ref<View>>& ProfileViewsManager::ViewsMap() {
    // Built on the first lookup and never again, so views must be complete by then. If two views
    // share a type, emplace keeps the first.
    if (!_mapBuilt) {
        _mapBuilt = true;
        for (const auto& view : views) {
            if (auto* v = view.Get()) {
                _viewsMap.emplace(v->type, view);
            }
        }
    }
    return _viewsMap;
}

View* ProfileViewsManager::operator[](ViewType type) {
    const auto& map = ViewsMap();
    const auto found = map.find(type);
    return found == map.end() ? nullptr : found->second.Get();
}

// Every tab gets its transition data before SwitchView shows one.
void ProfileViewsManager::Initialize(ViewType startView) {
    for (const auto& view : views) {
        if (auto* v = view.Get()) {
            v->Initialize(transitionData);
        }
    }
    const platform::engine::Ref<ProfileViewsManager> self(this);
    _menuClicks = ProfileMenu::MenuButtonClicked().SubscribeScoped([self](ViewType type) {
        if (auto* manager = self.Get()) {
            manager->SwitchView(type);
        }
    });
    SwitchView(startView);
}

void ProfileViewsManager::SwitchView(ViewType target) {
    View* next = (*this)[target];
    if (!next) {
        return;
    }
    // Stays -1 when no tab was displayed before. Otherwise each tab receives the other's order,
    // which gives the slide its direction: from Account (2) to Profile (0), Account gets Hide(0)
    // and Profile gets Show(2).
    int lastOrder = -1;
    if (auto* shown = _displayed.Get()) {
        if (shown == next) {
            return;
        }
        shown->Hide(next->Order());
        lastOrder = shown->Order();
    }
    _displayed = platform::engine::Ref<View>(next);
    if (auto* scroll = scrollRect.Get()) {
        if (auto* content = scroll->Content()) {
            // The content takes its height from the new tab and keeps its own width. This comes
            // before the jump to the top (position 1), as that position is relative to the
            // content's height.
            const auto size = platform::ui::EnsureRect(next->GetObject()).SizeDelta();
            content->SetSizeDelta({content->SizeDelta().x, size.y});
        }
        scroll->SetVerticalNormalizedPosition(1);
    }
    // Read at the moment of the switch; a later change of isScrollable takes effect at the next
    // one unless SetCanScroll is called.
    SetCanScroll(next->isScrollable);
    next->Show(lastOrder, [] {});
}

void ProfileViewsManager::SetCanScroll(bool value) {
    _canScroll = value;
    if (auto* scroll = scrollRect.Get()) {
        scroll->SetVertical(value);
    }
}

void ProfileViewsManager::UpdateAllViews(const DataResponse& data) {
    for (const auto& view : views) {
        if (auto* v = view.Get()) {
            v->UpdateView(data);
        }
    }
}

// The tab need not be the displayed one; a type without a view is ignored.
void ProfileViewsManager::UpdateView(const DataResponse& data, ViewType type) {
    if (auto* view = (*this)[type]) {
        view->UpdateView(data);
    }
}

void ProfileViewsManager::OnDestroy() {
    _menuClicks.Reset();
    Component::OnDestroy();
}

}  // namespace features::profile::ProfileV2
