#pragma once
// LanguageSelectionScene: the popup "languageselection/scenes/LanguageSelection" that lets the
// player choose one of the supported languages (namespace screens::account).
//
//   SceneParameter parameter;
//   parameter.Add("selectedLanguage", culture);                        // default: the app's
//   parameter.Add("callback", LanguageSelectionScene::Callback(onChosen));
//   scenes->ShowPopupScene(std::string(LanguageSelectionScene::Address), parameter);
//
// The list holds the remote settings' supported languages (the app's culture when there is
// no list), each once, the selected one first and the others by their translated name; each row
// shows the flag "sidemenu/languages/" + long locale and the name "settings.lang_" + long locale,
// and a tap selects it. Confirm calls the callback once with the selected culture and closes.
// Without a callback the scene logs an error and closes at once.
//
// Rules: main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/scenes/SceneController.h"
#include "platform/engine/Template.h"

namespace platform::device {
class CultureInfo;
}
namespace platform::engine {
class Object;
}

namespace screens::account {

class LanguageSelectionScene : public core::scenes::SceneController {
public:
    using Culture = std::shared_ptr<const platform::device::CultureInfo>;
    using Callback = std::function<void(const platform::device::CultureInfo& culture)>;

    static constexpr std::string_view Address = "languageselection/scenes/LanguageSelection";
    static constexpr std::string_view FlagPrefix = "sidemenu/languages/";
    static constexpr std::string_view NamePrefix = "settings.lang_";

    // --- Set in the scene
    platform::engine::Object* listHolder = nullptr;
    // A row under the holder for one language: named after its long locale, with the flag,
    // the name and the selection mark.
    std::function<void(platform::engine::Object& row, const std::string& localeLong,
                       LanguageSelectionScene& scene)>
        rowPrefab;

    // The languages in their shown order, as long locales.
    const std::vector<std::string>& Languages() const { return _languages; }
    const Culture& Selected() const { return _selected; }
    void Select(const std::string& localeLong);
    void Confirm();

    using DisplayName = std::function<std::string(const std::string& localeLong)>;
    // The supported languages, each once, with `selected` first (it joins the list when
    // missing); the others ordered by their display name when one is given, else as listed.
    static std::vector<std::string> OrderedLanguages(const std::vector<std::string>& supported,
                                                     const std::string& selected,
                                                     const DisplayName& displayName = {});

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    void ShowSelection();

    Callback _callback;
    Culture _selected;
    std::vector<std::string> _languages;
    bool _confirmed = false;
};

}  // namespace screens::account
