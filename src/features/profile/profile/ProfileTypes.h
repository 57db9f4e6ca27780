#pragma once
// The shared pieces of the profile overlay (namespace features::profile::ProfileV2): the tabs,
// the avatar filters, the scene's settings record and the one transition record of all tabs.
// The tabs, the text fields, the update manager and the popups read them; the scene holds them.

#include <optional>
#include <string>
#include <string_view>

#include "platform/tween/Ease.h"

namespace features::profile::ProfileV2 {

// The tabs; the value is also the tab's order (sibling position of its view and menu button,
// and the direction of the slide).
enum class ViewType { Profile = 0, Avatar = 1, Account = 2, Personal = 3 };

// "Profile", "Avatar", "Account", "Personal"; "" outside the table.
std::string_view ViewTypeName(ViewType type);
// The value named exactly ("Account") or by its decimal number ("2"); none for anything else
// (another case, empty, an undefined number).
std::optional<ViewType> ParseViewType(std::string_view text);

// The avatar tab's filters (flags).
enum class AvatarFilter {
    None = 0,
    Achievements = 1,
    Events = 2,
    Standard = 4,
    Premium = 8,
    All = 15
};

// The scene's settings (set in its content).
struct ProfileSettings {
    // Load the personal data when the scene opens.
    bool loadOnStart = true;
    bool tapToUnselectCosmetic = false;
    // When a result toast hides, the fields it concerned return to the neutral look.
    bool resetFieldAppearanceAfterToast = true;
    float hideFilterDistance = 0;
    AvatarFilter startingFilter = AvatarFilter::All;
    // A failed field update resets the field and still refreshes its tab.
    bool resetInputFieldIfError = false;
    bool showAvatarErrorToast = true;
    bool showEmailErrorToast = true;
};

// How the tabs slide and fade (scene content).
struct ViewTransitionData {
    double moveDuration = 0.5;
    double fadeDuration = 0.3;
    double moveDistance = 800;
    platform::tween::Ease easeIn = platform::tween::Ease::OutCubic;
    platform::tween::Ease easeOut = platform::tween::Ease::InCubic;
    bool fade = true;
    bool reverseScrollDirection = true;
};

}  // namespace features::profile::ProfileV2
