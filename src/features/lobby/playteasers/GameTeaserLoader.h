#pragma once
// GameTeaserLoader: the placeholder of the play scene's game teaser while the teaser's view
// loads (namespace features::lobby): the download progress of the content in flight, and a
// swipe over its background that gives up on the teaser.
//
//   loader.Closed.Subscribe([&] { teaser->Remove(); });
//   page.FitInto(loader.WebViewViewport());      // the area the page keeps meanwhile
//
// Progress. Every frame it merges the downloads in flight (AssetManager::ActiveDownloadHandles):
// while any is running, progressText shows "1.25 / 3.50 MB" (decimal megabytes, two decimals,
// the locale's separator) and progressPercent "36%"; when all are done it changes nothing.
// progressText is hidden until the first running download.
//
// Rules: main thread only. OnClose destroys the loader's object and raises Closed.

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace platform::ui
namespace ui {
class SwipeComponent;
}

namespace features::lobby {

class GameTeaserLoader : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Ref<platform::ui::Text> progressPercent;
    platform::engine::Ref<platform::ui::Text> progressText;
    platform::engine::Ref<platform::ui::CanvasGroup> loaderCanvasGroup;
    platform::engine::Ref<ui::SwipeComponent> background;
    // Its rectangle is the page's area while the loader shows.
    platform::engine::Ref<platform::engine::Object> loadingTransform;

    platform::engine::Event<> Closed;

    // Null when the template set none.
    platform::ui::CanvasGroup* LoaderCanvasGroup() const { return loaderCanvasGroup.Get(); }
    platform::ui::RectTransform* WebViewViewport() const;

    void OnClose();

    // bytes / 1,000,000 with two decimals in the locale's format.
    static std::string DownloadSizeFormatted(std::int64_t bytes);
    static float ToMegabyte(std::int64_t bytes);

protected:
    void Awake() override;
    void Update() override;

private:
    platform::engine::Subscription _swiped;
    bool _closed = false;
};

}  // namespace features::lobby
