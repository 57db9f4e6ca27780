#pragma once
// HallOfFame::CollectScene: the popup "halloffame/scenes/collect scene" (namespace
// features::social::HallOfFame). It names the place reached as an ordinal of the app's
// language ("3rd", "3.") and collects the reward of its ranking type when it closes, once
// however often it is asked to close.
//
// Rules: main thread only.

#include <string>

#include "core/scenes/SceneController.h"

namespace ui {
class LocalizedText;
}

namespace features::social::HallOfFame {

class CollectScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    ui::LocalizedText* place = nullptr;

    void OnTapOkButton() { CloseScene(); }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;

private:
    std::string _type;
    bool _collected = false;
};

}  // namespace features::social::HallOfFame
