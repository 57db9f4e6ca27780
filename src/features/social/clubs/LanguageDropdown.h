#pragma once
// LanguageDropdown: the club forms' language (namespace features::social::Clubs): the flag
// "sidemenu/languages/<long locale>" and the name "settings.lang_<long locale>"; its button
// opens the language popup with the current culture. A culture of the same name as the
// current one changes nothing.
//
// Rules: main thread only.

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace foundation {
class SkinableImage;
}
namespace platform::device {
class CultureInfo;
}
namespace ui {
class LocalizedText;
}

namespace features::social::Clubs {

class LanguageDropdown : public platform::engine::Component {
public:
    using Culture = std::shared_ptr<const platform::device::CultureInfo>;

    // --- Set in the scene
    foundation::SkinableImage* languageFlag = nullptr;
    ui::LocalizedText* languageText = nullptr;
    platform::engine::Event<const platform::device::CultureInfo&> onLanguageChanged;

    const Culture& Language() const { return _language; }
    void SetLanguage(Culture culture);
    void ChangeLanguage();
    void OnLanguageChanged(const platform::device::CultureInfo& culture);

protected:
    void Start() override;

private:
    Culture _language;
};

}  // namespace features::social::Clubs
