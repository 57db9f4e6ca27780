/*
 * Copies one settings instance's fields into a process-wide state that the static getters read.
 * Later edits to the fields stay unseen until OnEnable or OnValidate runs again, and the instance
 * copied last wins.
 */
#include "foundation/assets/SkinManager.h"

#include "foundation/assets/internal/AssetLayerReset.h"
#include "foundation/internal/Ascii.h"

namespace foundation {
namespace {

struct SkinState {
    std::optional<std::string> activeSkin;
    std::optional<std::string> fallbackSkin;
    std::vector<std::string> features;
};

SkinState& SkinManagerState() {
    static SkinState state;
    return state;
}

}  // namespace

void SkinManager::OnEnable() {
    CopyToStatics();
}

void SkinManager::OnValidate() {
    CopyToStatics();
}

void SkinManager::CopyToStatics() const {
    auto& state = SkinManagerState();
    // Assigning a string always fills the optional, even from an empty field, so nullopt means
    // that no settings have been copied.
    state.activeSkin = activeSkin;
    state.fallbackSkin = fallbackSkin;
    state.features = features;
}

std::optional<std::string> SkinManager::ActiveSkin() {
    const auto& skin = SkinManagerState().activeSkin;
    return skin ? std::optional(internal::ToLowerAscii(*skin)) : std::nullopt;
}

std::optional<std::string> SkinManager::FallbackSkin() {
    const auto& skin = SkinManagerState().fallbackSkin;
    return skin ? std::optional(internal::ToLowerAscii(*skin)) : std::nullopt;
}

bool SkinManager::IsSkinFallbackSkin() {
    // Compares the lower-cased names, so "Vantaro" equals "vantaro". Two unset names are equal
    // too, which gives true before any settings are copied.
    return ActiveSkin() == FallbackSkin();
}

bool SkinManager::HasInitialized() {
    return SkinManagerState().fallbackSkin.has_value();
}

const std::vector<std::string>& SkinManager::Features() {
    return SkinManagerState().features;
}

namespace internal {
void ResetSkinManager() {
    SkinManagerState() = {};
}
}  // namespace internal

}  // namespace foundation
