#pragma once

#include <QWidget>

class QLineEdit;

namespace morvane::app {

// The small bar that searches the page for a text: Enter finds the next place, Shift+Enter the
// one before, Esc or its close button hides it and ends the search.
class FindBar final : public QWidget
{
    Q_OBJECT
public:
    explicit FindBar(QWidget* parent = nullptr);

    // Shows the bar with its text selected and the keyboard in it.
    void Open();
    void Close();
    QLineEdit* TextBox() const { return m_text; }

signals:
    // An empty text ends the search.
    void FindRequested(const QString& text, bool backward);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_text = nullptr;
};

} // namespace morvane::app
