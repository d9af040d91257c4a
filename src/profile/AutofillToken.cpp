#include "AutofillToken.h"

#include "CaseFold.h"

#include <algorithm>
#include <array>
#include <utility>

namespace morvane::profile {

namespace {

struct TokenKey
{
    // Compared exactly with words already folded to lower case, so an entry with a capital letter
    // would not match.
    std::string_view token;
    std::string_view keyName; // empty: nothing to fill
};

// The autofill field tokens of the HTML standard, each with the key name of the shipped key file
// that stands for it.
constexpr std::array TokenKeys{
    TokenKey{"name", "name"},
    TokenKey{"honorific-prefix", "nameprefix"},
    TokenKey{"given-name", "firstname"},
    TokenKey{"additional-name", "middlename"},
    TokenKey{"family-name", "lastname"},
    TokenKey{"honorific-suffix", "namesuffix"},
    TokenKey{"nickname", "nickname"},
    TokenKey{"username", "username"},
    TokenKey{"new-password", "password"},
    TokenKey{"current-password", "password"},
    TokenKey{"one-time-code", "verifycode"},
    TokenKey{"organization-title", "jobtitle"},
    TokenKey{"organization", "company"},
    TokenKey{"street-address", "address"},
    TokenKey{"address-line1", "address"},
    TokenKey{"address-line2", "address2"},
    TokenKey{"address-line3", "address2"},
    TokenKey{"address-level4", ""},
    TokenKey{"address-level3", "district"},
    TokenKey{"address-level2", "city"},
    TokenKey{"address-level1", "state"},
    TokenKey{"country", "country"},
    TokenKey{"country-name", "country"},
    TokenKey{"postal-code", "postcode"},
    TokenKey{"cc-name", "cardholder"},
    TokenKey{"cc-given-name", "cardholder"},
    TokenKey{"cc-additional-name", "cardholder"},
    TokenKey{"cc-family-name", "cardholder"},
    TokenKey{"cc-number", "cardnumber"},
    TokenKey{"cc-exp", "cardexpiry"},
    TokenKey{"cc-exp-month", "cardexpiry"},
    TokenKey{"cc-exp-year", "cardexpiry"},
    TokenKey{"cc-csc", "cvv"},
    TokenKey{"cc-type", "cardtype"},
    TokenKey{"transaction-currency", ""},
    TokenKey{"transaction-amount", ""},
    TokenKey{"language", ""},
    TokenKey{"bday", "birthday"},
    // Parts of the birthday: the whole date does not belong into any of them.
    TokenKey{"bday-day", ""},
    TokenKey{"bday-month", ""},
    TokenKey{"bday-year", ""},
    TokenKey{"sex", "gender"},
    TokenKey{"url", "website"},
    TokenKey{"photo", ""},
    TokenKey{"tel", "phone"},
    TokenKey{"tel-country-code", "dialcode"},
    TokenKey{"tel-national", "phone"},
    TokenKey{"tel-area-code", "areacode"},
    // The parts of a number after its area code: the whole number does not belong there.
    TokenKey{"tel-local", ""},
    TokenKey{"tel-local-prefix", ""},
    TokenKey{"tel-local-suffix", ""},
    TokenKey{"tel-extension", ""},
    TokenKey{"email", "email"},
    TokenKey{"impp", ""},
};

bool IsTelephoneToken(std::string_view token)
{
    // Other telephone parts keep their table key whatever precedes them: "mobile tel-area-code"
    // still gives areacode.
    return token == "tel" || token == "tel-national";
}

} // namespace

std::vector<std::string> AutofillTokens(std::string_view autocomplete)
{
    std::vector<std::string> tokens;
    std::size_t i = 0;
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
    };
    while (i < autocomplete.size()) {
        while (i < autocomplete.size() && blank(autocomplete[i]))
            ++i;
        const std::size_t start = i;
        while (i < autocomplete.size() && !blank(autocomplete[i]))
            ++i;
        if (i > start)
            tokens.push_back(FoldAsciiLower(autocomplete.substr(start, i - start)));
    }
    return tokens;
}

AutofillField ReadAutofill(std::string_view autocomplete)
{
    std::vector<std::string> tokens = AutofillTokens(autocomplete);
    if (!tokens.empty() && tokens.back() == "webauthn")
        tokens.pop_back();
    if (tokens.empty())
        return {};
    const std::string& token = tokens.back();
    const auto known =
        std::find_if(TokenKeys.begin(), TokenKeys.end(),
                     [&token](const TokenKey& entry) { return entry.token == token; });
    if (known == TokenKeys.end())
        return {};

    AutofillField field{AutofillMeaning::Key, known->keyName, token};
    std::string_view contact;
    if (tokens.size() > 1)
        contact = tokens[tokens.size() - 2];
    if (IsTelephoneToken(token) &&
        (contact == "mobile" || contact == "fax" || contact == "pager")) {
        // Key names from literals: contact points into the tokens of this call.
        field.keyName = contact == "mobile" ? "mobile" : contact == "fax" ? "fax" : "";
        field.token = std::string(contact) + " " + token;
    }
    if (field.keyName.empty())
        field.meaning = AutofillMeaning::NothingToFill;
    return field;
}

std::vector<std::string_view> AutofillKeyNames()
{
    // These two come from the contact words and have no table entry; a further key name set in
    // ReadAutofill must be added here too. Repeated table keys, such as password, are skipped by
    // the search below.
    std::vector<std::string_view> names{"mobile", "fax"};
    for (const TokenKey& entry : TokenKeys)
        if (!entry.keyName.empty() &&
            std::find(names.begin(), names.end(), entry.keyName) == names.end())
            names.push_back(entry.keyName);
    return names;
}

} // namespace morvane::profile
