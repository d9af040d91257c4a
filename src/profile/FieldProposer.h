#pragma once

#include "FieldProposal.h"
#include "KeyListIndex.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace morvane::profile {

class ChoiceTables;
class NameValueList;

// Proposes label, keyword and content for the fields of a page from one key list, indexed once
// when the proposer is made, and the field roles of the choice tables (fieldroles.txt). The key
// list and the tables must outlive the proposer and stay unchanged while it is used; a caller
// whose list changes makes a new proposer.
//
// A name or id is read as words (FieldWords), part by part as pages nest their fields
// (FieldWordParts: ctl00$Body$ucShipping$txtFirstName, billing.address.city, x[y]). Words of the
// role "control" (txt, ddl, tbx, form, field ...) are left out, also one written together with a
// word that the key list or the roles know (txtemail: email). The words of the last part that
// holds letters are looked up first, then those of the whole name; a name without such a part
// (FormField[1][1]) leaves it to the other facts. Words are looked up as written, then each
// word of a role as the role's name (fname: firstname, addr: address, straße: street).
//
// The facts of a field are asked in the order of how much they say:
// 1. The exact entry of the name (the cascade's first lookup); for a field without a name, the
//    exact entry of its id (learned keywords are stored so) when it suits the field's type. A
//    learned entry (no display text before its ",") wins whatever it holds. Any other yields to
//    the autocomplete key (step 2) or the whole label (step 5) when that is an entry of another
//    keyword and neither they nor the words of the label name the entry's keyword as well; and,
//    when its content does not suit the field's type, or its keyword is of the role "account"
//    (a user name, which pages ask for as an e-mail address as often), to the first of the
//    autocomplete key and the label (steps 5 and 8) that finds a content for another keyword
//    which suits the field. An entry whose keyword is of a deciding role (step 3) stands.
// 2. The autocomplete attribute (ReadAutofill), its key name as an exact name; a token that
//    names something with nothing to fill, or whose entry does not suit the field's type, ends
//    the search without a proposal. A token whose entry is of the role "account" (username,
//    which sign-in boxes carry whatever they ask for) counts only when the steps after it find
//    no content.
// 3. A word of a deciding role in the last part of the name, then of the id (search, coupon,
//    captcha, quantity, gift, cardname, cardnumber, password, housenumber, apartment; two
//    neighbouring words also written together, "card holder"): the field is what the role's own
//    key entry says, and nothing when the key list has none. A house-number word beside a
//    street word is the street line ("Straße und Hausnummer": the entry of "street"); an
//    address, street or line word followed by a number from 2 to 9 ("Address line 2", addr2) is
//    the role "apartment".
// 4. A run of several words of the name, then of the id (WordLookups, runs that end at one of the
//    last two words), as an exact name: billing_first_name is a first name whatever its label.
//    A run whose entry is of the role "account" (logonId) waits for the label.
// 5. The label (NormaliseLabel) as an exact name, then without its bracketed asides.
// 6. A word of a deciding role in the label, then in the placeholder, as in step 3.
// 7. A single word of the name, then of the id: the label "Имя" says more than the "name" of
//    regInputName.
// 8. The words of the label, then the key line whose label or Chinese name occurs in it
//    (KeyListIndex::LineNamedWithin).
// 9. The cascade's looser steps on the name (digits removed, line scans, longest piece), then on
//    the id (no scans for pieces shorter than ShortestIdScan bytes), only for a field without
//    label words. What they find counts only when it has content: a keyword without content
//    found by a loose step ("skip" for the letter "t" of a field named t1) says nothing.
// A whole label whose keyword is of the role "fullname" ("Nombre": realname) gives way to the
// exact entry or the words of the name when they name the first or the last name.
// In steps 2 to 9 an entry whose content does not suit the field's type is passed over: a
// password field never gets content from them, an email field only content with an "@", a
// telephone or number field only digits and the signs of a number, a url field only a text
// without blanks that holds a "." and no "@", a date field only digits and date separators.
// Fields of type search, hidden, checkbox, radio, submit, button, reset, file, image, color or
// range get nothing but their exact entry. Nothing when no fact finds an entry.
// No proposal but a learned one puts the whole address (a keyword of the role "address") into a
// second address line (step 3's rule; it gets the entry of "apartment") or into a house-number
// box (nothing).
class FieldProposer
{
public:
    FieldProposer(const NameValueList& keyList, const ChoiceTables& tables);

    std::optional<FieldProposal> Propose(const FieldFacts& field,
                                         const NameValueList& infoList) const;

    // The proposals of the fields of a page, in their order: each as Propose gives it, then the
    // fields of one form (FieldFacts::form) read together: a street box (a street word, no
    // house-number word) in a form that has a house-number box takes no whole address.
    std::vector<std::optional<FieldProposal>> ProposeAll(const std::vector<FieldFacts>& fields,
                                                         const NameValueList& infoList) const;
    // The same for fields kept elsewhere, none of them null.
    std::vector<std::optional<FieldProposal>>
    ProposeAll(const std::vector<const FieldFacts*>& fields, const NameValueList& infoList) const;

    const KeyListIndex& Index() const { return m_index; }

private:
    KeyListIndex m_index;
    const ChoiceTables& m_tables;
};

inline constexpr std::size_t ShortestIdScan = 4;

} // namespace morvane::profile
