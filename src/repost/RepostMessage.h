#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace morvane::repost {

// Shows a message of the re-post to the user; the message may still be shown when it returns.
using RepostMessagePresenter = std::function<void(QWidget* parent, const QString& text)>;

// The re-post's message box: modal to parent, which owns it, the caption "ok", the text as it
// stands, no icon and one OK button. Returns at once; the box deletes itself when closed.
void PresentRepostMessage(QWidget* parent, const QString& text);

} // namespace morvane::repost
