#pragma once
// Page: a page of teaser lines (namespace features::lobby): teasers handed to it before it
// wakes are shown two lines at a time under its content.
//
//   auto& page = object.AddComponent<Page>();      // set in the scene:
//   page.content = &lines;                         // children with horizontal layout groups
//   page.loaderPrefab = "common/prefabs/TeaserLoader";
//   page.AddTeaser(teaser);                        // before the page wakes
//
// When it wakes, every child of content is switched off and the old teasers in its lines (the
// children with a horizontal layout group) are destroyed; then teaser k goes into line 1 when
// k is even and into line 0 when it is odd, that line switched on. Each teaser shows a loader
// "Loader:<namespace>" (invisible for its first 0.2 s) until its view arrives; the view takes
// the loader's place and the namespace as its name (a view without DefaultTeaser is still
// shown and logged on "eventsystem"). A removed teaser's view and loader go.
//
// Rules: main thread only. Space: 3 teasers per line.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace core::Teasers {
class Teaser;
}

namespace features::lobby {

class Page : public platform::engine::Component {
public:
    static constexpr int TeasersPerLine = 3;
    static constexpr double LoaderDelay = 0.2;

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> content;
    std::string loaderPrefab;

    void AddTeaser(std::shared_ptr<core::Teasers::Teaser> teaser);
    const std::vector<std::shared_ptr<core::Teasers::Teaser>>& Teasers() const { return _teasers; }
    int TotalAvailableTeaserSpace() const;
    int CalculateTeaserSpace() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(const std::shared_ptr<core::Teasers::Teaser>& teaser, platform::engine::Object& line);

    std::vector<std::shared_ptr<core::Teasers::Teaser>> _teasers;
    std::vector<platform::engine::Subscription> _removed;
};

}  // namespace features::lobby
