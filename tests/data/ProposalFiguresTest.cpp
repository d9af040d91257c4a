// The shipped sample profile against a table of form fields of many kinds of pages (checkouts,
// registrations, contact forms, job applications, Chinese sites), each with the keyword that
// belongs there: run through "morvane-profile propose" as a user would, and measured.
#include "ChildProcess.h"
#include "TestFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace morvane::test {
namespace {

namespace fs = std::filesystem;

const fs::path Executable = MORVANE_PROFILE_EXECUTABLE;
const fs::path SampleFolder = MORVANE_SAMPLE_PROFILE_DIR;
const fs::path FieldTable = MORVANE_FIELD_TABLE;

// The share of the fields that should be filled which get the right content, and the share of
// the proposals with content that are right, below which the sample profile has become worse.
constexpr double LeastRecall = 0.80;
constexpr double LeastPrecision = 0.95;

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

Figures Measure(bool english)
{
    std::vector<nlohmann::json> rows;
    std::ifstream table(FieldTable);
    for (std::string line; std::getline(table, line);)
        rows.push_back(nlohmann::json::parse(line));

    TestFolder scratch;
    std::vector<std::string> args{"propose", "--json", "--folder", SampleFolder.string()};
    if (english)
        args.push_back("--english");
    args.push_back(FieldTable.string());
    const ChildResult result = ChildProcess::Run(Executable, args, scratch.Path());
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    const auto proposals = nlohmann::json::parse(result.out);
    EXPECT_EQ(proposals.size(), rows.size());

    Figures figures;
    for (std::size_t i = 0; i < rows.size() && i < proposals.size(); ++i) {
        const std::string expected = rows[i].at("expected").get<std::string>();
        const nlohmann::json& proposal = proposals[i];
        const bool toFill = !expected.empty();
        const std::string content =
            proposal.at("found").get<bool>() ? proposal.at("content").get<std::string>() : "";
        ++figures.fields;
        figures.toFill += toFill ? 1 : 0;
        if (content.empty())
            continue;
        ++figures.proposals;
        const std::string keyword = proposal.at("keyword").get<std::string>();
        if (IsExpected(expected, keyword)) {
            ++figures.right;
        } else {
            figures.wrong.push_back(rows[i].dump() + " got " + keyword + " from " +
                                    proposal.at("source").get<std::string>());
        }
    }
    return figures;
}

class ProposalFiguresTest : public ::testing::TestWithParam<bool>
{
};

TEST_P(ProposalFiguresTest, RightContentForMostFieldsAndFewWrongProposals)
{
    const Figures figures = Measure(GetParam());
    std::cout << std::fixed << std::setprecision(1) << figures.fields << " fields, "
              << figures.toFill << " to fill, " << figures.proposals << " proposals with content, "
              << figures.right << " right: recall " << 100.0 * figures.Recall() << "%, precision "
              << 100.0 * figures.Precision() << "%\n";
    for (const std::string& wrong : figures.wrong)
        std::cout << "wrong: " << wrong << '\n';
    EXPECT_GE(figures.Recall(), LeastRecall);
    EXPECT_GE(figures.Precision(), LeastPrecision);
}

INSTANTIATE_TEST_SUITE_P(Languages, ProposalFiguresTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("English") : std::string("Chinese");
                         });

} // namespace
} // namespace morvane::test
