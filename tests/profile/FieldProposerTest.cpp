/*
 * Checks which keyword and content are proposed for a form field, and which of its facts decided:
 * name, autocomplete, id, words or label. Four tables of cases run through one test body, which
 * builds the key list and the person's details from the two line lists at the top, asks for a
 * proposal and compares it with the expected one. Small builders set the facts a case is about and
 * leave the others empty or without meaning. The last two tests cover a page of several fields,
 * where a field's neighbours count, and the names of the sources.
 */
#include "FieldProposer.h"

#include "NameValueList.h"

#include "BoxCases.h"
#include "NamedCase.h"
#include "TestLists.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using morvane::profile::FieldFacts;
using morvane::profile::FieldProposal;
using morvane::profile::FieldProposer;
using morvane::profile::NameValueList;
using morvane::profile::ProposalSource;
using morvane::profile::ProposalSourceName;
using morvane::test::CaseName;
using morvane::test::NamedCase;
using morvane::test::ShippedTables;

namespace {

// Each line reads name=display text,keyword. A blank display text marks a learned entry, as in
// "nm= ,realname", which wins over the other facts; a listed entry such as "name" can yield to the
// label. Take care when adding or moving lines: the loose steps look for a piece of a name inside
// these lines, which is how "irstnam" reaches "firstname", so a new line can give a match to a
// case that expects none. The keyword skip marks fields that are recognised but get no content.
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
    "メールアドレス=电子邮件,email",
    "user=用户名,username",
    "name=姓名,realname",
    "city=城市,city",
    "address=地址,address",
    "postcode=邮编,postcode",
    "password=密码,password",
    "website=网址,website",
    "birthday=生日,birthday",
    "birth_month=出生月份,skip",
    "t=不填,skip",
    "用户名=用户名,username",
    "имя=名,firstname",
    "first_name=名,firstname",
    "nm= ,realname",
    "searchcity= ,city",
    "lastname=姓,lastname",
    "姓名=姓名,realname",
    "q=搜索,search",
    "search=搜索,search",
    "coupon=优惠码,coupon",
    "captcha=验证码,captcha",
    "quantity=数量,skip",
    "gift=礼品留言,skip",
    "loginid=用户名,username",
    "username=用户名,username",
    "account=用户名,username",
    "cardnumber=卡号,cardnumber",
    "cardname=持卡人,cardname",
    "cardholder=持卡人,cardname",
    "ccname=持卡人,cardname",
    "name on card=持卡人,cardname",
    "addressname=地址名称,skip",
    "address nickname=地址名称,skip",
    "地址别名=地址名称,skip",
    "street=地址,address",
    "housenumber=门牌号,skip",
    "apartment=地址第二行,apartment",
    "address2=地址第二行,apartment",
};

// Each line reads keyword=content. The keywords cardnumber and apartment are listed with nothing
// after the sign, while cardname, coupon, captcha, search and skip have no line at all; the cases
// expect empty content for both kinds. The contents also differ in shape, which the checks by
// field type rely on: "liming" has no @ and is passed over for an email box, "北京" has no digits
// and is refused for a telephone box, and "1985-06-18" is accepted for a date box.
const std::vector<std::string> InfoLines{
    "province=北京市",     "email=li@example.com", "username=liming",
    "firstname=明",        "realname=李明",        "phone=010-12345678",
    "city=北京",           "address=示例路 88 号", "postcode=100080",
    "password=secret",     "cardnumber=",          "website=https://www.example.com",
    "birthday=1985-06-18", "lastname=李",          "apartment=",
};

// What a proposal must say. The four values are compared separately, so a case can fail for the
// right content reached through the wrong fact.
struct Expected
{
    // The fact that decided, which is not simply the first one filled in: with the name "name" and
    // the label "Имя" it is Label, but with the label "Your city" it stays Name.
    ProposalSource source;
    std::string keyword;
    // An empty string is still a proposal: the field was recognised, but the details hold nothing
    // for it. The autocomplete token "cc-number" gives cardnumber with empty content and does not
    // go on to the label "City", which would have had some.
    std::string content;
    // The piece of text that matched, in the form in which it was looked up. A name or id is given
    // as written, so "userName" keeps its capital although the key line says "username". Words are
    // in lower case and joined: "ctl00$main$txtEmailAddress" gives "emailaddress". Of an
    // autocomplete value only the deciding token remains, "given-name" out of "shipping
    // given-name", and a label loses its aside, so "Postcode (optional)" gives "postcode".
    std::string evidence;
};

struct ProposalCase : NamedCase
{
    FieldFacts field;
    // Empty when no proposal may be made at all, which differs from a proposal with empty content.
    // The name "t1" alone gives none, because its loose match has nothing to fill in, while the
    // exact name "address2" gives apartment with empty content.
    std::optional<Expected> expected;
};

class FieldProposerTest : public testing::TestWithParam<ProposalCase>
{
};

TEST_P(FieldProposerTest, ProposesFromTheStrongestFactThatSaysSomething)
{
    const NameValueList keyList = ListOf(KeyLines);
    const NameValueList infoList = ListOf(InfoLines);
    // The proposer is a temporary that ends with this statement, while the proposal is read
    // further down, so nothing in the result may refer into the proposer itself. The two lists are
    // named locals and last until the end of the test.
    const auto proposal =
        FieldProposer(keyList, ShippedTables()).Propose(GetParam().field, infoList);
    // This has to be an ASSERT: it leaves the test when only one side has a value, and the
    // dereferences below rely on both having one.
    ASSERT_EQ(proposal.has_value(), GetParam().expected.has_value());
    // Both sides are empty here, which is the expected outcome of the cases with std::nullopt, so
    // nothing is left to compare.
    if (!proposal)
        return;
    const Expected& expected = *GetParam().expected;
    // Comparing the names makes a failure show words such as "label" and "words". It tells two
    // sources apart only as long as their names differ, which the last test in the file pins down.
    EXPECT_EQ(ProposalSourceName(proposal->source), ProposalSourceName(expected.source));
    EXPECT_EQ(proposal->match.keyword, expected.keyword);
    EXPECT_EQ(proposal->match.content, expected.content);
    // Keyword and content can be right by accident, as several key lines share a keyword: "user",
    // "loginid" and "account" all lead to username. The evidence shows which text was really used.
    EXPECT_EQ(proposal->evidence, expected.evidence);
}

using Source = ProposalSource;

// A field with a name and perhaps a type, and no other fact. An empty name is allowed and must
// give no proposal.
FieldFacts Named(std::string name, std::string type = {})
{
    // The values are name, id, type, autocomplete and label, in this order. The tables use the
    // same order in their braces, and since all five are texts, a swapped pair would still compile
    // and test another fact.
    return {std::move(name), {}, std::move(type), {}, {}};
}
// The name "zq" occurs in no key line, so it says nothing, yet the field does have a name. That
// matters for the id: with no name, the id "user" beats the label "City" only if the label does
// not contradict it, and with the name "zq" an exact id does not come before the label either.
FieldFacts WithId(std::string id, std::string type = {})
{
    return {"zq", std::move(id), std::move(type), {}, {}};
}
// The label is there to show whether the search stops at the autocomplete value or goes on. With
// "off" the label "City" is used; with "bday-day" the label "Birthday" is not, and the field gets
// no proposal.
FieldFacts WithAutocomplete(std::string autocomplete, std::string label = {}, std::string type = {})
{
    return {"zq", {}, std::move(type), std::move(autocomplete), std::move(label)};
}
// With the meaningless name and no id, only the label can decide, so the type alone makes the
// difference: "Email" is refused for a search box and for a url box.
FieldFacts WithLabel(std::string label, std::string type = {})
{
    return {"zq", {}, std::move(type), {}, std::move(label)};
}

// Together these cases fix the order of the facts. A learned name comes first, then a listed name
// that neither the autocomplete token nor the whole label contradicts, then autocomplete. A run of
// several words from the name beats the label, the label beats a single word, and the loose scan
// for pieces of a name comes after them. The content must also suit the type: a tel box labelled
// "Tel" takes 010-12345678, while one labelled "City" gets nothing. Moving a step in the proposer
// should show up here as a changed source.
INSTANTIATE_TEST_SUITE_P(
    Steps, FieldProposerTest,
    testing::Values(
        // A learned entry (no display text) first, whatever the other facts say.
        ProposalCase{"LearnedNameBeforeEverything",
                     {"nm", "city", "text", "postal-code", "Имя"},
                     Expected{Source::Name, "realname", "李明", "nm"}},
        // Any other exact entry of the name yields to the autocomplete token or the whole label
        // naming another keyword, unless one of them names the name's keyword too; the words
        // of a label alone do not overrule it.
        ProposalCase{"NameYieldsToTheLabel",
                     {"name", {}, "text", {}, "Имя"},
                     Expected{Source::Label, "firstname", "明", "Имя"}},
        ProposalCase{"NameYieldsToAutocomplete",
                     {"name", {}, "text", "given-name", {}},
                     Expected{Source::Autocomplete, "firstname", "明", "given-name"}},
        ProposalCase{"NameKeptWhenTheLabelSaysTheSame",
                     {"name", {}, "text", "given-name", "Name:"},
                     Expected{Source::Name, "realname", "李明", "name"}},
        ProposalCase{"NameKeptAgainstTheWordsOfTheLabel",
                     {"name", {}, "text", {}, "Your city"},
                     Expected{Source::Name, "realname", "李明", "name"}},
        ProposalCase{"NameUnsuitedToTheTypeYieldsToTheWordsOfTheLabel",
                     {"user", {}, "email", "off", "Your email address"},
                     Expected{Source::Label, "email", "li@example.com", "emailaddress"}},
        ProposalCase{"NameShortIdExact", Named("st"),
                     Expected{Source::Name, "province", "北京市", "st"}},
        ProposalCase{"NameCascadeScanKept", Named("irstnam"),
                     Expected{Source::Name, "firstname", "明", "irstnam"}},
        // The looser steps on a name come after every other fact, and what they find without
        // content says nothing: "t1" finds the line of "t" only once its digits are gone.
        ProposalCase{"NameCascadeScanAfterTheLabel",
                     {"irstnam", {}, {}, {}, "City"},
                     Expected{Source::Label, "city", "北京", "city"}},
        ProposalCase{"NameLooseEntryWithoutContentHidesNoLabel",
                     {"t1", {}, "text", {}, "用户名："},
                     Expected{Source::Label, "username", "liming", "用户名"}},
        ProposalCase{"NameLooseEntryWithoutContentIsNothing", Named("t1"), std::nullopt},
        ProposalCase{"NameLooseEntryOfACheckbox", Named("irstnam", "checkbox"), std::nullopt},
        ProposalCase{"NameExactEntryOfACheckbox", Named("city", "checkbox"),
                     Expected{Source::Name, "city", "北京", "city"}},
        ProposalCase{"NameKeepsItsResultWhateverTheType", Named("user", "email"),
                     Expected{Source::Name, "username", "liming", "user"}},
        // A search box takes no one's details by a listed name, only by a learned one.
        ProposalCase{"NameOfASearchField", Named("email", "search"), std::nullopt},
        ProposalCase{"LearnedNameOfASearchField", Named("searchcity", "search"),
                     Expected{Source::Name, "city", "北京", "searchcity"}},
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
        // A run of several words says more than the label, the label more than a single word.
        ProposalCase{"WordsSeveralBeforeTheLabel",
                     {"billing_first_name", {}, "text", {}, "Name"},
                     Expected{Source::Words, "firstname", "明", "firstname"}},
        ProposalCase{"LabelBeforeASingleWord",
                     {{}, "regInputName", "text", {}, "Имя"},
                     Expected{Source::Label, "firstname", "明", "Имя"}},
        // The label's words overrule a single word of the name that they contradict; one they
        // do not contradict comes before them.
        ProposalCase{"SingleWordAgainstTheWordsOfTheLabel",
                     {{}, "regInputName", "text", {}, "Your city"},
                     Expected{Source::Label, "city", "北京", "city"}},
        ProposalCase{"SingleWordBeforeTheWordsOfTheLabel",
                     {{}, "regInputName", "text", {}, "Your details"},
                     Expected{Source::Words, "realname", "李明", "name"}},
        // A word is a key name as a whole or not at all: "st" is not found in "firstname",
        // nor "em" in "memberid".
        ProposalCase{"WordsNoKeyInsideAWord", Named("zzfirstnamezz"), std::nullopt},
        ProposalCase{"WordsNoKeyInsideAnIdWord", WithId("xmemberidx"), std::nullopt},
        ProposalCase{"WordsOnlyTheLastTwo", Named("city.of.birth.text.value"), std::nullopt},

        ProposalCase{"IdExactEntryWhenNoName",
                     {{}, "user", "text", {}, "User:"},
                     Expected{Source::Id, "username", "liming", "user"}},
        ProposalCase{"IdExactEntryYieldsToTheLabel",
                     {{}, "user", "text", {}, "City"},
                     Expected{Source::Label, "city", "北京", "city"}},
        ProposalCase{"IdLearnedEntryBeforeTheLabel",
                     {{}, "nm", "text", {}, "City"},
                     Expected{Source::Id, "realname", "李明", "nm"}},
        ProposalCase{"IdExactEntryMustSuitTheType",
                     {{}, "user", "email", {}, "E-mail"},
                     Expected{Source::Label, "email", "li@example.com", "e-mail"}},
        ProposalCase{"IdExactEntryNotBeforeTheName",
                     {"zq", "user", {}, {}, "City"},
                     Expected{Source::Label, "city", "北京", "city"}},
        ProposalCase{"IdCascadeScan", WithId("honenu"),
                     Expected{Source::Id, "phone", "010-12345678", "honenu"}},
        // "el" would be found in the line of "tel", "st" in the line of "firstname".
        ProposalCase{"IdShortPiecesNotScanned", WithId("el-id-12"), std::nullopt},
        ProposalCase{"IdShortNameNotScanned", WithId("rs"), std::nullopt},
        ProposalCase{"IdEntryWithoutContentComesLast",
                     {"zq", "ardnumbe-77", "", "", "City"},
                     Expected{Source::Label, "city", "北京", "city"}},
        ProposalCase{"IdEntryWithoutContentIsNothing", WithId("ardnumbe-77"), std::nullopt},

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

// Serves the fields whose hint stands inside the box. A match in the placeholder is reported with
// the source Label: for the label "Home" and the placeholder "Start typing your address" the
// evidence is "typing", which occurs only in the placeholder, and the keyword is search, not
// address.
FieldFacts WithPlaceholder(std::string name, std::string label, std::string placeholder)
{
    FieldFacts field{std::move(name), {}, "text", {}, std::move(label)};
    // The placeholder is not among the five leading values, so it is set by name afterwards.
    field.placeholder = std::move(placeholder);
    return field;
}

// Names and ids as pages write them, read as words: cut where the letters change case, part by
// part as containers nest them, without the words that only say a box is a box, and with short
// forms and other languages' words looked up as their role.
INSTANTIATE_TEST_SUITE_P(
    NamesReadAsWords, FieldProposerTest,
    testing::Values(
        ProposalCase{"CamelCase", Named("billFirstName"),
                     Expected{Source::Words, "firstname", "明", "firstname"}},
        ProposalCase{"PascalCaseWithAPrefix", Named("TxtEmail"),
                     Expected{Source::Words, "email", "li@example.com", "email"}},
        ProposalCase{"Capitals", Named("HTMLName"),
                     Expected{Source::Words, "realname", "李明", "name"}},
        ProposalCase{"ContainerPath", Named("ctl00$Body1$ucShippingAddress$txtFirstName"),
                     Expected{Source::Words, "firstname", "明", "firstname"}},
        // Not the "addressname" of the words across the parts.
        ProposalCase{"LastPartFirst", Named("shippingAddress.name"),
                     Expected{Source::Words, "realname", "李明", "name"}},
        ProposalCase{"Dots", Named("a.b.city"), Expected{Source::Words, "city", "北京", "city"}},
        ProposalCase{"Brackets", Named("x[email]"),
                     Expected{Source::Words, "email", "li@example.com", "email"}},
        ProposalCase{"AngleBrackets", Named("LOGIN<>city"),
                     Expected{Source::Words, "city", "北京", "city"}},
        ProposalCase{"NothingMeaningfulTheLabelDecides",
                     {"FormField[1][1]", {}, "text", {}, "E-mail"},
                     Expected{Source::Label, "email", "li@example.com", "e-mail"}},
        ProposalCase{"NothingMeaningful", Named("FormField[1][2]"), std::nullopt},
        ProposalCase{"PrefixWrittenTogether", Named("txtemail"),
                     Expected{Source::Words, "email", "li@example.com", "email"}},
        ProposalCase{"SelectPrefixWrittenTogether", Named("selcity"),
                     Expected{Source::Words, "city", "北京", "city"}},
        ProposalCase{"ShortFirstName", Named("billFname"),
                     Expected{Source::Words, "firstname", "明", "firstname"}},
        ProposalCase{"ShortLastName", Named("ship_lname"),
                     Expected{Source::Words, "lastname", "李", "lastname"}},
        ProposalCase{"ShortAddressWithItsDigit", Named("custAddr1"),
                     Expected{Source::Words, "address", "示例路 88 号", "address"}},
        ProposalCase{"ShortBirthday", Named("userDob"),
                     Expected{Source::Words, "birthday", "1985-06-18", "birthday"}},
        ProposalCase{"ShortPostcode", Named("shipZip"),
                     Expected{Source::Words, "postcode", "100080", "postcode"}},
        ProposalCase{"ShortEmail", Named("contactEml"),
                     Expected{Source::Words, "email", "li@example.com", "email"}},
        // A password box takes no content by its words.
        ProposalCase{"ShortPassword", Named("loginPwd", "password"), std::nullopt},
        ProposalCase{"OtherLanguagesWord", Named("kundeAdresse"),
                     Expected{Source::Words, "address", "示例路 88 号", "address"}},
        ProposalCase{"SecondLineDigitKeptApart", Named("address_2"),
                     Expected{Source::Words, "apartment", "", "address 2"}}),
    CaseName());

// Fields that are not the person's details stay empty unless the key list names the very field.
INSTANTIATE_TEST_SUITE_P(
    NotPersonalData, FieldProposerTest,
    testing::Values(ProposalCase{"LearnedEntryBeforeADecidingWord", Named("searchCity"),
                                 Expected{Source::Name, "city", "北京", "searchCity"}},
                    ProposalCase{"SearchNameStandsAgainstTheLabel",
                                 {"q", {}, "text", {}, "City"},
                                 Expected{Source::Name, "search", "", "q"}},
                    ProposalCase{"SearchLabel", WithLabel("Search"),
                                 Expected{Source::Label, "search", "", "search"}},
                    ProposalCase{"SearchLabelChinese", WithLabel("搜索"),
                                 Expected{Source::Label, "search", "", "搜索"}},
                    ProposalCase{"SearchLabelGerman", WithLabel("Suche nach Städten"),
                                 Expected{Source::Label, "search", "", "suche"}},
                    ProposalCase{"SearchWordInTheNameBeforeTheLabel",
                                 {"address_search", {}, "text", {}, "Address"},
                                 Expected{Source::Words, "search", "", "search"}},
                    ProposalCase{"AddressName",
                                 {"address_nickname", {}, "text", {}, "Address nickname"},
                                 Expected{Source::Label, "skip", "", "address nickname"}},
                    ProposalCase{"AddressNameChinese", WithLabel("地址别名"),
                                 Expected{Source::Label, "skip", "", "地址别名"}},
                    ProposalCase{"CardNickname",
                                 {"nick", {}, "text", {}, "Card nickname"},
                                 Expected{Source::Label, "cardnumber", "", "card"}},
                    ProposalCase{"FindAddress", WithLabel("Find address"),
                                 Expected{Source::Label, "search", "", "find"}},
                    ProposalCase{"AddressLookUpPlaceholder",
                                 WithPlaceholder("zq", "Home", "Start typing your address"),
                                 Expected{Source::Label, "search", "", "typing"}},
                    ProposalCase{"PostcodeLookUp",
                                 {"postcodeLookup", {}, "text", {}, "Postcode"},
                                 Expected{Source::Words, "search", "", "lookup"}},
                    ProposalCase{"GiftMessageGerman", WithLabel("Nachricht zum Geschenk"),
                                 Expected{Source::Label, "skip", "", "geschenk"}},
                    ProposalCase{"Quantity", WithLabel("Quantity"),
                                 Expected{Source::Label, "skip", "", "quantity"}},
                    ProposalCase{"QuantityChinese", WithLabel("数量"),
                                 Expected{Source::Label, "skip", "", "数量"}},
                    ProposalCase{"PromoCode", WithLabel("Promo code"),
                                 Expected{Source::Label, "coupon", "", "promo"}},
                    ProposalCase{"Referrer",
                                 {"mb_recommend", {}, "text", {}, "추천인아이디"},
                                 Expected{Source::Words, "coupon", "", "recommend"}},
                    ProposalCase{"VoucherGerman", WithLabel("Gutscheincode"),
                                 Expected{Source::Label, "coupon", "", "gutscheincode"}},
                    ProposalCase{"CaptchaChinese", WithLabel("验证码"),
                                 Expected{Source::Label, "captcha", "", "验证码"}},
                    ProposalCase{"VerificationCodeName", Named("vcode"),
                                 Expected{Source::Words, "captcha", "", "vcode"}},
                    ProposalCase{"GiftCard", WithLabel("Gift card"),
                                 Expected{Source::Label, "cardnumber", "", "card"}},
                    // The postal code is the person's.
                    ProposalCase{"PostalCodeIsPersonal", WithLabel("Postal code"),
                                 Expected{Source::Label, "postcode", "100080", "postcode"}},
                    ProposalCase{"HouseNumber",
                                 {"hausnummer", {}, "text", {}, "Hausnummer"},
                                 Expected{Source::Words, "skip", "", "hausnummer"}},
                    ProposalCase{"HouseNumberOfTwoWords", WithLabel("House number"),
                                 Expected{Source::Label, "skip", "", "housenumber"}},
                    ProposalCase{"StreetAndHouseNumberIsTheStreetLine",
                                 {"f1", {}, "text", {}, "Straße und Hausnummer"},
                                 Expected{Source::Label, "address", "示例路 88 号", "street"}},
                    ProposalCase{"HouseNumberNeverTheAddress",
                                 {"street", {}, "text", {}, "House number"},
                                 std::nullopt},
                    ProposalCase{"SecondLineByName", Named("address2"),
                                 Expected{Source::Name, "apartment", "", "address2"}},
                    ProposalCase{"SecondLineStandsAgainstTheLabel",
                                 {"address2", {}, "text", {}, "Address"},
                                 Expected{Source::Name, "apartment", "", "address2"}},
                    ProposalCase{"SecondLineByLabel",
                                 {"street[1]", {}, "text", {}, "Street Address: Line 2"},
                                 Expected{Source::Label, "apartment", "", "line 2"}},
                    ProposalCase{"SecondLineNeverTheAddressAgain",
                                 {"address", {}, "text", {}, "Address line 2"},
                                 Expected{Source::Label, "apartment", "", "line 2"}},
                    ProposalCase{"SecondLineChinese", WithLabel("地址 2"),
                                 Expected{Source::Label, "apartment", "", "地址 2"}},
                    ProposalCase{"Apartment", WithLabel("Apartment, suite, unit"),
                                 Expected{Source::Label, "apartment", "", "unit"}},
                    // A made-up id is no second line.
                    ProposalCase{"NoSecondLineInAnId", WithId("address-4e2a"),
                                 Expected{Source::Id, "address", "示例路 88 号", "address-4e2a"}}),
    CaseName());

// The page's own word for a field says more than a generic name.
INSTANTIATE_TEST_SUITE_P(
    ThePagesOwnWord, FieldProposerTest,
    testing::Values(
        ProposalCase{"LogonIdLabelledEmail",
                     {"logonId", {}, "text", {}, "E-mail"},
                     Expected{Source::Label, "email", "li@example.com", "e-mail"}},
        ProposalCase{"LoginIdWithAnEmailAutocomplete",
                     {"loginid", {}, "text", "email", {}},
                     Expected{Source::Autocomplete, "email", "li@example.com", "email"}},
        ProposalCase{
            "AccountAutocompleteInAnEmailBoxSpanish",
            {"billing_email", {}, "email", "email username", "Dirección de correo electrónico *"},
            Expected{Source::Words, "email", "li@example.com", "email"}},
        ProposalCase{"AccountAutocompleteBesideAnEmailLabelJapanese",
                     {"zq", {}, "text", "username", "メールアドレス"},
                     Expected{Source::Label, "email", "li@example.com", "メールアドレス"}},
        ProposalCase{"AccountAutocompleteKeptWithoutOtherFacts", WithAutocomplete("username"),
                     Expected{Source::Autocomplete, "username", "liming", "username"}},
        ProposalCase{"LoginIdBesideTheWordsOfAnEmailLabel",
                     {"loginid", {}, "text", {}, "Your e-mail address"},
                     Expected{Source::Label, "email", "li@example.com", "emailaddress"}},
        ProposalCase{"LoginIdBesideAGermanEmailLabel",
                     {"loginid", {}, "text", {}, "Ihre E-Mail"},
                     Expected{Source::Label, "email", "li@example.com", "email"}},
        ProposalCase{"UserNameLabelledYourName",
                     {"userName", {}, "text", {}, "Your name"},
                     Expected{Source::Label, "realname", "李明", "name"}},
        ProposalCase{"UserNameLabelledFullName",
                     {"userName", {}, "text", {}, "Full name"},
                     Expected{Source::Label, "realname", "李明", "name"}},
        ProposalCase{"UserNameLabelledInChinese",
                     {"userName", {}, "text", {}, "姓名"},
                     Expected{Source::Label, "realname", "李明", "姓名"}},
        ProposalCase{"UserNameKeptBesideAUserNameLabel",
                     {"userName", {}, "text", {}, "Username"},
                     Expected{Source::Name, "username", "liming", "userName"}},
        ProposalCase{"UserNameKeptBesideAUserNameAutocomplete",
                     {"userName", {}, "text", "username", "Your name"},
                     Expected{Source::Name, "username", "liming", "userName"}},
        ProposalCase{"NameOnCard", WithLabel("Name on card"),
                     Expected{Source::Label, "cardname", "", "name on card"}},
        ProposalCase{"CardholderName",
                     {"chName", {}, "text", {}, "Cardholder name"},
                     Expected{Source::Label, "cardname", "", "cardholder"}},
        ProposalCase{"CardholderNameGerman", WithLabel("Karteninhaber"),
                     Expected{Source::Label, "cardname", "", "karteninhaber"}},
        ProposalCase{"CardholderNameChinese", WithLabel("持卡人"),
                     Expected{Source::Label, "cardname", "", "持卡人"}},
        ProposalCase{"CardNameStandsAgainstTheLabel",
                     {"ccname", {}, "text", {}, "First name"},
                     Expected{Source::Name, "cardname", "", "ccname"}},
        ProposalCase{"CardNameAutocomplete", WithAutocomplete("cc-name", "Name"),
                     Expected{Source::Autocomplete, "cardname", "", "cc-name"}}),
    CaseName());

// A street box takes no whole address in a form that has a house-number box.
TEST(FieldProposerPage, StreetBesideAHouseNumberTakesNoWholeAddress)
{
    const NameValueList keyList = ListOf(KeyLines);
    const NameValueList infoList = ListOf(InfoLines);
    // Builds a text box that belongs to a named form. The form has to be given because the rule
    // under test looks at the other boxes of the same form, not at all boxes of the page.
    const auto inForm = [](std::string name, std::string label, std::string form) {
        FieldFacts field{std::move(name), {}, "text", {}, std::move(label)};
        field.form = std::move(form);
        return field;
    };
    // The name "street" occurs twice, once in a form with a house-number box and once in a form
    // without one, so the form is what separates the two outcomes. The field "address" shares the
    // first form and checks that the rule stops at street boxes. The checks below use the
    // positions in this list, so a new field belongs at the end.
    const std::vector<FieldFacts> fields{
        inForm("street", "Straße", "structured"), inForm("hnr", "Hausnummer", "structured"),
        inForm("city", "Ort", "structured"), inForm("street", "Street", "one line"),
        inForm("address", "Address", "structured")};
    // The whole list goes in at once, since a call for one field could not know that a
    // house-number box stands beside it.
    const auto proposals = FieldProposer(keyList, ShippedTables()).ProposeAll(fields, infoList);
    // One result for each field, also for those without a proposal; otherwise the positions below
    // would shift. Stopping here also keeps the indexing within bounds.
    ASSERT_EQ(proposals.size(), fields.size());
    // No proposal at all, not one with empty content. The details hold the address only as one
    // line, "示例路 88 号", with the number in it, and here the number has a box of its own.
    EXPECT_FALSE(proposals[0].has_value());
    ASSERT_TRUE(proposals[1].has_value());
    // The box is recognised by its label "Hausnummer" but gets nothing to fill in, as the details
    // have no line for a house number alone.
    EXPECT_EQ(proposals[1]->match.content, "");
    ASSERT_TRUE(proposals[2].has_value());
    // Another box of the same form is untouched by the rule and keeps its usual result.
    EXPECT_EQ(proposals[2]->match.keyword, "city");
    ASSERT_TRUE(proposals[3].has_value());
    // The house-number box is in the other form, so this street box may take the whole address
    // again.
    EXPECT_EQ(proposals[3]->match.keyword, "address");
    // A box of the whole address is no street box.
    ASSERT_TRUE(proposals[4].has_value());
    // It shares the form with the house-number box and still keeps its keyword, because a box
    // named "address" asks for the complete line.
    EXPECT_EQ(proposals[4]->match.keyword, "address");
}

// The parameterised test compares sources by these names, so two sources with the same name would
// hide a wrong one there. A new source needs a name of its own and a line here.
TEST(ProposalSourceName, NamesEverySource)
{
    EXPECT_EQ(ProposalSourceName(ProposalSource::Name), "name");
    EXPECT_EQ(ProposalSourceName(ProposalSource::Autocomplete), "autocomplete");
    EXPECT_EQ(ProposalSourceName(ProposalSource::Id), "id");
    // Covers words cut from the name as well as from the id: "ctl00_main_txtFirstName" as an id is
    // reported as words, while "id" is kept for an id matched as an entry or by the scan.
    EXPECT_EQ(ProposalSourceName(ProposalSource::Words), "words");
    EXPECT_EQ(ProposalSourceName(ProposalSource::Label), "label");
}

} // namespace
