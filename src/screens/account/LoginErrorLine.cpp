#include "screens/account/LoginErrorLine.h"

#include <algorithm>
#include <string>

#include "core/scenes/ScenesManager.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "screens/account/LoginScene.h"
#include "ui/player/RunningScene.h"

namespace screens::account {

void LoginErrorLine::Update() {
    const auto* handle = ui::player::RunningHandle(LoginScene::Address);
    const auto* scene = handle ? dynamic_cast<const LoginScene*>(handle->Controller()) : nullptr;
    const auto* shown = scene ? scene->errorText.Get() : nullptr;
    std::string text = shown && shown->GetObject().ActiveInHierarchy() ? shown->GetText() : "";
    if (text.empty()) {
        _last.Clear();
        return;
    }
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (_last.Changed(text)) {
        WriteLine("Login: " + text);
    }
}

}  // namespace screens::account
