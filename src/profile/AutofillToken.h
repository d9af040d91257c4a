#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvane::profile {

// What a field's autocomplete attribute says it holds.
enum class AutofillMeaning
{
    // No autofill field token: empty, "on", "off" or a word the HTML standard does not define.
    Unknown,
    // A field that a key name of the key file stands for (given-name: firstname).
    Key,
    // A field that no key stands for (bday-day, transaction-amount, language): nothing to fill.
    NothingToFill,
};

struct AutofillField
{
    AutofillMeaning meaning = AutofillMeaning::Unknown;
    // For Key: the key name to look up in the key file.
    std::string_view keyName;
    // The autofill field token, with the contact word before it when that decided the key
    // ("mobile tel").
    std::string token;
};

// Reads an autocomplete attribute by the HTML standard's autofill tokens: letter case does not
// matter; a "section-*" token, "shipping" or "billing" and a trailing "webauthn" change nothing;
// the contact words "mobile" and "fax" before a telephone token make it the mobile or the fax
// number, "pager" a number with nothing to fill; "home" and "work" change nothing.
AutofillField ReadAutofill(std::string_view autocomplete);

// The tokens of an autocomplete attribute, split at white space, ASCII letters in lower case.
std::vector<std::string> AutofillTokens(std::string_view autocomplete);

// Every key name that ReadAutofill can give, once each.
std::vector<std::string_view> AutofillKeyNames();

} // namespace morvane::profile
