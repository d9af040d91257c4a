#pragma once

#include <QObject>

namespace morvane::app {

// The program's one application-wide key filter. Inside a browser window, the keys that belong to
// the page (IsRoutedToPage) reach the page or the address box and are never shortcuts there,
// and Tab never moves the focus among the window's controls. In the program's other windows
// (a fill dialog), which have no shortcuts of their own, the fill shortcuts act on the main
// browser window while it is enabled.
class KeyboardRouter final : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace morvane::app
