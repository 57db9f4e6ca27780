// The Plus layer: the event, its two purchase scenes and the development bar's row that opens
// it with sample parameters (it has no caller in the client yet).

#include "core/feature/FeatureRegistry.h"
#include "core/scenes/DevBarScene.h"
#include "features/shop/pluslayer/PlusLayerContent.h"
#include "features/shop/pluslayer/PlusLayerEvent.h"

namespace {

using features::shop::PlusLayer::Event;

void InstallHooks() {
    core::scenes::DevBarScene::AddRow({"PlusLayer", "Plus layer", [] {
                                           if (auto* event = Event::Instance()) {
                                               event->ShowSample();
                                           }
                                       }});
}

}  // namespace

CASINO_FEATURE_REGISTRATION(shop, pluslayer) {
    namespace PlusLayer = features::shop::PlusLayer;
    registration.AddComponent<Event>("PlusLayer", "plus-layer", 485);
    registration.AddContent(&PlusLayer::RegisterPlusLayerContent);
    registration.AddHooks(&InstallHooks);
}
