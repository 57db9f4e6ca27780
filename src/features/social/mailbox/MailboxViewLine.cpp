/*
 * Polled through Update, writes a line when the current scene's summary changes or its collect
 * screen's count moves; without a scene it forgets both, so a reopened popup reports afresh.
 */
#include "features/social/mailbox/MailboxViewLine.h"

#include <string>

#include "features/social/mailbox/CollectScreen.h"
#include "features/social/mailbox/MainScene.h"

namespace features::social::Mailbox {

void MailboxViewLine::Update() {
    const auto* scene = Scenes::Main::Current();
    if (!scene) {
        _last.Clear();
        _presented = 0;
        return;
    }
    if (const std::string line = "Mailbox view: " + scene->ShownSummary(); _last.Changed(line)) {
        WriteLine(line);
    }
    // Several rewards presented between two calls give a single line.
    if (const auto* screen = scene->collectScreen;
        screen && screen->PresentedCount() != _presented) {
        _presented = screen->PresentedCount();
        WriteLine("Mailbox collect: " + screen->PresentedLine());
    }
}

}  // namespace features::social::Mailbox
