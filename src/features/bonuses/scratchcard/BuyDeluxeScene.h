#pragma once
// BuyDeluxeScene: the deluxe card shop "threeluckysymbolsdeluxe/scenes/
// threeluckysymbolsdeluxebuyscene", opened by the teaser action "openmatch3deluxe" (namespace
// features::bonuses::ThreeLuckySymbols). It asks "match-three-deluxe/get" and fills its two
// option buttons (the highest chips and jokers of each card, its chip price); a tap on a
// button selects its option and shows the confirmation with the price, ConfirmBuy sends
// "match-three-deluxe/buy", whose success fetches the new card (Feature::Init) and closes the
// overlay. A refused purchase changes nothing and the scene stays.
//
// Rules: main thread only. Answers after the scene is gone do nothing.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/scenes/SceneController.h"
#include "features/bonuses/scratchcard/ScratchCardData.h"

namespace foundation {
class SkinableText;
}
namespace platform::engine {
class Object;
}

namespace features::bonuses::ThreeLuckySymbols {

struct DeluxeOptionsButton {
    foundation::SkinableText* maxChipsAmount = nullptr;
    foundation::SkinableText* maxJokerAmount = nullptr;
    foundation::SkinableText* chipsPrice = nullptr;
};

class BuyDeluxeScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view SceneAddress =
        "threeluckysymbolsdeluxe/scenes/threeluckysymbolsdeluxebuyscene";

    // --- Set in the scene
    std::vector<DeluxeOptionsButton> optionsButtons;
    platform::engine::Object* confirmPopup = nullptr;
    foundation::SkinableText* confirmationDescription = nullptr;

    void OnOptionButtonClicked(std::int32_t id);
    void ConfirmBuy();
    const std::optional<Response::Data>& Options() const { return _data; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    void Fill(const Response::Data& data);

    std::optional<Response::Data> _data;
    std::optional<Option> _selectedOption;
};

}  // namespace features::bonuses::ThreeLuckySymbols
