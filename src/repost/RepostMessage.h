#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace morvane::repost {

// Shows a message of the re-post to the user and returns once it has been closed.
using RepostMessagePresenter = std::function<void(QWidget* parent, const QString& text)>;

// The re-post's message box: modal, owned by parent, the caption "ok", the text as it stands,
// no icon and one OK button.
void PresentRepostMessage(QWidget* parent, const QString& text);

} // namespace morvane::repost
