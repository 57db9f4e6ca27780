#pragma once
// BuyBoosterButton: the button that leads to booster packs for one book (namespace
// features::collection::Symbols). It shows only for a book with booster packs that is Active
// or Expired and not completed, evaluated when the book is set and on every Updated of the
// feature. A click triggers the book's own booster offer when it has one; otherwise it loads
// the book's booster offer and opens the shop "symbols/scenes/BuyBooster" with it (a failed
// load logs a warning and opens nothing).
//
// Rules: main thread only. The offer load resumes only while the button exists.

#include <optional>

#include "features/collection/symbols/SymbolsData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "ui/DefaultButton.h"

namespace features::collection::Symbols {

class BuyBoosterButton : public ui::DefaultButton {
public:
    static bool IsAvailable(const Book& book);

    const std::optional<Symbols::Book>& Book() const { return _book; }
    void SetBook(Symbols::Book book);
    void EvaluateAvailability();

protected:
    void Awake() override;
    void OnDestroy() override;
    void ActualClick() override;

private:
    platform::engine::Task<void> OpenShopAsync(std::string bookSlug);

    std::optional<Symbols::Book> _book;
    platform::engine::Subscription _updated;
};

}  // namespace features::collection::Symbols
