#pragma once

namespace morvane::profile {
class ChoiceTables;
class NameValueList;
} // namespace morvane::profile

namespace morvane::fill {

class FieldRowTable;

// The profile a fill proposes from: the key list and the information list, with the tables of
// equivalent names and field roles.
struct GroupProfile
{
    const profile::ChoiceTables& tables;
    const profile::NameValueList& keyList;
    const profile::NameValueList& infoList;
};

// Neighbouring fields that take the parts of one content get each their part instead of the
// whole content the proposal gave each of them:
// - a telephone number over an area code and a number, a country code, pieces (3-3-4) or an
//   extension; boxes that look like one split number the content does not fit get none of it
//   when it is longer than they are;
// - a date over year, month and day boxes or lists; when no row has a date, fields whose words
//   speak of a birth (the role birthday of fieldroles.txt) take the content of the key line
//   "birthday";
// - a field that gets the keyword of the key line "fullname" beside one that gets the keyword of
//   "surname" gets what the key line "givenname" gives instead, unless a field of its form
//   already gets that.
// Each field's words are read once (profile::FieldRoles) for all of these. Rows whose content
// the person set, or whose field someone typed into, keep theirs.
void SplitGroupedContents(FieldRowTable& rows, const GroupProfile& profile);

} // namespace morvane::fill
