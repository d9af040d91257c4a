// The field matcher over a large generated profile, beside a baseline that only scans the key
// file's bytes once per field name with memmem. The matcher makes at most five passes over the key
// list per field (three exact lookups, two substring scans) plus one lookup in the information
// list, so five baseline scans per field is the yardstick.
#include "CaseFold.h"
#include "FieldMatcher.h"
#include "NameIndex.h"
#include "NameValueList.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using morvane::profile::NameValueList;

// Builds a synthetic profile once, in memory, and runs the matcher and a plain byte scan over the
// same field names, so that their per-field times can be compared. The key lines combine prefixes,
// words and suffixes and point to keywords of the information list; the field names are derived
// from the same parts or made of random letters. The shared profile is created on first use,
// before the timed loops begin. A separate benchmark measures the index of names on a list of its
// own. Fixed seeds keep the data the same from one run of a build to the next.
constexpr int KeyLines = 10000;
constexpr int InfoLines = 2000;
constexpr int FieldNames = 1000;

// The sizes of the three tables belong together with KeyLines: 20 prefixes, 50 words and 10
// suffixes give exactly 10,000 different key names.
const std::vector<std::string> Prefixes{"reg",     "contact",  "billing", "shipping", "buyer",
                                        "seller",  "member",   "order",   "form",     "account",
                                        "company", "personal", "profile", "user",     "customer",
                                        "invoice", "login",    "owner",   "agent",    "office"};
const std::vector<std::string> Words{
    "name",     "email",    "mail",     "phone",     "tel",      "mobile",  "fax",      "address",
    "addr",     "city",     "province", "state",     "zip",      "zipcode", "postcode", "country",
    "company",  "title",    "job",      "website",   "url",      "qq",      "wechat",   "realname",
    "truename", "nickname", "username", "loginname", "birthday", "gender",  "street",   "district",
    "county",   "region",   "dept",     "position",  "homepage", "intro",   "products", "corp",
    "org",      "area",     "code",     "number",    "cell",     "handset", "linkman",  "firstname",
    "lastname", "surname"};
// The empty suffix has to stay first: MakeFieldNames draws from index 1 on to avoid it.
const std::vector<std::string> Suffixes{"",     "info", "text", "input", "field",
                                        "main", "new",  "alt",  "value", "box"};

// Keywords made of letters only, so that none ends in a digit.
std::string Keyword(int index)
{
    // Writes the index in base 26, lowest digit first: 0 gives kwa, 25 gives kwz, 26 gives kwab.
    // The loop tests at the end so that 0 also gets a letter.
    std::string keyword = "kw";
    do {
        keyword += static_cast<char>('a' + index % 26);
        index /= 26;
    } while (index > 0);
    return keyword;
}

// Treats the index as a number with mixed bases: the prefix changes fastest, then the word every
// 20, then the suffix every 1,000. 0 gives reg_name, 20 reg_email, 1000 reg_name_info and 9999
// office_surname_box. The suffix is not wrapped around, so an index of 10,000 or more would read
// past the table.
std::string KeyName(int index)
{
    const std::string& prefix = Prefixes[static_cast<std::size_t>(index) % Prefixes.size()];
    const std::string& word =
        Words[static_cast<std::size_t>(index) / Prefixes.size() % Words.size()];
    const std::string& suffix =
        Suffixes[static_cast<std::size_t>(index) / (Prefixes.size() * Words.size())];
    return prefix + "_" + word + (suffix.empty() ? "" : "_" + suffix);
}

// The baseline searches keyBytes, the very bytes from which keyList was loaded. The folder named
// here has been deleted by the time the benchmarks use the profile.
struct Profile
{
    fs::path folder;
    std::string keyBytes;
    NameValueList keyList;
    NameValueList infoList;
    std::vector<std::string> fieldNames;
};

std::string RandomLetters(std::mt19937& random, int length)
{
    std::string text;
    for (int i = 0; i < length; ++i)
        text += static_cast<char>('a' + random() % 26);
    return text;
}

// Turns about one small letter in four into a capital and leaves digits and separators alone.
std::string SomeUpperCase(std::mt19937& random, std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z' && random() % 4 == 0)
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Field names of every kind the cascade meets: exact names in mixed case, names with digits,
// pieces of key lines, names whose longest piece is known, and names found nowhere.
std::vector<std::string> MakeFieldNames(std::mt19937& random)
{
    std::vector<std::string> names;
    for (int i = 0; i < FieldNames; ++i) {
        const int line = static_cast<int>(random() % KeyLines);
        const std::string& word = Words[random() % Words.size()];
        // Of every ten names three are exact ones, five come from one special kind each, and two
        // are purely random, which makes 300, 500 and 200 of the 1,000.
        switch (i % 10) {
        case 0:
        case 1:
        case 2:
            names.push_back(SomeUpperCase(random, KeyName(line)));
            break;
        case 3:
            names.push_back(KeyName(line) + std::to_string(1 + random() % 9));
            break;
        case 4:
            // Drops the prefix of a key name: email_info stands inside reg_email_info but is no
            // key name itself.
            names.push_back(word + "_" + Suffixes[1 + random() % (Suffixes.size() - 1)]);
            break;
        case 5:
            // A keyword is a name in the information list and stands in key lines only behind the
            // equals sign.
            names.push_back(Keyword(static_cast<int>(random() % InfoLines)));
            break;
        case 6:
            // Wraps a whole key name in other pieces, as in x-abc_reg_name-2, so the name can be
            // found only by taking it apart.
            names.push_back("x-" + RandomLetters(random, 3) + "_" + KeyName(line) + "-2");
            break;
        case 7: {
            std::string name = "q";
            name += std::to_string(random() % 100);
            name += '_';
            name += RandomLetters(random, 4);
            names.push_back(name);
            break;
        }
        default:
            names.push_back(RandomLetters(random, 6 + static_cast<int>(random() % 8)) + "_" +
                            RandomLetters(random, 3));
            break;
        }
    }
    return names;
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // One test covers both failures: a file that did not open leaves the stream in a failed state,
    // in which nothing is written.
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

// The static is initialized by the first benchmark that asks for it, and later callers get the
// same object.
Profile& TheProfile()
{
    static Profile profile = [] {
        Profile p;
        // mkdtemp replaces the six X in place, so it needs a writable string, which afterwards
        // holds the folder's real path.
        std::string pattern = (fs::temp_directory_path() / "morvane-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        p.folder = pattern;

        std::mt19937 random(20240601);
        // Each value holds a label and a keyword, separated by a comma. Drawing the keyword below
        // InfoLines ensures that the information list has a line for it.
        for (int i = 0; i < KeyLines; ++i)
            p.keyBytes += KeyName(i) + "=标签" + std::to_string(i) + "," +
                          Keyword(static_cast<int>(random() % InfoLines)) + "\r\n";
        std::string infoBytes;
        for (int i = 0; i < InfoLines; ++i)
            infoBytes += Keyword(i) + "=内容 " + std::to_string(i) + "\r\n";

        WriteFile(p.folder / "key.txt", p.keyBytes);
        WriteFile(p.folder / "info.txt", infoBytes);
        p.keyList.LoadFile(p.folder / "key.txt");
        p.infoList.LoadFile(p.folder / "info.txt");
        p.fieldNames = MakeFieldNames(random);
        // Everything needed has been loaded by now, so no files remain behind.
        fs::remove_all(p.folder);
        return p;
    }();
    return profile;
}

// Call it after the timed loop, when the number of iterations is known. One iteration covers all
// names, and the inverted rate gives the time for one field: 5 ms an iteration is shown as 5 µs.
void PerFieldCounter(benchmark::State& state)
{
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * FieldNames);
    state.counters["per_field"] = benchmark::Counter(
        FieldNames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_MatchField(benchmark::State& state)
{
    Profile& p = TheProfile();
    for (auto _ : state)
        for (const std::string& name : p.fieldNames)
            benchmark::DoNotOptimize(morvane::profile::MatchField(name, p.keyList, p.infoList));
    PerFieldCounter(state);

    // Counted in a further pass outside the timing, to show how many of the 1,000 names have a
    // match.
    int found = 0;
    for (const std::string& name : p.fieldNames)
        found += morvane::profile::MatchField(name, p.keyList, p.infoList).has_value() ? 1 : 0;
    state.counters["found"] = found;
}
BENCHMARK(BM_MatchField)->Unit(benchmark::kMicrosecond);

void BM_MemmemScanBaseline(benchmark::State& state)
{
    Profile& p = TheProfile();
    std::vector<std::string> needles;
    // Folded before the timing starts. The generated key names are in small letters, so a name in
    // mixed case could otherwise not be found by a byte comparison.
    for (const std::string& name : p.fieldNames)
        needles.push_back(morvane::profile::FoldAsciiLower(name));
    for (auto _ : state) {
        for (const std::string& needle : needles) {
            benchmark::DoNotOptimize(
                memmem(p.keyBytes.data(), p.keyBytes.size(), needle.data(), needle.size()));
        }
    }
    PerFieldCounter(state);
}
BENCHMARK(BM_MemmemScanBaseline)->Unit(benchmark::kMicrosecond);

// The duplicate search of "morvane-profile check": an index of all names of a file, then the
// first line of each name. The names are 40,000 distinct words of four Cyrillic letters in mixed
// case, which a key that only tells letters from non-letters would put all in one bucket.
void BM_FirstOfEveryCyrillicName(benchmark::State& state)
{
    // Four letters out of 32 allow 1,048,576 different names, so this number must not go beyond
    // that.
    constexpr int Names = 40000;
    NameValueList list;
    std::mt19937 random(20240602);
    for (int i = 0; i < Names; ++i) {
        std::string line;
        // Writes i in base 32, lowest digit first, one letter a digit: 33 gives the digits 1, 1,
        // 0, 0 and so ббаа. Different numbers differ in their letters, not just in case.
        for (int n = i, k = 0; k < 4; ++k, n /= 32) {
            // About one letter in three is a capital, from 0x410 to 0x42F; small ones run from
            // 0x430 to 0x44F.
            const auto codePoint =
                (random() % 3 == 0 ? 0x410u : 0x430u) + static_cast<unsigned>(n % 32);
            // Two-byte UTF-8: for 0x431 the upper bits give 0xD0 and the lower six give 0xB1.
            line += static_cast<char>(0xC0 | (codePoint >> 6));
            line += static_cast<char>(0x80 | (codePoint & 0x3F));
        }
        list.Append(
            line + "=\xD0\xB7\xD0\xBD\xD0\xB0\xD1\x87\xD0\xB5\xD0\xBD\xD0\xB8\xD0\xB5"); // значение
    }
    for (auto _ : state) {
        // Built inside the loop, because making the index is part of the cost being measured.
        const morvane::profile::NameIndex index(list);
        std::size_t firstLines = 0;
        for (std::size_t i = 0; i < index.Lines().size(); ++i)
            firstLines += index.First(index.Lines()[i].name) == i ? 1 : 0;
        // The sum reaches Names only if each line is the first of its name; names wrongly taken as
        // equal would lower it.
        if (firstLines != Names)
            state.SkipWithError("names were taken for duplicates");
        benchmark::DoNotOptimize(firstLines);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * Names);
}
BENCHMARK(BM_FirstOfEveryCyrillicName)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
