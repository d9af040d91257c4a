#pragma once

#include "FieldFacts.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::profile {

class ChoiceTables;

// Where a word of a field was read.
enum class WordSource : std::uint8_t
{
    Name,
    Id,
    Label,
    Placeholder,
    // The autocomplete token: "bday-year" names the roles year and birthday.
    Autocomplete,
};

// How a word of a field names a role of fieldroles.txt.
enum class RoleMatch : std::uint8_t
{
    // The word is a word of the role ("year", "区号").
    Whole,
    // Two neighbouring words of one text, joined ("area", "code": "areacode").
    Joined,
    // A word of ASCII letters that names no role ends with a word of the role of four letters
    // or more ("birthyear", "bmonth"), or with any word of it after a word of another role
    // ("dobday").
    Ending,
    // The same at its beginning, with at least three letters after it ("birthplace",
    // "phonenumber").
    Beginning,
    // A word of letters without case (a Chinese label is one word) holds a word of the role of
    // at most eight characters ("联系电话" holds "电话").
    Within,
};

struct RoleHit
{
    std::string role;
    WordSource source = WordSource::Name;
    RoleMatch match = RoleMatch::Whole;
};

// What a field's words and autocomplete token say it takes, read once for every use: the roles
// of fieldroles.txt that the words of its name, id, label and placeholder name, cut by
// FieldWords, and the role its autocomplete token stands for.
class FieldRoles
{
public:
    static FieldRoles Read(const FieldFacts& box, const ChoiceTables& tables);

    // Every role named, in the order of the sources and of the words.
    const std::vector<RoleHit>& Hits() const { return m_hits; }
    // The roles the words of one source name by one of the matches, in order, each once.
    std::vector<std::string_view> RolesOf(WordSource source,
                                          std::initializer_list<RoleMatch> matches) const;
    // Whether any word names the role, by any match.
    bool Names(std::string_view role) const;
    // The role the autocomplete token stands for ("year" for bday-year, "telarea" for
    // tel-area-code, "telephone" for tel); empty for none.
    const std::string& AutocompleteRole() const { return m_autocompleteRole; }
    // Whether the autocomplete attribute names any part of a telephone number.
    bool AutocompleteTelephone() const { return m_autocompleteTelephone; }
    // Whether no word of name, id, label and placeholder says what the field takes: each is a
    // single character, digits, a run of x (a placeholder such as XXXX) or a word of the role
    // "control" (txt, input, ...). True for a field without words.
    bool SaysNothing() const { return m_saysNothing; }

private:
    std::vector<RoleHit> m_hits;
    std::string m_autocompleteRole;
    bool m_autocompleteTelephone = false;
    bool m_saysNothing = true;
};

// A box with its roles read.
struct ClassifiedBox
{
    FieldFacts facts;
    FieldRoles roles;
};

ClassifiedBox Classify(FieldFacts facts, const ChoiceTables& tables);

} // namespace morvane::profile
