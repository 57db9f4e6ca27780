#pragma once
// WebLayerWebView: the web layer's view (namespace screens::layers). When it wakes it adds a
// page-load script that turns the page's alert into a message to the app, so any page the
// layer shows speaks to the app by calling alert with a message.

#include <string_view>

#include "ui/web/NativeWebView.h"

namespace screens::layers {

class WebLayerWebView : public ui::NativeWebView {
public:
    static constexpr std::string_view AlertScript =
        "window.alert = function (message) { window.appBridge.postMessage(String(message)); };";

protected:
    void Awake() override;
};

}  // namespace screens::layers
