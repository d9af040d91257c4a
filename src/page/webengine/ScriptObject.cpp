#include "ScriptObject.h"

#include "UnreadableAnswer.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>
#include <utility>

namespace morvane::page {

QString ScriptListName()
{
    return QStringLiteral("a list");
}

QString ScriptNullableName(const QString& type)
{
    return QStringLiteral("null or %1").arg(type);
}

QString ScriptObjectName()
{
    return QStringLiteral("an object");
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
    return QStringLiteral("a whole number");
}

std::optional<double> ScriptJson<double>::From(const QJsonValue& json)
{
    return json.isDouble() ? std::optional(json.toDouble()) : std::nullopt;
}

QString ScriptJson<double>::Name()
{
    return QStringLiteral("a number");
}

std::optional<bool> ScriptJson<bool>::From(const QJsonValue& json)
{
    return json.isBool() ? std::optional(json.toBool()) : std::nullopt;
}

QString ScriptJson<bool>::Name()
{
    return QStringLiteral("true or false");
}

std::optional<QString> ScriptJson<QString>::From(const QJsonValue& json)
{
    return json.isString() ? std::optional(json.toString()) : std::nullopt;
}

QString ScriptJson<QString>::Name()
{
    return QStringLiteral("a text");
}

ScriptObject::ScriptObject(const QJsonValue& value, QString what) : m_what(std::move(what))
{
    if (!value.isObject())
        throw UnreadableAnswer(QStringLiteral("%1 is not an object").arg(m_what));
    m_object = value.toObject();
}

QJsonValue ScriptObject::Member(const char* name) const
{
    const auto found = m_object.constFind(QLatin1String(name));
    if (found == m_object.constEnd())
        throw UnreadableAnswer(
            QStringLiteral("%1 lacks the member %2").arg(m_what, QLatin1String(name)));
    return *found;
}

PageError ScriptObject::Mistyped(const char* name, const QString& type) const
{
    return UnreadableAnswer(
        QStringLiteral("the member %2 of %1 is not %3").arg(m_what, QLatin1String(name), type));
}

} // namespace morvane::page
