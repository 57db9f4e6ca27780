/*
 * Adds the alert script once the base view has woken.
 */
#include "screens/layers/WebLayerWebView.h"

#include <string>

namespace screens::layers {

void WebLayerWebView::Awake() {
    NativeWebView::Awake();
    AddPageLoadScript(std::string(AlertScript));
}

}  // namespace screens::layers
