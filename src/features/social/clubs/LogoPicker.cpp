/*
 * Fills a holder with one clickable logo per slug the feature offers and keeps a frame on the
 * chosen one. Awake picks the first slug, then builds the instances; a click goes through
 * SetSelectedLogo, which checks the slug and moves the frame. Listeners hear of the choice when
 * ConfirmSelection raises it.
 */
#include "features/social/clubs/LogoPicker.h"

#include <algorithm>

#include "features/social/clubs/ClubLogo.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsLogChannel.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"
#include "ui/layout/MimicTransform.h"

namespace features::social::Clubs {

namespace {

// Without a feature instance the list is empty: Awake then selects nothing and SetSelectedLogo
// refuses every slug.
std::vector<std::string> AvailableLogos() {
    const auto* feature = Feature::Instance();
    return feature ? feature->AvailableLogos() : std::vector<std::string>{};
}

}  // namespace

void LogoPicker::Awake() {
    // The default is set before the build, because InstantiateLogos ends by placing the frame on
    // the selection.
    if (const auto logos = AvailableLogos(); !logos.empty()) {
        _selectedLogo = logos.front();
    }
    InstantiateLogos();
}

void LogoPicker::InstantiateLogos() {
    _logoInstances.clear();
    if (!logoHolder || !clubLogoPrefab) {
        return;
    }
    const platform::engine::Ref<LogoPicker> self(this);
    for (const auto& slug : AvailableLogos()) {
        auto& object = platform::engine::Instantiate(clubLogoPrefab, slug, logoHolder);
        // The object's name is the key by which SelectorToSelection finds the logo, so it must
        // stay equal to the slug.
        object.SetName(slug);
        object.GetTransform().SetLocalScale({LogoScale, LogoScale, LogoScale});
        auto* logo = object.GetComponent<ClubLogo>();
        if (!logo) {
            continue;
        }
        logo->SetLogoSlug(slug);
        if (auto* button = logo->Button()) {
            button->SetInteractable(true);
            // The slug is captured as a copy, since the list being looped over is a temporary.
            button->Clicked.Subscribe([self, slug] {
                if (auto* picker = self.Get()) {
                    picker->OnLogoSelected(slug);
                }
            });
        }
        _logoInstances.push_back(logo);
    }
    SelectorToSelection();
}

void LogoPicker::SetSelectedLogo(const std::string& slug) {
    const auto logos = AvailableLogos();
    if (std::find(logos.begin(), logos.end(), slug) == logos.end()) {
        foundation::Log::Error("The Logo \"" + slug + "\" doesn't exist.", LogChannelName);
        return;
    }
    _selectedLogo = slug;
    SelectorToSelection();
}

void LogoPicker::SelectorToSelection() {
    if (_logoInstances.empty() || !selector) {
        return;
    }
    // With no matching instance the frame stays where it was.
    for (auto* logo : _logoInstances) {
        if (logo->GetObject().Name() == _selectedLogo) {
            selector->SetParent(&logo->GetObject().GetTransform());
            selector->GetObject().GetTransform().SetPosition(
                logo->GetObject().GetTransform().Position());
            return;
        }
    }
}

void LogoPicker::ConfirmSelection() {
    onSelectionConfirmed.Raise(_selectedLogo);
}

}  // namespace features::social::Clubs
