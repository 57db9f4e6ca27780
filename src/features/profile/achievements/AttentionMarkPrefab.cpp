/*
 * Keeps the requested value apart from the icon's real state: without an icon, GetValue still
 * returns the last request while GetActiveState returns false.
 */
#include "features/profile/achievements/AttentionMarkPrefab.h"

#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"

namespace features::profile::Achievements {

void AttentionMarkPrefab::ShowAttention(bool value) {
    _value = value;
    if (auto* image = icon.Get()) {
        image->GetObject().SetActive(value);
    }
}

bool AttentionMarkPrefab::GetActiveState() const {
    const auto* image = icon.Get();
    return image && image->GetObject().ActiveSelf();
}

}  // namespace features::profile::Achievements
