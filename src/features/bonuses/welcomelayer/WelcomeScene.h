#pragma once
// WelcomeScene: the four pages of the welcome layer (namespace features::bonuses::WelcomeLayer).
// Page 1 shows the kept rewards under the two headers; pages 2 to 4 each show one feature image
// with its description. The button (NextPage) turns the page and closes the scene past page 4.
// However the scene goes, its destruction sends "user-actions/perform" "welcome-zq2-layer",
// whose outcome nobody reads.
//
// Rules: main thread only. The fields are set by the scene template; Initialize runs from the
// scene's Start.

#include <array>
#include <string>

#include "core/base/SerializedReward.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace foundation {
class SkinableText;
}
namespace ui {
class RewardItem;
}

namespace features::bonuses::WelcomeLayer {

class WelcomeScene : public platform::engine::Component {
public:
    static constexpr int TotalPages = 4;

    // Raised with the scene each time it shows a page (page 1 from Initialize): the player
    // view writes one line per page, even for several taps within one frame.
    static inline platform::engine::Event<const WelcomeScene&> PageShown;

    // --- Set in the scene template
    platform::engine::Ref<foundation::SkinableText> header1;
    platform::engine::Ref<foundation::SkinableText> header2;
    platform::engine::Ref<foundation::SkinableText> featureDescription;
    platform::engine::Ref<platform::engine::Object> rewardGroup;
    ui::RewardItem& (*rewardItemPrefab)(platform::engine::Object& parent) = nullptr;
    // The feature images of pages 2, 3 and 4.
    std::array<platform::engine::Ref<platform::engine::Object>, 3> featureImages;
    platform::engine::Ref<platform::engine::Object> slotImg;
    platform::engine::Ref<platform::engine::Object> bisonImg;
    platform::engine::Ref<foundation::SkinableText> pageCounter;
    platform::engine::Ref<foundation::SkinableText> buttonText;

    int CurrentPage() const { return _currentPage; }
    const std::vector<core::data::SerializedReward>& Shown() const { return _shown; }

    void Initialize();
    void NextPage();

protected:
    void Start() override { Initialize(); }
    void OnDestroy() override;

private:
    void ShowCounter();

    int _currentPage = 1;
    std::vector<core::data::SerializedReward> _shown;
};

}  // namespace features::bonuses::WelcomeLayer
