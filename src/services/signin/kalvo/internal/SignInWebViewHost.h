#pragma once
// The component that carries the sign-in page's web view on its scene object, so that the
// view goes with the object (destroyed at the end of a frame, never inside its own event).

#include "platform/device/web/WebView.h"
#include "platform/engine/Component.h"

namespace services::signin::kalvo::internal {

class SignInWebViewHost final : public platform::engine::Component {
public:
    explicit SignInWebViewHost(platform::engine::Loop& loop) : view(loop) {}

    platform::device::WebView view;
};

}  // namespace services::signin::kalvo::internal
