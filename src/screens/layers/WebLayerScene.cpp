/*
 * Ties the web view's events to the overlay: a message from the page can close it, and the end of
 * loading hides the loader. The subscriptions are kept as members because their handlers capture
 * this.
 */
#include "screens/layers/WebLayerScene.h"

#include "foundation/Log.h"
#include "foundation/SceneParameter.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "screens/layers/WebLayerWebView.h"

namespace screens::layers {

void WebLayerScene::Initialize(const core::scenes::SceneParameter& parameter) {
    auto* view = webView.Get();
    if (!view) {
        return;
    }
    std::string url;
    foundation::ExtensionMethods::TryGetValueAs(parameter, "url", url);
    if (!url.empty()) {
        view->LoadUrl(url);
    }
    _messages = view->MessageEmitted.SubscribeScoped(
        [this](const std::string& message) { OnMessageEmitted(message); });
    _loaded = view->LoadingFinished.SubscribeScoped([this] {
        if (auto* shown = loader.Get()) {
            shown->SetActive(false);
        }
    });
}

void WebLayerScene::OnMessageEmitted(const std::string& message) {
    foundation::Log::Print(message);
    // The match is exact, so "Close" or "close " is logged and leaves the layer open.
    if (message == CloseMessage) {
        CloseScene();
    }
}

}  // namespace screens::layers
