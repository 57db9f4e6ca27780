#pragma once
// SkinManager: which skin (brand) this build shows and which skin fills its gaps.
//
// One build can carry the content of several skins; each skin's content carries the skin's
// name as a label. The settings asset names the active skin and the fallback skin; when it is
// enabled (the root object of the scene "App" holds it) it copies its fields into
// process-wide values that the static properties read.
//
//   SkinManager settings;
//   settings.activeSkin = "Vantaro";
//   settings.fallbackSkin = "default";
//   settings.OnEnable();
//   SkinManager::ActiveSkin();            // "vantaro": names are used lower-cased
//   SkinManager::IsSkinFallbackSkin();    // false
//
// The lower-cased skin name is also the label of that skin's content in the catalogue
// (ResourceLocationDatabase builds its index from it).
//
// Rules: main thread only. Skin names are fixed per build; they do not change while the app
// runs. Before a settings asset was enabled the names read nullopt and HasInitialized false.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

class SkinManager {
public:
    static constexpr std::string_view SKIN_DIRECTORY = "Assets/Skins/";
    static constexpr std::string_view SKIN_FONT_PATH = "fonts/";
    static constexpr std::string_view SKIN_COLOR_PATH = "colors/";
    static constexpr std::string_view FONT_MATERIAL_PATH = "fonts/materials/";
    static constexpr std::string_view BASE_ASSETS_LABEL = "base";

    // --- The settings asset's fields
    std::string activeSkin;
    std::string fallbackSkin;
    // Feature names listed with the skin; kept, not read by the asset layer.
    std::vector<std::string> features;

    // The asset was loaded, or edited in a content tool: copies the fields into the statics.
    void OnEnable();
    void OnValidate();

    // --- The process-wide values
    // Lower-cased; nullopt while no skin is set.
    static std::optional<std::string> ActiveSkin();
    static std::optional<std::string> FallbackSkin();
    static bool IsSkinFallbackSkin();
    // Whether a fallback skin is set.
    static bool HasInitialized();
    static const std::vector<std::string>& Features();

private:
    void CopyToStatics() const;
};

}  // namespace foundation
