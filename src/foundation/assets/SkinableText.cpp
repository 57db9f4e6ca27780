/*
 * Loads font, colour and material in that order, each awaited before the next, because the
 * material step builds on the font just stored in _font. Materials come from two caches shared by
 * all texts: one plain material per font, and one derived material per pairing of font and
 * template. Both are keyed by numbers given to live assets rather than by raw pointers. The custom
 * colour and material setters rerun just their own step, without passing through the load state.
 */
#include "foundation/assets/SkinableText.h"

#include <cstdint>
#include <exception>
#include <variant>

#include "foundation/Encryption.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/AssetManager.h"
#include "platform/content/Font.h"
#include "platform/content/Material.h"
#include "platform/engine/Object.h"
#include "platform/ui/Material.h"

namespace foundation {
namespace {

using platform::content::Asset;
using platform::engine::Ref;
using platform::engine::Task;

// A process-unique number per live asset. Freed assets lose their number, so an asset that
// later occupies the same memory gets a new one and never meets a stale cache entry.
std::int64_t InstanceIdOf(const Asset* asset) {
    // Numbering starts at 1, so 0 is free to stand for "no asset".
    if (!asset) {
        return 0;
    }
    struct Entry {
        Ref<const Asset> asset;
        std::int64_t id;
    };
    static std::map<const Asset*, Entry> ids;
    static std::int64_t next = 1;
    auto it = ids.find(asset);
    // The address alone proves nothing: if asset A had number 1 and was freed, an asset B at the
    // same address finds A's entry with an empty Ref, fails this test and gets number 2.
    if (it != ids.end() && it->second.asset.Get() == asset) {
        return it->second.id;
    }
    // Entries of freed assets are swept only when a new number is needed, so repeated lookups stay
    // cheap.
    std::erase_if(ids, [](const auto& entry) { return !entry.second.asset; });
    const std::int64_t id = next++;
    ids.insert_or_assign(asset, Entry{Ref<const Asset>(asset), id});
    return id;
}

std::map<std::int64_t, SkinableText::UiMaterial>& OwnMaterials() {
    // Shared by all texts and not emptied by ClearTempFontShaders, which clears the derived
    // materials only.
    static std::map<std::int64_t, SkinableText::UiMaterial> materials;
    return materials;
}

}  // namespace

SkinableText::~SkinableText() {
    Release();
}

void SkinableText::SetFontAddress(std::string value) {
    fontAddress = std::move(value);
    SetSkinAsync(true).Forget(LogChannel::Skinables);
}

void SkinableText::SetColorAddress(std::string value) {
    colorAddress = std::move(value);
    SetSkinAsync(true).Forget(LogChannel::Skinables);
}

void SkinableText::SetMaterialAddress(std::string value) {
    materialAddress = std::move(value);
    SetSkinAsync(true).Forget(LogChannel::Skinables);
}

void SkinableText::SetCustomColor(std::shared_ptr<const SkinColor> value) {
    customColor = std::move(value);
    // The stored colour shows only while colorAddress equals Custom. With another address this
    // step reloads that colour, and with an empty one it does nothing.
    SetFontColorAsync(true).Forget(LogChannel::Skinables);
}

void SkinableText::SetCustomMaterial(TemplateMaterial value) {
    customMaterial = std::move(value);
    // The stored template is used only while materialAddress equals Custom; otherwise the step
    // applies what the address asks for.
    SetFontMaterialAsync(true).Forget(LogChannel::Skinables);
}

bool SkinableText::IsSkinned() const {
    if (!Font().empty()) {
        return true;
    }
    // A material or gradient counts only when its address is set, so one assigned by other code
    // does not make the text skinned. A flat colour alone never does.
    if (!materialAddress.empty() && GetMaterial() != nullptr) {
        return true;
    }
    return !colorAddress.empty() && GetColorGradient().has_value();
}

std::vector<std::string> SkinableText::SerializedAddresses() const {
    return {fontAddress, colorAddress, materialAddress};
}

Task<void> SkinableText::SetSkinAsync(bool sendDownloadEvent) {
    if (!Skinables::IsPlaying()) {
        co_return;
    }
    if (_state.IsLoading()) {
        Log::Warning(Skinables::AlreadyLoadingWarning, &GetObject(), AssetManager::LogTag);
        co_return;
    }
    _state.SetLoading(true);
    const Ref<SkinableText> self(this);
    try {
        // fontAddress may change during the await; the copy makes sure SetFont gets the name of
        // the font that was really loaded.
        const std::string loadAddress = fontAddress;
        auto load = co_await AssetManager::LoadSkinnedAssetAsync<platform::content::Font>(
            loadAddress, sendDownloadEvent, &GetObject());
        if (Skinables::DropIfGone(!self || _destroyed, load.Handle)) {
            co_return;
        }
        _handles.Add(load.Handle);
        // Stored before the material step, which takes the atlas texture and half of its cache key
        // from this font.
        _font = load.Asset;
        SetFont(load.Asset ? loadAddress : std::string());
        // A missing font sets the error flag but does not stop the load; colour and material are
        // still applied.
        if (!load.Asset) {
            _hasErrorLoading = true;
        }
        co_await SetFontColorAsync(sendDownloadEvent);
        // Each step can return early because the text is gone, so this must be checked again
        // before the next one starts.
        if (!self || _destroyed) {
            co_return;
        }
        co_await SetFontMaterialAsync(sendDownloadEvent);
        if (!self || _destroyed) {
            co_return;
        }
    } catch (const std::exception& e) {
        if (!self) {
            co_return;
        }
        _hasErrorLoading = true;
        Log::Error("Skinning the font '" + fontAddress + "' failed: " + e.what(), &GetObject(),
                   AssetManager::LogTag);
    }
    _state.SetFinished(true);
}

Task<void> SkinableText::SetFontColorAsync(bool sendDownloadEvent) {
    if (colorAddress.empty()) {
        co_return;
    }
    const Ref<SkinableText> self(this);
    // Holds a share of the custom colour, so source stays valid even if customColor is replaced
    // meanwhile.
    std::shared_ptr<const SkinColor> custom;
    const SkinColor* source = nullptr;
    if (colorAddress == Custom) {
        custom = customColor;
        source = custom.get();
    } else {
        auto load = co_await AssetManager::LoadSkinnedAssetAsync<SkinColor>(
            colorAddress, sendDownloadEvent, &GetObject());
        if (Skinables::DropIfGone(!self || _destroyed, load.Handle)) {
            co_return;
        }
        _handles.Add(load.Handle);
        source = load.Asset;
    }
    // Without a colour, the present colour and gradient both stay as they are.
    if (!source) {
        co_return;
    }
    SetColor(source->GetColor());
    if (source->HasColorGradient()) {
        const auto gradient = GetGradientClone(*source);
        SetColorGradient(platform::ui::ColorGradient{gradient.topLeft, gradient.topRight,
                                                     gradient.bottomLeft, gradient.bottomRight});
    } else {
        // Removes the gradient of an earlier skin, which would otherwise remain over the new flat
        // colour.
        SetColorGradient(std::nullopt);
    }
}

Task<void> SkinableText::SetFontMaterialAsync(bool sendDownloadEvent) {
    if (materialAddress.empty() || materialAddress == Default) {
        SetMaterial(FontOwnMaterial());
        co_return;
    }
    if (materialAddress == Custom) {
        // A null custom material is allowed and falls back to the font's own.
        SetMaterial(GetOrCreateFontMaterial(customMaterial.get()));
        co_return;
    }
    const Ref<SkinableText> self(this);
    auto load = co_await AssetManager::LoadSkinnedAssetAsync<platform::content::Material>(
        materialAddress, sendDownloadEvent, &GetObject());
    if (Skinables::DropIfGone(!self || _destroyed, load.Handle)) {
        co_return;
    }
    _handles.Add(load.Handle);
    // An unknown address arrives here as null and also ends with the font's own material, without
    // setting the error flag.
    SetMaterial(GetOrCreateFontMaterial(load.Asset));
}

SkinableText::UiMaterial SkinableText::FontOwnMaterial() const {
    const platform::content::Font* font = _font.Get();
    if (!font) {
        return nullptr;
    }
    // A reference into the map: a first lookup inserts an empty entry, and the assignment below
    // fills it for the next caller.
    auto& own = OwnMaterials()[InstanceIdOf(font)];
    if (!own) {
        own = std::make_shared<platform::ui::Material>(std::string(FontShader));
        own->SetName(font->Name() + " Material");
        // A font named "Title" without a font file gets "Title" as its texture; with a file, the
        // file's name is used.
        own->SetTexture("_MainTex", font->FontFile().empty() ? font->Name() : font->FontFile());
    }
    return own;
}

SkinableText::UiMaterial SkinableText::GetOrCreateFontMaterial(
    const platform::content::Material* templateMaterial) {
    if (!templateMaterial) {
        return FontOwnMaterial();
    }
    const std::string key =
        std::to_string(InstanceIdOf(_font.Get())) + std::to_string(InstanceIdOf(templateMaterial));
    auto& lookup = FontLookup();
    // A hit returns the same object to every text with this font and template, so changing its
    // properties changes all of them.
    if (auto it = lookup.find(key); it != lookup.end()) {
        return it->second;
    }
    auto derived = std::make_shared<platform::ui::Material>(templateMaterial->Shader());
    derived->SetName(templateMaterial->Name());
    // Numbers and texture names are copied; a property holding any other type is skipped.
    for (const auto& [name, value] : templateMaterial->Properties()) {
        if (const auto* number = std::get_if<double>(&value)) {
            derived->SetFloat(name, *number);
        } else if (const auto* texture = std::get_if<std::string>(&value)) {
            derived->SetTexture(name, *texture);
        }
    }
    const auto own = FontOwnMaterial();
    // Must come after the copy loop: the template may carry its own atlas, and the glyphs have to
    // come from this text's font. Without a font the texture name is empty.
    derived->SetTexture(_shaderAtlasID, own ? own->GetTexture("_MainTex") : std::string());
    lookup.emplace(key, derived);
    return derived;
}

void SkinableText::Release() {
    // Only the handles go back; the cached materials are shared and stay.
    _handles.ReleaseAll();
}

std::map<std::string, SkinableText::UiMaterial>& SkinableText::FontLookup() {
    static std::map<std::string, UiMaterial> lookup;
    return lookup;
}

void SkinableText::ClearTempFontShaders() {
    // Gives up the cache's share only. Whoever still holds a material keeps it, and the next
    // request builds a new one.
    FontLookup().clear();
}

std::string SkinableText::GetMD5Hash(std::string_view text) {
    return Encryption::GetMD5Hash(text);
}

void SkinableText::Start() {
    Text::Start();
    // Avoids a second load when a setter ran before the text first started.
    if (Skinables::IsPlaying() && !_state.IsLoading() && !_state.HasFinishedLoading()) {
        SetSkinAsync(true).Forget(LogChannel::Skinables);
    }
}

void SkinableText::OnDestroy() {
    // Set ahead of the release, so a step that is still waiting drops its handle when it resumes.
    _destroyed = true;
    Release();
    Text::OnDestroy();
}

}  // namespace foundation
