#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::profile {

inline constexpr std::size_t MaxJoinedWords = 4;
inline constexpr std::size_t MaxLookupWords = 16;

// The words of a field's name, id or label: the runs of letters and of digits, cut at every
// other character, where letters meet digits, where letters with case meet letters without
// (qq号码: qq, 号码), where a lower-case letter is followed by an upper-case one
// (ctl00$main$txtEmailAddress: ctl, 00, main, txt, email, address) and before the last of
// several capitals followed by a lower-case letter (HTMLName: html, name). ASCII letters are
// folded to lower case; other letters stay as they are, so a Chinese label without blanks is one
// word. Bytes that are not valid UTF-8 cut words like any other character that is not a letter
// or digit.
std::vector<std::string> FieldWords(std::string_view text);

// The characters that part a name or id the way pages nest their fields in containers
// (ctl00$main$txtEmail, billing.address.city, user[billing][zip], LOGIN<>userid, form:j_id3).
inline constexpr std::string_view PartSeparators = "$.[]<>:/|{}()";

// The words of each part of a name or id, in order, the parts cut at PartSeparators; parts
// without words are left out.
std::vector<std::vector<std::string>> FieldWordParts(std::string_view text);

// The texts that the words are looked up as, in the order to try them: first every run of
// neighbouring words that ends with the last word, joined without a separator and longest first
// (at most MaxJoinedWords words), then those that end with the word before it, and so on. The
// end of a name says what the field holds (billingAddress.city is a city), so it is tried
// first, and a joined run (emailaddress) before the single words it is made of. Runs end only at
// the last endWords words that hold letters and the words of digits after them: in
// job_application[location] an unknown last word is no reason to take "job" for what the field
// holds. Runs made only of digits and single characters are left out: they say nothing by
// themselves. A run of several words is tried joined without a separator (emailaddress) and then
// with "_" between its words (birthday_month), the way key files write many names. Only the last
// MaxLookupWords words take part.
std::vector<std::string> WordLookups(const std::vector<std::string>& words,
                                     std::size_t endWords = MaxLookupWords);

// The runs of words that WordLookups joins, as the words [begin, end), in its order (a run whose
// words are joined in two ways is listed once).
struct WordRun
{
    std::size_t begin = 0;
    std::size_t end = 0;
};
std::vector<WordRun> WordRuns(const std::vector<std::string>& words,
                              std::size_t endWords = MaxLookupWords);

// The words of a run joined, with the text between them.
std::string JoinedRun(const std::vector<std::string>& words, WordRun run,
                      std::string_view between = {});

// A page's label text as a key name: ASCII letters in lower case, blanks (and other white space)
// at both ends dropped, then any "*" at either end and a trailing ":" or "：", repeatedly
// ("* E-mail: *" gives "e-mail").
std::string NormaliseLabel(std::string_view label);

// The text without the parts in round brackets, ASCII or full-width, brackets included: the
// asides of a label ("Email (we never share it)", "邮编（选填）").
std::string WithoutBrackets(std::string_view text);

} // namespace morvane::profile
