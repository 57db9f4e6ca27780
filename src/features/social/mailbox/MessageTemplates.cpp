/*
 * Turns a record's text templates into display text and runs its action. SetUpText picks the lines
 * for a language, translates and joins them, and fills in the parameters last, so placeholders
 * that arrive with a translation are replaced as well.
 */
#include "features/social/mailbox/MessageTemplates.h"

#include "core/l10n/LocalizationManager.h"
#include "features/social/mailbox/MailboxActionsManager.h"

namespace features::social::Mailbox::MessageTemplates {

namespace {

std::string Translated(const std::string& line) {
    const auto* texts = core::l10n::LocalizationManager::Running();
    return texts ? texts->GetLocalizedText(line) : line;
}

// The search resumes behind the inserted value, so a value containing its own placeholder cannot
// loop forever: "{{a}}" replaced by "x{{a}}" is done once.
void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

}  // namespace

std::string Language() {
    const auto* texts = core::l10n::LocalizationManager::Running();
    return texts ? texts->Locale() : std::string();
}

std::string SetUpText(const std::string& languageCode, const TextMap& texts,
                      const FeatureData::Message& record) {
    auto found = texts.find(languageCode);
    if (found == texts.end()) {
        found = texts.find("_");
    }
    if (found == texts.end()) {
        return {};
    }
    std::string joined;
    for (std::size_t i = 0; i < found->second.size(); ++i) {
        const auto& line = found->second[i];
        // Empty lines skip translation but keep their line break: "Hi", "" and "Bye" become
        // "Hi\n\nBye".
        joined += (i > 0 ? "\n" : "") + (line.empty() ? line : Translated(line));
    }
    if (joined.empty()) {
        return joined;
    }
    // Parameters apply in the record's order; placeholders without a matching parameter stay in
    // the text.
    for (const auto& [name, value] : record.AllTextParameters) {
        ReplaceAll(joined, "{{" + name + "}}", value);
    }
    return joined;
}

bool HasAction(const FeatureData::Message& record) {
    return !record.MobileEmitterType.empty();
}

void RunAction(const FeatureData::Message& record) {
    MailboxActionsManager::GetAction(record.MobileEmitterType)(record.MobileEmitterParams);
}

}  // namespace features::social::Mailbox::MessageTemplates
