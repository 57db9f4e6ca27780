/*
 * Shows one player's picture and cosmetics, taken either from data handed in or from the signed-in
 * player's record. Both ways end in UpdateAppearance, which stores the data, sets the picture,
 * then the cosmetics, and raises the event last. Cosmetics load in a coroutine that carries the
 * run number current at its start and compares it after each finished load. The slots record the
 * placed objects and the held pack addresses, so that a clear can undo them. The player's events
 * are followed from OnEnable to OnDisable, through a pointer found in Awake.
 */
#include "ui/Avatar.h"

#include <algorithm>

#include "core/config/Config.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/DLCManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/ui/RectTransform.h"
#include "ui/RemoteImage.h"

namespace ui {

namespace {

using platform::engine::Object;
using GroupType = core::network::AvatarCosmeticData::GroupType;

AvatarServices& InstalledAvatarServices() {
    // Built at the first call, so the table is ready whenever it is first asked for, whatever the
    // order of static initialisation.
    static AvatarServices services;
    return services;
}

platform::engine::Task<AvatarServices::PackRef> LoadPack(std::string address) {
    if (const auto& hook = InstalledAvatarServices().loadPack) {
        return hook(std::move(address));
    }
    return foundation::DLCManager::LoadAssetBundleAsync(std::move(address));
}

void ReleasePack(std::string_view address) {
    if (const auto& hook = InstalledAvatarServices().releasePack) {
        hook(address);
    } else {
        foundation::DLCManager::ReleaseBundle(address);
    }
}

std::string_view GroupName(GroupType group) {
    switch (group) {
        case GroupType::Hat:
            return "Hat";
        case GroupType::Frame:
            return "Frame";
        case GroupType::Effect:
            return "Effect";
        case GroupType::Tournament:
            return "Tournament";
        case GroupType::Profile:
            return "Profile";
    }
    // Reached by an enum value outside the five cases, so the breadcrumb still gets a word.
    return "Unknown";
}

// The pack's first object template, or nullptr.
const platform::engine::TemplateBuilder* TemplateOf(const platform::content::ContentPack& pack) {
    for (const auto& location : pack.Locations()) {
        if (location && location->resourceType == platform::content::ResourceType::ObjectTemplate) {
            // The first template location decides: the registry's answer for its id is returned as
            // it is, and later locations are not tried.
            return platform::engine::TemplateRegistry::Find(location->internalId);
        }
    }
    return nullptr;
}

bool SameSlugs(const Avatar::Cosmetics& a, const Avatar::Cosmetics& b) {
    // With both end iterators given, lists of different length are unequal: {a, b} differs from
    // {a}. Only slugs count; a changed group under the same slug is not noticed.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.ItemSlug == y.ItemSlug; });
}

}  // namespace

void AvatarServices::Set(AvatarServices services) {
    InstalledAvatarServices() = std::move(services);
}

const AvatarServices& AvatarServices::Get() {
    return InstalledAvatarServices();
}

// --- Data and picture

void Avatar::SetFromAvatarData(const AvatarData& data) {
    _data = data;
    UpdateAppearance(data);
}

void Avatar::UpdateAppearance(const AvatarData& data) {
    // Stored first, so CurrentAvatarData already gives the new data to whoever reacts to the steps
    // below.
    _data = data;
    SetAvatarImage(data.AvatarUrl);
    SetAvatarCosmetics(data.Cosmetics);
    AvatarDataChanged.Raise(*_data);
}

void Avatar::SetAvatarImage(const std::string& url) {
    if (url.empty()) {
        _imageUrl.reset();
        if (remoteImg) {
            remoteImg->SetSprite(fallbackAvatar);
        }
        return;
    }
    std::string full = url;
    // Anything not starting with "http" is a path, appended to the web CDN base with no separator
    // added: base B and "/a.png" give "B/a.png". Without a running Config the path is used bare.
    if (!url.starts_with("http")) {
        auto* config = core::Configuration::Config::Running();
        full = (config ? config->WebCdn() : std::string()) + url;
    }
    _imageUrl = full;
    if (remoteImg) {
        remoteImg->LoadUrl(full).Forget(RemoteImage::LogTag);
    }
}

// --- Cosmetics

void Avatar::SetAvatarCosmetics(std::optional<Cosmetics> cosmetics) {
    // Compared only when both sides hold a list, so nullopt goes on to the clear, and the first
    // list after a nullopt is loaded.
    if (cosmetics && _cosmetics && SameSlugs(*cosmetics, *_cosmetics)) {
        return;
    }
    _cosmetics = std::move(cosmetics);
    // Must come before the load, because it raises _run. A load started first would carry an
    // outdated number and drop its own first result.
    ClearAvatarCosmetics();
    if (_cosmetics) {
        LoadCosmetics(_run, *_cosmetics).Forget(foundation::LogChannel::DlcManager);
    }
}

void Avatar::ClearAvatarCosmetics() {
    ++_run;
    ClearCosmetic(_hat);
    ClearCosmetic(_frame);
    ClearCosmetic(_effect);
}

void Avatar::ClearCosmetic(Slot& slot) {
    for (auto& object : slot.objects) {
        // An object may already be gone, for instance with its container; its Ref then reads as
        // null.
        if (object) {
            Object::Destroy(*object);
        }
    }
    slot.objects.clear();
    // One release for each entry: a slug loaded twice into this slot is listed twice, and each
    // entry gives back one use.
    for (const auto& address : slot.packs) {
        ReleasePack(address);
    }
    slot.packs.clear();
}

// The list is taken by value, so the coroutine walks its own copy while _cosmetics may be replaced
// during a wait.
platform::engine::Task<void> Avatar::LoadCosmetics(std::uint64_t run, Cosmetics cosmetics) {
    platform::engine::Ref<Avatar> self(this);
    for (const Cosmetic& cosmetic : cosmetics) {
        Object* container = ContainerOf(cosmetic.Group);
        // Tournament and Profile items, and groups whose container is not set, are skipped before
        // their pack is requested.
        if (!container) {
            continue;
        }
        auto [pack, placed] =
            co_await InstantiateCosmeticAsync(cosmetic, platform::engine::Ref<Object>(container));
        const std::string address = GetCosmeticAddress(&cosmetic);
        // The Ref is tested first, since _run can be read only while the avatar lives. Example:
        // run 1 waits for a hat, a new list raises _run to 2, and run 1 resumes, finds 2 and
        // stops.
        if (!self || self->_run != run) {
            // Superseded or gone (its objects with it): what this load gave goes again.
            if (auto* object = placed.Get()) {
                Object::Destroy(*object);
            }
            if (pack) {
                ReleasePack(address);
            }
            co_return;
        }
        Slot* slot = self->SlotOf(cosmetic.Group);
        if (placed) {
            slot->objects.emplace_back(placed);
        }
        // Recorded even without an object: the container can be gone while the avatar lives, and
        // the pack's use must still be given back.
        if (pack) {
            slot->packs.push_back(address);
        }
    }
}

std::string Avatar::GetCosmeticAddress(const Cosmetic* cosmetic) {
    if (!cosmetic) {
        return {};
    }
    std::string address = std::string(AddressPrefix) + cosmetic->ItemSlug;
    // Logged on each call, so a cosmetic loaded by LoadCosmetics leaves two breadcrumbs, one here
    // for the request and one for the slot's address.
    foundation::Log::Breadcrumb("Requested Cosmetic: '" + address + "' of type '" +
                                std::string(GroupName(cosmetic->Group)) + "'");
    return address;
}

platform::engine::Task<std::pair<Avatar::PackRef, platform::engine::Ref<Object>>>
Avatar::InstantiateCosmeticAsync(Cosmetic cosmetic, platform::engine::Ref<Object> parent) {
    const std::string address = GetCosmeticAddress(&cosmetic);
    PackRef pack;
    // An empty slug requests nothing and ends in the empty placeholder below.
    if (!cosmetic.ItemSlug.empty()) {
        pack = co_await LoadPack(address);
    }
    // Checked after the wait, when the parent may have been destroyed. The pack is returned still
    // held, so releasing it falls to the caller.
    if (!parent) {
        co_return std::pair<PackRef, platform::engine::Ref<Object>>{pack, {}};
    }
    const platform::engine::TemplateBuilder* builder = pack ? TemplateOf(*pack) : nullptr;
    if (builder) {
        Object& placed = platform::engine::Instantiate(*builder, CosmeticName, parent.Get());
        placed.SetName(std::string(CosmeticName));
        co_return std::pair<PackRef, platform::engine::Ref<Object>>{pack, placed};
    }
    Object& empty = Object::Create(std::string(CosmeticName), parent.Get());
    platform::ui::EnsureRect(empty);
    // A pack without a template counts as none: it is released at once.
    if (pack) {
        ReleasePack(address);
    }
    // The null pack tells the caller that there is nothing left to release; returning the pack
    // here would lead to a second release.
    co_return std::pair<PackRef, platform::engine::Ref<Object>>{PackRef(), empty};
}

Avatar::Slot* Avatar::SlotOf(GroupType group) {
    // The switch is written once, in the const overload. The cast only takes off the const added
    // on this line, as the object itself is not const.
    return const_cast<Slot*>(std::as_const(*this).SlotOf(group));
}

const Avatar::Slot* Avatar::SlotOf(GroupType group) const {
    switch (group) {
        case GroupType::Hat:
            return &_hat;
        case GroupType::Frame:
            return &_frame;
        case GroupType::Effect:
            return &_effect;
        default:
            return nullptr;
    }
}

// Must accept no group that SlotOf does not know: LoadCosmetics uses the slot unchecked once a
// container was found.
Object* Avatar::ContainerOf(GroupType group) const {
    switch (group) {
        case GroupType::Hat:
            return hat;
        case GroupType::Frame:
            return frame;
        case GroupType::Effect:
            return effect;
        default:
            return nullptr;
    }
}

std::size_t Avatar::PlacedCount(GroupType group) const {
    const Slot* slot = SlotOf(group);
    if (!slot) {
        return 0;
    }
    // Objects destroyed from elsewhere stay listed until the next clear, so only Refs that still
    // hold are counted.
    return static_cast<std::size_t>(std::count_if(slot->objects.begin(), slot->objects.end(),
                                                  [](const auto& object) { return bool(object); }));
}

std::vector<std::string> Avatar::HeldPacks(GroupType group) const {
    const Slot* slot = SlotOf(group);
    return slot ? slot->packs : std::vector<std::string>{};
}

// --- The signed-in player

void Avatar::Awake() {
    // An avatar that is no user avatar at this point gets no _userData, so OnEnable stays idle
    // even if userAvatar is set later.
    if (!userAvatar) {
        return;
    }
    if (auto* data = core::data::DataManager::Running()) {
        _userData = &data->User();
    }
    if (remoteImg) {
        remoteImg->SetSprite(fallbackAvatar);
    }
}

void Avatar::OnEnable() {
    if (!userAvatar || !_userData) {
        return;
    }
    _avatarChanged = _userData->AvatarChanged.SubscribeScoped(
        [this](core::data::Data::UserData&) { OnUserAvatarChanged(); });
    _cosmeticChanged = _userData->CosmeticChanged.SubscribeScoped(
        [this](core::data::Data::UserData&) { OnUserCosmeticChanged(); });
    // Changes raised while disabled were not heard, so the current state is read again on each
    // enable. Cosmetics survive a disable, and unchanged equipment is not loaded anew.
    ShowUser();
}

void Avatar::OnDisable() {
    _avatarChanged.Reset();
    _cosmeticChanged.Reset();
}

void Avatar::OnDestroy() {
    _avatarChanged.Reset();
    _cosmeticChanged.Reset();
    // Packs are counted by address and do not go with the objects, so their uses are given back
    // here.
    ClearAvatarCosmetics();
}

void Avatar::ShowUser() {
    // Starts from the data held so far, so Id and Name are kept while picture, cosmetics and
    // division are overwritten.
    AvatarData data = _data.value_or(AvatarData{});
    data.AvatarUrl = _userData->Avatar();
    data.Cosmetics = _userData->EquippedCosmetics().value_or(Cosmetics{});
    data.League.Division = -1;
    UpdateAppearance(data);
}

void Avatar::OnUserAvatarChanged() {
    AvatarData data = _data.value_or(AvatarData{});
    data.AvatarUrl = _userData->Avatar();
    // The copied cosmetics go through the slug comparison again; when they match the shown list,
    // only the picture changes.
    UpdateAppearance(data);
}

void Avatar::OnUserCosmeticChanged() {
    // With the automatic update off, new equipment appears at the next enable, since ShowUser
    // reads it regardless.
    if (!autoUpdateCosmetics) {
        return;
    }
    AvatarData data = _data.value_or(AvatarData{});
    data.Cosmetics = _userData->EquippedCosmetics().value_or(Cosmetics{});
    UpdateAppearance(data);
}

}  // namespace ui

namespace ui {

void Avatar::League::Map(foundation::json::Mapper<League>& m) {
    m.Field("Division", &League::Division);
}

void Avatar::AvatarData::Map(foundation::json::Mapper<AvatarData>& m) {
    // The quoted keys are the JSON contract: a member can be renamed freely, but a changed key no
    // longer finds its value.
    m.Field("_id", &AvatarData::Id);
    m.Field("Cosmetics", &AvatarData::Cosmetics);
    m.Field("AvatarUrl", &AvatarData::AvatarUrl);
    m.Field("Name", &AvatarData::Name);
    m.Field("League", &AvatarData::League);
}

}  // namespace ui
