#pragma once
// PaymentBox::MainLayer: the list scene "paymentbox/scenes/MainLayer" (namespace
// features::shop::PaymentBox). It asks the feature for the chests and, with the answer, lists
// the active ones in their order, then the open ones with the Christmas chests first, in
// pages (BoxesList); going on past the first page switches to the grid of all chests
// (AllBoxesView). The shop button opens the shop, the help button the info scene.
//
// Without an answer (a failure, or the same request still in flight) the spinner stays and no
// content shows. An answer after which the feature is not active closes the scene; one without
// an active chest shows the content without the list.
//
// Rules: main thread only.

#include <functional>
#include <vector>

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace ui {
class DefaultButton;
}

namespace features::shop::PaymentBox {

class AllBoxesView;
class BoxItem;
class BoxesList;
class Feature;
struct BoxData;

class MainLayer : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<AllBoxesView> allBoxesView;
    platform::engine::Ref<ui::DefaultButton> shopBtn;
    platform::engine::Ref<BoxesList> boxesList;
    // Makes one chest item under the parent.
    std::function<BoxItem&(platform::engine::Object& parent)> boxItemPrefab;
    platform::engine::Ref<platform::engine::Object> boxesContainer;
    platform::engine::Ref<platform::engine::Object> content;
    platform::engine::Ref<platform::engine::Object> spinner;

    void UpdateView(const Feature& feature);
    void ShowAllBoxesInOnePage(const std::vector<platform::engine::Object*>& objects);
    void OpenShop();
    void OnTapHelp();
    BoxItem* CreateItem(const BoxData& box);
    void GenerateCompleted();

    // The items made, in list order.
    std::vector<BoxItem*> Items() const;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    void OnAnswer();

    std::vector<platform::engine::Ref<BoxItem>> _items;
    platform::engine::Subscription _lastPage;
    platform::engine::Subscription _shop;
};

}  // namespace features::shop::PaymentBox
