#include "FieldRoles.h"

#include "AutofillToken.h"
#include "CaseFold.h"
#include "ChoiceTables.h"
#include "FieldWords.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace morvane::profile {

namespace {

constexpr std::size_t LongRoleWord = 4;
constexpr std::size_t RestAfterBeginning = 3;
// The most characters of a role word found inside a longer word without case: enough for every
// such word of fieldroles.txt, and a long label is not looked up in all its pieces.
constexpr std::size_t LongestWordWithin = 8;

struct TokenRole
{
    std::string_view token;
    std::string_view role;
};

// The autocomplete tokens of the HTML standard that name a part of a date or a telephone number,
// with the role each stands for.
constexpr std::array TokenRoles{
    TokenRole{"bday", "birthday"},
    TokenRole{"bday-year", "year"},
    TokenRole{"bday-month", "month"},
    TokenRole{"bday-day", "day"},
    TokenRole{"cc-exp-year", "year"},
    TokenRole{"cc-exp-month", "month"},
    TokenRole{"tel", "telephone"},
    TokenRole{"tel-national", "telephone"},
    TokenRole{"tel-local", "telephone"},
    TokenRole{"tel-country-code", "telcountry"},
    TokenRole{"tel-area-code", "telarea"},
    TokenRole{"tel-local-prefix", "exchangepart"},
    TokenRole{"tel-local-suffix", "numberpart"},
    TokenRole{"tel-extension", "telextension"},
};

bool AllDigits(std::string_view word)
{
    return !word.empty() &&
           std::all_of(
               word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool AsciiLetters(std::string_view word)
{
    return !word.empty() &&
           std::all_of(
               word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The code points' byte offsets of a word, its end included.
std::vector<std::int32_t> Boundaries(std::string_view word)
{
    std::vector<std::int32_t> offsets{0};
    const auto* data = reinterpret_cast<const std::uint8_t*>(word.data());
    const auto length = static_cast<std::int32_t>(word.size());
    std::int32_t i = 0;
    while (i < length) {
        U8_FWD_1(data, i, length);
        offsets.push_back(i);
    }
    return offsets;
}

// Whether a word is of letters without case (Chinese, Japanese, Korean): FieldWords keeps them
// apart from cased letters and digits, so its first letter tells.
bool Caseless(std::string_view word)
{
    if (word.empty() || static_cast<unsigned char>(word.front()) < 0x80)
        return false;
    const auto* data = reinterpret_cast<const std::uint8_t*>(word.data());
    std::int32_t i = 0;
    UChar32 c;
    U8_NEXT(data, i, static_cast<std::int32_t>(word.size()), c);
    return c >= 0 && u_isalpha(c) && !u_hasBinaryProperty(c, UCHAR_CASED);
}

class HitList
{
public:
    HitList(const ChoiceTables& tables, std::vector<RoleHit>& hits) : m_tables(tables), m_hits(hits)
    {
    }

    // Adds the role of the text, if any; gives whether there was one.
    bool Add(std::string_view text, WordSource source, RoleMatch match)
    {
        const std::optional<std::string_view> role = m_tables.RoleOf(text);
        if (!role)
            return false;
        const bool known = std::any_of(m_hits.begin(), m_hits.end(), [&](const RoleHit& hit) {
            return hit.role == *role && hit.source == source && hit.match == match;
        });
        if (!known)
            m_hits.push_back({std::string(*role), source, match});
        return true;
    }

    const ChoiceTables& Tables() const { return m_tables; }

private:
    const ChoiceTables& m_tables;
    std::vector<RoleHit>& m_hits;
};

void AddCompounds(HitList& hits, const std::string& word, WordSource source)
{
    for (std::size_t cut = 1; cut < word.size(); ++cut) {
        const std::string_view head = std::string_view(word).substr(0, cut);
        const std::string_view tail = std::string_view(word).substr(cut);
        const bool headRole = head.size() >= 2 && hits.Tables().RoleOf(head).has_value();
        const bool tailRole = tail.size() >= 2 && hits.Tables().RoleOf(tail).has_value();
        if (tailRole && (tail.size() >= LongRoleWord || headRole))
            hits.Add(tail, source, RoleMatch::Ending);
        if (headRole &&
            ((head.size() >= LongRoleWord && tail.size() >= RestAfterBeginning) || tailRole))
            hits.Add(head, source, RoleMatch::Beginning);
    }
}

void AddWithin(HitList& hits, const std::string& word, WordSource source)
{
    const std::vector<std::int32_t> offsets = Boundaries(word);
    const std::size_t count = offsets.size() - 1;
    for (std::size_t begin = 0; begin < count; ++begin)
        for (std::size_t end = begin + 1; end <= std::min(count, begin + LongestWordWithin);
             ++end) {
            if (begin == 0 && end == count)
                continue;
            const auto from = static_cast<std::size_t>(offsets[begin]);
            const auto to = static_cast<std::size_t>(offsets[end]);
            hits.Add(std::string_view(word).substr(from, to - from), source, RoleMatch::Within);
        }
}

bool WordSaysNothing(const std::string& word, const ChoiceTables& tables)
{
    if (word.size() == 1 || AllDigits(word))
        return true;
    if (std::all_of(word.begin(), word.end(), [](char c) { return c == 'x'; }))
        return true;
    return tables.RoleOf(word) == "control";
}

} // namespace

FieldRoles FieldRoles::Read(const FieldFacts& box, const ChoiceTables& tables)
{
    FieldRoles roles;
    HitList hits(tables, roles.m_hits);
    const std::array<std::pair<const std::string*, WordSource>, 4> texts{{
        {&box.name, WordSource::Name},
        {&box.id, WordSource::Id},
        {&box.label, WordSource::Label},
        {&box.placeholder, WordSource::Placeholder},
    }};
    for (const auto& [text, source] : texts) {
        const std::vector<std::string> words = FieldWords(*text);
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string& word = words[i];
            roles.m_saysNothing = roles.m_saysNothing && WordSaysNothing(word, tables);
            const bool whole = hits.Add(word, source, RoleMatch::Whole);
            if (!whole && AsciiLetters(word))
                AddCompounds(hits, word, source);
            if (Caseless(word))
                AddWithin(hits, word, source);
            if (i + 1 < words.size())
                hits.Add(word + words[i + 1], source, RoleMatch::Joined);
        }
    }

    std::vector<std::string> tokens = AutofillTokens(box.autocomplete);
    if (!tokens.empty() && tokens.back() == "webauthn")
        tokens.pop_back();
    if (!tokens.empty()) {
        const std::string& token = tokens.back();
        roles.m_autocompleteTelephone = token.starts_with("tel");
        for (const TokenRole& entry : TokenRoles)
            if (entry.token == token)
                roles.m_autocompleteRole = std::string(entry.role);
        if (token.starts_with("bday"))
            roles.m_hits.push_back({"birthday", WordSource::Autocomplete, RoleMatch::Whole});
    }
    return roles;
}

std::vector<std::string_view> FieldRoles::RolesOf(WordSource source,
                                                  std::initializer_list<RoleMatch> matches) const
{
    std::vector<std::string_view> found;
    for (const RoleHit& hit : m_hits) {
        if (hit.source != source ||
            std::find(matches.begin(), matches.end(), hit.match) == matches.end())
            continue;
        if (std::find(found.begin(), found.end(), hit.role) == found.end())
            found.push_back(hit.role);
    }
    return found;
}

bool FieldRoles::Names(std::string_view role) const
{
    return std::any_of(
        m_hits.begin(), m_hits.end(), [role](const RoleHit& hit) { return hit.role == role; });
}

ClassifiedBox Classify(FieldFacts facts, const ChoiceTables& tables)
{
    FieldRoles roles = FieldRoles::Read(facts, tables);
    return {std::move(facts), std::move(roles)};
}

} // namespace morvane::profile
