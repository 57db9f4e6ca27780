/*
 * Copies the running user's joker balance to a label, once on waking and again on each Updated,
 * until OnDestroy drops the subscription.
 */
#include "ui/WalletJoker.h"

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/assets/SkinableText.h"

namespace ui {

void WalletJoker::Awake() {
    DefaultButton::Awake();
    if (auto* data = core::data::DataManager::Running()) {
        _updated = data->User().Updated.SubscribeScoped(
            [this](core::data::Data::UserData&) { UpdateWallet(); });
    }
    UpdateWallet();
}

void WalletJoker::OnDestroy() {
    _updated.Reset();
}

void WalletJoker::OpenShopJoker() {
    core::scenes::ScenesManager::Helper().ShowShop("joker");
}

// Reads the user now, not the event's argument.
void WalletJoker::UpdateWallet() {
    // Without a running DataManager the label and the stored amount stay as they were.
    auto* data = core::data::DataManager::Running();
    if (!data) {
        return;
    }
    // Stored before the label check, so Shown() is right even when no label is set.
    _shown = data->User().WalletJoker();
    if (amountLabel) {
        amountLabel->SetText(core::l10n::CoreExtensionMethods::ToChipString(_shown));
    }
}

}  // namespace ui
