/*
 * Checks how a proposal for a form field is drawn from its name, id, type, autocomplete value and
 * label. The facts are tried in turn, and the result names the one that answered and the text that
 * served as evidence. A proposal carries the label, keyword and content found through the key list
 * and the info list, and the field's type can rule out content that doesn't suit it. Every table
 * case runs once with the plain key list and once with a KeyListIndex built from it, and both must
 * agree. A further test changes the key list between calls, because an index is kept from one call
 * to the next.
 */
#include "FieldProposal.h"

#include "KeyListIndex.h"
#include "NameValueList.h"

#include "NamedCase.h"
#include "TestLists.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using morvane::profile::FieldFacts;
using morvane::profile::FieldProposal;
using morvane::profile::KeyListIndex;
using morvane::profile::NameValueList;
using morvane::profile::ProposalSource;
using morvane::profile::ProposalSourceName;
using morvane::profile::ProposeField;
using morvane::test::CaseName;
using morvane::test::NamedCase;

namespace {

// The order matters, since a scan takes the first line that holds the text. The short keys "st"
// and "em" stand in front because they also occur inside "firstname" and "memberid", so a search
// within words would show up as a wrong result. The keyword "skip" has no line in the info list,
// so its entry is found without content.
const std::vector<std::string> KeyLines{
    "st=省份,province",
    "em=邮箱,email",
    "memberid=会员,username",
    "firstname=名,firstname",
    "cardnumber=卡号,cardnumber",
    "phonenumber=电话,phone",
    "tel=电话,phone",
    "email=电子邮件,email",
    "e-mail=电子邮件,email",
    "emailaddress=电子邮件,email",
    "电子邮箱=电子邮件,email",
    "user=用户名,username",
    "name=姓名,realname",
    "city=城市,city",
    "address=地址,address",
    "postcode=邮编,postcode",
    "password=密码,password",
    "website=网址,website",
    "birthday=生日,birthday",
    "birth_month=出生月份,skip",
};

// The empty "cardnumber" gives an entry that is known but has nothing to fill in. The address
// holds the digits 88 among other text, which tests what a number field accepts.
const std::vector<std::string> InfoLines{
    "province=北京市",     "email=li@example.com", "username=liming",
    "firstname=明",        "realname=李明",        "phone=010-12345678",
    "city=北京",           "address=示例路 88 号", "postcode=100080",
    "password=secret",     "cardnumber=",          "website=https://www.example.com",
    "birthday=1985-06-18",
};

struct Expected
{
    ProposalSource source;
    std::string keyword;
    std::string content;
    // The piece of the field's facts that led to the entry, in the form in which it was compared:
    // the label "Your email address *" gives "emailaddress".
    std::string evidence;
};

struct ProposalCase : NamedCase
{
    FieldFacts field;
    // Empty when the field must get no proposal at all, which differs from a proposal with empty
    // content.
    std::optional<Expected> expected;
};

class ProposeFieldTest : public testing::TestWithParam<ProposalCase>
{
};

TEST_P(ProposeFieldTest, ProposesFromTheFirstFactThatSaysSomething)
{
    const NameValueList keyList = ListOf(KeyLines);
    const NameValueList infoList = ListOf(InfoLines);
    const auto proposal = ProposeField(GetParam().field, keyList, infoList);
    // The index is built here for this one call, so this path does not rely on any index kept from
    // an earlier case.
    const auto indexed = ProposeField(GetParam().field, KeyListIndex(keyList), infoList);
    ASSERT_EQ(proposal.has_value(), GetParam().expected.has_value());
    // With the check before it, this makes all three optionals agree, so the one test of proposal
    // below is enough before reading any of them.
    ASSERT_EQ(indexed.has_value(), proposal.has_value());
    if (!proposal)
        return;
    const Expected& expected = *GetParam().expected;
    // Compares the names of the sources and not the enum values, so that a failure prints readable
    // words.
    EXPECT_EQ(ProposalSourceName(proposal->source), ProposalSourceName(expected.source));
    EXPECT_EQ(proposal->match.keyword, expected.keyword);
    EXPECT_EQ(proposal->match.content, expected.content);
    EXPECT_EQ(proposal->evidence, expected.evidence);
    EXPECT_EQ(indexed->source, proposal->source);
    EXPECT_EQ(indexed->match.content, proposal->match.content);
    EXPECT_EQ(indexed->evidence, proposal->evidence);
}

using Source = ProposalSource;

// Sets the name and type only. The order of the braces in these helpers is name, id, type,
// autocomplete, label.
FieldFacts Named(std::string name, std::string type = {})
{
    return {std::move(name), {}, std::move(type), {}, {}};
}
// The name "zq" occurs in no key line, so the step for the name finds nothing and the id gets its
// turn. The two helpers below use it for the same reason.
FieldFacts WithId(std::string id, std::string type = {})
{
    return {"zq", std::move(id), std::move(type), {}, {}};
}
// A label can be given along with the autocomplete value, to show whether the search ends there or
// goes on to the label.
FieldFacts WithAutocomplete(std::string autocomplete, std::string label = {}, std::string type = {})
{
    return {"zq", {}, std::move(type), std::move(autocomplete), std::move(label)};
}
FieldFacts WithLabel(std::string label, std::string type = {})
{
    return {"zq", {}, std::move(type), {}, std::move(label)};
}

// Autocomplete can end the search: "bday-day" and an unsuitable password give nothing despite a
// usable label, while "off" or a token without a key line goes on. Words are split at case changes
// and signs, and the last two joined come before a single one. An id entry without content waits,
// so "ardnumbe-77" loses to the label "City" but wins alone. The type is a filter: an email field
// passes over "liming" and goes on to its label, a number field refuses the address despite its
// 88, and a password field accepts only an entry without content. A match by name is kept whatever
// the type.
INSTANTIATE_TEST_SUITE_P(
    Steps, ProposeFieldTest,
    testing::Values(
        // The cascade on the name first, whatever the other facts say.
        ProposalCase{"NameBeforeEverything",
                     {"email", "city", "text", "postal-code", "City"},
                     Expected{Source::Name, "email", "li@example.com", "email"}},
        ProposalCase{"NameShortIdExact", Named("st"),
                     Expected{Source::Name, "province", "北京市", "st"}},
        ProposalCase{"NameCascadeScanKept", Named("irstnam"),
                     Expected{Source::Name, "firstname", "明", "irstnam"}},
        ProposalCase{"NameKeepsItsResultWhateverTheType", Named("user", "email"),
                     Expected{Source::Name, "username", "liming", "user"}},
        ProposalCase{"NameOfASearchField", Named("email", "search"),
                     Expected{Source::Name, "email", "li@example.com", "email"}},
        // Without a name the cascade would take the first key line, which holds every empty text.
        ProposalCase{"NoNameNoOtherFacts", Named(""), std::nullopt},
        ProposalCase{"NoNameButALabel",
                     {"", {}, {}, {}, "City"},
                     Expected{Source::Label, "city", "北京", "city"}},

        ProposalCase{"Autocomplete", WithAutocomplete("shipping given-name", "City"),
                     Expected{Source::Autocomplete, "firstname", "明", "given-name"}},
        ProposalCase{"AutocompleteWithoutContent", WithAutocomplete("cc-number", "City"),
                     Expected{Source::Autocomplete, "cardnumber", "", "cc-number"}},
        ProposalCase{"AutocompleteOffSaysNothing", WithAutocomplete("off", "City"),
                     Expected{Source::Label, "city", "北京", "city"}},
        ProposalCase{"AutocompleteKeyMissingGoesOn", WithAutocomplete("organization", "City"),
                     Expected{Source::Label, "city", "北京", "city"}},
        ProposalCase{"AutocompleteNothingToFillEnds", WithAutocomplete("bday-day", "Birthday"),
                     std::nullopt},
        ProposalCase{"AutocompleteUnsuitableEnds",
                     WithAutocomplete("current-password", "Email", "password"), std::nullopt},

        ProposalCase{"WordsHeadWordFirst", Named("billingAddress.city"),
                     Expected{Source::Words, "city", "北京", "city"}},
        ProposalCase{"WordsJoinedBeforeSingle", Named("ctl00$main$txtEmailAddress"),
                     Expected{Source::Words, "email", "li@example.com", "emailaddress"}},
        ProposalCase{"WordsJoinedWithUnderscores", Named("BIRTH.month"),
                     Expected{Source::Words, "skip", "", "birth_month"}},
        ProposalCase{"WordsOfTheId", WithId("ctl00_main_txtFirstName"),
                     Expected{Source::Words, "firstname", "明", "firstname"}},
        // A word is a key name as a whole or not at all: "st" is not found in "firstname",
        // nor "em" in "memberid".
        ProposalCase{"WordsNoKeyInsideAWord", Named("zzfirstnamezz"), std::nullopt},
        ProposalCase{"WordsNoKeyInsideAnIdWord", WithId("xmemberidx"), std::nullopt},
        ProposalCase{"WordsOnlyTheLastTwo", Named("city.of.birth.text.value"), std::nullopt},

        ProposalCase{"IdCascadeScan", WithId("honenu"),
                     Expected{Source::Id, "phone", "010-12345678", "honenu"}},
        // "el" would be found in the line of "tel", "st" in the line of "firstname".
        ProposalCase{"IdShortPiecesNotScanned", WithId("el-id-12"), std::nullopt},
        ProposalCase{"IdShortNameNotScanned", WithId("rs"), std::nullopt},
        ProposalCase{"IdEntryWithoutContentComesLast",
                     {"zq", "ardnumbe-77", "", "", "City"},
                     Expected{Source::Label, "city", "北京", "city"}},
        ProposalCase{"IdEntryWithoutContentWhenNothingElse", WithId("ardnumbe-77"),
                     Expected{Source::Id, "cardnumber", "", "ardnumbe-77"}},

        ProposalCase{"LabelExact", WithLabel(" 电子邮箱： "),
                     Expected{Source::Label, "email", "li@example.com", "电子邮箱"}},
        ProposalCase{"LabelWithoutItsAside", WithLabel("Postcode (optional)"),
                     Expected{Source::Label, "postcode", "100080", "postcode"}},
        ProposalCase{"LabelWords", WithLabel("Your email address *"),
                     Expected{Source::Label, "email", "li@example.com", "emailaddress"}},
        ProposalCase{"LabelHoldsAKeyLabel", WithLabel("请输入城市名："),
                     Expected{Source::Label, "city", "北京", "城市"}},
        ProposalCase{"LabelWordNotAKey", WithLabel("Favourite colour"), std::nullopt},

        ProposalCase{"PasswordNoContentFromLabel", WithLabel("Password", "password"), std::nullopt},
        ProposalCase{"PasswordNoContentFromWords", Named("txtPassword", "PASSWORD"), std::nullopt},
        ProposalCase{"PasswordTakesAnEntryWithoutContent", WithLabel("Card number", "password"),
                     Expected{Source::Label, "cardnumber", "", "cardnumber"}},
        ProposalCase{"EmailPassesOverContentWithoutAt",
                     {"zq", "user-field", "email", "", "E-mail"},
                     Expected{Source::Label, "email", "li@example.com", "e-mail"}},
        ProposalCase{"TelephoneWantsDigits", WithLabel("City", "tel"), std::nullopt},
        ProposalCase{"TelephoneDigits", WithLabel("Tel", "tel"),
                     Expected{Source::Label, "phone", "010-12345678", "tel"}},
        ProposalCase{"NumberWantsDigits", WithLabel("Address", "number"), std::nullopt},
        ProposalCase{"UrlWantsNoAt", WithLabel("Email", "url"), std::nullopt},
        ProposalCase{"UrlAddress", WithLabel("Website", "url"),
                     Expected{Source::Label, "website", "https://www.example.com", "website"}},
        ProposalCase{"DateWantsADate", WithLabel("City", "date"), std::nullopt},
        ProposalCase{"DateBirthday", WithLabel("Birthday", "date"),
                     Expected{Source::Label, "birthday", "1985-06-18", "birthday"}},
        ProposalCase{"SearchGetsNothing", WithLabel("Email", "search"), std::nullopt},
        ProposalCase{"HiddenGetsNothing", WithAutocomplete("email", "", "hidden"), std::nullopt},
        ProposalCase{"NoFacts", FieldFacts{}, std::nullopt}),
    CaseName());

// The index that ProposeField keeps for a key list is made anew when the list changes, or when
// another list takes the place of the last one.
TEST(ProposeField, SeesEveryChangeOfTheKeyList)
{
    const NameValueList infoList = ListOf(InfoLines);
    const FieldFacts field = WithLabel("City");
    NameValueList keyList = ListOf({"email=电子邮件,email"});
    // This first call must fail, and it also gives the code an index of the list as it is now. If
    // that index were used again unchanged, the entry appended next would not be found.
    EXPECT_FALSE(ProposeField(field, keyList, infoList).has_value());
    keyList.Append("city=城市,city");
    ASSERT_TRUE(ProposeField(field, keyList, infoList).has_value());
    keyList.Clear();
    // An outdated index would still find "city" here, although the list no longer has any entry.
    EXPECT_FALSE(ProposeField(field, keyList, infoList).has_value());
    // The key is in upper case while the label is compared as "city", so this also shows that the
    // lookup ignores case. The new label "城" tells this entry from the one that was cleared.
    keyList.PutValue("CITY", "城,city");
    ASSERT_TRUE(ProposeField(field, keyList, infoList).has_value());
    EXPECT_EQ(ProposeField(field, keyList, infoList)->match.label, "城");

    for (const char* label : {"城市", "都市"}) {
        // Each pass makes a new list and destroys it at the end, so the second may well lie at the
        // same address as the first, with one line of the same length. An index recognized by
        // address or size alone would then answer "城市" in the second pass, where "都市" is due.
        const NameValueList other = ListOf({std::string("city=") + label + ",city"});
        const auto proposal = ProposeField(field, other, infoList);
        ASSERT_TRUE(proposal.has_value());
        EXPECT_EQ(proposal->match.label, label);
    }
}

// The table above compares sources through these names, so two sources sharing a name would hide a
// wrong one there. The distinct texts expected here rule that out.
TEST(ProposalSourceName, NamesEverySource)
{
    EXPECT_EQ(ProposalSourceName(ProposalSource::Name), "name");
    EXPECT_EQ(ProposalSourceName(ProposalSource::Autocomplete), "autocomplete");
    EXPECT_EQ(ProposalSourceName(ProposalSource::Id), "id");
    EXPECT_EQ(ProposalSourceName(ProposalSource::Words), "words");
    EXPECT_EQ(ProposalSourceName(ProposalSource::Label), "label");
}

} // namespace
