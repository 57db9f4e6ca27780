#pragma once
// VideoAdButton: starts a rewarded video (placement Default, with the limit warning) (namespace
// ui). When it wakes it hides its object unless the feature "videoads" is there and enabled
// and video ads are allowed on this platform; later changes do not show or hide it.
//
// Rules: main thread only.

#include <string_view>

#include "platform/engine/Event.h"
#include "ui/DefaultButton.h"

namespace ui {

class VideoAdButton : public DefaultButton {
public:
    static constexpr std::string_view VideoAdsFeatureName = "videoads";

protected:
    void Awake() override;

private:
    void OnTap();

    platform::engine::Subscription _tap;
};

}  // namespace ui
