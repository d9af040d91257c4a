#include "FieldProposal.h"

#include "AutofillToken.h"
#include "CaseFold.h"
#include "FieldWords.h"
#include "KeyListIndex.h"
#include "NameValueList.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace morvane::profile {

namespace {

// Which contents the field's type lets the loose steps propose.
enum class TypeRule
{
    AnyContent,
    NothingAtAll,
    NoContent,
    Email,
    Telephone,
    Number,
    Url,
    Date,
};

TypeRule RuleOf(std::string_view type)
{
    const std::string folded = FoldAsciiLower(type);
    for (const std::string_view never : {"search", "hidden", "checkbox", "radio", "submit",
                                         "button", "reset", "file", "image", "color", "range"})
        if (folded == never)
            return TypeRule::NothingAtAll;
    if (folded == "password")
        return TypeRule::NoContent;
    if (folded == "email")
        return TypeRule::Email;
    if (folded == "tel")
        return TypeRule::Telephone;
    if (folded == "number")
        return TypeRule::Number;
    if (folded == "url")
        return TypeRule::Url;
    if (folded == "date")
        return TypeRule::Date;
    return TypeRule::AnyContent;
}

// True when every byte is a digit or one of the signs, and there are at least minDigits digits.
bool DigitsAndSigns(std::string_view content, std::string_view signs, std::size_t minDigits)
{
    std::size_t digits = 0;
    for (const char c : content)
        if (c >= '0' && c <= '9')
            ++digits;
        else if (signs.find(c) == std::string_view::npos)
            return false;
    return digits >= minDigits;
}

bool Suits(TypeRule rule, std::string_view content)
{
    if (rule == TypeRule::NothingAtAll)
        return false;
    if (content.empty())
        return true;
    switch (rule) {
    case TypeRule::AnyContent:
        return true;
    case TypeRule::NothingAtAll:
    case TypeRule::NoContent:
        return false;
    case TypeRule::Email:
        return content.find('@') != std::string_view::npos;
    case TypeRule::Telephone:
        return DigitsAndSigns(content, "+-() ./", 2);
    case TypeRule::Number:
        return DigitsAndSigns(content, "+-., ", 1);
    case TypeRule::Url:
        return content.find_first_of(" \t\r\n@") == std::string_view::npos &&
               content.find('.') != std::string_view::npos;
    case TypeRule::Date:
        return DigitsAndSigns(content, "-/. ", 4);
    }
    return false;
}

// One field and the lists it is proposed from.
struct Lookup
{
    const FieldFacts& field;
    const KeyListIndex& keyIndex;
    const NameValueList& infoList;
    TypeRule rule;
};

std::optional<FieldMatch> Exact(const Lookup& lookup, std::string_view name)
{
    const std::string_view entry = lookup.keyIndex.ValueOf(name);
    if (entry.empty())
        return std::nullopt;
    return MatchFromEntry(entry, lookup.infoList);
}

std::optional<FieldProposal> Proposal(const Lookup& lookup, std::optional<FieldMatch> match,
                                      ProposalSource source, std::string_view evidence)
{
    if (!match || !Suits(lookup.rule, match->content))
        return std::nullopt;
    return FieldProposal{std::move(*match), source, std::string(evidence)};
}

// How many of the last words of a name or id a looked-up run may end with.
constexpr std::size_t NameEndWords = 2;

std::optional<FieldProposal> FromWords(const Lookup& lookup, const std::vector<std::string>& words,
                                       std::size_t endWords, ProposalSource source)
{
    for (const std::string& run : WordLookups(words, endWords))
        if (auto proposal = Proposal(lookup, Exact(lookup, run), source, run))
            return proposal;
    return std::nullopt;
}

std::optional<FieldProposal> FromLabel(const Lookup& lookup)
{
    const std::string label = NormaliseLabel(lookup.field.label);
    if (label.empty())
        return std::nullopt;
    if (auto proposal = Proposal(lookup, Exact(lookup, label), ProposalSource::Label, label))
        return proposal;
    const std::string bare = NormaliseLabel(WithoutBrackets(label));
    if (bare.empty())
        return std::nullopt;
    if (bare != label) {
        if (auto proposal = Proposal(lookup, Exact(lookup, bare), ProposalSource::Label, bare))
            return proposal;
    }
    if (auto proposal = FromWords(lookup, FieldWords(bare), MaxLookupWords, ProposalSource::Label))
        return proposal;
    const auto line = lookup.keyIndex.LineNamedWithin(bare);
    if (!line)
        return std::nullopt;
    const std::string_view keyLine = lookup.keyIndex.KeyList().Line(line->index);
    FieldMatch match = MatchFromEntry(keyLine.substr(keyLine.find('=') + 1), lookup.infoList);
    return Proposal(lookup, std::move(match), ProposalSource::Label, line->text);
}

std::optional<FieldProposal> Propose(const Lookup& lookup)
{
    const FieldFacts& field = lookup.field;
    const NameValueList& keyList = lookup.keyIndex.KeyList();
    // An empty name would be found in the first key line by the cascade's line scan.
    if (!field.name.empty()) {
        if (auto match = MatchField(field.name, keyList, lookup.infoList))
            return FieldProposal{std::move(*match), ProposalSource::Name, field.name};
    }
    if (lookup.rule == TypeRule::NothingAtAll)
        return std::nullopt;

    // The autocomplete attribute is the page's own word on what the field holds: when it names
    // something, nothing less telling is asked after it, unless the key list lacks its key.
    const AutofillField autofill = ReadAutofill(field.autocomplete);
    if (autofill.meaning == AutofillMeaning::NothingToFill)
        return std::nullopt;
    if (autofill.meaning == AutofillMeaning::Key) {
        if (auto match = Exact(lookup, autofill.keyName))
            return Proposal(lookup, std::move(match), ProposalSource::Autocomplete, autofill.token);
    }

    const bool distinctId =
        !field.id.empty() && FoldAsciiLower(field.id) != FoldAsciiLower(field.name);
    if (auto proposal =
            FromWords(lookup, FieldWords(field.name), NameEndWords, ProposalSource::Words))
        return proposal;
    if (distinctId) {
        if (auto proposal =
                FromWords(lookup, FieldWords(field.id), NameEndWords, ProposalSource::Words))
            return proposal;
    }
    // The cascade's looser steps on the id (its longest piece, say) may find an entry without
    // content for a piece that says little ("id" of "el-id-12"): that entry is proposed only
    // when nothing after it finds one.
    std::optional<FieldProposal> withoutContent;
    if (distinctId) {
        auto proposal = Proposal(
            lookup, MatchFieldScanningAtLeast(field.id, keyList, lookup.infoList, ShortestIdScan),
            ProposalSource::Id, field.id);
        if (proposal && !proposal->match.content.empty())
            return proposal;
        withoutContent = std::move(proposal);
    }

    if (auto proposal = FromLabel(lookup))
        return proposal;
    return withoutContent;
}

// The index of the key list last given to ProposeField on this thread.
struct CachedIndex
{
    const NameValueList* keyList = nullptr;
    std::uint64_t revision = 0;
    std::unique_ptr<KeyListIndex> index;
};

const KeyListIndex& IndexOf(const NameValueList& keyList)
{
    thread_local CachedIndex cached;
    if (cached.keyList != &keyList || cached.revision != keyList.Revision() || !cached.index) {
        cached.index = std::make_unique<KeyListIndex>(keyList);
        cached.keyList = &keyList;
        cached.revision = keyList.Revision();
    }
    return *cached.index;
}

} // namespace

std::optional<FieldProposal> ProposeField(const FieldFacts& field, const NameValueList& keyList,
                                          const NameValueList& infoList)
{
    return ProposeField(field, IndexOf(keyList), infoList);
}

std::optional<FieldProposal> ProposeField(const FieldFacts& field, const KeyListIndex& keyIndex,
                                          const NameValueList& infoList)
{
    return Propose(Lookup{field, keyIndex, infoList, RuleOf(field.type)});
}

std::string_view ProposalSourceName(ProposalSource source)
{
    switch (source) {
    case ProposalSource::Name:
        return "name";
    case ProposalSource::Autocomplete:
        return "autocomplete";
    case ProposalSource::Id:
        return "id";
    case ProposalSource::Words:
        return "words";
    case ProposalSource::Label:
        return "label";
    }
    return "name";
}

} // namespace morvane::profile
