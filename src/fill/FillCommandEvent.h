#pragma once

#include <QEvent>

namespace morvane::fill {

// The command a browser window posts to a fill dialog to have it fill at once. It is posted, not
// sent, so a dialog's show sequence has always finished before the dialog handles it.
class FillCommandEvent final : public QEvent
{
public:
    // Inside Qt's range of user event types.
    static constexpr QEvent::Type EventType = static_cast<QEvent::Type>(2024);
    static constexpr int FillAndClose = 101;
    static constexpr int FillSubmitAndClose = 102;

    explicit FillCommandEvent(int command) : QEvent(EventType), m_command(command) {}

    // FillAndClose, FillSubmitAndClose, or any other value, which a dialog ignores.
    int Command() const { return m_command; }

private:
    int m_command;
};

} // namespace morvane::fill
