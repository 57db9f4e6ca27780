#pragma once
// GenderItem: one gender of the gender picker (namespace features::profile::ProfileV2); its
// click raises OnClicked with the item.
//
// Rules: main thread only.

#include <string>

#include "features/profile/profile/ProfileResponses.h"
#include "features/profile/profile/ToggleItem.h"
#include "platform/engine/Event.h"

namespace features::profile::ProfileV2 {

class GenderItem : public ToggleItem {
public:
    Gender TargetGender = Gender::Male;
    platform::engine::Event<GenderItem&> OnClicked;

    void Initialize(Gender gender, bool selected);
    // The translated "profile.gender_male_option", "..._female_option" or "..._diverse_option".
    static std::string GetTranslatedLabel(Gender gender);
    static std::string_view LabelSlug(Gender gender);

protected:
    void ActualClick() override;
};

}  // namespace features::profile::ProfileV2
