#pragma once

#include <QObject>

class QWidget;

namespace morvane::repost {

// Esc during a re-post run, watched by an application-wide event filter from Start to Stop: a
// press of Esc in any window of the program is reported. Presses aimed at the run's own browser
// window are taken by the watch, so that the press that stops the run does not also stop the
// page's load there.
class EscapeKeyWatch final : public QObject
{
    Q_OBJECT
public:
    // runWindow must outlive the watch.
    explicit EscapeKeyWatch(QWidget* runWindow, QObject* parent = nullptr);
    ~EscapeKeyWatch() override;

    void Start();
    // May be called from a slot of Pressed.
    void Stop();

signals:
    void Pressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InRunWindow(QObject* receiver) const;

    QWidget* m_runWindow;
    bool m_watching = false;
};

} // namespace morvane::repost
