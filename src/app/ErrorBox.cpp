/*
 * Runs handlers so that an exception ends in a modal error box instead of reaching Qt's event
 * loop. RunHandler catches, ShowErrorBox has the text finished by ErrorBoxText and presents it,
 * and a replaceable presenter takes the box's place when one is set.
 */
#include "ErrorBox.h"

#include <QMessageBox>
#include <utility>

namespace morvane::app {

namespace {

ErrorBoxPresenter& Presenter()
{
    // Created on first use, so it is ready even for a call made during static initialisation.
    static ErrorBoxPresenter presenter;
    return presenter;
}

} // namespace

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

void ShowErrorBox(QWidget* parent, const QString& message)
{
    const QString text = ErrorBoxText(message);
    if (Presenter()) {
        Presenter()(parent, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Morvane"), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

ErrorBoxPresenter SetErrorBoxPresenter(ErrorBoxPresenter presenter)
{
    return std::exchange(Presenter(), std::move(presenter));
}

void RunHandler(QWidget* parent, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorBox(parent, QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(parent, QStringLiteral("未知错误"));
    }
}

} // namespace morvane::app
