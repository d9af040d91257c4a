#include "ProgramLanguage.h"

#include <QtGlobal>

namespace morvane::app {

UiLanguage LanguageFromVariables(const std::function<QString(const char* name)>& variable)
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = variable(name).section(QLatin1Char(':'), 0, 0).trimmed();
        if (value.isEmpty())
            continue;
        // "en", "en_US.UTF-8", "en-GB", "en@quot"; not "eng..." or "enx".
        const bool english = value.startsWith(QLatin1String("en"), Qt::CaseInsensitive) &&
                             (value.size() == 2 || QStringLiteral("_-.@").contains(value.at(2)));
        return english ? UiLanguage::English : UiLanguage::Chinese;
    }
    return UiLanguage::Chinese;
}

UiLanguage ProgramLanguage()
{
    return LanguageFromVariables([](const char* name) { return qEnvironmentVariable(name); });
}

QString EngineLanguageName(UiLanguage language)
{
    return language == UiLanguage::English ? QStringLiteral("en-US") : QStringLiteral("zh-CN");
}

} // namespace morvane::app
