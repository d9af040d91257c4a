#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace morvane::ui {

// The message as the error box shows it: a full stop is appended unless the message is empty or
// its last character sorts at or before "." (so "页面没有响应" gets one, "Done." does not).
QString ErrorBoxText(const QString& message);

// Presents the text of an error box to the user.
using ErrorBoxPresenter = std::function<void(QWidget* parent, const QString& text)>;

// The error box itself: error icon, text as it stands, the caption "Morvane" and one OK button;
// modal to its window, it returns at once and goes when it is closed. It comes up raised and
// active above its window, and stays on top when its window does or when another window of the
// program that stays on top (a fill dialog) could cover it.
void PresentErrorBox(QWidget* parent, const QString& text);

// For an error before the program's windows exist: shows the error box, runs the program's event
// loop until it is closed, and gives the exit code of a failed start.
int ShowErrorBoxAndEnd(const QString& message);

// Reports an error the way every window does: ErrorBoxText(message) goes to present, or to
// PresentErrorBox when no presenter is given.
void ReportError(const ErrorBoxPresenter& present, QWidget* parent, const QString& message);

// Shows an error in the error box: ReportError with no presenter.
void ShowErrorBox(QWidget* parent, const QString& message);

// Runs one event handler; an error that leaves it ends it and its ErrorBoxText goes to present.
void RunHandler(const ErrorBoxPresenter& present, QWidget* parent,
                const std::function<void()>& handler);

} // namespace morvane::ui
