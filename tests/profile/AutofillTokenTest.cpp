/*
 * Runs ReadAutofill over a table of autocomplete values and compares the meaning, key name and
 * token it returns. The token is the part of the value that decided the key, in lower case and
 * without section, address or other words that change nothing.
 */
#include "AutofillToken.h"

#include <gtest/gtest.h>

#include <string>

using morvane::profile::AutofillMeaning;
using morvane::profile::ReadAutofill;

namespace {

struct AutofillCase
{
    // Becomes the end of the test's name, so it must be unique in the table and made of letters
    // and digits.
    const char* name;
    std::string autocomplete;
    AutofillMeaning meaning;
    std::string keyName;
    std::string token;
};

class ReadAutofillTest : public testing::TestWithParam<AutofillCase>
{
};

TEST_P(ReadAutofillTest, GivesTheKeyOfTheFieldToken)
{
    const auto field = ReadAutofill(GetParam().autocomplete);
    EXPECT_EQ(field.meaning, GetParam().meaning);
    EXPECT_EQ(field.keyName, GetParam().keyName);
    EXPECT_EQ(field.token, GetParam().token);
}

using Meaning = AutofillMeaning;

// "section-blue shipping postal-code" loses its first two words and gives postcode. The words
// mobile and fax choose another key only before a telephone token: "mobile tel" gives mobile, but
// "mobile email" stays email. NothingToFill means a known token without a key, so the token is
// still reported; Unknown leaves both texts empty.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadAutofillTest,
    testing::Values(
        AutofillCase{"Plain", "given-name", Meaning::Key, "firstname", "given-name"},
        AutofillCase{"LetterCaseAndBlanks", "  Email\t", Meaning::Key, "email", "email"},
        AutofillCase{"ShippingAndSection", "section-blue shipping postal-code", Meaning::Key,
                     "postcode", "postal-code"},
        AutofillCase{"Webauthn", "username webauthn", Meaning::Key, "username", "username"},
        AutofillCase{"MobileTelephone", "billing mobile tel", Meaning::Key, "mobile", "mobile tel"},
        AutofillCase{"FaxNumber", "fax tel-national", Meaning::Key, "fax", "fax tel-national"},
        AutofillCase{"WorkChangesNothing", "work tel", Meaning::Key, "phone", "tel"},
        AutofillCase{"MobileOnlyForTelephones", "mobile email", Meaning::Key, "email", "email"},
        AutofillCase{"PagerNothingToFill", "pager tel", Meaning::NothingToFill, "", "pager tel"},
        AutofillCase{"CardNumber", "cc-number", Meaning::Key, "cardnumber", "cc-number"},
        AutofillCase{"NamePrefix", "honorific-prefix", Meaning::Key, "nameprefix",
                     "honorific-prefix"},
        AutofillCase{"PartOfBirthday", "bday-month", Meaning::NothingToFill, "", "bday-month"},
        AutofillCase{"Off", "off", Meaning::Unknown, "", ""},
        AutofillCase{"On", "on", Meaning::Unknown, "", ""},
        AutofillCase{"Empty", "", Meaning::Unknown, "", ""},
        // Pages that want no autofill write words of their own.
        AutofillCase{"MadeUpWord", "nope-no-autofill", Meaning::Unknown, "", ""},
        AutofillCase{"ModifierAlone", "shipping", Meaning::Unknown, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
