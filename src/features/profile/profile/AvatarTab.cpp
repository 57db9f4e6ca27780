/*
 * Connects one tab button and its body to the avatar page. Taps and scrolls leave through two
 * static events, so the page subscribes once for its whole bar instead of once per tab. Initialize
 * must run before the body gets cells, and only a selected tab forwards its scrolls.
 */
#include "features/profile/profile/AvatarTab.h"

#include <string>

#include "features/profile/profile/ProfileLogChannel.h"
#include "features/profile/profile/ProfileScene.h"
#include "features/profile/profile/TabBody.h"
#include "features/profile/profile/ViewItem.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "ui/DefaultButton.h"

namespace features::profile::ProfileV2 {

platform::engine::Event<bool>& AvatarTab::OnTabBodyScroll() {
    static platform::engine::Event<bool> scrolled;
    return scrolled;
}

platform::engine::Event<AvatarTab&>& AvatarTab::OnTabClicked() {
    static platform::engine::Event<AvatarTab&> clicked;
    return clicked;
}

bool AvatarTab::Initialize() {
    auto* body = targetBody.Get();
    if (!body) {
        foundation::Log::Error("targetBody is null in " + GetObject().Name(), LogChannelName);
        return false;
    }
    // The Active test keeps a second Initialize from subscribing twice, which would raise
    // OnTabClicked twice per tap.
    if (auto* tap = button.Get(); tap && !_click.Active()) {
        const platform::engine::Ref<AvatarTab> self(*this);
        _click = tap->Clicked.SubscribeScoped([self] {
            if (auto* tab = self.Get()) {
                tab->Clicked();
            }
        });
    }
    const platform::engine::Ref<AvatarTab> self(*this);
    body->Setup(group, [self](double y) {
        if (auto* tab = self.Get()) {
            tab->OnScroll(y);
        }
    });
    _isSelected = false;
    return true;
}

// Only sets the flag; AvatarView shows the body itself, while Unselect hides it here.
void AvatarTab::Select() {
    _isSelected = true;
}

void AvatarTab::Unselect() {
    _isSelected = false;
    if (auto* body = targetBody.Get()) {
        body->Hide();
    }
}

void AvatarTab::Clicked() {
    OnTabClicked().Raise(*this);
}

void AvatarTab::OnScroll(double y) {
    if (!_isSelected) {
        return;
    }
    const auto* settings = ProfileScene::Settings();
    // With a hideFilterDistance of 40, y = 41 raises true and y = 40 raises false. Without
    // settings the limit is 0.
    OnTabBodyScroll().Raise(y > (settings ? settings->hideFilterDistance : 0));
}

// Null without a body, without a selected cell, or when the cell is a picture.
const core::network::AvatarCosmeticData* AvatarTab::SelectedCosmeticData() const {
    const auto* body = targetBody.Get();
    const auto* item = body ? body->SelectedItem() : nullptr;
    return item ? item->CosmeticData() : nullptr;
}

void AvatarTab::OnDestroy() {
    _click.Reset();
    Component::OnDestroy();
}

}  // namespace features::profile::ProfileV2
