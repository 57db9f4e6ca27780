#pragma once
// Profile: the controller of the older profile overlay "profile/scenes/Profile" (namespace
// features::profile::Profile), opened by the top bar's profile button. Opening it triggers the
// offers of the zone "profile", action "open", forced. It holds the account block (Account),
// the cosmetics shop (CosmeticsList) with its preview, and the photo upload (ImageUpload).
//
// Rules: main thread only.

#include <string_view>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace features::profile::Profile {

class Account;
class CosmeticsList;

class Profile : public core::scenes::SceneController {
public:
    static constexpr std::string_view Address = "profile/scenes/Profile";

    // --- Set in the scene
    platform::engine::Ref<Account> account;
    platform::engine::Ref<CosmeticsList> cosmeticsList;

    // The open overlay, or null.
    static Profile* Current();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;
};

}  // namespace features::profile::Profile
