#pragma once
// LogoPicker: the club forms' logo choice (namespace features::social::Clubs): one ClubLogo
// per available logo under the holder, built once when the picker is made, and a selector
// frame that follows the selected one.
//
//   picker.SetSelectedLogo("logo_2");    // an unknown slug is refused with an error line
//   picker.ConfirmSelection();           // raises onSelectionConfirmed("logo_2")
//
// Rules: main thread only.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Template.h"

namespace platform::engine {
class Object;
}
namespace ui {
class MimicTransform;
}

namespace features::social::Clubs {

class ClubLogo;

class LogoPicker : public platform::engine::Component {
public:
    static constexpr double LogoScale = 0.7;

    // --- Set in the scene
    platform::engine::TemplateBuilder clubLogoPrefab;
    ui::MimicTransform* selector = nullptr;
    platform::engine::Object* logoHolder = nullptr;
    platform::engine::Event<const std::string&> onSelectionConfirmed;

    const std::string& SelectedLogo() const { return _selectedLogo; }
    void SetSelectedLogo(const std::string& slug);
    void ConfirmSelection();
    void OnLogoSelected(const std::string& slug) { SetSelectedLogo(slug); }
    void InstantiateLogos();
    void SelectorToSelection();
    const std::vector<ClubLogo*>& Logos() const { return _logoInstances; }

protected:
    void Awake() override;

private:
    std::vector<ClubLogo*> _logoInstances;
    std::string _selectedLogo;
};

}  // namespace features::social::Clubs
