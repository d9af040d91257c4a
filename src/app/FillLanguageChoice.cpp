#include "FillLanguageChoice.h"

namespace morvane::app {

FillLanguageChoice::FillLanguageChoice(profile::FillLanguage language) : m_language(language) {}

void FillLanguageChoice::SetLanguage(profile::FillLanguage language)
{
    if (language == m_language)
        return;
    m_language = language;
    emit Changed(m_language);
}

void FillLanguageChoice::Toggle()
{
    SetLanguage(English() ? profile::FillLanguage::Chinese : profile::FillLanguage::English);
}

profile::FillLanguage StartFillLanguage(ProgramLanguage language)
{
    return language == ProgramLanguage::English ? profile::FillLanguage::English
                                                : profile::FillLanguage::Chinese;
}

} // namespace morvane::app
