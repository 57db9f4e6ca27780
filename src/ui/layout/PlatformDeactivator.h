#pragma once
// PlatformDeactivator: hides its object on the platforms in `mask` (editor 1, iPhone 2,
// Android 4, Windows store 8), or with `invert` on every platform not in it. Checked when
// it wakes and on every enable; it never activates anything. On any other player the
// platform query fails with "Platform not supported.": the error is logged and the object
// stays as it is.

#include "platform/engine/Component.h"

namespace ui {

class PlatformDeactivator : public platform::engine::Component {
public:
    // --- Set in the scene
    int mask = 0;
    bool invert = false;

protected:
    void Awake() override { Check(); }
    void OnEnable() override { Check(); }

private:
    void Check();
};

}  // namespace ui
