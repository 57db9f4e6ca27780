/*
 * Binds one rudevav to its picture and label, either of which may be unset.
 */
#include "features/lobby/betselect/RudevavAmountDisplay.h"

#include <utility>

#include "core/data/Rudevav.h"
#include "features/lobby/gameicons/RudevavLabel.h"
#include "foundation/assets/ImgFX.h"
#include "foundation/assets/SkinableImage.h"

namespace features::lobby {

void RudevavAmountDisplay::SetRudevav(std::shared_ptr<core::data::Data::Rudevav> rudevav) {
    _rudevav = std::move(rudevav);
    // A null rudevav skips the greying but is still handed to the label below.
    if (_rudevav && !_rudevav->Active() && rudevavDisplay) {
        foundation::ImgFX::FadeToGrey(*rudevavDisplay, 0, platform::tween::Ease::OutQuad);
    }
    if (rudevavLabel) {
        rudevavLabel->Init(_rudevav);
    }
}

}  // namespace features::lobby
