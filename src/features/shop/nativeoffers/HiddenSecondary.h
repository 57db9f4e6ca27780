#pragma once
// HiddenSecondary: a template slot for one kind of hidden secondary value (namespace
// features::shop::NativeOffers). Only "worldCup" slots are known: they show "+" and the
// entry's decimal fraction in percent (0.25 shows "+25"). A slot of another kind that finds its
// entry logs an error; a slot without an entry stays as the template has it.
//
// Rules: main thread only.

#include <string>
#include <vector>

#include "features/shop/nativeoffers/NativeOfferResponse.h"
#include "platform/engine/Component.h"

namespace ui {
class LocalizedText;
}

namespace features::shop::NativeOffers {

class HiddenSecondary : public platform::engine::Component {
public:
    static constexpr const char* WorldCup = "worldCup";

    // --- Set in the template
    std::string type;
    ui::LocalizedText* lText = nullptr;

    // Throws std::invalid_argument for a "worldCup" value that is no number.
    void Initialize(const std::vector<SecondariesHidden>& hiddenSecondaries);
};

}  // namespace features::shop::NativeOffers
