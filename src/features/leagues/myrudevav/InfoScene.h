#pragma once
// InfoScene: the popup "myrudevav/scenes/Info" of two pages (namespace
// features::leagues::MyRudevav). FAQ shows the FAQ page; Close goes back from it to the info
// page, and closes the popup from the info page.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}

namespace features::leagues::MyRudevav {

class InfoScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> infoView;
    platform::engine::Ref<platform::engine::Object> faqView;

    void FAQ();
    void Close();

protected:
    void Initialize(const core::scenes::SceneParameter&) override {}
};

}  // namespace features::leagues::MyRudevav
