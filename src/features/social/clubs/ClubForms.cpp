/*
 * Runs the forms that found and edit a club. Both read their controls through FormClub into a Club
 * and convert it with SettingsOf for the request. CreateClub keeps the last preview club, and that
 * stored club is what ClubCreate sends, so a field change must reach UpdateClubPreview to count.
 * EditClub keeps no club of its own: it fills the controls when enabled and reads them back on
 * saving.
 */
#include "features/social/clubs/ClubForms.h"

#include <string>
#include <utility>

#include "core/l10n/LocalizationManager.h"
#include "features/social/clubs/ClubCard.h"
#include "features/social/clubs/ClubLogo.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsLogChannel.h"
#include "features/social/clubs/ClubsRequests.h"
#include "features/social/clubs/ClubsViewRules.h"
#include "features/social/clubs/LanguageDropdown.h"
#include "features/social/clubs/LevelSetting.h"
#include "features/social/clubs/LogoPicker.h"
#include "foundation/Log.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/engine/Object.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollSnap.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ToggleSlider.h"

namespace features::social::Clubs {

namespace {

using core::l10n::LocalizationManager;

// A control that is not set reads as empty text.
std::string Typed(const platform::ui::InputField* field) {
    return field ? field->GetText() : std::string();
}

std::string LocaleOf(const LanguageDropdown* dropdown) {
    // The conditional yields a temporary, whose life the const reference extends to the end of the
    // function.
    const auto& culture = dropdown ? dropdown->Language() : nullptr;
    return culture ? LocalizationManager::CulturalInfoToLocaleLong(*culture) : std::string();
}

// The club a form describes.
std::shared_ptr<Club> FormClub(const platform::ui::InputField* name,
                               const platform::ui::InputField* description, std::string logo,
                               const LanguageDropdown* language, const LevelSetting* level,
                               const ui::ToggleSlider* privateToggle) {
    auto club = std::make_shared<Club>();
    club->name = Typed(name);
    club->description = Typed(description);
    club->SetLogoSlug(std::move(logo));
    club->locale = LocaleOf(language);
    // Without a level control the club is open from level 1, and without a toggle it is public.
    club->levelMin = level ? level->MinLevel() : 1;
    club->accessRule = privateToggle && privateToggle->IsOn() ? Club::ClubAccessRule::Private
                                                              : Club::ClubAccessRule::Public;
    return club;
}

// The description is optional in a club but plain text in the settings, so a missing one is sent
// as empty.
ClubSettings SettingsOf(const Club& club) {
    ClubSettings settings;
    settings.name = club.name;
    settings.logo = club.PureLogoSlug();
    settings.accessRule = club.accessRule;
    settings.locale = club.locale;
    settings.levelMin = club.levelMin;
    settings.description = club.description.value_or(std::string());
    return settings;
}

// Without a running feature the logo and locale lists stay empty, and the other options keep their
// defaults.
ViewRules::ClubOptions Options() {
    ViewRules::ClubOptions options;
    if (const auto* feature = Feature::Instance()) {
        options.logos = feature->AvailableLogos();
        options.locales = feature->AvailableLocales();
    }
    return options;
}

}  // namespace

// --- CreateClub

void CreateClub::Awake() {
    if (auto* feature = Feature::Instance()) {
        // The handler captures this directly, so the subscription must not outlive the form;
        // OnDestroy resets it.
        _updated = feature->Updated.SubscribeScoped([this](Feature&) { ClubDataUpdated(); });
    }
    ClearTemplate();
}

void CreateClub::OnEnable() {
    // scrollSnap is tested when the delayed action runs, a frame after the form is enabled, not
    // when it is queued.
    foundation::ExtensionMethods::DelayActionByFrame(*this, [this] {
        if (scrollSnap) {
            scrollSnap->GoToPage(0, false);
        }
    });
}

void CreateClub::OnDestroy() {
    _updated.Reset();
}

void CreateClub::ClubDataUpdated() {
    const auto* feature = Feature::Instance();
    // Updated can arrive for other reasons while the player is still typing; clearing without this
    // test would throw the input away.
    if (feature && feature->MyStatus() == Member::UserStatus::Confirmed) {
        ClearTemplate();
    }
}

// Also called from Awake, which gives the form its first preview club. The text fields are reset
// without notifying, so the preview is rebuilt explicitly at the end, once all the controls hold
// their new values.
void CreateClub::ClearTemplate() {
    if (clubNameInput) {
        clubNameInput->SetTextWithoutNotify("");
    }
    if (clubDescriptionInput) {
        clubDescriptionInput->SetTextWithoutNotify("");
    }
    const auto* feature = Feature::Instance();
    // front() needs a non-empty list; until logos are available the picker keeps its selection.
    if (logoPicker && feature && !feature->AvailableLogos().empty()) {
        logoPicker->SetSelectedLogo(feature->AvailableLogos().front());
    }
    if (auto* localization = LocalizationManager::Running(); languageDropdown && localization) {
        // The language goes back to the one the app runs in, or stays as it is while no
        // localization runs.
        languageDropdown->SetLanguage(localization->CultureInfo());
    }
    if (levelSetting) {
        levelSetting->SetMinLevel(1);
    }
    if (privateToggle) {
        privateToggle->SetIsOn(false);
    }
    UpdateClubPreview();
}

void CreateClub::UpdateClubPreview() {
    // A new club is made on each call instead of changing the old one, so a holder of the earlier
    // pointer keeps the earlier values.
    _currentClubData = FormClub(clubNameInput, clubDescriptionInput,
                                logoPicker ? logoPicker->SelectedLogo() : std::string(),
                                languageDropdown, levelSetting, privateToggle);
    if (clubCard) {
        clubCard->SetClub(_currentClubData);
    }
    const bool valid = IsClubValid(*_currentClubData);
    if (createButton) {
        createButton->SetDisabled(!valid);
    }
}

// Not a pure query: besides answering, it shows or hides the name error, so each call must be
// about the club in the form.
bool CreateClub::IsClubValid(const Club& club) {
    const auto options = Options();
    const auto problem = ViewRules::ValidateClub(club, Feature::UserLevel(), options);
    if (problem == ViewRules::ClubProblem::NameTooShort) {
        if (errorFlag) {
            errorFlag->SetActive(true);
        }
        if (errorMessage) {
            errorMessage->GetObject().SetActive(true);
            errorMessage->SetTranslationSlug("clubs.reg_text_too_short");
            // The number comes from the same options the check used, so the text names the minimum
            // that was applied.
            errorMessage->SetReplacements("amount", std::to_string(options.nameMin), "", "");
        }
        return false;
    }
    // The remaining problems make the form invalid without a message of their own.
    if (problem != ViewRules::ClubProblem::None) {
        return false;
    }
    if (errorFlag) {
        errorFlag->SetActive(false);
    }
    if (errorMessage) {
        errorMessage->GetObject().SetActive(false);
    }
    return true;
}

void CreateClub::ClubCreate() {
    // Checked again at the moment of sending, because the player's level and the available logos
    // and locales are read afresh and may differ from those at the last preview.
    if (!_currentClubData || !IsClubValid(*_currentClubData)) {
        foundation::Log::Error("Club Settings not valid!", LogChannelName);
        return;
    }
    // No answer is handled here; the form reacts to success through ClubDataUpdated.
    std::make_shared<CreateClubRequest>(SettingsOf(*_currentClubData))->Request();
}

// --- EditClub

void EditClub::OnEnable() {
    const auto* feature = Feature::Instance();
    const auto club = feature ? feature->MyClub() : nullptr;
    // Without a club the controls keep what they last showed.
    if (!club) {
        return;
    }
    if (clubLogo) {
        clubLogo->SetLogoSlug(club->LogoSlug());
    }
    if (clubName) {
        // Filling the field is not an edit by the player, so its change event stays silent.
        clubName->SetTextWithoutNotify(club->name);
    }
    if (clubDescription) {
        clubDescription->SetTextWithoutNotify(club->description.value_or(std::string()));
    }
    if (languageDropdown) {
        languageDropdown->SetLanguage(club->Language());
    }
    if (levelSetting) {
        levelSetting->FillMinLevel(club->levelMin);
    }
    if (privateToggle) {
        privateToggle->SetIsOn(club->accessRule == Club::ClubAccessRule::Private);
    }
}

void EditClub::SaveChanges() {
    const auto club =
        FormClub(clubName, clubDescription, clubLogo ? clubLogo->LogoSlug() : std::string(),
                 languageDropdown, levelSetting, privateToggle);
    std::make_shared<EditClubRequest>(SettingsOf(*club))->Request();
    // Raised right after sending, without waiting for the answer, so listeners cannot take it as a
    // sign that the changes were accepted.
    onEditFinished.Raise();
}

void EditClub::DiscardChanges() {
    onEditFinished.Raise();
}

void EditClub::LeaveClub() {
    if (auto* feature = Feature::Instance()) {
        feature->LeaveClub(false);
    }
    // Raised even without a feature, so the panel finishes in either case.
    onEditFinished.Raise();
}

}  // namespace features::social::Clubs
