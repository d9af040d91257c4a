#include "FieldProposer.h"

#include "AutofillToken.h"
#include "CaseFold.h"
#include "FieldWords.h"
#include "NameValueList.h"

#include <algorithm>
#include <string>
#include <vector>

namespace morvane::profile {

namespace {

// Which contents the field's type lets the steps after the exact name propose.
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

// What a loose step finds counts only with content.
std::optional<FieldProposal> LooseProposal(const Lookup& lookup, std::optional<FieldMatch> match,
                                           ProposalSource source, std::string_view evidence)
{
    if (!match || match->content.empty())
        return std::nullopt;
    return Proposal(lookup, std::move(match), source, evidence);
}

// How many of the last words of a name or id a looked-up run may end with.
constexpr std::size_t NameEndWords = 2;

struct WordsFound
{
    FieldProposal proposal;
    bool severalWords = false;
};

std::optional<WordsFound> FromWords(const Lookup& lookup, const std::vector<std::string>& words,
                                    std::size_t endWords, ProposalSource source)
{
    for (const std::string& run : WordLookups(words, endWords))
        if (auto proposal = Proposal(lookup, Exact(lookup, run), source, run)) {
            const bool single = std::find(words.begin(), words.end(), run) != words.end();
            return WordsFound{std::move(*proposal), !single};
        }
    return std::nullopt;
}

std::optional<FieldProposal> FromWholeLabel(const Lookup& lookup, const std::string& label,
                                            const std::string& bare)
{
    if (label.empty())
        return std::nullopt;
    if (auto proposal = Proposal(lookup, Exact(lookup, label), ProposalSource::Label, label))
        return proposal;
    if (bare.empty() || bare == label)
        return std::nullopt;
    return Proposal(lookup, Exact(lookup, bare), ProposalSource::Label, bare);
}

std::optional<FieldProposal> FromLabelParts(const Lookup& lookup, const std::string& bare)
{
    if (bare.empty())
        return std::nullopt;
    if (auto found = FromWords(lookup, FieldWords(bare), MaxLookupWords, ProposalSource::Label))
        return std::move(found->proposal);
    const auto line = lookup.keyIndex.LineNamedWithin(bare);
    if (!line)
        return std::nullopt;
    const std::string_view keyLine = lookup.keyIndex.KeyList().Line(line->index);
    FieldMatch match = MatchFromEntry(keyLine.substr(keyLine.find('=') + 1), lookup.infoList);
    return Proposal(lookup, std::move(match), ProposalSource::Label, line->text);
}

// Learning writes an entry without display text (" ,keyword"): a correction the person made for
// this very field, which no other fact of the field may overrule.
bool IsLearned(std::string_view entry)
{
    const std::size_t comma = entry.find(',');
    return comma != std::string_view::npos &&
           entry.substr(0, comma).find_first_not_of(' ') == std::string_view::npos;
}

std::optional<FieldProposal> FromAutofill(const Lookup& lookup, const AutofillField& autofill)
{
    if (autofill.meaning != AutofillMeaning::Key)
        return std::nullopt;
    return Proposal(lookup, Exact(lookup, autofill.keyName), ProposalSource::Autocomplete,
                    autofill.token);
}

// The exact entry of a name (or of the id of a field without a name) from the shipped vocabulary
// or a person's own list is written for every page that uses the name, and generic names
// ("name", "phone", "title") mean different things on different pages. The field's
// autocomplete token and its label speak for this very page:
// - when the name's content does not suit the field's type, the first of them that finds a
//   suitable content wins (the label by all its steps);
// - otherwise the autocomplete token naming another keyword wins, else the whole label being
//   itself an entry of another keyword, unless one of them or the words of the label name the
//   name's keyword too. The words of a label alone ("Country/Region") do not overrule a name.
std::optional<FieldProposal> OutweighingTheName(const Lookup& lookup, const FieldProposal& byName,
                                                const AutofillField& autofill,
                                                const std::string& label, const std::string& bare)
{
    std::optional<FieldProposal> byAutofill = FromAutofill(lookup, autofill);
    std::optional<FieldProposal> byWholeLabel = FromWholeLabel(lookup, label, bare);
    if (!Suits(lookup.rule, byName.match.content)) {
        if (byAutofill && !byAutofill->match.content.empty())
            return byAutofill;
        auto byLabel = byWholeLabel ? std::move(byWholeLabel) : FromLabelParts(lookup, bare);
        if (byLabel && !byLabel->match.content.empty())
            return byLabel;
        return std::nullopt;
    }
    const auto names = [&](const std::optional<FieldProposal>& other) {
        return other && EqualsIgnoreAsciiCase(other->match.keyword, byName.match.keyword);
    };
    if (names(byAutofill) || names(byWholeLabel))
        return std::nullopt;
    std::optional<FieldProposal>& other = byAutofill ? byAutofill : byWholeLabel;
    if (!other)
        return std::nullopt;
    // The words of the label before and without its asides: "Address (Line 2)" is the
    // address2 its name says.
    if ((!byWholeLabel && names(FromLabelParts(lookup, bare))) ||
        (bare != label && names(FromLabelParts(lookup, label))))
        return std::nullopt;
    return std::move(other);
}

std::optional<FieldProposal> Propose(const Lookup& lookup)
{
    const FieldFacts& field = lookup.field;
    const NameValueList& keyList = lookup.keyIndex.KeyList();
    const AutofillField autofill = ReadAutofill(field.autocomplete);
    const std::string label = NormaliseLabel(field.label);
    const std::string bare = label.empty() ? std::string() : NormaliseLabel(WithoutBrackets(label));
    // An empty name would be found in the first key line by the cascade's line scan.
    if (!field.name.empty()) {
        const std::string_view entry = lookup.keyIndex.ValueOf(FoldAsciiLower(field.name));
        if (!entry.empty()) {
            FieldProposal byName{MatchFromEntry(entry, lookup.infoList), ProposalSource::Name,
                                 field.name};
            if (!IsLearned(entry) && lookup.rule != TypeRule::NothingAtAll) {
                if (auto other = OutweighingTheName(lookup, byName, autofill, label, bare))
                    return other;
            }
            return byName;
        }
    } else if (!field.id.empty()) {
        // A field without a name is learned under its id. An id is no name the key file was
        // written for, so its entry must suit the field's type.
        const std::string_view entry = lookup.keyIndex.ValueOf(FoldAsciiLower(field.id));
        auto byId = entry.empty() ? std::nullopt
                                  : Proposal(lookup, MatchFromEntry(entry, lookup.infoList),
                                             ProposalSource::Id, field.id);
        if (byId) {
            if (!IsLearned(entry)) {
                if (auto other = OutweighingTheName(lookup, *byId, autofill, label, bare))
                    return other;
            }
            return byId;
        }
    }
    if (lookup.rule == TypeRule::NothingAtAll)
        return std::nullopt;

    // The autocomplete attribute is the page's own word on what the field holds: when it names
    // something, nothing less telling is asked after it, unless the key list lacks its key.
    if (autofill.meaning == AutofillMeaning::NothingToFill)
        return std::nullopt;
    if (autofill.meaning == AutofillMeaning::Key) {
        if (auto match = Exact(lookup, autofill.keyName))
            return Proposal(lookup, std::move(match), ProposalSource::Autocomplete, autofill.token);
    }

    const bool distinctId =
        !field.id.empty() && FoldAsciiLower(field.id) != FoldAsciiLower(field.name);
    std::optional<WordsFound> nameWords =
        FromWords(lookup, FieldWords(field.name), NameEndWords, ProposalSource::Words);
    if (nameWords && nameWords->severalWords)
        return std::move(nameWords->proposal);
    std::optional<WordsFound> idWords;
    if (distinctId) {
        idWords = FromWords(lookup, FieldWords(field.id), NameEndWords, ProposalSource::Words);
        if (idWords && idWords->severalWords)
            return std::move(idWords->proposal);
    }

    if (auto proposal = FromWholeLabel(lookup, label, bare))
        return proposal;
    if (nameWords)
        return std::move(nameWords->proposal);
    if (idWords)
        return std::move(idWords->proposal);
    if (auto proposal = FromLabelParts(lookup, bare))
        return proposal;

    // The looser steps guess from pieces of letters; only a guess with content is worth
    // proposing, and a password field takes one as it always did from its name.
    if (!field.name.empty()) {
        auto match = MatchField(field.name, keyList, lookup.infoList);
        if (match && !match->content.empty() &&
            (lookup.rule == TypeRule::NoContent || Suits(lookup.rule, match->content)))
            return FieldProposal{std::move(*match), ProposalSource::Name, field.name};
    }
    if (distinctId) {
        return LooseProposal(
            lookup, MatchFieldScanningAtLeast(field.id, keyList, lookup.infoList, ShortestIdScan),
            ProposalSource::Id, field.id);
    }
    return std::nullopt;
}

} // namespace

FieldProposer::FieldProposer(const NameValueList& keyList) : m_index(keyList) {}

std::optional<FieldProposal> FieldProposer::Propose(const FieldFacts& field,
                                                    const NameValueList& infoList) const
{
    return morvane::profile::Propose(Lookup{field, m_index, infoList, RuleOf(field.type)});
}

} // namespace morvane::profile
