/*
 * Connects the keyboard to the result list. A key press arrives through OnPressKey with the text
 * and order, is upper-cased and becomes a FilterList call. Unset scene members are skipped.
 */
#include "features/lobby/search/LobbyGameSearchScene.h"

#include "features/lobby/search/GameList2.h"
#include "features/lobby/search/SearchKeyboard.h"
#include "platform/device/locale/CultureText.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

namespace features::lobby {

void LobbyGameSearchScene::Initialize(const core::scenes::SceneParameter&) {
    if (keyboard) {
        keyboard->Initialize();
        // The handler checks this reference on each press, so it never calls into a destroyed
        // scene.
        const platform::engine::Ref<LobbyGameSearchScene> self(*this);
        _keys =
            keyboard->OnPressKey.SubscribeScoped([self](const std::string& text, GameOrder order) {
                if (auto* scene = self.Get()) {
                    scene->UpdateGameList(text, order);
                }
            });
    }
    // Comes before the list's Initialize, so the list starts with its final width.
    UpdateSize();
    if (gameList2) {
        gameList2->Initialize();
    }
}

void LobbyGameSearchScene::OnDestroy() {
    _keys.Reset();
    SceneController::OnDestroy();
}

void LobbyGameSearchScene::UpdateSize() {
    auto* parent = content ? content->ParentRect() : nullptr;
    if (!parent) {
        return;
    }
    const double right = parent->GetRect().XMax();
    const double anchor = content->AnchorMax().x;
    auto offset = content->OffsetMax();
    // Puts the right edge RightMargin inside a centred parent, whatever the anchor. With a right
    // edge of 960, an anchor of 1 gives -15 and an anchor of 0.5 gives 945.
    offset.x = right - right * (2 * anchor - 1) - RightMargin;
    content->SetOffsetMax(offset);
}

void LobbyGameSearchScene::UpdateGameList(const std::string& text, GameOrder order) {
    if (gameList2) {
        gameList2->FilterList(platform::device::ToUpperInvariant(text), order);
    }
}

}  // namespace features::lobby
