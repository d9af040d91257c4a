/*
 * Loads the English texts from a built-in resource; false means either that Chinese needs no
 * translation or that loading failed.
 */
#include "ProgramTranslation.h"

#include <QTranslator>

namespace morvane::app {

bool LoadProgramTranslation(QTranslator& translator, ProgramLanguage language)
{
    switch (language) {
    case ProgramLanguage::Chinese:
        return false;
    case ProgramLanguage::English:
        return translator.load(QStringLiteral(":/i18n/morvane_en.qm"));
    }
    return false;
}

} // namespace morvane::app
