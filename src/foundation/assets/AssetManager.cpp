/*
 * Turns content addresses into loaded assets, instances and scenes through one bound content
 * system. A request is lower-cased, resolved to a location by ResourceLocationDatabase, passed to
 * DownloadIfNeeded and then handed to the content system. The coroutine loads wait for each step
 * and release handles that brought no asset, while the immediate forms start the work and return
 * its handle. Binding, locale and download bookkeeping sit in one process-wide state object.
 * SetContentSystem must come before Initialize, and Initialize before the first lookup, since it
 * builds the skin index.
 */
#include "foundation/assets/AssetManager.h"

#include <stdexcept>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/SkinManager.h"
#include "foundation/assets/internal/AssetAwaiters.h"
#include "foundation/assets/internal/AssetLayerReset.h"
#include "foundation/assets/internal/AssetManagerState.h"
#include "foundation/internal/Ascii.h"
#include "platform/content/ContentSystem.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/engine/Ref.h"

namespace foundation {
namespace {

using platform::content::ContentHandle;
using platform::content::ContentSystem;
using platform::content::LocationPtr;
using platform::content::OperationStatus;
using platform::content::ResourceType;
using platform::engine::Object;
using platform::engine::Ref;
using platform::engine::Task;

constexpr int kMaxRetries = 3;

// Methods call this again after a wait instead of keeping the reference, because the system may
// have been unbound meanwhile. The caller then gets a logic_error rather than a dangling
// reference; inside a coroutine it surfaces through the task.
ContentSystem& ContentOrThrow() {
    auto* content = AssetManager::Content();
    if (!content) {
        throw std::logic_error("AssetManager: no content system is bound");
    }
    return *content;
}

// Awaits a content operation; a content system destroyed meanwhile ends the wait as well.
Task<void> Finish(ContentHandle handle) {
    // Only a broken promise is swallowed; other exceptions pass on. The end of the wait therefore
    // says nothing about success, and callers must look at the handle's status or result.
    try {
        co_await handle.Completion();
    } catch (const platform::engine::BrokenPromise&) {
    }
}

}  // namespace

namespace internal {

AssetManagerState& AssetManagerStateOf() {
    static AssetManagerState state;
    return state;
}

// Returns the state to that of a fresh process. Subscribers of LocaleChanged and AssetsDownloading
// are held outside this state and stay.
void ResetAssetManager() {
    auto& state = AssetManagerStateOf();
    state.content = nullptr;
    state.locale.reset();
    state.activeDownloadHandles.clear();
    state.downloadSizes.clear();
    state.currentlyDownloadingBundleNames.clear();
}

}  // namespace internal

// --- Binding

void AssetManager::SetContentSystem(ContentSystem* content) {
    internal::AssetManagerStateOf().content = content;
}

ContentSystem* AssetManager::Content() {
    return internal::AssetManagerStateOf().content;
}

const std::vector<ContentHandle>& AssetManager::ActiveDownloadHandles() {
    return internal::AssetManagerStateOf().activeDownloadHandles;
}

const std::vector<std::string>& AssetManager::CurrentlyDownloadingBundleNames() {
    return internal::AssetManagerStateOf().currentlyDownloadingBundleNames;
}

// --- Start

Task<void> AssetManager::Initialize(bool checkForContentUpdates) {
    ContentSystem& content = ContentOrThrow();
    Log::Print("Content runtime path: " + content.RuntimePath().string(), LogTag);
    // Installed before initialisation starts, so that web requests made during it already pass
    // through the hook.
    content.SetWebRequestUrlTransform(&AssetManager::WebRequestOverride);
    ContentHandle init = content.InitializeAsync();
    co_await Finish(init);
    if (init.Status() != OperationStatus::Succeeded) {
        throw std::runtime_error("The content system could not be initialised: " +
                                 init.OperationException());
    }
    if (checkForContentUpdates) {
        // No rebuild is asked for here because the index is built just below, after any new
        // catalogues are in place.
        co_await CheckForContentUpdates(false);
    }
    co_await ResourceLocationDatabase::BuildResourceLocations();
}

Task<void> AssetManager::CheckForContentUpdates(bool rebuildAfterwards) {
    ContentSystem& content = ContentOrThrow();
    ContentHandle check = content.CheckForCatalogUpdates();
    co_await Finish(check);
    // Status and ids are copied out first, since the handle must not be read once it is released.
    const bool checked = check.Status() == OperationStatus::Succeeded;
    const std::vector<std::string> ids = check.CatalogIds();
    Release(check);
    // A failed check is not fatal: the index is built from the catalogues at hand, whatever
    // rebuildAfterwards says, and the task ends normally. A failed update further down throws
    // instead.
    if (!checked) {
        co_await ResourceLocationDatabase::BuildResourceLocations();
        Log::Error("Catalog update loading failed.");
        co_return;
    }
    if (ids.empty()) {
        Log::Print("There are no catalog updates.", LogTag);
        co_return;
    }
    ContentHandle update = ContentOrThrow().UpdateCatalogs(ids);
    co_await Finish(update);
    const bool updated = update.Status() == OperationStatus::Succeeded;
    const std::string error = update.OperationException();
    Release(update);
    if (!updated) {
        throw std::runtime_error("The content catalogues could not be updated: " + error);
    }
    if (rebuildAfterwards) {
        co_await ResourceLocationDatabase::BuildResourceLocations();
    }
    Log::Print("Catalogs updated.", LogTag);
}

Task<void> AssetManager::CheckForContentUpdates() {
    // The check runs on its own, so awaiting the returned task tells neither when it ends nor
    // whether it worked.
    CheckForContentUpdates(true).Forget(LogChannel::AssetManager);
    return Task<void>::Completed();
}

AssetManager::Culture AssetManager::Locale() {
    // The fallback is not stored, so a first SetLocale with "en" still counts as a change and
    // raises LocaleChanged.
    const auto& locale = internal::AssetManagerStateOf().locale;
    return locale ? locale : platform::device::CultureInfo::Get("en");
}

void AssetManager::SetLocale(Culture culture) {
    auto& locale = internal::AssetManagerStateOf().locale;
    // Cultures are compared by name, not by pointer: another object for the same culture raises
    // nothing. A null culture is ignored, so a locale once set can't be cleared this way.
    if (!culture || (locale && locale->Name() == culture->Name())) {
        return;
    }
    // Stored before the event is raised, so a subscriber that calls Locale() already sees the new
    // culture.
    locale = culture;
    LocaleChanged.Raise(culture);
}

// --- Loads

std::string AssetManager::Lower(std::string_view address) {
    return internal::ToLowerAscii(address);
}

std::string AssetManager::SkinName() {
    return SkinManager::ActiveSkin().value_or("");
}

// Requires a non-null location, as the log lines read its primary key. The handle that comes back
// may have no result: the last failed one is not released here, so the caller must do that, as
// LoadSkinned and InstantiateTemplate do.
Task<ContentHandle> AssetManager::GetOrDownloadAsset(LocationPtr location, ResourceType type,
                                                     bool sendDownloadEvent, int retriesLeft,
                                                     int maxRetries) {
    for (;;) {
        // Inside the loop, so each new attempt checks the packs again before loading.
        co_await DownloadIfNeeded(location, sendDownloadEvent);
        ContentHandle handle = ContentOrThrow().LoadAssetAsync(location, type);
        co_await Finish(handle);
        if (handle.Result()) {
            co_return handle;
        }
        if (retriesLeft <= 0) {
            Log::Error("Loading '" + location->primaryKey + "' of skin '" + SkinName() +
                           "' failed: " + handle.OperationException(),
                       LogTag);
            co_return handle;
        }
        --retriesLeft;
        // Both counters must start equal for the numbering to begin at 1. With 3 and 3, the first
        // failure leaves 2 retries, giving attempt 1 and a wait of 1 s; the third leaves 0, giving
        // attempt 3 and 3 s; the fourth failure returns above.
        const int attempt = maxRetries - retriesLeft;
        Log::Warning("Attempt " + std::to_string(attempt) + ": '" + location->primaryKey +
                         "' of skin '" + SkinName() + "' could not be loaded, retrying in " +
                         std::to_string(attempt) + " s",
                     LogTag);
        // The failed handle is given back before the wait, because the next round makes a new one
        // and this one would be lost.
        if (handle.IsValid()) {
            ContentOrThrow().Release(handle);
        }
        co_await internal::RealtimeDelay(attempt);
    }
}

Task<ContentHandle> AssetManager::LoadSkinned(std::string address, ResourceType type,
                                              std::string_view typeName, bool sendDownloadEvent,
                                              const Object* callingObject) {
    // The caller may be destroyed while the load waits, so it is held as a Ref. The extra flag
    // keeps "destroyed meanwhile" apart from "none was given", which an empty Ref alone can't do.
    const Ref<const Object> caller(callingObject);
    const bool hadCaller = callingObject != nullptr;
    if (address.empty()) {
        Log::Warning("Address for " + std::string(typeName) + " was empty! Returning null.",
                     callingObject, LogTag);
        co_return ContentHandle{};
    }
    const std::string key = Lower(address);
    LocationPtr location = ResourceLocationDatabase::GetResourceLocationByAddress(
        key, type, true, true, callingObject);
    if (!location) {
        co_return ContentHandle{};
    }
    ContentHandle handle =
        co_await GetOrDownloadAsset(location, type, sendDownloadEvent, kMaxRetries, kMaxRetries);
    if (handle.Result()) {
        co_return handle;
    }
    // This is the failed handle of the last attempt. After its release the receiver gets an empty
    // one and has nothing to give back.
    if (handle.IsValid()) {
        Release(handle);
    }
    // A living caller is named, a destroyed one appears as "null", and without a caller the
    // lower-cased address stands in, such as 'common/sprites/coin'.
    const std::string who = caller ? caller->Name() : (hadCaller ? "null" : "'" + key + "'");
    Log::Warning(who + " couldn't be loaded \u00af\\_(\u30c4)_/\u00af", caller.Get(), LogTag);
    co_return ContentHandle{};
}

Task<AssetLoad<platform::content::SpriteArray>> AssetManager::LoadSkinnedSpriteSheet(
    std::string address, bool sendDownloadEvent, const Object* callingObject) {
    using platform::content::SpriteArray;
    // The calling object is used only in this lookup, before the first wait, so a plain pointer is
    // enough here.
    LocationPtr location = ResourceLocationDatabase::GetResourceLocationByAddress(
        Lower(address), ResourceType::Sprite, true, true, callingObject);
    if (!location) {
        co_return AssetLoad<SpriteArray>{};
    }
    co_await DownloadIfNeeded(location, sendDownloadEvent);
    ContentHandle handle = ContentOrThrow().LoadAssetAsync(location, ResourceType::SpriteArray);
    co_await Finish(handle);
    // Null when the load failed and also when the result is not a sprite array; both end in a
    // release and an empty result, without a log line from this method.
    const auto* sheet = handle.ResultAs<SpriteArray>();
    if (!sheet) {
        if (handle.IsValid()) {
            Release(handle);
        }
        co_return AssetLoad<SpriteArray>{};
    }
    co_return AssetLoad<SpriteArray>{sheet, handle};
}

Task<Object*> AssetManager::InstantiateTemplate(std::string address, Object* parent,
                                                const Object* callingObject) {
    LocationPtr location = ResourceLocationDatabase::GetResourceLocationByAddress(
        Lower(address), ResourceType::ObjectTemplate, false, true, callingObject);
    if (!location) {
        co_return nullptr;
    }
    // The parent is used again after the load, during which it may be destroyed; the Ref notices
    // that, the raw pointer can't.
    const Ref<Object> parentRef(parent);
    // This reference is kept on purpose: a template instantiated this way stays loaded.
    ContentHandle templateLoad = co_await GetOrDownloadAsset(location, ResourceType::ObjectTemplate,
                                                             true, kMaxRetries, kMaxRetries);
    // Only a successful template load keeps its reference; a failed one is released.
    if (!templateLoad.Result()) {
        if (templateLoad.IsValid()) {
            Release(templateLoad);
        }
        co_return nullptr;
    }
    // A null parent from the start is allowed and passed on. A parent that was given but has since
    // been destroyed stops the work, so that no instance appears without the parent it was meant
    // for.
    if (parent && !parentRef) {
        co_return nullptr;
    }
    ContentHandle instantiation = ContentOrThrow().InstantiateAsync(location, parentRef.Get());
    co_await Finish(instantiation);
    // May be nullptr when the instantiation failed, so callers must check the object.
    co_return instantiation.Instance();
}

ContentHandle AssetManager::InstantiateSkinnedAsset(std::string address, Object* parent,
                                                    bool instantiateInWorldSpace,
                                                    bool sendDownloadEvent,
                                                    const Object* callingObject) {
    LocationPtr location = ResourceLocationDatabase::GetResourceLocationByAddress(
        Lower(address), ResourceType::ObjectTemplate, false, true, callingObject);
    if (!location) {
        return {};
    }
    // The download is not awaited, and its failure does not reach the caller; the returned handle
    // speaks for the instantiation alone. Unlike InstantiateTemplate, this path makes no retries.
    DownloadIfNeeded(location, sendDownloadEvent).Forget(LogChannel::AssetManager);
    return ContentOrThrow().InstantiateAsync(location, parent, instantiateInWorldSpace);
}

std::optional<ContentHandle> AssetManager::LoadScene(std::string address,
                                                     platform::engine::LoadSceneMode mode,
                                                     bool activateOnLoad) {
    LocationPtr location = ResourceLocationDatabase::GetResourceLocationByAddress(
        Lower(address), ResourceType::Scene, true, true, nullptr);
    // Checked before anything starts, so an unknown address begins neither a download nor a scene
    // load.
    if (!location) {
        return std::nullopt;
    }
    DownloadIfNeeded(location, true).Forget(LogChannel::AssetManager);
    return ContentOrThrow().LoadSceneAsync(location, {}, mode, activateOnLoad);
}

ContentHandle AssetManager::UnloadSceneAsync(const ContentHandle& sceneHandle,
                                             bool autoReleaseHandle) {
    return ContentOrThrow().UnloadSceneAsync(sceneHandle, autoReleaseHandle);
}

// --- Existence

bool AssetManager::DoesAddressableExist(std::string address) {
    return ResourceLocationDatabase::DoesAnyAddressableExist(Lower(address));
}

// Asks the index only: true means that a location of this type is listed, not that its packs are
// downloaded or would load.
bool AssetManager::ExistsAs(std::string address, ResourceType type, bool acceptSubclasses,
                            const Object* callingObject) {
    return ResourceLocationDatabase::GetResourceLocationByAddress(
               Lower(address), type, acceptSubclasses, false, callingObject) != nullptr;
}

bool AssetManager::DoesSceneExist(std::string address) {
    return ExistsAs(std::move(address), ResourceType::Scene, false, nullptr);
}

// --- Release

void AssetManager::Release(const ContentHandle& handle) {
    if (!handle.IsValid()) {
        Log::Warning("You are trying to release an invalid handle! Handle: " + handle.DebugName(),
                     LogTag);
        return;
    }
    // With no system bound, release quietly does nothing instead of throwing, so owners can still
    // call it during shutdown, after the unbinding.
    if (auto* content = Content()) {
        content->Release(handle);
    }
}

void AssetManager::Release(const platform::content::Asset& asset) {
    if (auto* content = Content()) {
        content->Release(asset);
    }
}

Task<bool> AssetManager::ClearDependencyCacheAsync(std::string key) {
    ContentSystem& content = ContentOrThrow();
    auto locations = content.Locate(key);
    if (locations.empty()) {
        Log::Warning("No content under '" + key + "': no download cache cleared", LogTag);
        co_return false;
    }
    // The count may be 0 and the task still gives true: the result says that the key names
    // content, not that something was removed.
    const std::size_t removed = content.ClearDependencyCache(locations);
    Log::Print("Cleared " + std::to_string(removed) + " cached pack(s) of '" + key + "'", LogTag);
    co_return true;
}

float AssetManager::ToMegabyte(std::int64_t bytes) {
    // Divided as double and narrowed last, so large byte counts are rounded once. 2,500,000 bytes
    // give 2.5.
    return static_cast<float>(static_cast<double>(bytes) / 1000000.0);
}

}  // namespace foundation
