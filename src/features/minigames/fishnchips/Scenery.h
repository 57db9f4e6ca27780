#pragma once
// The sea scenery of the fishing view that makes the depth visible (namespace
// features::minigames::FishNChips): the front layer that scrolls and changes its picture by
// depth band (ParallaxController) and the depth ruler's marks (DepthIndicator). Neither
// changes game state; both follow GameManager::Instance's depth, smoothed by a random 0.1 to
// 0.4 of the distance each frame.
//
//   picture by band: b for bands 0 to 3, 4 for band 4 and deeper (exactly one shown)
//   ruler mark: offset 1, 2, 3 become h, h − h/3, h − 2h/3 of its parent's height h; the
//   global offset is offset − 180; y = depth + global − h × n − h, then n = ⌊(depth + global)
//   / h⌋ and the text ⌊(h − offset + h × n) / 10⌋.
//
// Rules: main thread only. The fields are set by the view's template.

#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Text;
}

namespace features::minigames::FishNChips {

// The picture of a depth band: 0 to 4.
int PictureForBand(int band);

class ParallaxController : public platform::engine::Component {
public:
    static constexpr double Speed = 0.7;
    static constexpr double StartOffsetY = -900;

    std::array<platform::engine::Ref<platform::engine::Object>, 5> frontDepthImageList;

    // One frame at the view's depth; `sinking` / `rising` as the hook moves.
    void Step(double depth, bool sinking, bool rising, double factor);
    int ShownPicture() const { return _shown; }
    double OffsetY() const { return _offsetY; }

protected:
    void Start() override;
    void Update() override;

private:
    void ChoosePicture(double depth);

    double _offsetY = StartOffsetY;
    double _nextOffsetY = StartOffsetY;
    double _smoothed = 0;
    double _startY = 0;
    double _lastDepth = 0;
    int _shown = -1;
};

class DepthIndicator : public platform::engine::Component {
public:
    static constexpr double GlobalOffsetStart = 300;

    double offset = 1;
    bool staticIndicator = false;
    platform::engine::Ref<platform::ui::Text> text;

    // Replaces the offsets 1, 2 and 3 by the parts of the parent's height h.
    void Setup(double h);
    // One frame at the view's depth.
    void Step(double depth, double factor);
    double GlobalOffset() const { return _globalOffset; }
    double Y() const { return _y; }

protected:
    void Start() override;
    void Update() override;

private:
    double _h = 0;
    double _globalOffset = GlobalOffsetStart;
    double _smoothed = 0;
    double _y = 0;
    int _n = 0;
};

}  // namespace features::minigames::FishNChips
