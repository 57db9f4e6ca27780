#pragma once
// SpinCup::GameView: the cup's live ranking (namespace features::competitions::SpinCup). The
// list has one slot per competitor under the scroll view's content (the first three of the
// slot template's size, the others SlotHeight high); slot i holds place i + 1. Each row lives
// in the slot of its player's place and looks after the place: the user's own templates and the
// others', each for places 1, 2, 3 and below.
//
//   Refresh: rows updated; a changed number of players rebuilds the list, else only the rows
//            whose place changed move. A row whose look changes is replaced by a new one that
//            glides from the old slot; the others glide to their new slot (MoveSeconds). A
//            moved user's row scrolls the list to it.
//
// A place outside 1 ... number of players is clamped into the slots, with one warning per
// refresh. While shown the round's time left is written every second.
//
// Rules: main thread only. Avatar answers that arrive after their row went do nothing.

#include <string>
#include <vector>

#include "features/competitions/shared/Competition2Service.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "ui/SwitchViewController.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class ScrollRect;
class Text;
}  // namespace platform::ui

namespace features::competitions::SpinCup {

class UserEntry;

// A row template and the name rows made from it carry.
struct EntryTemplate {
    std::string name;
    platform::engine::TemplateBuilder build;
};

class GameView : public ui::SwitchViewController {
public:
    static constexpr double SlotHeight = 50;
    static constexpr double ScrollSeconds = 1.0;

    // --- Set in the template
    platform::engine::Ref<platform::ui::Text> countDown;
    platform::engine::Ref<platform::ui::ScrollRect> scrollRect;
    platform::engine::TemplateBuilder listHolder;
    EntryTemplate entryPlayerFirst, entryPlayerSecond, entryPlayerThird, entryPlayerLow;
    EntryTemplate entryFirst, entrySecond, entryThird, entryLow;

    using SwitchViewController::Activate;
    void Activate(Competition2Shared::Service& service);
    void Refresh();
    void OnTick();

    // The entries still alive: the scene can destroy them before the view is deactivated.
    std::vector<UserEntry*> Entries() const;
    // The slots, in place order.
    std::vector<platform::engine::Object*> ListHolders() const;
    const EntryTemplate& GetEntry(const Competition2Shared::Player& player) const;

protected:
    void OnActivated(bool wasInstant) override;
    void OnDeactivated(bool wasInstant) override;

private:
    void CreateList();
    void AlignPositions(bool reset);
    UserEntry* InstantiateEntry(const Competition2Shared::PlayerPtr& player);
    void ScrollToUser();
    void Clear();
    // The service of Activate while it is still the event's; none after a reactivation.
    Competition2Shared::Service* Service() const;
    // The slot of a place, clamped into the list (one warning per refresh).
    platform::engine::Object* SlotOf(int place);

    std::vector<platform::engine::Ref<UserEntry>> _entries;
    // Compared with the event's, never owned.
    Competition2Shared::Service* _service = nullptr;
    bool _warnedThisRefresh = false;
};

}  // namespace features::competitions::SpinCup
