/*
 * Turns clicks and keys in a small search bar into FindRequested signals; the searching itself is
 * left to whoever is connected. The constructor builds the bar hidden, Open shows it, and Close
 * hides it and sends an empty text. The event filter on the text box handles Enter and Escape
 * before the box sees them.
 */
#include "FindBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace morvane::app {

FindBar::FindBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FindBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(new QLabel(tr("查找："), this));
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("FindText"));
    m_text->installEventFilter(this);
    layout->addWidget(m_text, 1);
    const auto addButton = [this, layout](const QString& text, auto action) {
        auto* button = new QToolButton(this);
        button->setText(text);
        // A click leaves the keyboard in the text box, so typing can go on.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, action);
        layout->addWidget(button);
    };
    addButton(
        tr("上一个"), [this] { emit FindRequested(m_text->text(), true); });
    addButton(
        tr("下一个"), [this] { emit FindRequested(m_text->text(), false); });
    addButton(tr("关闭"), [this] { Close(); });
    hide();
}

void FindBar::Open()
{
    show();
    m_text->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, typing replaces it, while Enter searches for it again.
    m_text->selectAll();
}

void FindBar::Close()
{
    hide();
    emit FindRequested(QString(), false);
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            Close();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Ctrl+Enter is a fill shortcut in FillShortcutTable, so it passes through here
            // without starting a search.
            if (key->modifiers() & Qt::ControlModifier)
                return false;
            emit FindRequested(m_text->text(), (key->modifiers() & Qt::ShiftModifier) != 0);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace morvane::app
