#pragma once

#include <QString>
#include <functional>

namespace morvane::app {

// The language of the program's texts and of the page engine's own (its menus, error pages and
// form messages).
enum class UiLanguage
{
    Chinese,
    English,
};

// The language the locale variables ask for, looked up by variable in the order the C library
// reads them for messages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG; the first that is set and not
// empty decides; of LANGUAGE's list only the first entry): English when it names English (en,
// en_US.UTF-8, en-GB, ...), Chinese for anything else and when none is set.
UiLanguage LanguageFromVariables(const std::function<QString(const char* name)>& variable);

// The language of this process, from its environment.
UiLanguage ProgramLanguage();

// The language's name for the page engine and the Accept-Language of its requests: "zh-CN" or
// "en-US".
QString EngineLanguageName(UiLanguage language);

} // namespace morvane::app
