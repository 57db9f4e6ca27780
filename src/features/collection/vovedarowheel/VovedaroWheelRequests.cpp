/*
 * Builds the wheel's backend calls and passes status answers on to the feature. Type and rarity
 * travel as lower-case text.
 */
#include "features/collection/vovedarowheel/VovedaroWheelRequests.h"

#include "features/collection/vovedarowheel/VovedaroWheelFeature.h"
#include "foundation/json/JsonValue.h"

namespace features::collection::VovedaroWheel {

BaseStatusRequest::BaseStatusRequest(std::string_view path)
    : GenericRequest(std::string(path), true, true, false) {}

// Delegates to the path-only constructor, then adds the two fields that name the item.
BaseStatusRequest::BaseStatusRequest(std::string_view path, CreditType type,
                                     VovedaroWheel::Rarity rarity)
    : BaseStatusRequest(path) {
    AddField("type", foundation::json::Value(ToLowerString(type)));
    AddField("rarity", foundation::json::Value(ToLowerString(rarity)));
}

// An answer without Data leaves the feature's state as it was.
void BaseStatusRequest::HandleResponse(BaseStatusResponse& response) {
    if (auto* feature = Feature::Instance(); feature && response.Data) {
        feature->SetData(*response.Data);
    }
}

// Derives from GenericRequest directly, so a peek answer never reaches SetData.
PeekRequest::PeekRequest(CreditType type, VovedaroWheel::Rarity rarity)
    : GenericRequest(std::string(Path), true, true, false) {
    AddField("type", foundation::json::Value(ToLowerString(type)));
    AddField("rarity", foundation::json::Value(ToLowerString(rarity)));
}

}  // namespace features::collection::VovedaroWheel
