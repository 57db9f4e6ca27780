/*
 * Returns a colour asset's gradient by value, for callers to change.
 */
#include "foundation/assets/SkinColor.h"

namespace foundation {

platform::content::ColorGradient GetGradientClone(const SkinColor& color) {
    return color.Gradient();
}

}  // namespace foundation
