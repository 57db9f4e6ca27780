/*
 * Holds the chosen culture and keeps the flag, the name and the listeners in step with it. Every
 * change, whether the default at start, a call from outside or a pick in the popup, ends in
 * SetLanguage, which stores it, updates the visuals and then raises the event.
 */
#include "features/social/clubs/LanguageDropdown.h"

#include <functional>
#include <string>
#include <utility>

#include "core/l10n/LocalizationManager.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/SceneParameter.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/engine/Ref.h"
#include "ui/LocalizedText.h"

namespace features::social::Clubs {

namespace {

using core::l10n::LocalizationManager;
using Callback = std::function<void(const platform::device::CultureInfo& culture)>;

constexpr std::string_view SelectionAddress = "languageselection/scenes/LanguageSelection";

}  // namespace

void LanguageDropdown::Start() {
    // The running localisation's culture is only a default: a language set before Start is kept.
    if (auto* localization = LocalizationManager::Running(); !_language && localization) {
        SetLanguage(localization->CultureInfo());
    }
}

void LanguageDropdown::SetLanguage(Culture culture) {
    // A null culture is ignored, so a language once set can't be cleared this way.
    if (!culture || (_language && _language->Name() == culture->Name())) {
        return;
    }
    _language = std::move(culture);
    // Reads the member because the parameter has been moved from.
    const std::string localeLong = LocalizationManager::CulturalInfoToLocaleLong(*_language);
    if (languageFlag) {
        languageFlag->SetAddress("sidemenu/languages/" + localeLong);
    }
    if (languageText) {
        languageText->SetTranslationSlug("settings.lang_" + localeLong);
    }
    // Raised last, so listeners find the new language already stored and shown.
    onLanguageChanged.Raise(*_language);
}

void LanguageDropdown::OnLanguageChanged(const platform::device::CultureInfo& culture) {
    // The popup hands over a plain reference; looking the culture up by name gives the shared
    // pointer that is stored.
    SetLanguage(platform::device::CultureInfo::Get(culture.Name()));
}

void LanguageDropdown::ChangeLanguage() {
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!scenes) {
        return;
    }
    foundation::SceneParameter parameter;
    parameter.Add("selectedLanguage", _language);
    // The popup may answer after this component is gone, so the callback holds a weak reference.
    parameter.Add("callback", Callback([self = platform::engine::Ref<LanguageDropdown>(this)](
                                           const platform::device::CultureInfo& culture) {
                      if (auto* dropdown = self.Get()) {
                          dropdown->OnLanguageChanged(culture);
                      }
                  }));
    scenes->ShowPopupScene(std::string(SelectionAddress), std::move(parameter));
}

}  // namespace features::social::Clubs
