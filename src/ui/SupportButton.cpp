/*
 * Hides its object on waking when the running data marks support as blocked, and passes a click to
 * the showSupportChat service if one is set.
 */
#include "ui/SupportButton.h"

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "platform/engine/Object.h"
#include "ui/ButtonServices.h"

namespace ui {

void SupportButton::Awake() {
    auto* data = core::data::DataManager::Running();
    if (data && data->User().SupportBlock()) {
        GetObject().SetActive(false);
    }
}

void SupportButton::ActualClick() {
    if (const auto& show = ButtonServices::Get().showSupportChat) {
        show();
    }
}

}  // namespace ui
