/*
 * Picks the program's language from locale variables and maps it to the engine's language name.
 * LocaleName finds the first setting that is not empty, and ProgramLanguageOf compares its
 * language part with "en".
 */
#include "ProgramLanguage.h"

#include <QRegularExpression>

namespace morvane::app {

namespace {

QString LocaleName(const QProcessEnvironment& environment)
{
    const QString languages = environment.value(QStringLiteral("LANGUAGE"));
    // With LANGUAGE set to "de:en" only "de" counts, which gives Chinese.
    const QString first = languages.section(QLatin1Char(':'), 0, 0);
    if (!first.isEmpty())
        return first;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment.value(QLatin1String(name));
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

} // namespace

ProgramLanguage ProgramLanguageOf(const QProcessEnvironment& environment)
{
    // A locale name is language[_territory][.codeset][@modifier].
    const QString name = LocaleName(environment);
    // "en_GB.UTF-8" is cut at index 2; without a separator indexOf gives -1 and left returns the
    // whole name.
    const QString language = name.left(name.indexOf(QRegularExpression(QStringLiteral("[_.@]"))));
    return language == QLatin1String("en") ? ProgramLanguage::English : ProgramLanguage::Chinese;
}

ProgramLanguage SystemProgramLanguage()
{
    return ProgramLanguageOf(QProcessEnvironment::systemEnvironment());
}

QString EngineLanguageName(ProgramLanguage language)
{
    return language == ProgramLanguage::English ? QStringLiteral("en-US") : QStringLiteral("zh-CN");
}

} // namespace morvane::app
