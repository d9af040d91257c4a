#pragma once

#include "ProfileFolder.h"
#include "ProgramLanguage.h"

#include <QObject>

namespace morvane::app {

// The language the program fills in, which picks the information file (info.txt or
// infoen.txt). One for the whole program: every window's flag shows it and switches it, and
// every fill of every window uses it.
class FillLanguageChoice final : public QObject
{
    Q_OBJECT
public:
    explicit FillLanguageChoice(profile::FillLanguage language = profile::FillLanguage::Chinese);

    profile::FillLanguage Language() const { return m_language; }
    bool English() const { return m_language == profile::FillLanguage::English; }
    void SetLanguage(profile::FillLanguage language);
    void Toggle();

signals:
    void Changed(profile::FillLanguage language);

private:
    profile::FillLanguage m_language;
};

// The fill language the program starts in: English when the program speaks English, as its
// person then most likely fills in English forms; Chinese otherwise.
profile::FillLanguage StartFillLanguage(ProgramLanguage language);

} // namespace morvane::app
