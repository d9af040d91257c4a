#pragma once

#include <QElapsedTimer>
#include <QObject>

class QTimer;
class QWidget;

namespace morvane::app {

// Keeps a window maximised while it is being put on the screen. A window manager that maps the
// window late (a busy machine) can drop the state asked for before the window was shown, or apply
// its own placement afterwards; until the person acts on the window, or it has stayed maximised
// for a while, or the hold's time is up, the state is asked for again whenever it is lost.
class MaximisedHold final : public QObject
{
    Q_OBJECT
public:
    static constexpr int HoldLimitMs = 8000;
    static constexpr int SteadyMs = 1500;

    explicit MaximisedHold(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Check();
    void Stop();

    QWidget* m_window;
    QTimer* m_poll;
    QElapsedTimer m_since;
    QElapsedTimer m_steady;
};

} // namespace morvane::app
