#include "screens/account/LanguageSelectionScene.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/l10n/LocalizationManager.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/engine/Object.h"

namespace screens::account {

namespace {

using core::l10n::LocalizationManager;

}  // namespace

std::vector<std::string> LanguageSelectionScene::OrderedLanguages(
    const std::vector<std::string>& supported, const std::string& selected,
    const DisplayName& displayName) {
    std::vector<std::string> others;
    for (const auto& language : supported) {
        if (language != selected &&
            std::find(others.begin(), others.end(), language) == others.end()) {
            others.push_back(language);
        }
    }
    if (displayName) {
        std::vector<std::pair<std::string, std::string>> named;
        for (auto& language : others) {
            named.emplace_back(displayName(language), std::move(language));
        }
        std::stable_sort(named.begin(), named.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        others.clear();
        for (auto& entry : named) {
            others.push_back(std::move(entry.second));
        }
    }
    std::vector<std::string> ordered;
    if (!selected.empty()) {
        ordered.push_back(selected);
    }
    ordered.insert(ordered.end(), others.begin(), others.end());
    return ordered;
}

void LanguageSelectionScene::Initialize(const core::scenes::SceneParameter& parameter) {
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, "callback", _callback) ||
        !_callback) {
        foundation::Log::Error("LanguageSelectionScene: no \"callback\" given, closing.",
                               foundation::LogChannel::Login);
        CloseScene();
        return;
    }
    foundation::ExtensionMethods::TryGetValueAs(parameter, "selectedLanguage", _selected);
    auto* localization = LocalizationManager::Running();
    if (!_selected && localization) {
        _selected = localization->CultureInfo();
    }
    std::vector<std::string> supported;
    if (const auto& list = LocalizationManager::Services().supportedLanguages) {
        supported = list().value_or(std::vector<std::string>{});
    }
    DisplayName displayName;
    if (localization) {
        displayName = [localization](const std::string& localeLong) {
            return localization->GetTranslatedText(std::string(NamePrefix) + localeLong);
        };
    }
    _languages = OrderedLanguages(
        supported, _selected ? LocalizationManager::CulturalInfoToLocaleLong(*_selected) : "",
        displayName);
    if (listHolder && rowPrefab) {
        for (const auto& language : _languages) {
            rowPrefab(platform::engine::Object::Create(language, listHolder), language, *this);
        }
    }
    ShowSelection();
}

void LanguageSelectionScene::Select(const std::string& localeLong) {
    if (auto culture = LocalizationManager::LocaleLongToCulturalInfo(localeLong)) {
        _selected = std::move(culture);
        ShowSelection();
    }
}

void LanguageSelectionScene::ShowSelection() {
    if (!listHolder) {
        return;
    }
    const std::string selected =
        _selected ? LocalizationManager::CulturalInfoToLocaleLong(*_selected) : std::string();
    for (auto* row : listHolder->Children()) {
        if (auto* mark = row->Find("Selected")) {
            mark->SetActive(row->Name() == selected);
        }
    }
}

void LanguageSelectionScene::Confirm() {
    if (_confirmed || !_callback || !_selected) {
        return;
    }
    _confirmed = true;
    const auto culture = _selected;
    _callback(*culture);
    CloseScene();
}

}  // namespace screens::account
