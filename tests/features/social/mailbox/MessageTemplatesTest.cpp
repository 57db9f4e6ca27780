// The expansion of a message's templates: the language and its "_" fallback, line joining,
// placeholder matching and the order of replacements (lines stay untranslated without a running
// localisation manager); and the action link.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/social/mailbox/MessageTemplates.h"

namespace mailboxtest {
namespace {

namespace Mailbox = features::social::Mailbox;
namespace MessageTemplates = Mailbox::MessageTemplates;
using Record = Mailbox::FeatureData::Message;

TEST(MessageTemplatesTest, PicksTheLanguageThenTheFallback) {
    // This map has no "_" entry, so asking it for "fr" finds neither language nor fallback and
    // gives empty text, not the English line.
    const Mailbox::TextMap both = {{"en", {"Hi"}}, {"de", {"Hallo"}}};
    const Mailbox::TextMap withFallback = {{"en", {"Hi"}}, {"_", {"any"}}};
    const Record record;
    struct Case {
        const char* language;
        const Mailbox::TextMap* texts;
        const char* shown;
    };
    for (const Case c :
         {Case{"de", &both, "Hallo"}, Case{"fr", &withFallback, "any"}, Case{"fr", &both, ""}}) {
        EXPECT_EQ(MessageTemplates::SetUpText(c.language, *c.texts, record), c.shown) << c.language;
    }
}

TEST(MessageTemplatesTest, JoinsLinesAndFillsPlaceholders) {
    Record record;
    // The value of "name" itself contains a placeholder. "title" is filled in after "name", so
    // "Hello {{name}}" becomes "Hello Ann {{title}}" and then "Hello Ann Dr".
    record.AllTextParameters = {{"amount", "5 000"}, {"name", "Ann {{title}}"}, {"title", "Dr"}};
    struct Case {
        std::vector<std::string> lines;
        const char* shown;
    };
    // Matching is exact: inner spaces or another case leave the placeholder as it stands, as does
    // an unknown name. Repeats are each replaced, and an empty first line still yields its line
    // break. Each case needs at least one line, as the failure message prints the front one.
    const Case cases[] = {
        {{"first", "second"}, "first\nsecond"},
        {{"Hello {{name}}"}, "Hello Ann Dr"},
        {{"You got {{amount}}"}, "You got 5 000"},
        {{"You got {{ amount }} or {{Amount}}"}, "You got {{ amount }} or {{Amount}}"},
        {{"{{amount}}{{amount}} and {{missing}}"}, "5 0005 000 and {{missing}}"},
        {{"", "after an empty line"}, "\nafter an empty line"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MessageTemplates::SetUpText("en", {{"en", c.lines}}, record), c.shown)
            << c.lines.front();
    }
}

// A fresh record has no emitter type and so offers no action; setting that one field is enough.
TEST(MessageTemplatesTest, OffersTheActionOnlyWithAnActionName) {
    Record record;
    EXPECT_FALSE(MessageTemplates::HasAction(record));
    record.MobileEmitterType = "open-feature-or-event";
    EXPECT_TRUE(MessageTemplates::HasAction(record));
}

}  // namespace
}  // namespace mailboxtest
