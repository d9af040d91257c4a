#pragma once

#include "PageError.h"
#include "ScriptMember.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>
#include <type_traits>

namespace morvane::page {

// How a value of a member's type (ScriptMember.h) is read from JSON and written to it: Value is
// its C++ type, From nothing when the JSON value is not of the type, Name the type in a message.
// A member of an object type is read as the JSON value, which the reader of that object checks.
QString ScriptObjectName();
QString ScriptListName();
QString ScriptNullableName(const QString& type);

template <typename T> struct ScriptJson
{
    using Value = QJsonValue;
    static std::optional<Value> From(const QJsonValue& json) { return json; }
    static QJsonValue To(const Value& value) { return value; }
    static QString Name() { return ScriptObjectName(); }
};

template <> struct ScriptJson<int>
{
    using Value = int;
    static std::optional<int> From(const QJsonValue& json);
    static QJsonValue To(int value) { return value; }
    static QString Name();
};

template <> struct ScriptJson<double>
{
    using Value = double;
    static std::optional<double> From(const QJsonValue& json);
    static QJsonValue To(double value) { return value; }
    static QString Name();
};

template <> struct ScriptJson<bool>
{
    using Value = bool;
    static std::optional<bool> From(const QJsonValue& json);
    static QJsonValue To(bool value) { return value; }
    static QString Name();
};

template <> struct ScriptJson<QString>
{
    using Value = QString;
    static std::optional<QString> From(const QJsonValue& json);
    static QJsonValue To(const QString& value) { return value; }
    static QString Name();
};

template <typename Words> struct ScriptJson<contract::Word<Words>> : ScriptJson<QString>
{
};

template <typename T> struct ScriptJson<contract::List<T>>
{
    using Value = QJsonArray;
    static std::optional<QJsonArray> From(const QJsonValue& json)
    {
        return json.isArray() ? std::optional(json.toArray()) : std::nullopt;
    }
    static QJsonValue To(const QJsonArray& value) { return value; }
    static QString Name() { return ScriptListName(); }
};

template <typename T> struct ScriptJson<contract::Nullable<T>>
{
    using Value = std::optional<typename ScriptJson<T>::Value>;
    static std::optional<Value> From(const QJsonValue& json)
    {
        if (json.isNull())
            return Value();
        const auto value = ScriptJson<T>::From(json);
        return value ? std::optional(Value(*value)) : std::nullopt;
    }
    static QJsonValue To(const Value& value)
    {
        return value ? ScriptJson<T>::To(*value) : QJsonValue(QJsonValue::Null);
    }
    static QString Name() { return ScriptNullableName(ScriptJson<T>::Name()); }
};

// One object of a script's answer, read member by member: a member that is missing or of another
// type than the table's raises PageError naming it and what names the object.
class ScriptObject
{
public:
    ScriptObject(const QJsonValue& value, QString what);

    template <typename T> typename ScriptJson<T>::Value Get(contract::Member<T> member) const
    {
        const auto value = ScriptJson<T>::From(Member(member.name));
        if (!value)
            throw Mistyped(member.name, ScriptJson<T>::Name());
        return *value;
    }
    QJsonValue Member(const char* name) const;

private:
    PageError Mistyped(const char* name, const QString& type) const;

    QJsonObject m_object;
    QString m_what;
};

// Sets a member of a request, of the type the table gives it.
template <typename T>
void Put(QJsonObject& object, contract::Member<T> member,
         const typename ScriptJson<T>::Value& value)
{
    object.insert(QLatin1String(member.name), ScriptJson<T>::To(value));
}

} // namespace morvane::page
