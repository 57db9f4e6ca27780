#pragma once
// Avatar: a player's picture from the content server and up to three cosmetic decorations
// (hat, frame, effect), each the object template of its own content pack at
// "avatar-cosmetics/" + slug (namespace ui).
//
//   avatar.userAvatar = false;                        // a list row: shows what it is given
//   avatar.SetFromAvatarData(row.Player);             // picture and cosmetics
//   // a user avatar (the default) follows the signed-in player's picture and equipment
//
// Cosmetics. Setting a list equal to the shown one (same slugs, same order) does nothing;
// any other list clears the three containers and loads the new items one after the other.
// A newer list supersedes a running load: the older run stops at its next finished load and
// drops what that load gave. Every container remembers each object and pack placed in it;
// clearing destroys all of them and releases each pack exactly once. A missing pack places
// an empty "cosmetic" object instead.
//
// Packs are loaded and released through AvatarServices; an empty member reads as the
// DLCManager's own call.
//
// Rules: main thread only; loads resume on the main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/AvatarCosmeticData.h"
#include "platform/content/ContentPack.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/ui/Sprite.h"

namespace platform::engine {
class Object;
}
namespace core::data::Data {
class UserData;
}

namespace ui {

class RemoteImage;

struct AvatarServices {
    using PackRef = platform::engine::Ref<platform::content::ContentPack>;
    // DLCManager::LoadAssetBundleAsync: the pack or a null Ref.
    std::function<platform::engine::Task<PackRef>(std::string address)> loadPack;
    // DLCManager::ReleaseBundle(address): one use less.
    std::function<void(std::string_view address)> releasePack;

    static void Set(AvatarServices services);
    static const AvatarServices& Get();
};

class Avatar : public platform::engine::Component {
public:
    using Cosmetic = core::network::AvatarCosmeticData;
    using Cosmetics = std::vector<Cosmetic>;
    using PackRef = AvatarServices::PackRef;

    struct League {
        std::int32_t Division = 0;
        static void Map(foundation::json::Mapper<League>& m);
    };
    // Also read from backend answers; the id's key is "_id".
    struct AvatarData {
        std::string Id;
        std::vector<core::network::AvatarCosmeticData> Cosmetics;
        std::string AvatarUrl;
        std::string Name;
        Avatar::League League;

        static void Map(foundation::json::Mapper<AvatarData>& m);
    };

    static constexpr std::string_view AddressPrefix = "avatar-cosmetics/";
    static constexpr std::string_view CosmeticName = "cosmetic";

    // --- Set in the scene
    bool userAvatar = true;
    bool autoUpdateCosmetics = true;
    RemoteImage* remoteImg = nullptr;
    platform::ui::SpriteRef fallbackAvatar;
    platform::engine::Object* hat = nullptr;
    platform::engine::Object* frame = nullptr;
    platform::engine::Object* effect = nullptr;

    // Raised after new data is shown; the cosmetics may still be loading.
    platform::engine::Event<const AvatarData&> AvatarDataChanged;

    bool IsUserAvatar() const { return userAvatar; }
    const std::optional<AvatarData>& CurrentAvatarData() const { return _data; }
    const std::optional<std::string>& CurrentAvatarImageUrl() const { return _imageUrl; }

    void SetFromAvatarData(const AvatarData& data);
    void UpdateAppearance(const AvatarData& data);
    void SetAvatarImage(const std::string& url);

    const std::optional<Cosmetics>& AvatarCosmetics() const { return _cosmetics; }
    // nullopt clears; a list equal to the shown one does nothing.
    void SetAvatarCosmetics(std::optional<Cosmetics> cosmetics);
    void ClearAvatarCosmetics();

    // What a container holds now (tests and the profile read it).
    std::size_t PlacedCount(Cosmetic::GroupType group) const;
    std::vector<std::string> HeldPacks(Cosmetic::GroupType group) const;

    // --- One cosmetic, also for the cosmetic shop
    static std::string GetCosmeticAddress(const Cosmetic* cosmetic);
    // The pack (or a null Ref) and the object placed under parent: a copy of the pack's object
    // template named "cosmetic", or an empty object of that name when there is none. A parent
    // gone meanwhile gets nothing (null object); the object goes with its parent, so the caller
    // holds it by Ref.
    static platform::engine::Task<
        std::pair<PackRef, platform::engine::Ref<platform::engine::Object>>>
    InstantiateCosmeticAsync(Cosmetic cosmetic,
                             platform::engine::Ref<platform::engine::Object> parent);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Slot {
        std::vector<platform::engine::Ref<platform::engine::Object>> objects;
        std::vector<std::string> packs;
    };

    platform::engine::Task<void> LoadCosmetics(std::uint64_t run, Cosmetics cosmetics);
    Slot* SlotOf(Cosmetic::GroupType group);
    const Slot* SlotOf(Cosmetic::GroupType group) const;
    platform::engine::Object* ContainerOf(Cosmetic::GroupType group) const;
    void ClearCosmetic(Slot& slot);
    void ShowUser();
    void OnUserAvatarChanged();
    void OnUserCosmeticChanged();

    std::optional<AvatarData> _data;
    std::optional<Cosmetics> _cosmetics;
    std::optional<std::string> _imageUrl;
    core::data::Data::UserData* _userData = nullptr;
    // Each SetAvatarCosmetics and each clear starts a new run; older runs stop.
    std::uint64_t _run = 0;
    Slot _hat;
    Slot _frame;
    Slot _effect;
    platform::engine::Subscription _avatarChanged;
    platform::engine::Subscription _cosmeticChanged;
};

}  // namespace ui
