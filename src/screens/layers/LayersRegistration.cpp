// The small layers' own additions: the update reminder's and the rating box's scenes.

#include "core/feature/FeatureRegistry.h"
#include "screens/layers/LayersContent.h"

CASINO_FEATURE_REGISTRATION(screens, layers) {
    registration.AddContent(&screens::layers::RegisterLayersContent);
}
