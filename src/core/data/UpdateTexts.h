#pragma once
// UpdateTexts: a per-build text asset with one text per locale (the update reminder's texts).
//
//   UpdateTexts texts;
//   texts.de_DE = "Bitte aktualisieren";
//   for (const auto& [language, text] : texts.TextsDE()) ...   // "Englisch", "Dänisch", ...
//
// The running app does not read it; the two views list the texts by language name, in English
// and in German, each in its own fixed order.

#include <string>
#include <utility>
#include <vector>

namespace core::data {

struct UpdateTexts {
    std::string en_GB;
    std::string da_DK;
    std::string de_DE;
    std::string fr_FR;
    std::string it_IT;
    std::string nl_NL;
    std::string pl_PL;
    std::string pt_PT;
    std::string ro_RO;
    std::string ru_RU;
    std::string sv_SE;
    std::string es_ES;
    std::string cs_CZ;
    std::string tr_TR;
    std::string hu_HU;

    // A new list of (language name, text) each time.
    std::vector<std::pair<std::string, std::string>> TextsEN() const;
    std::vector<std::pair<std::string, std::string>> TextsDE() const;
};

}  // namespace core::data
