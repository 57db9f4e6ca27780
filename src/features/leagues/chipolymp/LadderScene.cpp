/*
 * Connects the ladder scene to the event: an update leads to a ladder request, and its answer to
 * showing the view. Opening the scene runs the same path once, so first display and refresh share
 * their code.
 */
#include "features/leagues/chipolymp/LadderScene.h"

#include "features/leagues/chipolymp/ChipOlympEvent.h"
#include "features/leagues/chipolymp/ChipOlympLogChannel.h"
#include "features/leagues/chipolymp/DefaultView.h"

namespace features::leagues::ChipOlymp::Scenes {

void Scene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    auto* event = ChipOlymp::Event::Instance();
    const platform::engine::Ref<Scene> self(this);
    if (event) {
        _updated = event->Updated.SubscribeScoped([self](ChipOlymp::Event& e) {
            if (auto* scene = self.Get()) {
                scene->OnEventUpdated(e);
            }
        });
    }
    // The view is hidden before the first request goes out, so that hiding it can't undo the
    // display of an answer.
    if (auto* view = defaultView.Get()) {
        view->Init();
    }
    if (event) {
        OnEventUpdated(*event);
    }
}

void Scene::OnEventUpdated(ChipOlymp::Event& event) {
    const platform::engine::Ref<Scene> self(this);
    event
        .SendGetLadderDataRequest([self] {
            if (auto* scene = self.Get()) {
                scene->OnGetLadderDataSuccess(State::Default);
            }
        })
        .Forget(LogChannelName);
}

void Scene::OnGetLadderDataSuccess(State state) {
    const auto* event = ChipOlymp::Event::Instance();
    auto* view = defaultView.Get();
    // The handler checks just the scene, so event, data and view are checked here; if one is
    // missing the view stays as it is.
    if (!event || !event->Data() || !view) {
        return;
    }
    // The view takes its steps by value, so it works on its own copy, and a repeated answer plays
    // the ladder's entrance again.
    view->Show(event->Data()->Steps, state);
}

void Scene::Close() {
    CloseScene();
}

}  // namespace features::leagues::ChipOlymp::Scenes
