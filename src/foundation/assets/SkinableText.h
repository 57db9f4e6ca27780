#pragma once
// SkinableText: the text label of every scene; its font, colour and font material come from
// the active skin by content address (namespace foundation). The content of the text is set
// elsewhere (localised texts); this component only styles it. See ISkinable.h.
//
//   auto& label = object.AddComponent<SkinableText>();
//   label.fontAddress = "fonts/main-bold";            // "fonts/main-regular" by default
//   label.colorAddress = "colors/gold";               // a SkinColor, or "Custom"
//   label.materialAddress = "fonts/materials/glow";   // a template material, "Default" or "Custom"
//   label.SetText("1,000");
//
// A load (SetSkinAsync) loads the font (none: the renderer's default font and the error flag),
// then the colour, then the material, and ends finished. There is no empty-address shortcut:
// an empty fontAddress ends with the error flag.
// - Colour: "Custom" takes customColor; another address loads a SkinColor. A source sets the
//   text colour (alpha included) and, when its colorGradient flag is set, the four-corner
//   gradient (otherwise the gradient is removed). No source changes nothing.
// - Material: empty or "Default" gives the font's own material; "Custom" derives one from
//   customMaterial; another address derives one from the material loaded there. A derived
//   material is a copy of the template with the font's atlas in _shaderAtlasID, shared by
//   every text with the same font and template (FontLookup, kept for the process).
//
// Material model. A font's own material is one UI material per loaded font asset (shader
// "UI/Default Font", "_MainTex" = the font's atlas: its file, or its name without one). The
// UI material holds float and texture properties, so a template's colour properties are not
// carried over. Without a font the text has the default UI material (nullptr).
//
// Rules: main thread only; FontLookup is used from the main thread alone.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/assets/ISkinable.h"
#include "foundation/assets/SkinColor.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

namespace platform::content {
class Font;
class Material;
}  // namespace platform::content

namespace foundation {

class SkinableText : public platform::ui::Text, public ISkinable {
public:
    ~SkinableText() override;

    using UiMaterial = std::shared_ptr<platform::ui::Material>;
    using TemplateMaterial = std::shared_ptr<const platform::content::Material>;

    static constexpr std::string_view DefaultFontAddress = "fonts/main-regular";
    static constexpr std::string_view Custom = "Custom";
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view FontShader = "UI/Default Font";

    // --- Set in the scene
    std::string fontAddress{DefaultFontAddress};
    std::string colorAddress;
    std::string materialAddress;
    std::shared_ptr<const SkinColor> customColor;
    TemplateMaterial customMaterial;

    // --- Properties; the address setters reload everything
    const std::string& FontAddress() const { return fontAddress; }
    void SetFontAddress(std::string value);
    const std::string& ColorAddress() const { return colorAddress; }
    void SetColorAddress(std::string value);
    const std::string& MaterialAddress() const { return materialAddress; }
    void SetMaterialAddress(std::string value);
    const std::shared_ptr<const SkinColor>& CustomColor() const { return customColor; }
    // Re-applies the colour only.
    void SetCustomColor(std::shared_ptr<const SkinColor> value);
    const TemplateMaterial& CustomMaterial() const { return customMaterial; }
    // Re-applies the material only.
    void SetCustomMaterial(TemplateMaterial value);

    // --- ISkinable
    bool IsLoading() const override { return _state.IsLoading(); }
    bool HasFinishedLoading() const override { return _state.HasFinishedLoading(); }
    bool HasErrorLoading() const override { return _hasErrorLoading; }
    // A font other than the default, a skinned material, or a gradient from a colour address.
    bool IsSkinned() const override;
    // [fontAddress, colorAddress, materialAddress]
    std::vector<std::string> SerializedAddresses() const override;
    platform::engine::Task<void> SetSkinAsync(bool sendDownloadEvent) override;
    // Gives back every handle of all loads so far; derived materials stay in FontLookup.
    void Release() override;
    platform::engine::Component& SkinableComponent() override { return *this; }

    platform::engine::Task<void> SetFontColorAsync(bool sendDownloadEvent);
    platform::engine::Task<void> SetFontMaterialAsync(bool sendDownloadEvent);
    // The material derived from the template for the current font (the font's own material
    // without a template).
    UiMaterial GetOrCreateFontMaterial(const platform::content::Material* templateMaterial);
    // The loaded font asset, or nullptr.
    const platform::content::Font* FontAsset() const { return _font.Get(); }
    // The font's own material, or nullptr for the default font.
    UiMaterial FontOwnMaterial() const;

    const std::vector<platform::content::ContentHandle>& AddressableHandles() const {
        return _handles.Handles();
    }

    // --- Shared
    static std::map<std::string, UiMaterial>& FontLookup();
    static void ClearTempFontShaders();
    // MD5 of the text's UTF-8 bytes, 32 lower-case hex digits.
    static std::string GetMD5Hash(std::string_view text);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    SkinableLoadState _state;
    SkinableHandles _handles;
    bool _hasErrorLoading = false;
    bool _destroyed = false;
    std::string _shaderAtlasID = "_MainTex";
    platform::engine::Ref<const platform::content::Font> _font;
};

}  // namespace foundation
