#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace morvane::page {

// The answer of a page to one question: a value, or the message of the error that took its place
// (the page did not answer in time, went away, or its script failed).
template <typename T> class PageAnswer
{
public:
    static PageAnswer Of(T value) { return PageAnswer(std::move(value), {}); }
    static PageAnswer Failed(QString message)
    {
        return PageAnswer(std::nullopt, std::move(message));
    }

    bool Ok() const { return m_value.has_value(); }
    // Only for an answer that is Ok().
    const T& Value() const { return *m_value; }
    const QString& Error() const { return m_error; }

private:
    PageAnswer(std::optional<T> value, QString error)
        : m_value(std::move(value)), m_error(std::move(error))
    {
    }

    std::optional<T> m_value;
    QString m_error;
};

// Receives the answer of a question asked of a page. It is called once, later, on the thread of
// the user interface, and never inside the call that asked; it is not called at all when the
// context object given with the question, or the engine asked, is destroyed first.
template <typename T> using PageCallback = std::function<void(const PageAnswer<T>& answer)>;

} // namespace morvane::page
