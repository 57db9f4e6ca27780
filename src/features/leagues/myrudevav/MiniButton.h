#pragma once
// MyRudevav::MiniButton: a small button that shows the collected lucky numbers over the full
// set ("3/6", "0/0" before the first state answer) and opens the lucky-numbers popup (namespace
// features::leagues::MyRudevav). The bar teaser carries one.
//
// Rules: main thread only. Follows the feature's Updated from waking until destroyed.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"

namespace foundation {
class SkinableText;
}

namespace features::leagues::MyRudevav {

class Feature;

class MiniButton : public ui::DefaultButton {
public:
    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> progressLabel;

    void DataUpdated(const Feature& feature);

protected:
    void Awake() override;
    void ActualClick() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::leagues::MyRudevav
