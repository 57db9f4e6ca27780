#pragma once
// The two club forms (namespace features::social::Clubs).
//
// CreateClub: the found-a-club page of a player without a club. Every change of a field
// rebuilds the preview club (UpdateClubPreview), shows it on the preview card and enables
// the create button only for a valid club (IsClubValid: too short a name shows "amount" =
// the minimum; the error stays until a fully valid form). ClubCreate sends "clubs/club/create";
// the form is cleared when the player becomes a confirmed member.
//
// EditClub: the leader's edit panel, filled from the player's club each time it is shown;
// SaveChanges sends "clubs/club/update" with the form as it stands (no client-side checks),
// DiscardChanges and LeaveClub finish the panel too (onEditFinished).
//
// Rules: main thread only. CreateClub follows Clubs::Feature::Updated while it lives.

#include <memory>

#include "features/social/clubs/ClubsData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class InputField;
class ScrollSnap;
}  // namespace platform::ui
namespace ui {
class DefaultButton;
class LocalizedText;
class ToggleSlider;
}  // namespace ui

namespace features::social::Clubs {

class ClubCard;
class ClubLogo;
class LanguageDropdown;
class LevelSetting;
class LogoPicker;

class CreateClub : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::ui::ScrollSnap* scrollSnap = nullptr;
    platform::ui::InputField* clubNameInput = nullptr;
    platform::ui::InputField* clubDescriptionInput = nullptr;
    LogoPicker* logoPicker = nullptr;
    LanguageDropdown* languageDropdown = nullptr;
    LevelSetting* levelSetting = nullptr;
    ui::ToggleSlider* privateToggle = nullptr;
    ClubCard* clubCard = nullptr;
    ui::LocalizedText* errorMessage = nullptr;
    platform::engine::Object* errorFlag = nullptr;
    ui::DefaultButton* createButton = nullptr;

    const std::shared_ptr<Club>& CurrentClubData() const { return _currentClubData; }
    void UpdateClubPreview();
    bool IsClubValid(const Club& club);
    void ClubCreate();
    void ClearTemplate();
    void ClubDataUpdated();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Club> _currentClubData;
    platform::engine::Subscription _updated;
};

class EditClub : public platform::engine::Component {
public:
    // --- Set in the scene
    ClubLogo* clubLogo = nullptr;
    platform::ui::InputField* clubName = nullptr;
    platform::ui::InputField* clubDescription = nullptr;
    LanguageDropdown* languageDropdown = nullptr;
    LevelSetting* levelSetting = nullptr;
    ui::ToggleSlider* privateToggle = nullptr;
    platform::engine::Event<> onEditFinished;

    void SaveChanges();
    void DiscardChanges();
    void LeaveClub();

protected:
    void OnEnable() override;
};

}  // namespace features::social::Clubs
