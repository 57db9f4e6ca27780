#include "features/shop/bailout/CollectBailoutRequest.h"

namespace features::shop::Bailout {

// Maps no fields: callers only ask whether an answer came.
void CollectBailoutResponse::Map(foundation::json::Mapper<CollectBailoutResponse>&) {}

}  // namespace features::shop::Bailout
