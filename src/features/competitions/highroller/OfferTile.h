#pragma once
// OfferTile: one tile of the offer selection (namespace features::competitions::Highroller).
// An enabled offer makes it tappable and drops a trailing "-disabled" from its preview
// address; a disabled one makes it untappable and appends "-disabled" once. A tap opens the
// offer through the native offers. A tile that never gets an offer keeps its template state.
//
// Rules: main thread only.

#include <optional>

#include "features/competitions/highroller/HighrollerData.h"
#include "ui/DefaultButton.h"

namespace foundation {
class SkinableImage;
}

namespace features::competitions::Highroller {

class OfferTile : public ui::DefaultButton {
public:
    static constexpr std::string_view DisabledSuffix = "-disabled";

    // --- Set in the template
    foundation::SkinableImage* offerPreview = nullptr;

    void SetOffer(HighrollerNativeOfferResponse offer);
    const std::optional<HighrollerNativeOfferResponse>& Offer() const { return _offerData; }

protected:
    void ActualClick() override;

private:
    std::optional<HighrollerNativeOfferResponse> _offerData;
};

}  // namespace features::competitions::Highroller
