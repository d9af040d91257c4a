/*
 * Runs one command line of the profile tool and turns its outcome into an exit status. Run parses
 * the arguments, answers help and version at once, and otherwise validates the options before it
 * hands them to the method of the subcommand. Those methods rely on that order, since they index
 * operands without checking the count again. Each one resolves the folder, loads the lists it
 * needs, lets the profile library or ProfileCheck do the work and formats the result. Failures
 * travel as exceptions up to Run, which words them on the error stream.
 */
#include "ProfileTool.h"

#include "ChoiceTables.h"
#include "FieldDescriptions.h"
#include "FieldMatcher.h"
#include "FieldProposer.h"
#include "LineFile.h"
#include "NameValueList.h"
#include "ProfileCheck.h"
#include "ProfileChoices.h"
#include "ProfileError.h"
#include "ProfileFolder.h"
#include "ToolText.h"

#include <nlohmann/json.hpp>

#include <iterator>
#include <sstream>
#include <stdexcept>

namespace morvane::profiletool {

using profile::FillLanguage;
using profile::NameValueList;

namespace {

constexpr int ExitSuccess = 0;
// Returned by Check alone, so that a script can tell a profile with problems from a run that
// failed.
constexpr int ExitFindings = 1;
constexpr int ExitError = 2;

constexpr const char* ProgramName = "morvane-profile";

// A command line that cannot be run as written.
class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

void WriteJson(std::ostream& out, const nlohmann::ordered_json& json)
{
    // Texts from the command line need not be valid UTF-8; replace what is not, rather than fail.
    out << json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

// Plain output is one item a line with nothing escaped. An empty item still gets its line, which
// keeps the position of an empty current content in the list of choices.
void WriteTextList(std::ostream& out, const std::vector<std::string>& items, bool json)
{
    if (json) {
        WriteJson(out, nlohmann::ordered_json(items));
        return;
    }
    for (const std::string& item : items)
        out << item << '\n';
}

// A text as one column of a tab-separated line: tabs and line breaks become blanks.
std::string Column(std::string_view text)
{
    // The replacement is one for one: "a\r\nb" becomes "a", two blanks and "b", so one record
    // stays on one line with a fixed number of columns.
    std::string column(text);
    for (char& c : column)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return column;
}

FillLanguage LanguageOf(bool english)
{
    return english ? FillLanguage::English : FillLanguage::Chinese;
}

} // namespace

// Each argument may be empty. Without a default folder only runs that lack --folder fail, an empty
// prepare function is skipped, and without a choices folder Propose works with default-constructed
// tables.
ProfileTool::ProfileTool(std::optional<std::filesystem::path> defaultFolder,
                         std::function<void()> prepareDefaultFolder,
                         std::optional<std::filesystem::path> choicesFolder)
    : m_defaultFolder(std::move(defaultFolder)),
      m_prepareDefaultFolder(std::move(prepareDefaultFolder)),
      m_choicesFolder(std::move(choicesFolder))
{
}

void ProfileTool::PrintUsage(std::ostream& stream)
{
    stream << Filled(
        tr("用法：\n"
           "  morvane-profile match [--folder 文件夹] [--english] [--json] [--] 字段名...\n"
           "      按填表时的查找规则，为每个字段名找出标签、关键字和内容。\n"
           "      每个字段名输出一行：字段名<TAB>标签<TAB>关键字<TAB>内容，\n"
           "      找不到时为：字段名<TAB>(no entry)\n"
           "  morvane-profile propose [--folder 文件夹] [--english] [--json] [文件|-]\n"
           "      按填表时的建议规则，为每个字段给出标签、关键字、内容和依据：先查字段名，\n"
           "      找不到时再看 autocomplete 属性、名字和 id 里的单词、id，最后看标签文字。\n"
           "      字段说明从文件（省略或为“-”时从标准输入）读取：一个 JSON 数组，或每行一个\n"
           "      JSON 对象，成员 name、id、type、autocomplete、label、placeholder、form 都可以\n"
           "      省略；form 相同的字段当作同一个表单里的字段一起看。\n"
           "      每个字段输出一行：字段名<TAB>标签<TAB>关键字<TAB>内容<TAB>依据<TAB>查找的文字，\n"
           "      依据为 name、autocomplete、id、words 或 label；找不到时为：字段名<TAB>(no "
           "entry)\n"
           "  morvane-profile keywords [--folder 文件夹] [--english] [--json]\n"
           "      列出信息文件的关键字选择列表，每行一项。\n"
           "  morvane-profile choices [--folder 文件夹] [--english] [--json] [--] 关键字 "
           "[当前内容]\n"
           "      列出一个关键字的内容选择：先是当前内容（默认为空），然后是编号备选内容。\n"
           "  morvane-profile check [--folder 文件夹]\n"
           "      检查 key.txt、info.txt 和 infoen.txt，列出有问题的行（文件:行号: 说明）。\n"
           "      退出状态：0 没有发现问题，1 发现了问题，2 出错（例如文件无法读取）。\n"
           "\n"
           "选项：\n"
           "  --folder 文件夹  读取这个文件夹里的文件（默认：程序的数据文件夹）\n"
           "  --english        使用英文信息文件 infoen.txt（默认：中文信息文件 info.txt）\n"
           "  --json           以 JSON 格式输出\n"
           "  --               后面的参数都不当作选项（字段名可以以“-”开头）\n"
           "  --help           显示这段说明\n"
           "  --version        显示版本\n"
           "\n"
           "这个工具只读取这些文件，从不修改它们。\n"
           "安装的程序第一次使用时，先把样例档案复制到数据文件夹 ~/.local/share/Morvane。\n"));
}

// For callers without an input stream: propose without a file then reads an empty text and finds
// no fields, instead of waiting for input.
int ProfileTool::Run(const std::vector<std::string>& args, std::ostream& out,
                     std::ostream& err) const
{
    std::istringstream nothing;
    return Run(args, nothing, out, err);
}

// Exceptions derived from std::exception end here as ExitError. A UsageError also gets the hint
// about --help, because there the command line itself has to change; other errors, such as an
// unreadable file, get their message only.
int ProfileTool::Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                     std::ostream& err) const
{
    int status = ExitError;
    try {
        const Options options = ParseArguments(args);
        // Help and version come before ValidateOptions, so "match --help" prints the usage
        // although match lacks its field name. Help wins when both are given.
        if (options.help) {
            PrintUsage(out);
            status = ExitSuccess;
        } else if (options.version) {
            out << ProgramName << ' ' << MORVANE_VERSION << '\n';
            status = ExitSuccess;
        } else {
            // Rejects unknown subcommands by throwing, which is why the last branch below can take
            // check for granted.
            ValidateOptions(options);
            if (options.command == "match")
                status = Match(options, out);
            else if (options.command == "propose")
                status = Propose(options, in, out);
            else if (options.command == "keywords")
                status = Keywords(options, out);
            else if (options.command == "choices")
                status = Choices(options, out);
            else
                status = Check(options, out);
        }
    } catch (const UsageError& error) {
        // This handler has to stay ahead of the one for std::exception, which would catch a
        // UsageError as well and drop the hint.
        err << ProgramName << ": " << error.what() << '\n'
            << Filled(tr("用“%1 --help”查看用法。\n"), {ProgramName});
        return ExitError;
    } catch (const std::exception& error) {
        err << ProgramName << ": " << error.what() << '\n';
        return ExitError;
    }

    // Buffered output may fail only when it is written out, for example on a full disk. Flushing
    // before the test lets such a failure replace the status, even ExitSuccess or ExitFindings,
    // with ExitError.
    out.flush();
    if (!out) {
        err << ProgramName << ": Stream write error\n";
        return ExitError;
    }
    return status;
}

// Options and operands may come in any order until "--". The operands are collected first and
// split afterwards, so "--json match a b" gives the command "match" with the operands "a" and "b".
// Only the shape of the line is judged here; whether the operands suit the command is left to
// ValidateOptions.
ProfileTool::Options ProfileTool::ParseArguments(const std::vector<std::string>& args)
{
    Options options;
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The size test lets a lone "-" through as an operand, which Propose takes as standard
        // input, and an empty argument too, on which front() must not be called. After "--" even a
        // second "--" is an operand.
        if (optionsEnded || arg.size() < 2 || arg.front() != '-') {
            operands.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--folder" || arg.starts_with("--folder=")) {
            std::string folder;
            if (arg == "--folder") {
                // Checked before the ++i below, which would otherwise read past the end of args.
                if (i + 1 == args.size())
                    throw UsageError(Filled(tr("选项 --folder 后面缺少文件夹")));
                // Takes the next argument whatever it looks like and steps over it, so the loop
                // does not see it again as an operand or option.
                folder = args[++i];
            } else {
                folder = arg.substr(std::string_view("--folder=").size());
            }
            // Covers both spellings, an empty argument after --folder and a bare "--folder=".
            if (folder.empty())
                throw UsageError(Filled(tr("选项 --folder 的文件夹不能为空")));
            options.folder = std::filesystem::path(folder);
        } else if (arg == "--english") {
            options.english = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else {
            throw UsageError(Filled(tr("未知的选项：%1"), {arg}));
        }
    }
    // Help and version stand on their own without a subcommand; anything else needs one.
    if (operands.empty()) {
        if (options.help || options.version)
            return options;
        throw UsageError(Filled(tr("缺少子命令（match、propose、keywords、choices 或 check）")));
    }
    options.command = operands.front();
    options.operands.assign(operands.begin() + 1, operands.end());
    // The word help acts like --help. Run looks at the flag before it validates, so the word does
    // not end up as an unknown subcommand.
    if (options.command == "help")
        options.help = true;
    return options;
}

// Throws before a folder is prepared or a file is read. The counts checked here are preconditions
// of the command methods: Choices reads operands[0], and Propose uses only the first operand.
void ProfileTool::ValidateOptions(const Options& options)
{
    const std::string& command = options.command;
    const std::size_t count = options.operands.size();
    if (command == "match") {
        if (count == 0)
            throw UsageError(Filled(tr("match 需要至少一个字段名")));
    } else if (command == "propose") {
        if (count > 1)
            throw UsageError(
                Filled(tr("propose 最多接受一个文件，多出了：%1"), {options.operands[1]}));
    } else if (command == "keywords") {
        if (count != 0)
            throw UsageError(Filled(tr("keywords 不接受参数：%1"), {options.operands.front()}));
    } else if (command == "choices") {
        if (count == 0)
            throw UsageError(Filled(tr("choices 需要一个关键字")));
        if (count > 2)
            throw UsageError(Filled(tr("choices 最多接受关键字和当前内容两个参数，多出了：%1"),
                                    {options.operands[2]}));
    } else if (command == "check") {
        if (count != 0)
            throw UsageError(Filled(tr("check 不接受参数：%1"), {options.operands.front()}));
        // Refused rather than ignored, so that nobody takes the result for a check of the English
        // file alone.
        if (options.english)
            throw UsageError(Filled(tr("check 总是检查两个信息文件，不接受 --english")));
        if (options.json)
            throw UsageError(Filled(tr("check 不支持 --json")));
    } else {
        throw UsageError(Filled(tr("未知的子命令：%1"), {command}));
    }
}

// A folder from the command line wins and leaves the default one unprepared; a relative path is
// resolved against the current directory. Otherwise each call runs the prepare function before the
// path is returned, so a command should call this once and before it loads anything.
std::filesystem::path ProfileTool::Folder(const Options& options) const
{
    if (options.folder)
        return std::filesystem::absolute(*options.folder);
    if (!m_defaultFolder)
        throw UsageError(Filled(tr("找不到程序的数据文件夹，请用 --folder 指定文件夹")));
    if (m_prepareDefaultFolder)
        m_prepareDefaultFolder();
    return *m_defaultFolder;
}

// Gives one result per operand, in the order given. A name without a match is an ordinary result
// marked as not found, and the status is still ExitSuccess.
int ProfileTool::Match(const Options& options, std::ostream& out) const
{
    NameValueList keyList;
    NameValueList infoList;
    profile::LoadProfileLists(Folder(options), LanguageOf(options.english), keyList, infoList);

    nlohmann::ordered_json results = nlohmann::ordered_json::array();
    for (const std::string& name : options.operands) {
        const auto match = profile::MatchField(name, keyList, infoList);
        if (options.json) {
            nlohmann::ordered_json result;
            result["name"] = name;
            result["found"] = match.has_value();
            if (match) {
                result["label"] = match->label;
                result["keyword"] = match->keyword;
                result["content"] = match->content;
            }
            // JSON results are gathered and written after the loop because the output is a single
            // array; plain lines go out as they are found.
            results.push_back(std::move(result));
        } else if (match) {
            out << name << '\t' << match->label << '\t' << match->keyword << '\t' << match->content
                << '\n';
        } else {
            out << name << "\t(no entry)\n";
        }
    }
    if (options.json)
        WriteJson(out, results);
    return ExitSuccess;
}

int ProfileTool::Propose(const Options& options, std::istream& in, std::ostream& out) const
{
    // Resolved before the input is read, so that a run without a usable data folder fails at once
    // instead of first waiting for standard input to end.
    const std::filesystem::path folder = Folder(options);
    std::string text;
    // A file that is really named "-" can still be read as "./-".
    if (options.operands.empty() || options.operands.front() == "-") {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad())
            throw std::runtime_error(Filled(tr("无法读取标准输入")));
    } else {
        text = profile::ReadWholeFile(std::filesystem::absolute(options.operands.front()));
    }
    // Parsed before the profile is loaded, so faulty descriptions are reported first.
    const std::vector<profile::FieldFacts> fields = ReadFieldDescriptions(text);

    NameValueList keyList;
    NameValueList infoList;
    profile::LoadProfileLists(folder, LanguageOf(options.english), keyList, infoList);
    const profile::ChoiceTables tables =
        m_choicesFolder ? profile::ChoiceTables::Load(*m_choicesFolder) : profile::ChoiceTables();
    const profile::FieldProposer proposer(keyList, tables);
    // The fields go in together, not one by one, because fields of the same form are considered
    // together. The loop below pairs proposals[i] with fields[i] and so needs one entry per field
    // in the same order.
    const auto proposals = proposer.ProposeAll(fields, infoList);

    nlohmann::ordered_json results = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const profile::FieldFacts& field = fields[i];
        const auto& proposal = proposals[i];
        if (options.json) {
            nlohmann::ordered_json result;
            result["name"] = field.name;
            result["found"] = proposal.has_value();
            if (proposal) {
                result["label"] = proposal->match.label;
                result["keyword"] = proposal->match.keyword;
                result["content"] = proposal->match.content;
                result["source"] = profile::ProposalSourceName(proposal->source);
                result["evidence"] = proposal->evidence;
            }
            results.push_back(std::move(result));
        } else if (proposal) {
            // Decoded JSON texts may hold tabs and line breaks, which would split the record;
            // Column turns them into blanks. The JSON output needs no such step, as it escapes
            // them.
            out << Column(field.name) << '\t' << Column(proposal->match.label) << '\t'
                << Column(proposal->match.keyword) << '\t' << Column(proposal->match.content)
                << '\t' << profile::ProposalSourceName(proposal->source) << '\t'
                << Column(proposal->evidence) << '\n';
        } else {
            out << Column(field.name) << "\t(no entry)\n";
        }
    }
    if (options.json)
        WriteJson(out, results);
    return ExitSuccess;
}

// Reads only the information file of the chosen language, so it works even when the key file
// cannot be read.
int ProfileTool::Keywords(const Options& options, std::ostream& out) const
{
    NameValueList infoList;
    infoList.LoadFile(profile::InfoFilePath(Folder(options), LanguageOf(options.english)));
    WriteTextList(out, profile::LoadKeywordChoices(infoList), options.json);
    return ExitSuccess;
}

int ProfileTool::Choices(const Options& options, std::ostream& out) const
{
    NameValueList infoList;
    infoList.LoadFile(profile::InfoFilePath(Folder(options), LanguageOf(options.english)));
    // The current content is optional and defaults to empty, so plain "choices email" lists an
    // empty first line ahead of the alternatives.
    const std::string current = options.operands.size() > 1 ? options.operands[1] : std::string();
    WriteTextList(out, profile::LoadContentChoices(infoList, options.operands[0], current),
                  options.json);
    return ExitSuccess;
}

// Loads all three files before it checks any. A load that throws ends in Run as ExitError, with no
// findings printed.
int ProfileTool::Check(const Options& options, std::ostream& out) const
{
    const std::filesystem::path folder = Folder(options);
    NameValueList keyList;
    NameValueList chineseInfo;
    NameValueList englishInfo;
    keyList.LoadFile(profile::KeyFilePath(folder));
    chineseInfo.LoadFile(profile::InfoFilePath(folder, FillLanguage::Chinese));
    englishInfo.LoadFile(profile::InfoFilePath(folder, FillLanguage::English));

    const std::vector<CheckFinding> findings =
        ProfileCheck(keyList, chineseInfo, englishInfo).Run();
    for (const CheckFinding& finding : findings)
        out << (folder / finding.fileName).string() << ':' << finding.line << ": "
            << finding.message << '\n';
    if (findings.empty()) {
        out << Filled(tr("检查了 %1 中的 %2、%3 和 %4：没有发现问题。\n"),
                      {folder.string(), profile::KeyFileName, profile::ChineseInfoFileName,
                       profile::EnglishInfoFileName});
        return ExitSuccess;
    }
    out << Filled(tr("发现 %1 处问题。\n"), {std::to_string(findings.size())});
    return ExitFindings;
}

} // namespace morvane::profiletool
