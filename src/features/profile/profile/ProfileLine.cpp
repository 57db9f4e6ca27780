#include "features/profile/profile/ProfileLine.h"

#include <utility>

#include "features/profile/profile/LevelReward.h"
#include "features/profile/profile/ProfileScene.h"
#include "features/profile/profile/ProfileTextField.h"
#include "features/profile/profile/ProfileView.h"
#include "features/profile/profile/ProfileViewsManager.h"
#include "features/profile/profile/ToastMessage.h"
#include "features/profile/profile/UpdateManager.h"
#include "foundation/assets/SkinableText.h"
#include "platform/ui/RichText.h"

namespace features::profile::ProfileV2 {

namespace {

std::string Plain(const platform::engine::Ref<foundation::SkinableText>& text) {
    auto* t = text.Get();
    return t ? platform::ui::RichText::Strip(t->GetText()) : std::string();
}

std::string LookName(FieldLook look) {
    switch (look) {
        case FieldLook::Valid:
            return "saved";
        case FieldLook::Error:
            return "refused";
        default:
            return "neutral";
    }
}

}  // namespace

ProfileLine::ProfileLine(ui::player::Write write) : PlayerLine(std::move(write)) {
    _looks = ProfileTextField::LookChanged().SubscribeScoped([this](ProfileTextField& field,
                                                                    FieldLook look) {
        _pending.push_back("Profile field " + std::string(UpdateTypeName(field.TargetUpdate())) +
                           ": " + LookName(look));
    });
    _toasts = ToastMessage::Shown().SubscribeScoped([this](const std::string& text, bool error) {
        _pending.push_back("Profile toast: " + platform::ui::RichText::Strip(text) + " (" +
                           (error ? "error" : "ok") + ")");
    });
}

std::string ProfileLine::Overview() {
    auto* scene = ProfileScene::Current();
    auto* views = scene ? scene->viewsManager.Get() : nullptr;
    auto* shown = views ? views->Displayed() : nullptr;
    auto* overview = views ? dynamic_cast<ProfileView*>((*views)[ViewType::Profile]) : nullptr;
    if (!shown || !overview) {
        return {};
    }
    std::string slugs;
    for (const auto& reward : overview->Rewards()) {
        if (auto* card = reward.Get()) {
            slugs += (slugs.empty() ? "" : ", ") + card->Slug();
        }
    }
    return "Profile: " + std::string(ViewTypeName(shown->type)) + " | " +
           Plain(overview->usernameText) + " | level " + Plain(overview->userLevelText) +
           " | rewards: " + slugs;
}

void ProfileLine::Update() {
    if (auto* scene = ProfileScene::Current(); scene && scene != _scene.Get()) {
        _scene = platform::engine::Ref<ProfileScene>(*scene);
        _results = UpdateManager::OnFieldUpdated().SubscribeScoped(
            [this](bool success, UpdateType type, ViewType, const DataResponse&) {
                if (type == UpdateType::Gender) {
                    _pending.push_back("Profile field Gender: " +
                                       LookName(success ? FieldLook::Valid : FieldLook::Error));
                }
            });
    }
    for (auto& line : std::exchange(_pending, {})) {
        WriteLine(line);
    }
    const std::string overview = Overview();
    if (overview.empty()) {
        _last.Clear();
        return;
    }
    if (_last.Changed(overview)) {
        WriteLine(overview);
    }
}

}  // namespace features::profile::ProfileV2
