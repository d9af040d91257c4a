/*
 * Turns the text of a field description list into FieldFacts records, all or nothing: the first
 * bad item throws and no partial list comes back. The first character that is not blank picks the
 * form, '[' meaning one JSON array and anything else one object a line. A text naming the position
 * is built first and handed down, so that Parse, FactsOf and Member can say which item or line is
 * at fault.
 */
#include "FieldDescriptions.h"

#include "ToolText.h"

#include <QCoreApplication>

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace {

// The texts of this file, translated as one context (outside the namespace, where lupdate
// also finds it for functions that return a std:: type).
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(morvane::profiletool::FieldDescriptions)
};

} // namespace

namespace morvane::profiletool {

namespace {

using Json = nlohmann::json;

std::string Member(const Json& object, const char* member, const std::string& where)
{
    const auto it = object.find(member);
    if (it == object.end() || it->is_null())
        return {};
    if (!it->is_string())
        throw std::runtime_error(Filled(Texts::tr("%1的“%2”不是文本"), {where, member}));
    return it->get<std::string>();
}

profile::FieldFacts FactsOf(const Json& object, const std::string& where)
{
    // find() on a JSON value that is no object just reports no match, so without this test a line
    // such as 42 would pass as a field with empty texts.
    if (!object.is_object())
        throw std::runtime_error(Filled(Texts::tr("%1不是 JSON 对象"), {where}));
    return {Member(object, "name", where),  Member(object, "id", where),
            Member(object, "type", where),  Member(object, "autocomplete", where),
            Member(object, "label", where), Member(object, "placeholder", where),
            Member(object, "form", where)};
}

Json Parse(std::string_view text, const std::string& where)
{
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        throw std::runtime_error(Filled(Texts::tr("%1不是有效的 JSON：%2"), {where, error.what()}));
    }
}

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

std::vector<profile::FieldFacts> ReadFieldDescriptions(std::string_view text)
{
    // A byte order mark left in place would hide the '[' from the test below.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<profile::FieldFacts> fields;
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && text[first] == '[') {
        const Json array = Parse(text, Filled(Texts::tr("字段说明")));
        for (std::size_t i = 0; i < array.size(); ++i)
            fields.push_back(FactsOf(
                array[i], Filled(Texts::tr("字段说明的第 %1 项"), {std::to_string(i + 1)})));
        return fields;
    }
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // npos + 1 wraps to 0, so a last line without a newline needs the whole rest removed, or
        // the loop would not end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (IsBlank(line))
            continue;
        const std::string where =
            Filled(Texts::tr("字段说明的第 %1 行"), {std::to_string(lineNumber)});
        fields.push_back(FactsOf(Parse(line, where), where));
    }
    return fields;
}

} // namespace morvane::profiletool
