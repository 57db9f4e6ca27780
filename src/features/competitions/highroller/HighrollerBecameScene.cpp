/*
 * Hands the button's tap on to the feature's app reload; the scene needs nothing from its
 * parameter.
 */
#include "features/competitions/highroller/HighrollerBecameScene.h"

#include "features/competitions/highroller/HighrollerFeature.h"

namespace features::competitions::Highroller {

void HighrollerBecameScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {}

void HighrollerBecameScene::ReloadApp() {
    Feature::ReloadApp();
}

}  // namespace features::competitions::Highroller
