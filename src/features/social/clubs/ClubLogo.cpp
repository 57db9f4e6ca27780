/*
 * Builds a logo's image address from its slug, and remembers the slug even when no image is set.
 */
#include "features/social/clubs/ClubLogo.h"

#include <utility>

#include "foundation/assets/SkinableImage.h"

namespace features::social::Clubs {

void ClubLogo::SetLogoSlug(std::string slug) {
    _slug = std::move(slug);
    if (logo) {
        logo->SetAddress(_slug.empty() ? std::string() : std::string(AddressPrefix) + _slug);
    }
}

}  // namespace features::social::Clubs
