/*
 * Pins down how two line-based readers turn text into a table of strings: one reads INI text into
 * section.key entries, the other reads PO catalogues into pairs of source text and translation.
 * Both suites share one case type and compare the whole table, so an entry too many fails as well
 * as a missing one. Most cases fix the behaviour on odd input, such as repeated keys, stray lines,
 * mixed line ends and a leading byte order mark.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/l10n/IniReader.h"
#include "core/l10n/PoReader.h"

namespace {

using core::l10n::IniReader;
using core::l10n::PoReader;
using core::l10n::TextTable;

struct ReaderCase {
    // Becomes part of the test name, so it may hold letters, digits and underscores only and must
    // be unique within its suite.
    const char* name;
    std::string text;
    TextTable expected;
};

// GoogleTest finds this through the argument's type and prints the label instead of the texts.
void PrintTo(const ReaderCase& c, std::ostream* out) {
    *out << c.name;
}

class IniReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(IniReaderTest, ReadsTheTextMapping) {
    EXPECT_EQ(IniReader::Read(GetParam().text), GetParam().expected);
}

// The first equals sign splits a line, so "b = c = d" gives the value "c = d". Keys before any
// section have no prefix, but a lone bracket opens a section with an empty name, which turns k
// into ".k". A repeated key keeps its first value.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniReaderTest,
    ::testing::Values(
        ReaderCase{"value_may_hold_equals", "[a]\nb = c = d\n", {{"a.b", "c = d"}}},
        ReaderCase{"before_any_section", "title = Welcome!", {{"title", "Welcome!"}}},
        ReaderCase{"section_prefix", "[lobby]\ntitle = Welcome!\n", {{"lobby.title", "Welcome!"}}},
        ReaderCase{"comments_skipped", "# x = 1\n; y = 2\n  # z = 3\nk = v", {{"k", "v"}}},
        ReaderCase{"first_definition_wins", "[a]\nb = c\nb = e\n", {{"a.b", "c"}}},
        ReaderCase{"line_without_equals_ignored", "[a]\njust words\nb=c", {{"a.b", "c"}}},
        ReaderCase{"crlf_and_blanks_trimmed", "[s]\r\n  k  =  v w  \r\n\r\n", {{"s.k", "v w"}}},
        ReaderCase{
            "later_section_replaces", "[a]\nk = 1\n[b]\nk = 2", {{"a.k", "1"}, {"b.k", "2"}}},
        ReaderCase{"quotes_stay", "k = \"quoted\"", {{"k", "\"quoted\""}}},
        ReaderCase{"empty_value", "[a]\nk =", {{"a.k", ""}}},
        ReaderCase{"byte_order_mark_dropped", "\xEF\xBB\xBFk = v", {{"k", "v"}}},
        ReaderCase{"lone_bracket_is_empty_section", "[\nk = v", {{".k", "v"}}},
        ReaderCase{"nothing", "", {}}, ReaderCase{"only_separators", "\n\n\r\n", {}}),
    [](const auto& param) { return std::string(param.param.name); });

class PoReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(PoReaderTest, ReadsTheCatalogue) {
    EXPECT_EQ(PoReader::Read(GetParam().text), GetParam().expected);
}

// A pair is stored at the first other line after its msgstr, or at the end of the text.
// Continuation lines are such lines and are not joined, so a multi-line entry is stored with an
// empty translation. The closing quote is not checked, the last character is just cut: "a"x leaves
// a". Of the escapes shown, only the quote is resolved, and \n stays two characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoReaderTest,
    ::testing::Values(
        ReaderCase{"pair_then_blank", "msgid \"Hi\"\nmsgstr \"Hallo\"\n\n", {{"Hi", "Hallo"}}},
        ReaderCase{"pair_on_last_line", "msgid \"Hi\"\nmsgstr \"Hallo\"", {{"Hi", "Hallo"}}},
        ReaderCase{"escaped_quotes",
                   "msgid \"Say \\\"hi\\\"\"\nmsgstr \"Sag \\\"hallo\\\"\"\n",
                   {{"Say \"hi\"", "Sag \"hallo\""}}},
        ReaderCase{"other_escapes_stay", "msgid \"a\\nb\"\nmsgstr \"c\\nd\"", {{"a\\nb", "c\\nd"}}},
        ReaderCase{"first_pair_wins",
                   "msgid \"A\"\nmsgstr \"1\"\n\nmsgid \"A\"\nmsgstr \"2\"\n",
                   {{"A", "1"}}},
        ReaderCase{"header_entry_and_continuation",
                   "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain\\n\"\n\nmsgid \"A\"\n"
                   "msgstr \"a\"\n",
                   {{"", ""}, {"A", "a"}}},
        ReaderCase{"multi_line_entry_commits_empty",
                   "msgid \"Long\"\nmsgstr \"\"\n\"first part\"\n\"second part\"\n",
                   {{"Long", ""}}},
        ReaderCase{"plural_lines_commit_singular",
                   "msgid \"One\"\nmsgstr \"Eins\"\nmsgid_plural \"Many\"\nmsgstr[0] \"x\"\n",
                   {{"One", "Eins"}}},
        ReaderCase{"comment_between_does_not_lose_id",
                   "msgid \"A\"\n#. note\nmsgstr \"a\"\n",
                   {{"A", "a"}}},
        ReaderCase{"lines_are_not_trimmed", " msgid \"A\"\nmsgstr \"a\"\n", {}},
        ReaderCase{"crlf_and_cr_line_ends",
                   "msgid \"A\"\r\nmsgstr \"a\"\r\rmsgid \"B\"\rmsgstr \"b\"",
                   {{"A", "a"}, {"B", "b"}}},
        ReaderCase{
            "last_character_cut_whatever_it_is", "msgid \"A\" \nmsgstr \"a\"x\n", {{"A\"", "a\""}}},
        ReaderCase{"too_short_lines_are_other_lines",
                   "msgid \"A\"\nmsgstr \"a\"\nmsgid \"\nmsgstr \"\nmsgid \"B\"\nmsgstr \"b\"",
                   {{"A", "a"}, {"B", "b"}}},
        ReaderCase{
            "byte_order_mark_dropped", "\xEF\xBB\xBFmsgid \"A\"\nmsgstr \"a\"", {{"A", "a"}}},
        ReaderCase{"translation_without_id", "msgstr \"a\"\n\n", {}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
