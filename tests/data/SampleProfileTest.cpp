#include "AutofillToken.h"
#include "FieldMatcher.h"
#include "NameValueList.h"
#include "ProfileFolder.h"
#include "ProfileRules.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::test {
namespace {

using profile::FillLanguage;

struct SampleCase
{
    std::string fieldName;
    std::string keyword;
};

void PrintTo(const SampleCase& c, std::ostream* os)
{
    *os << c.fieldName;
}

std::optional<profile::FieldMatch> MatchInSample(const std::string& fieldName,
                                                 FillLanguage language)
{
    profile::NameValueList keyList;
    profile::NameValueList infoList;
    profile::LoadProfileLists(MORVANE_SAMPLE_PROFILE_DIR, language, keyList, infoList);
    return profile::MatchField(fieldName, keyList, infoList);
}

class SampleProfileTest : public ::testing::TestWithParam<SampleCase>
{
};

// The shipped profile answers the field names that real registration, order and marketplace
// forms use, with content in both languages.
TEST_P(SampleProfileTest, ProposesContentInBothLanguages)
{
    for (const FillLanguage language : {FillLanguage::Chinese, FillLanguage::English}) {
        const auto match = MatchInSample(GetParam().fieldName, language);
        ASSERT_TRUE(match.has_value()) << GetParam().fieldName;
        EXPECT_EQ(match->keyword, GetParam().keyword);
        EXPECT_FALSE(match->label.empty());
        EXPECT_FALSE(match->content.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    FieldNames, SampleProfileTest,
    ::testing::Values(
        SampleCase{"username", "username"}, SampleCase{"user_name", "username"},
        SampleCase{"loginName", "username"}, SampleCase{"realname", "realname"},
        SampleCase{"truename", "realname"}, SampleCase{"name", "realname"},
        SampleCase{"email", "email"}, SampleCase{"e_mail", "email"}, SampleCase{"E-mail", "email"},
        SampleCase{"email2", "email"}, SampleCase{"mobile", "mobile"}, SampleCase{"tel", "phone"},
        SampleCase{"phone", "phone"}, SampleCase{"fax", "fax"}, SampleCase{"address", "address"},
        SampleCase{"addr", "address"}, SampleCase{"city", "city"},
        SampleCase{"province", "province"}, SampleCase{"zip", "postcode"},
        SampleCase{"zipcode", "postcode"}, SampleCase{"postcode", "postcode"},
        SampleCase{"company", "company"}, SampleCase{"jobtitle", "jobtitle"},
        SampleCase{"job", "jobtitle"}, SampleCase{"website", "website"},
        SampleCase{"url", "website"}, SampleCase{"qq", "qq"}, SampleCase{"reg_mobile_1", "mobile"},
        SampleCase{"contact_person", "realname"},
        // A prefix that is itself a known name must not hide what the field holds.
        SampleCase{"company_email", "email"}, SampleCase{"company_address", "address"},
        SampleCase{"company_tel", "phone"}, SampleCase{"company_zip", "postcode"},
        SampleCase{"company_website", "website"}, SampleCase{"contact_fax", "fax"},
        SampleCase{"contact_qq", "qq"}, SampleCase{"user_tel", "phone"},
        SampleCase{"cell_phone", "mobile"},
        // Short names, which a line scan would take for a piece of some other line.
        SampleCase{"fn", "firstname"}, SampleCase{"ln", "lastname"}, SampleCase{"em", "email"},
        SampleCase{"st", "province"}, SampleCase{"ct", "city"}, SampleCase{"ph", "phone"},
        SampleCase{"nm", "realname"}, SampleCase{"zp", "postcode"}, SampleCase{"co", "company"},
        SampleCase{"fname", "firstname"}, SampleCase{"lname", "lastname"},
        SampleCase{"mob", "mobile"}, SampleCase{"dob", "birthday"},
        // Names whose longest piece is only whose the field is.
        SampleCase{"contact_email", "email"}, SampleCase{"remarks", "remark"},
        SampleCase{"login_email", "email"}, SampleCase{"user_city", "city"},
        SampleCase{"account_mobile", "mobile"}, SampleCase{"company_state", "province"},
        SampleCase{"email-address", "email"}, SampleCase{"zip-code", "postcode"},
        SampleCase{"address_line_1", "address"}, SampleCase{"street_address", "address"},
        // Pinyin and Chinese names.
        SampleCase{"xingming", "realname"}, SampleCase{"shouji", "mobile"},
        SampleCase{"dizhi", "address"}, SampleCase{"youbian", "postcode"},
        SampleCase{"youxiang", "email"}, SampleCase{"电子邮箱", "email"},
        SampleCase{"手机号码", "mobile"}, SampleCase{"邮政编码", "postcode"},
        SampleCase{"dialcode", "dialcode"}),
    [](const ::testing::TestParamInfo<SampleCase>& info) {
        std::string name;
        for (const char c : info.param.fieldName)
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name + "_" + std::to_string(info.index);
    });

class NothingProposedTest : public ::testing::TestWithParam<SampleCase>
{
};

// Card details, captchas, one-time codes, search boxes, coupons and parts of an address that the
// sample leaves empty are known by name, so that no looser step proposes something for them.
TEST_P(NothingProposedTest, KnownWithoutContentInBothLanguages)
{
    for (const FillLanguage language : {FillLanguage::Chinese, FillLanguage::English}) {
        const auto match = MatchInSample(GetParam().fieldName, language);
        ASSERT_TRUE(match.has_value()) << GetParam().fieldName;
        EXPECT_EQ(match->keyword, GetParam().keyword);
        EXPECT_EQ(match->content, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    FieldNames, NothingProposedTest,
    ::testing::Values(SampleCase{"cardnumber", "cardnumber"}, SampleCase{"cc_num", "cardnumber"},
                      SampleCase{"cvv2", "cardcode"}, SampleCase{"exp_month", "cardexpiry"},
                      SampleCase{"nameoncard", "cardname"}, SampleCase{"captcha", "captcha"},
                      SampleCase{"yzm", "captcha"}, SampleCase{"smscode", "verifycode"},
                      SampleCase{"otp", "verifycode"}, SampleCase{"q", "search"},
                      SampleCase{"keyword", "search"}, SampleCase{"coupon_code", "coupon"},
                      SampleCase{"idcard", "idcard"}, SampleCase{"address2", "apartment"},
                      SampleCase{"middle_name", "middlename"}, SampleCase{"t1", "skip"},
                      SampleCase{"birth_month", "skip"}, SampleCase{"contact_message", "skip"},
                      // On today's pages mostly Mr or Ms, which the sample leaves empty.
                      SampleCase{"title", "nameprefix"}, SampleCase{"order_comments", "skip"},
                      SampleCase{"newsletter", "skip"}),
    [](const ::testing::TestParamInfo<SampleCase>& info) {
        std::string name;
        for (const char c : info.param.fieldName)
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name + "_" + std::to_string(info.index);
    });

class ShippedKeyFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        profile::LoadProfileLists(MORVANE_SAMPLE_PROFILE_DIR, FillLanguage::Chinese, m_keyList,
                                  m_infoList);
    }

    profile::NameValueList m_keyList;
    profile::NameValueList m_infoList;
};

// The autocomplete attribute is read through key names of the key file.
TEST_F(ShippedKeyFileTest, HoldsEveryKeyNameOfTheAutocompleteTokens)
{
    for (const std::string_view keyName : profile::AutofillKeyNames())
        EXPECT_NE(m_keyList.ValueOf(keyName), "") << keyName;
}

// A line that holds a word which only says whose a field is would be found by the line scans
// for every field name whose longest piece is that word (shipping_city, member_email,
// ember123): such names are left to the words of the field name.
TEST_F(ShippedKeyFileTest, NoLineHoldsAWordThatOnlySaysWhose)
{
    const std::vector<std::string> words{
        "billing",  "shipping",  "delivery",  "customer",  "client", "member", "ember",   "buyer",
        "receiver", "recipient", "consignee", "applicant", "order",  "your",   "profile", "input",
        "field",    "text",      "form",      "select",    "value",  "data",   "info"};
    for (std::size_t i = 0; i < m_keyList.Count(); ++i) {
        const std::string& line = m_keyList.Line(i);
        if (profile::IsCommentLine(line))
            continue;
        for (const std::string& word : words)
            EXPECT_EQ(line.find(word), std::string::npos) << "line " << i + 1 << ": " << line;
    }
}

// The line scans look at comment lines too: a lower-case letter in a comment would catch field
// names.
TEST_F(ShippedKeyFileTest, CommentsHoldNoLowerCaseLetters)
{
    for (std::size_t i = 0; i < m_keyList.Count(); ++i) {
        const std::string& line = m_keyList.Line(i);
        if (!profile::IsCommentLine(line))
            continue;
        for (const char c : line)
            EXPECT_FALSE(c >= 'a' && c <= 'z') << "line " << i + 1 << ": " << line;
    }
}

} // namespace
} // namespace morvane::test
