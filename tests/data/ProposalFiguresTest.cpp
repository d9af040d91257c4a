// The shipped sample profile against two tables of form fields, each field with the keyword that
// belongs there: one written for the proposal (checkouts, registrations, contact forms, job
// applications, Chinese sites), and one of fields as public pages and page templates have them,
// names, ids, labels and languages untouched, each row with its source. The rows of the second
// table are split by source into a part used while tuning and a part that is not looked at.
// Both run through "morvane-profile propose" as a user would, and are measured, per part and
// language too.
#include "ChildProcess.h"
#include "TestFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace morvane::test {
namespace {

namespace fs = std::filesystem;

const fs::path Executable = MORVANE_PROFILE_EXECUTABLE;
const fs::path SampleFolder = MORVANE_SAMPLE_PROFILE_DIR;
const fs::path FieldTable = MORVANE_FIELD_TABLE;
const fs::path RealPageTable = MORVANE_REAL_PAGE_TABLE;

struct Figures
{
    int fields = 0;
    int toFill = 0;    // fields whose expected keyword has content
    int proposals = 0; // proposals with content
    int right = 0;     // proposals with content and an expected keyword
    std::vector<std::string> wrong;

    double Recall() const { return toFill == 0 ? 0.0 : static_cast<double>(right) / toFill; }
    double Precision() const
    {
        return proposals == 0 ? 0.0 : static_cast<double>(right) / proposals;
    }
};

// "a|b": either keyword is right; empty: no content belongs there (passwords, card numbers,
// captchas, search boxes, coupon codes).
bool IsExpected(const std::string& expected, const std::string& keyword)
{
    std::istringstream alternatives(expected);
    for (std::string alternative; std::getline(alternatives, alternative, '|');)
        if (!alternative.empty() && alternative == keyword)
            return true;
    return false;
}

std::string Member(const nlohmann::json& row, const char* name)
{
    return row.contains(name) ? row.at(name).get<std::string>() : std::string();
}

// The figures of the whole table ("all"), of each part, and of each language within each part.
std::map<std::string, Figures> Measure(const fs::path& tablePath, bool english)
{
    std::vector<nlohmann::json> rows;
    std::ifstream table(tablePath);
    for (std::string line; std::getline(table, line);)
        rows.push_back(nlohmann::json::parse(line));

    TestFolder scratch;
    std::vector<std::string> args{"propose", "--json", "--folder", SampleFolder.string()};
    if (english)
        args.push_back("--english");
    args.push_back(tablePath.string());
    const ChildResult result = ChildProcess::Run(Executable, args, scratch.Path());
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    const auto proposals = nlohmann::json::parse(result.out);
    EXPECT_EQ(proposals.size(), rows.size());

    std::map<std::string, Figures> groups;
    for (std::size_t i = 0; i < rows.size() && i < proposals.size(); ++i) {
        const std::string expected = Member(rows[i], "expected");
        const std::string part = Member(rows[i], "part");
        const std::string language = Member(rows[i], "language");
        const nlohmann::json& proposal = proposals[i];
        const bool toFill = !expected.empty();
        const std::string content =
            proposal.at("found").get<bool>() ? proposal.at("content").get<std::string>() : "";
        std::vector<Figures*> counted{&groups["all"]};
        if (!part.empty()) {
            counted.push_back(&groups[part]);
            if (!language.empty())
                counted.push_back(&groups[part + " " + language]);
        }
        const std::string keyword =
            content.empty() ? std::string() : proposal.at("keyword").get<std::string>();
        for (Figures* figures : counted) {
            ++figures->fields;
            figures->toFill += toFill ? 1 : 0;
            if (content.empty())
                continue;
            ++figures->proposals;
            if (IsExpected(expected, keyword))
                ++figures->right;
        }
        // The wrong proposals of the part never looked at while tuning stay unprinted.
        if (!content.empty() && !IsExpected(expected, keyword) && part != "held-out")
            groups["all"].wrong.push_back(rows[i].dump() + " got " + keyword + " from " +
                                          proposal.at("source").get<std::string>());
    }
    return groups;
}

void Print(const std::string& group, const Figures& figures)
{
    std::cout << std::fixed << std::setprecision(1) << group << ": " << figures.fields
              << " fields, " << figures.toFill << " to fill, " << figures.proposals
              << " proposals with content, " << figures.right << " right: recall "
              << 100.0 * figures.Recall() << "%, precision " << 100.0 * figures.Precision()
              << "%\n";
}

struct FiguresCase
{
    const char* name;
    fs::path table;
    bool english;
    // The share of the fields that should be filled which get the right content, and the share
    // of the proposals with content that are right, below which the sample profile has become
    // worse.
    double leastRecall;
    double leastPrecision;
};

class ProposalFiguresTest : public ::testing::TestWithParam<FiguresCase>
{
};

TEST_P(ProposalFiguresTest, RightContentForMostFieldsAndFewWrongProposals)
{
    const std::map<std::string, Figures> groups = Measure(GetParam().table, GetParam().english);
    ASSERT_TRUE(groups.contains("all"));
    for (const auto& [group, figures] : groups)
        Print(group, figures);
    const Figures& all = groups.at("all");
    for (const std::string& wrong : all.wrong)
        std::cout << "wrong: " << wrong << '\n';
    EXPECT_GE(all.Recall(), GetParam().leastRecall);
    EXPECT_GE(all.Precision(), GetParam().leastPrecision);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ProposalFiguresTest,
    ::testing::Values(FiguresCase{"WrittenChinese", FieldTable, false, 0.985, 0.985},
                      FiguresCase{"WrittenEnglish", FieldTable, true, 0.985, 0.985},
                      FiguresCase{"RealPagesChinese", RealPageTable, false, 0.97, 0.95},
                      FiguresCase{"RealPagesEnglish", RealPageTable, true, 0.97, 0.95}),
    [](const ::testing::TestParamInfo<FiguresCase>& info) { return info.param.name; });

} // namespace
} // namespace morvane::test
