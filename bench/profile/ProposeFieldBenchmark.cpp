// The field proposal on the shipped sample profile, for the fields of the test table repeated to
// a page of 3,000 fields, beside the cascade alone on their names. Also the index of a large key
// list, which ProposeField builds once per key list.
#include "FieldMatcher.h"
#include "FieldProposal.h"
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
        std::ifstream table(MORVANE_FIELD_TABLE);
        std::vector<FieldFacts> rows;
        for (std::string line; std::getline(table, line);) {
            const auto object = nlohmann::json::parse(line);
            rows.push_back({Member(object, "name"), Member(object, "id"), Member(object, "type"),
                            Member(object, "autocomplete"), Member(object, "label")});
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
    for (auto _ : state)
        for (const FieldFacts& field : p.fields)
            benchmark::DoNotOptimize(morvane::profile::ProposeField(field, p.keyList, p.infoList));
    PerField(state, p.fields.size());
}
BENCHMARK(BM_ProposeFieldPage)->Unit(benchmark::kMillisecond);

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
