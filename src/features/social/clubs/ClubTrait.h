#pragma once
// ClubTrait: one trait of a club card, an icon and a short text (namespace
// features::social::Clubs). LanguageTrait shows a culture: the flag
// "clubs/icons/flags/<long form>" and the first two letters of the long form.
//
// Rules: main thread only.

#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace foundation {
class SkinableImage;
}
namespace platform::ui {
class Text;
}
namespace platform::device {
class CultureInfo;
}

namespace features::social::Clubs {

class ClubTrait : public platform::engine::Component {
public:
    // --- Set in the template
    foundation::SkinableImage* icon = nullptr;
    platform::ui::Text* text = nullptr;

    std::string IconAddress() const;
    void SetIconAddress(std::string address);
    std::string Text() const;
    void SetText(std::string value);
};

class LanguageTrait : public ClubTrait {
public:
    static constexpr std::string_view FlagPrefix = "clubs/icons/flags/";

    const std::shared_ptr<const platform::device::CultureInfo>& Locale() const { return _locale; }
    void SetLocale(std::shared_ptr<const platform::device::CultureInfo> culture);

private:
    std::shared_ptr<const platform::device::CultureInfo> _locale;
};

}  // namespace features::social::Clubs
