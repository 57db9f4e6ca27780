/*
 * Gives the header its fixed translation slug when the scene initializes, and skips a header that
 * is not set.
 */
#include "features/lobby/extrabets/InfoScene.h"

#include "ui/LocalizedText.h"

namespace features::lobby::ExtraBets {

void InfoScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    if (auto* header = headerTxt.Get()) {
        header->SetTranslationSlug(HeaderSlug);
    }
}

}  // namespace features::lobby::ExtraBets
