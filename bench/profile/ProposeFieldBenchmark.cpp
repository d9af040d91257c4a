// The field proposal on the shipped sample profile, for the fields of the test table repeated to
// a page of 3,000 fields, beside the cascade alone on their names; a fill of 1,000 fields against
// a key file of 10,000 lines, proposer made anew as a fill dialog makes it. Also the index of a
// large key list, which a proposer builds once.
#include "ChoiceTables.h"
#include "FieldMatcher.h"
#include "FieldProposer.h"
#include "KeyListIndex.h"
#include "NameValueList.h"
#include "ProfileFolder.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using morvane::profile::FieldFacts;
using morvane::profile::NameValueList;

constexpr std::size_t PageFields = 3000;

struct Page
{
    NameValueList keyList;
    NameValueList infoList;
    morvane::profile::ChoiceTables tables;
    std::vector<FieldFacts> fields;
};

std::string Member(const nlohmann::json& object, const char* name)
{
    return object.contains(name) ? object[name].get<std::string>() : std::string();
}

Page& ThePage()
{
    static Page page = [] {
        Page p;
        morvane::profile::LoadProfileLists(MORVANE_SAMPLE_PROFILE_DIR,
                                           morvane::profile::FillLanguage::Chinese, p.keyList,
                                           p.infoList);
        p.tables = morvane::profile::ChoiceTables::Load(MORVANE_CHOICE_TABLES_DIR);
        std::ifstream table(MORVANE_FIELD_TABLE);
        std::vector<FieldFacts> rows;
        for (std::string line; std::getline(table, line);) {
            const auto object = nlohmann::json::parse(line);
            rows.push_back({Member(object, "name"), Member(object, "id"), Member(object, "type"),
                            Member(object, "autocomplete"), Member(object, "label"),
                            Member(object, "placeholder"), Member(object, "form")});
        }
        if (rows.empty())
            throw std::runtime_error("no fields in " MORVANE_FIELD_TABLE);
        while (p.fields.size() < PageFields)
            p.fields.push_back(rows[p.fields.size() % rows.size()]);
        return p;
    }();
    return page;
}

void PerField(benchmark::State& state, std::size_t fields)
{
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * fields));
    state.counters["per_field"] = benchmark::Counter(static_cast<double>(fields),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void BM_ProposeFieldPage(benchmark::State& state)
{
    Page& p = ThePage();
    const morvane::profile::FieldProposer proposer(p.keyList, p.tables);
    for (auto _ : state)
        for (const FieldFacts& field : p.fields)
            benchmark::DoNotOptimize(proposer.Propose(field, p.infoList));
    PerField(state, p.fields.size());
}
BENCHMARK(BM_ProposeFieldPage)->Unit(benchmark::kMillisecond);

// The shipped key file grown to 10,000 lines by names of no page, and 1,000 fields of the table:
// the index and every proposal of one fill.
void BM_FillOf1000FieldsWith10000KeyLines(benchmark::State& state)
{
    Page& p = ThePage();
    NameValueList keyList = p.keyList;
    for (std::size_t i = 0; keyList.Count() < 10000; ++i)
        keyList.Append("site_field_" + std::to_string(i) + "=栏目" + std::to_string(i % 700) +
                       ",keyword" + std::to_string(i % 50));
    const std::vector<FieldFacts> fields(p.fields.begin(), p.fields.begin() + 1000);
    for (auto _ : state) {
        const morvane::profile::FieldProposer proposer(keyList, p.tables);
        for (const FieldFacts& field : fields)
            benchmark::DoNotOptimize(proposer.Propose(field, p.infoList));
    }
    PerField(state, fields.size());
}
BENCHMARK(BM_FillOf1000FieldsWith10000KeyLines)->Unit(benchmark::kMillisecond);

void BM_MatchFieldOnNamesPage(benchmark::State& state)
{
    Page& p = ThePage();
    for (auto _ : state)
        for (const FieldFacts& field : p.fields)
            benchmark::DoNotOptimize(
                morvane::profile::MatchField(field.name, p.keyList, p.infoList));
    PerField(state, p.fields.size());
}
BENCHMARK(BM_MatchFieldOnNamesPage)->Unit(benchmark::kMillisecond);

// The index of a key list of 20,000 lines: what the first proposal of a fill pays once.
void BM_KeyListIndexOfLargeList(benchmark::State& state)
{
    NameValueList list;
    for (int i = 0; i < 20000; ++i)
        list.Append("field_name_" + std::to_string(i) + "=标签" + std::to_string(i % 500) +
                    ",keyword");
    for (auto _ : state)
        benchmark::DoNotOptimize(morvane::profile::KeyListIndex(list));
}
BENCHMARK(BM_KeyListIndexOfLargeList)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
