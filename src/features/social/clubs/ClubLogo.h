#pragma once
// ClubLogo: a club's logo image, "clubs/clublogos/" + slug, with a button (namespace
// features::social::Clubs). An empty slug shows no image.
//
// Rules: main thread only.

#include <string>

#include "platform/engine/Component.h"

namespace foundation {
class SkinableImage;
}
namespace ui {
class DefaultButton;
}

namespace features::social::Clubs {

class ClubLogo : public platform::engine::Component {
public:
    static constexpr std::string_view AddressPrefix = "clubs/clublogos/";

    // --- Set in the template
    foundation::SkinableImage* logo = nullptr;
    ui::DefaultButton* button = nullptr;

    ui::DefaultButton* Button() const { return button; }
    const std::string& LogoSlug() const { return _slug; }
    void SetLogoSlug(std::string slug);

private:
    std::string _slug;
};

}  // namespace features::social::Clubs
