#include "ProfileCheck.h"

#include "CaseFold.h"
#include "NameIndex.h"
#include "NameValueList.h"
#include "ProfileChoices.h"
#include "ProfileFolder.h"
#include "ProfileRules.h"
#include "TextEncoding.h"
#include "ToolText.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>

namespace {

// The texts of this file, translated as one context (outside the namespace, where lupdate
// also finds it for functions that return a std:: type).
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(morvane::profiletool::ProfileCheck)
};

} // namespace

namespace morvane::profiletool {

using profile::NamedLine;
using profile::NameIndex;
using profile::NameValueList;

namespace {

std::string Quoted(std::string_view text)
{
    return Filled(Texts::tr("“%1”"), {text});
}

struct FileCheck
{
    const char* fileName;
    const NameValueList& list;
    NameIndex names;
    std::vector<bool> shadowed; // by position in names.Lines()
};

void AddFinding(std::vector<CheckFinding>& findings, const FileCheck& file, std::size_t index,
                CheckFindingKind kind, std::string message)
{
    findings.push_back({file.fileName, index + 1, kind, std::move(message)});
}

// What the file's bytes hide or make hard for other tools: its encoding when that is UTF-16 or
// UTF-32, and the lines whose text a NUL byte ends early.
void CheckStorage(const FileCheck& file, std::vector<CheckFinding>& findings)
{
    const profile::TextEncoding encoding = file.list.Encoding();
    if (profile::CodeUnitSize(encoding) > 1) {
        const std::string name(profile::EncodingName(encoding));
        AddFinding(
            findings, file, 0, CheckFindingKind::WideEncoding,
            Filled(file.list.HasByteOrderMark()
                       ? Texts::tr("文件是 %1 编码的（带字节顺序标记）：程序按 %1 读取，保存时也按 "
                                   "%1 写回；只认 UTF-8 的程序和工具会读错它，可以把它另存为 UTF-8")
                       : Texts::tr("文件是 %1 编码的（没有字节顺序标记，按内容判断）：程序按 %1 "
                                   "读取，保存时也按 %1 写回；只认 UTF-8 "
                                   "的程序和工具会读错它，可以把它另存为 UTF-8"),
                   {name}));
    }
    for (std::size_t i = 0; i < file.list.Count(); ++i) {
        if (!file.list.IsCutAtNul(i))
            continue;
        AddFinding(
            findings, file, i, CheckFindingKind::NulInLine,
            Filled(
                Texts::tr("这一行有空字符（NUL 字节）：程序只读到它前面的%1为止，同一行空字符"
                          "后面的内容不会被用到（保存时原样保留）；请用文本编辑器删掉这个空字符"),
                {Quoted(file.list.Line(i))}));
    }
}

// Later lines of a name that an earlier line always answers for.
void CheckDuplicates(FileCheck& file, std::vector<CheckFinding>& findings)
{
    const auto& lines = file.names.Lines();
    file.shadowed.assign(lines.size(), false);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto first = file.names.First(lines[i].name);
        if (!first || *first == i)
            continue;
        file.shadowed[i] = true;
        const NamedLine& earlier = lines[*first];
        if (earlier.value.empty()) {
            AddFinding(findings, file, earlier.index, CheckFindingKind::EmptyValueHidesLine,
                       Filled(Texts::tr("空值的%1挡住了第 %2 行的同名条目：按名称查找时停在这一行，"
                                        "得到的是“没有内容”"),
                              {Quoted(std::string(earlier.name) + "="),
                               std::to_string(lines[i].index + 1)}));
        } else {
            AddFinding(findings, file, lines[i].index, CheckFindingKind::UnreachableDuplicate,
                       Filled(Texts::tr("名称%1在第 %2 行已经出现过，按名称查找总是先找到那一行，"
                                        "这一行永远不会被用到"),
                              {Quoted(lines[i].name), std::to_string(earlier.index + 1)}));
        }
    }
}

// The first line of every name of a list, comment lines included, as ValueOf and FindName find
// it: one hash lookup per keyword instead of a pass over the list.
class FirstLines
{
public:
    explicit FirstLines(const NameValueList& list) : m_list(list)
    {
        for (std::size_t i = 0; i < list.Count(); ++i) {
            const std::string& line = list.Line(i);
            const auto equals = line.find('=');
            if (equals != std::string::npos)
                m_first.try_emplace(profile::CaseFoldKey(std::string_view(line).substr(0, equals)),
                                    i);
        }
    }

    bool Has(std::string_view name) const { return m_first.contains(profile::CaseFoldKey(name)); }

    std::string_view ValueOf(std::string_view name) const
    {
        const auto it = m_first.find(profile::CaseFoldKey(name));
        if (it == m_first.end())
            return {};
        const std::string_view line = m_list.Line(it->second);
        return line.substr(line.find('=') + 1);
    }

private:
    const NameValueList& m_list;
    std::unordered_map<std::string, std::size_t> m_first;
};

void CheckKeywords(const FileCheck& key, const NameValueList& chineseList,
                   const NameValueList& englishList, std::vector<CheckFinding>& findings)
{
    const FirstLines chineseInfo(chineseList);
    const FirstLines englishInfo(englishList);
    const auto& lines = key.names.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An empty value is no entry at all; a shadowed line is reported already.
        if (key.shadowed[i] || lines[i].value.empty())
            continue;
        const std::string_view value = lines[i].value;
        const auto comma = value.find(',');
        const std::string_view keyword =
            comma == std::string_view::npos ? value : value.substr(comma + 1);
        if (!chineseInfo.ValueOf(keyword).empty() || !englishInfo.ValueOf(keyword).empty())
            continue;
        // A keyword that both files list with an empty value is empty on purpose: fields such
        // as card numbers and captchas are known, and nothing is proposed for them.
        if (chineseInfo.Has(keyword) && englishInfo.Has(keyword))
            continue;
        AddFinding(
            findings, key, lines[i].index, CheckFindingKind::KeywordWithoutContent,
            Filled(Texts::tr("关键字%1在 %2 和 %3 中都没有内容"),
                   {Quoted(keyword), profile::ChineseInfoFileName, profile::EnglishInfoFileName}));
    }
}

bool IsBlank(std::string_view text, std::size_t at)
{
    return text.substr(at, 1) == " " || text.substr(at, 1) == "\t" ||
           text.substr(at, 3) == "\u3000";
}

bool EndsInBlank(std::string_view text)
{
    return text.ends_with(' ') || text.ends_with('\t') || text.ends_with("\u3000");
}

// Lines that look like a name and a value but were typed so that no lookup finds what they say.
void CheckTypingMistakes(const FileCheck& file, bool keyFile, std::vector<CheckFinding>& findings)
{
    constexpr std::string_view FullWidthEquals = "\uFF1D";
    for (std::size_t i = 0; i < file.list.Count(); ++i) {
        const std::string_view line = file.list.Line(i);
        if (profile::IsCommentLine(line))
            continue;
        const std::size_t equals = line.find('=');
        const std::size_t fullWidth = line.find(FullWidthEquals);
        if (fullWidth != std::string_view::npos && fullWidth < equals) {
            AddFinding(
                findings, file, i, CheckFindingKind::FullWidthEquals,
                Filled(Texts::tr("这一行用了全角的“＝”，程序只认半角的“=”：%1的名称不是想要的那个"),
                       {Quoted(line)}));
            continue;
        }
        if (equals == std::string_view::npos) {
            const std::size_t colon = std::min(line.find(':'), line.find("\uFF1A"));
            if (colon != std::string_view::npos && colon > 0) {
                AddFinding(findings, file, i, CheckFindingKind::ColonInsteadOfEquals,
                           Filled(Texts::tr("这一行没有“=”，只有冒号：%1没有名称，永远不会被用到；"
                                            "名称和内容之间要用“=”"),
                                  {Quoted(line)}));
            }
            continue;
        }
        const std::string_view name = line.substr(0, equals);
        if (!name.empty() && EndsInBlank(name)) {
            AddFinding(findings, file, i, CheckFindingKind::BlankBeforeEquals,
                       Filled(keyFile
                                  ? Texts::tr("名称%1以空格结尾，“=”前后的空格也算在名称和内容里，"
                                              "网页上的字段名永远对不上这一行")
                                  : Texts::tr("名称%1以空格结尾，“=”前后的空格也算在名称和内容里，"
                                              "关键字永远对不上这一行"),
                              {Quoted(name)}));
        }
        if (!keyFile)
            continue;
        const std::string_view value = line.substr(equals + 1);
        const std::size_t comma = value.find(',');
        if (comma == std::string_view::npos)
            continue;
        const std::string_view keyword = value.substr(comma + 1);
        if (!keyword.empty() && (IsBlank(keyword, 0) || EndsInBlank(keyword))) {
            AddFinding(findings, file, i, CheckFindingKind::BlankAroundKeyword,
                       Filled(Texts::tr("关键字%1前后有空格，信息文件里找不到这样的关键字；"
                                        "逗号和关键字之间不要留空格"),
                              {Quoted(keyword)}));
        }
    }
}

// A name that ends in a digit is a numbered alternative when the name without its trailing
// digits is the name of another line and the digits are a valid alternative number; any other
// such name is a base keyword, which the keyword catalogue never offers. Alternatives are then
// only offered from 1 up to the first number without a value.
void CheckNumberedNames(const FileCheck& file, std::vector<CheckFinding>& findings)
{
    struct Alternative
    {
        std::size_t index;
        std::string_view name;
        int number;
    };
    // Keyed by the position of the base line, so alternatives spelt in another letter case
    // land with their base.
    std::map<std::size_t, std::vector<Alternative>> alternatives;

    const auto& lines = file.names.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view name = lines[i].name;
        if (file.shadowed[i] || !profile::IsNumberedName(name))
            continue;
        const auto [stem, digits] = profile::SplitNumberedName(name);
        const auto number = profile::AlternativeNumber(digits);
        const auto base = stem.empty() ? std::nullopt : file.names.First(stem);
        if (number && base) {
            alternatives[*base].push_back({lines[i].index, name, *number});
            continue;
        }
        AddFinding(
            findings, file, lines[i].index, CheckFindingKind::BaseKeywordEndsInDigit,
            Filled(Texts::tr("关键字%1以数字结尾，又不是某个已有关键字的 1 到 %2 号备选内容，"
                             "所以不会出现在关键字选择列表中；基本关键字的名称不要以数字结尾"),
                   {Quoted(name), std::to_string(profile::MaxAlternatives)}));
    }

    for (const auto& [base, group] : alternatives) {
        const std::string_view stem = lines[base].name;
        // The content choices offer the current content and then the alternatives up to the
        // first missing number, so their count is that number.
        const auto firstGap =
            static_cast<int>(profile::LoadContentChoices(file.list, stem, "").size());
        for (const Alternative& alternative : group) {
            if (alternative.number <= firstGap)
                continue;
            AddFinding(
                findings, file, alternative.index, CheckFindingKind::AlternativeAfterGap,
                Filled(
                    Texts::tr("备选内容%1排在空缺之后：%2没有内容，备选内容只列到那里为止，"
                              "这一行永远不会被列出"),
                    {Quoted(alternative.name), Quoted(profile::AlternativeName(stem, firstGap))}));
        }
    }
}

} // namespace

ProfileCheck::ProfileCheck(const NameValueList& keyList, const NameValueList& chineseInfo,
                           const NameValueList& englishInfo)
    : m_keyList(keyList), m_chineseInfo(chineseInfo), m_englishInfo(englishInfo)
{
}

std::vector<CheckFinding> ProfileCheck::Run() const
{
    std::vector<CheckFinding> findings;

    const auto sortFrom = [&findings](std::size_t start) {
        // Stable, so that the findings of one line keep the order in which the rules ran.
        std::stable_sort(
            findings.begin() + static_cast<std::ptrdiff_t>(start), findings.end(),
            [](const CheckFinding& a, const CheckFinding& b) { return a.line < b.line; });
    };

    FileCheck key{profile::KeyFileName, m_keyList, NameIndex(m_keyList), {}};
    CheckStorage(key, findings);
    CheckDuplicates(key, findings);
    CheckKeywords(key, m_chineseInfo, m_englishInfo, findings);
    CheckTypingMistakes(key, true, findings);
    sortFrom(0);

    for (const auto& [fileName, list] :
         {std::pair<const char*, const NameValueList&>{profile::ChineseInfoFileName, m_chineseInfo},
          std::pair<const char*, const NameValueList&>{profile::EnglishInfoFileName,
                                                       m_englishInfo}}) {
        const std::size_t start = findings.size();
        FileCheck info{fileName, list, NameIndex(list), {}};
        CheckStorage(info, findings);
        CheckDuplicates(info, findings);
        CheckNumberedNames(info, findings);
        CheckTypingMistakes(info, false, findings);
        sortFrom(start);
    }
    return findings;
}

} // namespace morvane::profiletool
