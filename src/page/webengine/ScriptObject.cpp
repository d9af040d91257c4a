#include "ScriptObject.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>
#include <utility>

namespace morvane::page {

QString ScriptListName()
{
    return QCoreApplication::translate("morvane::page::ScriptAnswers", "列表");
}

QString ScriptNullableName(const QString& type)
{
    return QCoreApplication::translate("morvane::page::ScriptAnswers", "空值或%1").arg(type);
}

QString ScriptObjectName()
{
    return QCoreApplication::translate("morvane::page::ScriptAnswers", "对象");
}

std::optional<int> ScriptJson<int>::From(const QJsonValue& json)
{
    const double number = json.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!json.isDouble() || std::trunc(number) != number ||
        number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

QString ScriptJson<int>::Name()
{
    return QCoreApplication::translate("morvane::page::ScriptAnswers", "整数");
}

std::optional<double> ScriptJson<double>::From(const QJsonValue& json)
{
    return json.isDouble() ? std::optional(json.toDouble()) : std::nullopt;
}

QString ScriptJson<double>::Name()
{
    return QCoreApplication::translate("morvane::page::ScriptAnswers", "数");
}

std::optional<bool> ScriptJson<bool>::From(const QJsonValue& json)
{
    return json.isBool() ? std::optional(json.toBool()) : std::nullopt;
}

QString ScriptJson<bool>::Name()
{
    return QCoreApplication::translate("morvane::page::ScriptAnswers", "真假值");
}

std::optional<QString> ScriptJson<QString>::From(const QJsonValue& json)
{
    return json.isString() ? std::optional(json.toString()) : std::nullopt;
}

QString ScriptJson<QString>::Name()
{
    return QCoreApplication::translate("morvane::page::ScriptAnswers", "文本");
}

ScriptObject::ScriptObject(const QJsonValue& value, QString what) : m_what(std::move(what))
{
    if (!value.isObject())
        throw PageError(QCoreApplication::translate("morvane::page::ScriptAnswers",
                                                    "页面返回的结果无法识别：%1不是对象")
                            .arg(m_what));
    m_object = value.toObject();
}

QJsonValue ScriptObject::Member(const char* name) const
{
    const auto found = m_object.constFind(QLatin1String(name));
    if (found == m_object.constEnd())
        throw PageError(QCoreApplication::translate("morvane::page::ScriptAnswers",
                                                    "页面返回的结果无法识别：%1缺少成员 %2")
                            .arg(m_what, QLatin1String(name)));
    return *found;
}

PageError ScriptObject::Mistyped(const char* name, const QString& type) const
{
    return PageError(QCoreApplication::translate("morvane::page::ScriptAnswers",
                                                 "页面返回的结果无法识别：%1的成员 %2 不是%3")
                         .arg(m_what, QLatin1String(name), type));
}

} // namespace morvane::page
