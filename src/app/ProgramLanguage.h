#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace morvane::app {

// The language of the program's own texts. Chinese is the language they are written in.
enum class ProgramLanguage
{
    Chinese,
    English,
};

// The language the locale settings of environment ask for, taken as gettext orders them: the
// first entry of LANGUAGE, else LC_ALL, else LC_MESSAGES, else LANG (an empty variable counts as
// unset). English when that names English ("en", "en_GB.UTF-8"); Chinese for any other language,
// for C and POSIX, and when nothing is set.
ProgramLanguage ProgramLanguageOf(const QProcessEnvironment& environment);

// ProgramLanguageOf the environment the program was started in.
ProgramLanguage SystemProgramLanguage();

// The language the page engine speaks for a program language: "zh-CN" or "en-US".
QString EngineLanguageName(ProgramLanguage language);

} // namespace morvane::app
