#include "features/profile/legacy/ProfileOverlay.h"

#include <string>

#include "core/data/DataManager.h"
#include "core/data/OfferManager.h"
#include "core/data/UserData.h"
#include "foundation/assets/SkinableText.h"

namespace features::profile::Profile {

namespace {

platform::engine::Ref<Profile>& Open() {
    static platform::engine::Ref<Profile> open;
    return open;
}

}  // namespace

Profile* Profile::Current() {
    return Open().Get();
}

void Profile::Initialize(const core::scenes::SceneParameter&) {
    Open() = platform::engine::Ref<Profile>(this);
    if (auto* offers = core::data::OfferManager::Running()) {
        offers->Trigger(true, std::string("profile"), std::string("open"), std::nullopt);
    }
    if (auto* data = core::data::DataManager::Running()) {
        if (auto* name = username.Get()) {
            name->SetText(data->User().UserName());
        }
        if (auto* id = userId.Get()) {
            id->SetText("USER-ID: " + data->User().Id());
        }
    }
}

void Profile::OnDestroy() {
    if (Current() == this) {
        Open() = {};
    }
    SceneController::OnDestroy();
}

}  // namespace features::profile::Profile
