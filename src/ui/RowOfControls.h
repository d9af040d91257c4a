#pragma once

#include <QList>

class QWidget;

namespace morvane::ui {

// Controls placed by hand on one line, given left to right: each label and button is widened to
// the width its text needs (never narrowed), and the controls after it move right by what it
// gained, so that the gaps stay as laid out. Returns the right edge (x + width) of the last one.
int FitRowToTexts(const QList<QWidget*>& row);

} // namespace morvane::ui
