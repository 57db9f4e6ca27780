#pragma once
// MiniButton: the small album button outside the album (namespace
// features::collection::Symbols). It shows "<collectable>/<max>" and hops its card pictures
// one after the other when the number of collectable cards has grown; a click opens the album
// "symbols/scenes/Symbols" as an overlay. It follows the feature's Updated from creation on.
//
// Rules: main thread only.

#include <cstdint>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation

namespace features::collection::Symbols {

class Feature;

class MiniButton : public ui::DefaultButton {
public:
    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> collected;
    std::vector<platform::engine::Ref<foundation::SkinableImage>> cards;

    void DataUpdated(const Feature& feature);
    void AnimateCards();
    // How often the cards hopped.
    int Animations() const { return _animations; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ActualClick() override;

private:
    std::int32_t _collectableCards = 0;
    int _animations = 0;
    platform::engine::Subscription _updated;
};

}  // namespace features::collection::Symbols
