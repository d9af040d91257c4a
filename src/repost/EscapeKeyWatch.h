#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace morvane::repost {

// Esc during a re-post run, watched by an application-wide event filter for as long as the
// object lives. A press of Esc in any window of the program counts while the watch is armed.
// Presses aimed at the run's own browser window are taken by the watch whether it is armed or
// not: there Esc would otherwise stop the page's load and so cut a pass short.
class EscapeKeyWatch final : public QObject
{
    Q_OBJECT
public:
    explicit EscapeKeyWatch(QWidget* runWindow);
    ~EscapeKeyWatch() override;

    // Forgets earlier presses and counts the presses from now on.
    void Arm();
    void Disarm() { m_armed = false; }
    // Whether Esc was pressed since the watch was last armed.
    bool Pressed() const { return m_pressed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InRunWindow(QObject* receiver) const;

    QPointer<QWidget> m_runWindow;
    bool m_armed = false;
    bool m_pressed = false;
};

} // namespace morvane::repost
