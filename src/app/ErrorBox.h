#pragma once

#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace morvane::app {

// The message as the error box shows it: a full stop is appended unless the message is empty or
// its last character sorts at or before "." (so "页面没有响应" gets one, "Done." does not).
QString ErrorBoxText(const QString& message);

// Shows an error the way every handler reports one: error icon, ErrorBoxText(message), the
// caption "Morvane" and one OK button; waits until it is closed.
void ShowErrorBox(QWidget* parent, const QString& message);

// Replaces the way ShowErrorBox presents its text (for tests, which cannot answer modal boxes);
// an empty presenter restores the message box. Returns the presenter that was set before.
using ErrorBoxPresenter = std::function<void(QWidget* parent, const QString& text)>;
ErrorBoxPresenter SetErrorBoxPresenter(ErrorBoxPresenter presenter);

// Runs one event handler; an error that leaves it ends it and is shown in the error box.
void RunHandler(QWidget* parent, const std::function<void()>& handler);

} // namespace morvane::app
