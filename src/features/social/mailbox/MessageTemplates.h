#pragma once
// The display of a message's templates and its action link (namespace
// features::social::Mailbox::MessageTemplates), for the message view.
//
//   title.SetText(MessageTemplates::SetUpText(MessageTemplates::Language(), *record.LocalizedTitle,
//                                             record));
//   if (MessageTemplates::HasAction(record)) openButton.Clicked.Subscribe([&] { RunAction(record);
//   });
//
// SetUpText: the lines of the language, else of "_", else nothing; each non-empty line
// translated (a line the texts lack stays as it is); joined with "\n"; then every "{{name}}"
// of each parameter in the record's order replaced by its display text (exact, case-sensitive,
// so a later parameter also fills placeholders an earlier display text brought in).
//
// Rules: main thread only. Without a running localisation manager lines stay untranslated and
// the language is "".

#include <string>

#include "features/social/mailbox/MailboxData.h"

namespace features::social::Mailbox::MessageTemplates {

// LocalizationManager::Locale of the running manager.
std::string Language();
std::string SetUpText(const std::string& languageCode, const TextMap& texts,
                      const FeatureData::Message& record);
// Whether the message's open button shows: it has an action name.
bool HasAction(const FeatureData::Message& record);
// Runs the action of the record's emitter with its parameters; nothing more.
void RunAction(const FeatureData::Message& record);

}  // namespace features::social::Mailbox::MessageTemplates
