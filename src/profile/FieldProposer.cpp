#include "FieldProposer.h"

#include "AutofillToken.h"
#include "CaseFold.h"
#include "ChoiceTables.h"
#include "FieldWords.h"
#include "NameValueList.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <unordered_set>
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

using namespace std::string_view_literals;

// The roles of fieldroles.txt that the proposal knows by name.
constexpr std::string_view ControlRole = "control";
constexpr std::string_view AccountRole = "account";
constexpr std::string_view AddressRole = "address";
constexpr std::string_view StreetRole = "street";
constexpr std::string_view LineRole = "line";
constexpr std::string_view HouseNumberRole = "housenumber";
constexpr std::string_view ApartmentRole = "apartment";
constexpr std::string_view FirstNameRole = "firstname";
constexpr std::string_view LastNameRole = "lastname";
constexpr std::string_view FullNameRole = "fullname";
// The roles of fields that are not the person's details, or only a part of them: a word of
// one of them decides what the field is, whatever its other words say.
constexpr std::array DecidingRoles{"search"sv,        "coupon"sv,      "captcha"sv,
                                   "quantity"sv,      "gift"sv,        "cardname"sv,
                                   "cardnumber"sv,    "password"sv,    "namereading"sv,
                                   "preferredname"sv, HouseNumberRole, ApartmentRole};

bool IsDigits(std::string_view text)
{
    return !text.empty() &&
           std::all_of(
               text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool HasLetters(const std::vector<std::string>& words)
{
    return std::any_of(
        words.begin(), words.end(), [](const std::string& word) { return !IsDigits(word); });
}

// The words of a name or id as they are looked up.
struct NameWords
{
    // Those of its last part that holds letters; none when no part does.
    std::vector<std::string> last;
    // Those of all its parts.
    std::vector<std::string> all;
};

// The words of the facts of one field.
struct FieldReading
{
    NameWords name;
    NameWords id;
    std::vector<std::string> label; // of the label without its asides
    std::vector<std::string> placeholder;
};

// One field and the lists it is proposed from.
struct Lookup
{
    const FieldFacts& field;
    const KeyListIndex& keyIndex;
    const ChoiceTables& tables;
    const NameValueList& infoList;
    TypeRule rule;
    FieldReading reading = {};
};

bool HasRole(const Lookup& lookup, std::string_view word, std::string_view role)
{
    const auto found = lookup.tables.RoleOf(word);
    return found && *found == role;
}

// A label that asks for the whole name ("Nombre", "Nome") says less than a name or its words
// that say which part of it the field takes (first_name beside "Apellidos").
bool IsPartOfWholeName(const Lookup& lookup, std::string_view part, std::string_view whole)
{
    return HasRole(lookup, whole, FullNameRole) &&
           (HasRole(lookup, part, FirstNameRole) || HasRole(lookup, part, LastNameRole));
}

bool IsDecidingKeyword(const Lookup& lookup, std::string_view keyword)
{
    const auto role = lookup.tables.RoleOf(keyword);
    return role &&
           std::find(DecidingRoles.begin(), DecidingRoles.end(), *role) != DecidingRoles.end();
}

// A control word written together with the word after it (txtemail, selcity): the word, when the
// key list or the roles know it and not the two together.
std::string WithoutControlPrefix(const Lookup& lookup, const std::string& word)
{
    constexpr std::size_t ShortestPrefix = 2;
    constexpr std::size_t LongestPrefix = 9;
    constexpr std::size_t ShortestRest = 3;
    const auto known = [&lookup](std::string_view text) {
        return !lookup.keyIndex.ValueOf(text).empty() || lookup.tables.RoleOf(text);
    };
    if (word.size() < ShortestPrefix + ShortestRest || known(word))
        return word;
    for (std::size_t length = std::min(LongestPrefix, word.size() - ShortestRest);
         length >= ShortestPrefix; --length) {
        const std::string_view prefix = std::string_view(word).substr(0, length);
        if (!std::all_of(prefix.begin(), prefix.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            continue;
        const std::string_view rest = std::string_view(word).substr(length);
        if (HasRole(lookup, prefix, ControlRole) && known(rest))
            return std::string(rest);
    }
    return word;
}

std::vector<std::string> MeaningfulWords(const Lookup& lookup,
                                         const std::vector<std::string>& words)
{
    std::vector<std::string> kept;
    for (const std::string& word : words)
        if (!HasRole(lookup, word, ControlRole))
            kept.push_back(WithoutControlPrefix(lookup, word));
    return kept;
}

NameWords ReadName(const Lookup& lookup, std::string_view text)
{
    NameWords read;
    std::vector<std::vector<std::string>> parts;
    for (const std::vector<std::string>& part : FieldWordParts(text))
        parts.push_back(MeaningfulWords(lookup, part));
    for (const std::vector<std::string>& part : parts)
        read.all.insert(read.all.end(), part.begin(), part.end());
    const auto last = std::find_if(parts.rbegin(), parts.rend(), HasLetters);
    if (last != parts.rend())
        read.last = *last;
    return read;
}

std::vector<std::string> TextWords(std::string_view text)
{
    return text.empty() ? std::vector<std::string>()
                        : FieldWords(NormaliseLabel(WithoutBrackets(text)));
}

// Each word of a role as the role's name.
std::vector<std::string> AsRoles(const Lookup& lookup, const std::vector<std::string>& words)
{
    std::vector<std::string> named;
    for (const std::string& word : words) {
        const auto role = lookup.tables.RoleOf(word);
        named.push_back(role ? std::string(*role) : word);
    }
    return named;
}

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

// A text to look up and whether it joins several words.
struct Run
{
    std::string text;
    bool severalWords = false;
    // Whether it joins a one-letter word to others (s_name).
    bool joinsLetter = false;
};

// The runs of the words (WordRuns), each joined without and with "_" as written, then as the
// role its joined words name ("postal code": postcode), then with each word of a role as the
// role's name (addr1: address1): the last words first whichever way they are written.
std::vector<Run> RunsOf(const Lookup& lookup, const std::vector<std::string>& words,
                        std::size_t endWords)
{
    const std::vector<std::string> named = AsRoles(lookup, words);
    std::vector<Run> runs;
    const auto add = [&runs](std::string text, bool several, bool joinsLetter) {
        if (std::none_of(runs.begin(), runs.end(),
                         [&text](const Run& run) { return run.text == text; }))
            runs.push_back({std::move(text), several, joinsLetter});
    };
    for (const WordRun run : WordRuns(words, endWords)) {
        // A letter joined to a word (s_name) says less than words of their own.
        const bool joinsLetter =
            run.end - run.begin > 1 &&
            std::any_of(words.begin() + static_cast<std::ptrdiff_t>(run.begin),
                        words.begin() + static_cast<std::ptrdiff_t>(run.end),
                        [](const std::string& word) { return word.size() < 2; });
        const bool several = run.end - run.begin > 1 && !joinsLetter;
        add(JoinedRun(words, run), several, joinsLetter);
        add(JoinedRun(words, run, "_"), several, joinsLetter);
        if (const auto role = lookup.tables.RoleOf(JoinedRun(words, run)); role && several)
            add(std::string(*role), several, joinsLetter);
        add(JoinedRun(named, run), several, joinsLetter);
        add(JoinedRun(named, run, "_"), several, joinsLetter);
    }
    return runs;
}

// The words of a name or id: those of its last part, then those of all.
std::vector<Run> NameRuns(const Lookup& lookup, const NameWords& read)
{
    std::vector<Run> runs = RunsOf(lookup, read.last, NameEndWords);
    for (Run& run : RunsOf(lookup, read.all, NameEndWords))
        if (std::none_of(runs.begin(), runs.end(),
                         [&run](const Run& known) { return known.text == run.text; }))
            runs.push_back(std::move(run));
    return runs;
}

struct WordsFound
{
    FieldProposal proposal;
    bool severalWords = false;
    bool joinsLetter = false;
};

std::optional<WordsFound> FromRuns(const Lookup& lookup, const std::vector<Run>& runs,
                                   ProposalSource source)
{
    for (const Run& run : runs)
        if (auto proposal = Proposal(lookup, Exact(lookup, run.text), source, run.text))
            return WordsFound{std::move(*proposal), run.severalWords, run.joinsLetter};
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
    if (auto found = FromRuns(lookup, RunsOf(lookup, FieldWords(bare), MaxLookupWords),
                              ProposalSource::Label))
        return std::move(found->proposal);
    const auto line = lookup.keyIndex.LineNamedWithin(bare);
    if (!line)
        return std::nullopt;
    const std::string_view keyLine = lookup.keyIndex.KeyList().Line(line->index);
    FieldMatch match = MatchFromEntry(keyLine.substr(keyLine.find('=') + 1), lookup.infoList);
    return Proposal(lookup, std::move(match), ProposalSource::Label, line->text);
}

// A role found in a text's words: one word, or two neighbours written together.
struct RoleFound
{
    std::string_view role;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string run;
};

// The roles of the words, those that end last first, two words together before one.
std::vector<RoleFound> RolesIn(const Lookup& lookup, const std::vector<std::string>& words)
{
    std::vector<RoleFound> found;
    for (std::size_t end = words.size(); end > 0; --end)
        for (std::size_t count = std::min<std::size_t>(2, end); count > 0; --count) {
            std::string run;
            for (std::size_t i = end - count; i < end; ++i)
                run += words[i];
            if (const auto role = lookup.tables.RoleOf(run))
                found.push_back({*role, end - count, end, std::move(run)});
        }
    return found;
}

// The texts of a field that say what kind of box it is, with the source each speaks as.
struct SourcedWords
{
    const std::vector<std::string>& words;
    ProposalSource source;
};

std::vector<SourcedWords> BoxTexts(const FieldReading& reading)
{
    return {{reading.name.last, ProposalSource::Words},
            {reading.id.last, ProposalSource::Words},
            {reading.label, ProposalSource::Label}};
}

// An address, street or line word followed by a number from 2 to 9 that ends the text or
// stands before a word ("Address line 2", addr2, addr2line; not the address-4e2a of a made-up
// id).
std::optional<std::string> SecondLineIn(const Lookup& lookup, const std::vector<std::string>& words)
{
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        int number = 0;
        const std::string& next = words[i + 1];
        if (!IsDigits(next) ||
            std::from_chars(next.data(), next.data() + next.size(), number).ec != std::errc() ||
            number < 2 || number > 9)
            continue;
        if (i + 2 < words.size() && (IsDigits(words[i + 2]) || words[i + 2].size() < 2))
            continue;
        const auto role = lookup.tables.RoleOf(words[i]);
        if (role && (*role == AddressRole || *role == StreetRole || *role == LineRole))
            return words[i] + " " + next;
    }
    return std::nullopt;
}

// Whether a street word stands in the words outside of the given range.
bool StreetWordOutside(const Lookup& lookup, const std::vector<std::string>& words,
                       std::size_t begin, std::size_t end)
{
    for (std::size_t i = 0; i < words.size(); ++i)
        if ((i < begin || i >= end) && HasRole(lookup, words[i], StreetRole))
            return true;
    return false;
}

// What kind of box a field's texts make it: a house-number box when one of them speaks of the
// house number alone, a street box when one speaks of the street alone (a street word that is no
// part of a house-number word such as "street number"); neither when a text speaks of both
// ("Straße und Hausnummer") or they speak of one each.
struct AddressPart
{
    bool houseNumberBox = false;
    bool streetBox = false;
};

AddressPart AddressPartOf(const Lookup& lookup)
{
    bool houseNumber = false;
    bool street = false;
    bool both = false;
    for (const SourcedWords& text : BoxTexts(lookup.reading)) {
        const std::vector<RoleFound> roles = RolesIn(lookup, text.words);
        const auto found = std::find_if(roles.begin(), roles.end(), [](const RoleFound& role) {
            return role.role == HouseNumberRole;
        });
        if (found == roles.end())
            street = street || StreetWordOutside(lookup, text.words, 0, 0);
        else if (StreetWordOutside(lookup, text.words, found->begin, found->end))
            both = true;
        else
            houseNumber = true;
    }
    return {houseNumber && !both, street && !houseNumber && !both};
}

// What a word of a deciding role makes of a field: the role's entry, or nothing at all.
struct Decision
{
    std::optional<FieldProposal> proposal;
};

Decision Decided(const Lookup& lookup, std::string_view role, ProposalSource source,
                 std::string_view evidence)
{
    return Decision{Proposal(lookup, Exact(lookup, role), source, evidence)};
}

std::optional<Decision> FromDecidingWords(const Lookup& lookup, const SourcedWords& text)
{
    if (const auto line = SecondLineIn(lookup, text.words))
        return Decided(lookup, ApartmentRole, text.source, *line);
    for (const RoleFound& found : RolesIn(lookup, text.words)) {
        if (std::find(DecidingRoles.begin(), DecidingRoles.end(), found.role) ==
            DecidingRoles.end())
            continue;
        // "Straße und Hausnummer" is the street line.
        if (found.role == HouseNumberRole &&
            StreetWordOutside(lookup, text.words, found.begin, found.end))
            return Decided(lookup, StreetRole, text.source, StreetRole);
        return Decided(lookup, found.role, text.source, found.run);
    }
    return std::nullopt;
}

// The deciding words of the name and the id say more than the runs of their other words and
// than the label (address_search beside the label "Address"); those of the label and the
// placeholder say less than the whole label ("Straße und Hausnummer" may be an entry).
std::optional<Decision> FromDecidingNameWords(const Lookup& lookup)
{
    for (const std::vector<std::string>* words :
         {&lookup.reading.name.last, &lookup.reading.id.last})
        if (auto decision = FromDecidingWords(lookup, {*words, ProposalSource::Words}))
            return decision;
    return std::nullopt;
}

std::optional<Decision> FromDecidingLabelWords(const Lookup& lookup)
{
    for (const std::vector<std::string>* words :
         {&lookup.reading.label, &lookup.reading.placeholder})
        if (auto decision = FromDecidingWords(lookup, {*words, ProposalSource::Label}))
            return decision;
    return std::nullopt;
}

// No proposal but a learned one puts the whole address into a part of it: a second address line
// gets the entry of "apartment", a house-number box nothing.
std::optional<FieldProposal> KeptFromAddressParts(const Lookup& lookup,
                                                  std::optional<FieldProposal> proposal)
{
    if (!proposal || !HasRole(lookup, proposal->match.keyword, AddressRole))
        return proposal;
    for (const SourcedWords& text : BoxTexts(lookup.reading))
        if (const auto line = SecondLineIn(lookup, text.words))
            return Decided(lookup, ApartmentRole, text.source, *line).proposal;
    if (AddressPartOf(lookup).houseNumberBox)
        return std::nullopt;
    return proposal;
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
//   suitable content wins (the label by all its steps); so does one that finds a content for
//   another keyword when the name's keyword is of the role "account" (userName beside "Your
//   name", loginid beside "E-mail address");
// - an entry whose keyword is of a deciding role (a search box, a card's, a second address
//   line's) stands: the name says what the field is;
// - otherwise the autocomplete token naming another keyword wins, else the whole label being
//   itself an entry of another keyword, unless one of them or the words of the label name the
//   name's keyword too. The words of a label alone ("Country/Region") do not overrule a name.
std::optional<FieldProposal> OutweighingTheName(const Lookup& lookup, const FieldProposal& byName,
                                                const AutofillField& autofill,
                                                const std::string& label, const std::string& bare)
{
    std::optional<FieldProposal> byAutofill = FromAutofill(lookup, autofill);
    std::optional<FieldProposal> byWholeLabel = FromWholeLabel(lookup, label, bare);
    const auto names = [&](const std::optional<FieldProposal>& other) {
        return other && EqualsIgnoreAsciiCase(other->match.keyword, byName.match.keyword);
    };
    const bool account = HasRole(lookup, byName.match.keyword, AccountRole);
    if (!Suits(lookup.rule, byName.match.content) || account) {
        const auto wins = [&](const std::optional<FieldProposal>& other) {
            return other && !other->match.content.empty() && !(account && names(other));
        };
        if (wins(byAutofill))
            return byAutofill;
        // An account name keeps to an autocomplete token that says the same or finds nothing.
        if (account && byAutofill)
            return std::nullopt;
        auto byLabel = byWholeLabel ? std::move(byWholeLabel) : FromLabelParts(lookup, bare);
        if (wins(byLabel))
            return byLabel;
        return std::nullopt;
    }
    if (IsDecidingKeyword(lookup, byName.match.keyword))
        return std::nullopt;
    // The label's own word that the field is no one's details, or only a part of them (Address
    // Line 2 of suburb, Card holder of name), says more than a name written for every page.
    if (!HasRole(lookup, byName.match.keyword, AddressRole))
        if (auto decision =
                FromDecidingWords(lookup, {lookup.reading.label, ProposalSource::Label}))
            if (decision->proposal && !names(decision->proposal))
                return std::move(decision->proposal);
    if (names(byAutofill) || names(byWholeLabel))
        return std::nullopt;
    std::optional<FieldProposal>& other = byAutofill ? byAutofill : byWholeLabel;
    if (!other)
        return std::nullopt;
    if (!byAutofill && IsPartOfWholeName(lookup, byName.match.keyword, other->match.keyword))
        return std::nullopt;
    // The words of the label before and without its asides: "Address (Line 2)" is the
    // address2 its name says.
    if ((!byWholeLabel && names(FromLabelParts(lookup, bare))) ||
        (bare != label && names(FromLabelParts(lookup, label))))
        return std::nullopt;
    return std::move(other);
}

// The proposal and whether a learned entry made it.
struct Proposed
{
    std::optional<FieldProposal> proposal;
    bool learned = false;
};

Proposed ProposeFromWords(const Lookup& lookup, const std::string& label, const std::string& bare);

Proposed ProposeFrom(const Lookup& lookup)
{
    const FieldFacts& field = lookup.field;
    const AutofillField autofill = ReadAutofill(field.autocomplete);
    const std::string label = NormaliseLabel(field.label);
    const std::string bare = label.empty() ? std::string() : NormaliseLabel(WithoutBrackets(label));
    const auto kept = [&lookup](std::optional<FieldProposal> proposal) {
        return Proposed{KeptFromAddressParts(lookup, std::move(proposal))};
    };
    // An empty name would be found in the first key line by the cascade's line scan.
    if (!field.name.empty()) {
        const std::string_view entry = lookup.keyIndex.ValueOf(FoldAsciiLower(field.name));
        if (!entry.empty()) {
            FieldProposal byName{MatchFromEntry(entry, lookup.infoList), ProposalSource::Name,
                                 field.name};
            if (IsLearned(entry))
                return {std::move(byName), true};
            // The page's own type says a search box takes no one's details: only a name the
            // person taught fills it.
            if (EqualsIgnoreAsciiCase(field.type, "search"))
                return {};
            if (auto other = OutweighingTheName(lookup, byName, autofill, label, bare))
                return kept(std::move(other));
            return kept(std::move(byName));
        }
    } else if (!field.id.empty()) {
        // A field without a name is learned under its id. An id is no name the key file was
        // written for, so its entry must suit the field's type.
        const std::string_view entry = lookup.keyIndex.ValueOf(FoldAsciiLower(field.id));
        auto byId = entry.empty() ? std::nullopt
                                  : Proposal(lookup, MatchFromEntry(entry, lookup.infoList),
                                             ProposalSource::Id, field.id);
        if (byId) {
            if (IsLearned(entry))
                return {std::move(byId), true};
            if (auto other = OutweighingTheName(lookup, *byId, autofill, label, bare))
                return kept(std::move(other));
            return kept(std::move(byId));
        }
    }
    if (lookup.rule == TypeRule::NothingAtAll)
        return {};

    // The autocomplete attribute is the page's own word on what the field holds: when it names
    // something, nothing less telling is asked after it, unless the key list lacks its key. A
    // token of the account ("email username" of a sign-in box) is only a guess: the other facts
    // that find a content say more.
    if (autofill.meaning == AutofillMeaning::NothingToFill)
        return {};
    if (autofill.meaning == AutofillMeaning::Key) {
        if (auto match = Exact(lookup, autofill.keyName)) {
            const bool account = HasRole(lookup, match->keyword, AccountRole);
            auto byAutofill =
                Proposal(lookup, std::move(match), ProposalSource::Autocomplete, autofill.token);
            if (!account)
                return kept(std::move(byAutofill));
            Proposed other = ProposeFromWords(lookup, label, bare);
            if (!byAutofill || (other.proposal && !other.proposal->match.content.empty()))
                return other;
            return kept(std::move(byAutofill));
        }
    }
    return ProposeFromWords(lookup, label, bare);
}

// The steps after the autocomplete attribute.
Proposed ProposeFromWords(const Lookup& lookup, const std::string& label, const std::string& bare)
{
    const FieldFacts& field = lookup.field;
    const NameValueList& keyList = lookup.keyIndex.KeyList();
    const auto kept = [&lookup](std::optional<FieldProposal> proposal) {
        return Proposed{KeptFromAddressParts(lookup, std::move(proposal))};
    };
    if (auto decision = FromDecidingNameWords(lookup))
        return {std::move(decision->proposal)};
    const bool distinctId =
        !field.id.empty() && FoldAsciiLower(field.id) != FoldAsciiLower(field.name);
    std::optional<WordsFound> nameWords =
        FromRuns(lookup, NameRuns(lookup, lookup.reading.name), ProposalSource::Words);
    // Words that name the account (logonId) say less than the label, and so do words whose
    // entry leaves a drop-down list as it is (countryCode, a telephone's code in a box, is a
    // country in a list of countries).
    const bool list = EqualsIgnoreAsciiCase(field.type, "select-one");
    const auto decisive = [&lookup, list](const std::optional<WordsFound>& found) {
        return found && found->severalWords &&
               !HasRole(lookup, found->proposal.match.keyword, AccountRole) &&
               !(list && found->proposal.match.content.empty());
    };
    if (decisive(nameWords))
        return kept(std::move(nameWords->proposal));
    std::optional<WordsFound> idWords;
    if (distinctId) {
        idWords = FromRuns(lookup, NameRuns(lookup, lookup.reading.id), ProposalSource::Words);
        if (decisive(idWords))
            return kept(std::move(idWords->proposal));
    }

    if (auto proposal = FromWholeLabel(lookup, label, bare)) {
        for (std::optional<WordsFound>* words : {&nameWords, &idWords})
            if (*words && !(*words)->joinsLetter &&
                IsPartOfWholeName(lookup, (*words)->proposal.match.keyword,
                                  proposal->match.keyword))
                return kept(std::move((*words)->proposal));
        return kept(std::move(proposal));
    }
    if (auto decision = FromDecidingLabelWords(lookup))
        return {std::move(decision->proposal)};
    // A single word of the name or id is a guess that the label the person reads must not
    // contradict: where the label's words find a content for another keyword ("Your city" of
    // regInputName, "Votre nom ou pseudo" of nom_inscription), they say more.
    // Only whole words of the label count here, not a key name found inside one of them ("пол"
    // inside "Дополнительные").
    std::optional<WordsFound> byLabelWords =
        bare.empty() ? std::nullopt
                     : FromRuns(lookup, RunsOf(lookup, FieldWords(bare), MaxLookupWords),
                                ProposalSource::Label);
    const auto labelAgrees = [&byLabelWords](const std::optional<WordsFound>& found) {
        return !byLabelWords || byLabelWords->proposal.match.content.empty() ||
               EqualsIgnoreAsciiCase(byLabelWords->proposal.match.keyword,
                                     found->proposal.match.keyword);
    };
    for (std::optional<WordsFound>* words : {&nameWords, &idWords})
        if (*words)
            return kept(labelAgrees(*words) ? std::move((*words)->proposal)
                                            : std::move(byLabelWords->proposal));
    if (auto proposal = FromLabelParts(lookup, bare))
        return kept(std::move(proposal));

    // The looser steps guess from pieces of letters; only a guess with content is worth
    // proposing, and a password field takes one as it always did from its name. A field whose
    // label a person reads and none of whose words is known takes no guess: the page says what
    // it wants, only not in words the key list knows ("Autres informations" of info_public).
    if (!lookup.reading.label.empty())
        return {};
    if (!field.name.empty()) {
        auto match = MatchField(field.name, keyList, lookup.infoList);
        if (match && !match->content.empty() &&
            (lookup.rule == TypeRule::NoContent || Suits(lookup.rule, match->content)))
            return kept(FieldProposal{std::move(*match), ProposalSource::Name, field.name});
    }
    if (distinctId) {
        return kept(LooseProposal(
            lookup, MatchFieldScanningAtLeast(field.id, keyList, lookup.infoList, ShortestIdScan),
            ProposalSource::Id, field.id));
    }
    return {};
}

// The keywords the words of a label name from its first word to its last, each run of words
// taken as long as it names one ("PLZ und Ort": postcode, city), with the proposal each gives.
std::vector<FieldProposal> KeywordsInLabel(const Lookup& lookup)
{
    const std::vector<std::string>& words = lookup.reading.label;
    const std::vector<std::string> named = AsRoles(lookup, words);
    std::vector<FieldProposal> found;
    for (std::size_t begin = 0; begin < words.size();) {
        std::size_t length = std::min(MaxLookupWords, words.size() - begin);
        for (; length > 0; --length) {
            const WordRun run{begin, begin + length};
            if (length == 1 && words[begin].size() < 2)
                continue;
            std::optional<FieldMatch> match;
            for (const std::string& text : {JoinedRun(words, run), JoinedRun(words, run, "_"),
                                            JoinedRun(named, run), JoinedRun(named, run, "_")})
                if ((match = Exact(lookup, text)))
                    break;
            if (!match)
                continue;
            if (std::none_of(found.begin(), found.end(), [&match](const FieldProposal& known) {
                    return known.match.keyword == match->keyword;
                }))
                found.push_back(
                    {std::move(*match), ProposalSource::Label, JoinedRun(words, run, " ")});
            break;
        }
        begin += std::max<std::size_t>(length, 1);
    }
    return found;
}

Lookup LookupOf(const FieldFacts& field, const KeyListIndex& index, const ChoiceTables& tables,
                const NameValueList& infoList)
{
    Lookup lookup{field, index, tables, infoList, RuleOf(field.type)};
    lookup.reading.name = ReadName(lookup, field.name);
    lookup.reading.id = ReadName(lookup, field.id);
    lookup.reading.label = TextWords(field.label);
    lookup.reading.placeholder = TextWords(field.placeholder);
    return lookup;
}

// Neighbouring boxes of one form under one label that their label alone fills ("PLZ und Ort"
// over a postcode box and a city box, which then has no label of its own or the same) take the
// keywords the label names in its order, one a box, when it names as many; when it names several
// but not as many, which box takes which is a guess, and none of them takes one. A label that
// names one keyword (a telephone over its pieces) is left to the splitting of its content, and
// the label of one box to the steps of its words ("Dirección de correo electrónico").
void ShareOutOneLabel(const std::vector<const FieldFacts*>& fields, std::vector<Proposed>& proposed,
                      const KeyListIndex& index, const ChoiceTables& tables,
                      const NameValueList& infoList)
{
    const auto byLabel = [&proposed](std::size_t i) {
        return !proposed[i].learned && proposed[i].proposal &&
               proposed[i].proposal->source == ProposalSource::Label;
    };
    for (std::size_t begin = 0; begin < fields.size();) {
        const std::string label = NormaliseLabel(fields[begin]->label);
        std::size_t end = begin + 1;
        while (end < fields.size() && !label.empty() && fields[end]->form == fields[begin]->form &&
               !fields[end]->IsDropDown() &&
               (NormaliseLabel(fields[end]->label) == label ||
                (fields[end]->label.empty() && !proposed[end].proposal)))
            ++end;
        if (end - begin > 1 && byLabel(begin)) {
            const std::vector<FieldProposal> named =
                KeywordsInLabel(LookupOf(*fields[begin], index, tables, infoList));
            for (std::size_t i = begin; i < end && named.size() > 1; ++i) {
                if (i != begin && proposed[i].proposal && !byLabel(i))
                    continue;
                if (named.size() == end - begin)
                    proposed[i].proposal = KeptFromAddressParts(
                        LookupOf(*fields[i], index, tables, infoList), named[i - begin]);
                else
                    proposed[i].proposal.reset();
            }
        }
        begin = end;
    }
}

} // namespace

FieldProposer::FieldProposer(const NameValueList& keyList, const ChoiceTables& tables)
    : m_index(keyList), m_tables(tables)
{
}

std::optional<FieldProposal> FieldProposer::Propose(const FieldFacts& field,
                                                    const NameValueList& infoList) const
{
    return ProposeFrom(LookupOf(field, m_index, m_tables, infoList)).proposal;
}

std::vector<std::optional<FieldProposal>>
FieldProposer::ProposeAll(const std::vector<FieldFacts>& fields,
                          const NameValueList& infoList) const
{
    std::vector<const FieldFacts*> kept;
    kept.reserve(fields.size());
    for (const FieldFacts& field : fields)
        kept.push_back(&field);
    return ProposeAll(kept, infoList);
}

std::vector<std::optional<FieldProposal>>
FieldProposer::ProposeAll(const std::vector<const FieldFacts*>& fields,
                          const NameValueList& infoList) const
{
    std::vector<Proposed> proposed;
    std::vector<AddressPart> parts;
    proposed.reserve(fields.size());
    parts.reserve(fields.size());
    for (const FieldFacts* field : fields) {
        const Lookup lookup = LookupOf(*field, m_index, m_tables, infoList);
        proposed.push_back(ProposeFrom(lookup));
        parts.push_back(AddressPartOf(lookup));
    }
    std::unordered_set<std::string_view> formsWithHouseNumberBox;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (parts[i].houseNumberBox)
            formsWithHouseNumberBox.insert(fields[i]->form);
    const auto houseNumberBoxIn = [&](const std::string& form) {
        return formsWithHouseNumberBox.contains(form);
    };
    ShareOutOneLabel(fields, proposed, m_index, m_tables, infoList);
    std::vector<std::optional<FieldProposal>> proposals;
    proposals.reserve(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::optional<FieldProposal>& proposal = proposed[i].proposal;
        if (proposal && !proposed[i].learned && parts[i].streetBox) {
            const auto role = m_tables.RoleOf(proposal->match.keyword);
            if (role && *role == AddressRole && houseNumberBoxIn(fields[i]->form))
                proposal.reset();
        }
        proposals.push_back(std::move(proposal));
    }
    return proposals;
}

} // namespace morvane::profile
