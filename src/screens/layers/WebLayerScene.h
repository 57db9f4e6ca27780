#pragma once
// WebLayerScene: the overlay "weblayer/WebLayerScene" that shows a web page over the app, for
// offers the backend delivers as pages (namespace screens::layers). Opened with "url" (none:
// a view without a page), by the offer manager and by the teaser action "open_weblayer".
//
// The page speaks through its alert (WebLayerWebView): every message is logged; "close"
// closes the layer; any other text, "upselling:<value>" included, does nothing.
//
// Rules: main thread only. The fields are set by the scene template.

#include <string>
#include <string_view>

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}

namespace screens::layers {

class WebLayerWebView;

class WebLayerScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view Address = "weblayer/WebLayerScene";
    static constexpr std::string_view CloseMessage = "close";

    // --- Set in the scene template
    platform::engine::Ref<WebLayerWebView> webView;
    platform::engine::Ref<platform::engine::Object> loader;

    void OnMessageEmitted(const std::string& message);

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    platform::engine::Subscription _messages;
    platform::engine::Subscription _loaded;
};

}  // namespace screens::layers
