#pragma once

#include <QFont>

namespace morvane::ui {

// "宋体" (a Song/Ming serif face) with characters pixelHeight pixels high; where it is missing the
// closest installed font of the same kind (a CJK serif, then a CJK sans) stands in.
QFont SongTiFont(int pixelHeight);

// "MS Sans Serif" with characters pixelHeight pixels high, or the closest installed sans serif
// face that also has the Chinese characters.
QFont MsSansSerifFont(int pixelHeight);

} // namespace morvane::ui
