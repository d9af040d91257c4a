#include "ErrorBox.h"

#include "ErrorMessage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <algorithm>
#include <exception>

namespace morvane::ui {

namespace {

// The texts of this file, translated as one context.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(morvane::ui::ErrorBox)
};

} // namespace

QString ErrorBoxText(const QString& message)
{
    // Emptiness is tested first, as back() needs a character. "Why?" becomes "Why?." since the
    // question mark sorts after the full stop, while "Stop!" stays.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

namespace {

bool StaysOnTop(const QWidget* window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Whether a box for the window must stay on top to be seen: the window stays on top, or another
// window of the program that does (a fill dialog) is open and may cover it.
bool NeedsToStayOnTop(const QWidget* window)
{
    if (window != nullptr && StaysOnTop(window))
        return true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* other) {
        return other->isVisible() && !qobject_cast<const QMessageBox*>(other) && StaysOnTop(other);
    });
}

} // namespace

void PresentErrorBox(QWidget* parent, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Morvane"), text,
                                QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (NeedsToStayOnTop(parent != nullptr ? parent->window() : nullptr))
        box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->open();
    box->raise();
    box->activateWindow();
}

int ShowErrorBoxAndEnd(const QString& message)
{
    auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Morvane"),
                                ErrorBoxText(message), QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the box is what ends the exec() below.
    QObject::connect(box, &QDialog::finished, qApp, &QCoreApplication::quit);
    box->show();
    QApplication::exec();
    return 1;
}

void ReportError(const ErrorBoxPresenter& present, QWidget* parent, const QString& message)
{
    const QString text = ErrorBoxText(message);
    if (present)
        present(parent, text);
    else
        PresentErrorBox(parent, text);
}

void ShowErrorBox(QWidget* parent, const QString& message)
{
    ReportError(nullptr, parent, message);
}

void RunHandler(const ErrorBoxPresenter& present, QWidget* parent,
                const std::function<void()>& handler)
{
    QString message;
    try {
        handler();
        return;
    } catch (const std::exception& error) {
        message = profileqt::ErrorMessage(error);
    } catch (...) {
        message = Texts::tr("未知错误");
    }
    ReportError(present, parent, message);
}

} // namespace morvane::ui
