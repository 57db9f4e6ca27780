/*
 * Switches between two pages by their active flags. No page variable is kept: Close reads the FAQ
 * page's flag to choose between going back and closing the popup.
 */
#include "features/leagues/myrudevav/InfoScene.h"

#include "platform/engine/Object.h"

namespace features::leagues::MyRudevav {

void InfoScene::FAQ() {
    if (auto* info = infoView.Get()) {
        info->SetActive(false);
    }
    if (auto* faq = faqView.Get()) {
        faq->SetActive(true);
    }
}

void InfoScene::Close() {
    auto* faq = faqView.Get();
    if (faq && faq->ActiveSelf()) {
        faq->SetActive(false);
        if (auto* info = infoView.Get()) {
            info->SetActive(true);
        }
        return;
    }
    CloseScene();
}

}  // namespace features::leagues::MyRudevav
