#pragma once
// MyRudevavNotificationPrefab: the view of a MyRudevavNotification (namespace
// features::leagues::MyRudevav). The message's prefix is the winner's name and a space, its
// replacement "amount" the numbers hit, the chips label the win as chip text; each part is
// filled only when its data entry holds the expected type.
//
// Rules: main thread only.

#include <string_view>

#include "core/scenes/NotificationScene.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class LocalizedText;
}

namespace features::leagues::MyRudevav {

class MyRudevavNotificationPrefab : public core::scenes::DefaultNotificationPrefab {
public:
    static constexpr std::string_view MessageSlug = "myrudevav.notification";

    // --- Set in the template
    platform::engine::Ref<ui::LocalizedText> messageText;
    platform::engine::Ref<foundation::SkinableText> chipsText;

    void SetupPrefab(const core::scenes::NotificationBase& notification) override;
};

}  // namespace features::leagues::MyRudevav
