#pragma once
// RemoteImageTeaser: the generic view of a remote teaser, a countdown teaser whose picture is
// downloaded from the teaser's Asset (namespace features::lobby::RemoteTeaser). A tap runs the
// teaser's Action with its Param.
//
//   auto& view = root.AddComponent<RemoteImageTeaser>();   // in the view's template
//   view.spinner = &spinnerObject;                          // removed once the image loaded
//   view.remoteImage = &image;
//
// Every "{locale}" of the Asset is replaced by the current locale ("en"); a locale change of
// the asset layer loads the picture again with the new one. An empty Asset logs a warning on
// "eventsystem" and the view stays empty. A failed picture (OnLoaded false, or OnFailed when
// the loader got nothing) is loaded again on the next tap that runs no action.
//
// Rules: main thread only.

#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/teasers/CountDownTeaser.h"

namespace ui {
class RemoteImage;
}

namespace features::lobby::RemoteTeaser {

class RemoteImageTeaser : public ui::CountDownTeaser {
public:
    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> spinner;
    platform::engine::Ref<ui::RemoteImage> remoteImage;

    // The localisation's two-letter locale; "en" without one.
    static std::string CurrentLocale();
    // The address with every "{locale}" replaced by the locale.
    static std::string WithLocale(std::string address, const std::string& locale);

    void Initialize(core::Teasers::Teaser& teaser) override;
    bool LoadFailed() const { return _loadFailed; }

protected:
    void Clicked() override;
    void OnDestroy() override;

private:
    void LoadImage(const std::string& locale);

    std::string _asset;
    bool _loadFailed = false;
    platform::engine::Subscription _loaded;
    platform::engine::Subscription _failed;
    platform::engine::Subscription _localeChanged;
};

}  // namespace features::lobby::RemoteTeaser
