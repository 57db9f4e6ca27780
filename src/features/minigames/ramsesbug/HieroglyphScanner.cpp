/*
 * Moves one shared shine position forward each frame and writes it to the images' materials.
 */
#include "features/minigames/ramsesbug/HieroglyphScanner.h"

#include <memory>
#include <string>

#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"

namespace features::minigames::RamsesBug {

void HieroglyphScanner::Update() {
    _position += static_cast<float>(platform::engine::Time::DeltaTime()) * scanSpeed;
    // The overshoot is dropped, so 1.01 becomes 0 and not 0.01. At a speed of 0.5 a sweep takes
    // about two seconds.
    if (_position > 1) {
        _position = 0;
    }
    for (const auto& ref : images) {
        auto* image = ref.Get();
        if (!image) {
            continue;
        }
        if (!image->GetMaterial()) {
            image->SetMaterial(std::make_shared<platform::ui::Material>("UI/Shine"));
        }
        image->GetMaterial()->SetFloat(std::string(ShineProperty), _position);
        image->SetMaterialDirty();
    }
}

}  // namespace features::minigames::RamsesBug
