#pragma once

#include "ProgramLanguage.h"

class QTranslator;

namespace morvane::app {

// Loads the translation of the program's texts into language, built into the program, into
// translator. False for Chinese, the language the texts are written in, which needs none.
bool LoadProgramTranslation(QTranslator& translator, ProgramLanguage language);

} // namespace morvane::app
