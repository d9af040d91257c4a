#include "FieldMatcher.h"
#include "NameValueList.h"
#include "ProfileFolder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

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

class SampleProfileTest : public ::testing::TestWithParam<SampleCase>
{
};

// The shipped profile answers the field names that real registration, order and marketplace
// forms use, with content in both languages.
TEST_P(SampleProfileTest, ProposesContentInBothLanguages)
{
    for (const FillLanguage language : {FillLanguage::Chinese, FillLanguage::English}) {
        profile::NameValueList keyList;
        profile::NameValueList infoList;
        profile::LoadProfileLists(MORVANE_SAMPLE_PROFILE_DIR, language, keyList, infoList);
        const auto match = profile::MatchField(GetParam().fieldName, keyList, infoList);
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
        SampleCase{"company", "company"}, SampleCase{"title", "jobtitle"},
        SampleCase{"job", "jobtitle"}, SampleCase{"website", "website"},
        SampleCase{"url", "website"}, SampleCase{"qq", "qq"}, SampleCase{"reg_mobile_1", "mobile"},
        SampleCase{"contact_person", "realname"},
        // A prefix that is itself a known name must not hide what the field holds.
        SampleCase{"company_email", "email"}, SampleCase{"company_address", "address"},
        SampleCase{"company_tel", "phone"}, SampleCase{"company_zip", "postcode"},
        SampleCase{"company_website", "website"}, SampleCase{"contact_fax", "fax"},
        SampleCase{"contact_qq", "qq"}, SampleCase{"user_tel", "phone"},
        SampleCase{"cell_phone", "mobile"}),
    [](const ::testing::TestParamInfo<SampleCase>& info) {
        std::string name;
        for (const char c : info.param.fieldName)
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name + "_" + std::to_string(info.index);
    });

} // namespace
} // namespace morvane::test
