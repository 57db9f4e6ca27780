#pragma once
// Highroller::SkinableAddressChanger: restyles a text or an image for high rollers (namespace
// features::competitions::Highroller). When it wakes and the user record says high roller, a
// skinnable text on the same object takes the non-empty colour and material addresses and the
// raw colour (when its alpha is above 0), a skinnable image the non-empty image address.
// Everybody else keeps the template's look.
//
// Rules: main thread only. Empty isHighroller: the running data manager's user.

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace features::competitions::Highroller {

class SkinableAddressChanger : public platform::engine::Component {
public:
    // --- Set in the template
    std::string imageAddress;
    std::string colorTintAddress;
    std::string materialAddress;
    platform::engine::Color rawTextColor{0, 0, 0, 0};

    // Data::UserData isHighroller, for tests.
    static void SetHighrollerCheck(std::function<bool()> isHighroller);

protected:
    void Awake() override;
};

}  // namespace features::competitions::Highroller
