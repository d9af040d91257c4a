/*
 * Checks how the interface language follows from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, looked at
 * in that order with the first non-empty one deciding. Each row supplies all four values, and the
 * test hands them over through a lookup function, so the result does not depend on the environment
 * of the machine. English needs the language code en; everything else in the table gives Chinese.
 */
#include "ProgramLanguage.h"

#include <QMap>
#include <QTest>

using namespace morvane::app;

// Lets QTest store the enum in a data column and fetch it again. It has to stand outside any
// namespace and before the first use in addColumn.
Q_DECLARE_METATYPE(morvane::app::UiLanguage)

class ProgramLanguageTest : public QObject
{
    Q_OBJECT
private slots:
    void languageFromVariables_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("all");
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<UiLanguage>("expected");
        const UiLanguage zh = UiLanguage::Chinese;
        const UiLanguage en = UiLanguage::English;
        // With all four empty the result is the default, Chinese.
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << "" << zh;
        QTest::newRow("English LANG") << ""
                                      << ""
                                      << ""
                                      << "en_US.UTF-8" << en;
        QTest::newRow("Chinese LANG") << ""
                                      << ""
                                      << ""
                                      << "zh_CN.UTF-8" << zh;
        // A language that is neither of the two falls back to Chinese, not to English.
        QTest::newRow("other language") << ""
                                        << ""
                                        << ""
                                        << "de_DE.UTF-8" << zh;
        QTest::newRow("C locale") << ""
                                  << ""
                                  << ""
                                  << "C.UTF-8" << zh;
        QTest::newRow("bare en") << ""
                                 << ""
                                 << ""
                                 << "en" << en;
        // The code may end at "@" as well as at "_", "." or the end of the string.
        QTest::newRow("en with modifier") << ""
                                          << ""
                                          << ""
                                          << "en@quot" << en;
        // A plain test for the prefix "en" would wrongly accept this one.
        QTest::newRow("not English though it starts so") << ""
                                                         << ""
                                                         << ""
                                                         << "enx_XX" << zh;
        QTest::newRow("LC_MESSAGES before LANG") << ""
                                                 << ""
                                                 << "en_GB.UTF-8"
                                                 << "zh_CN" << en;
        // Both lower variables say English, so this fails if LC_ALL is passed over.
        QTest::newRow("LC_ALL before LC_MESSAGES") << ""
                                                   << "zh_CN"
                                                   << "en_GB"
                                                   << "en_GB" << zh;
        // LANGUAGE is a list separated by colons. Its first entry, en_US, decides, even against
        // the Chinese LC_ALL.
        QTest::newRow("LANGUAGE first") << "en_US:zh_CN"
                                        << "zh_CN"
                                        << ""
                                        << "" << en;
        // The search stops at zh_CN: neither the later en_US in the list nor the one in LANG is
        // used.
        QTest::newRow("first entry of LANGUAGE") << "zh_CN:en_US"
                                                 << ""
                                                 << ""
                                                 << "en_US" << zh;
        QTest::newRow("empty LANGUAGE skipped") << ""
                                                << ""
                                                << ""
                                                << "en_US" << en;
    }

    void languageFromVariables()
    {
        QFETCH(QString, language);
        QFETCH(QString, all);
        QFETCH(QString, messages);
        QFETCH(QString, lang);
        QFETCH(UiLanguage, expected);
        const QMap<QString, QString> variables{{QStringLiteral("LANGUAGE"), language},
                                               {QStringLiteral("LC_ALL"), all},
                                               {QStringLiteral("LC_MESSAGES"), messages},
                                               {QStringLiteral("LANG"), lang}};
        // An unknown name yields an empty string from the map, the same as a variable that is set
        // but empty.
        const UiLanguage found = LanguageFromVariables(
            [&](const char* name) { return variables.value(QString::fromLatin1(name)); });
        QCOMPARE(found, expected);
    }
};

QTEST_GUILESS_MAIN(ProgramLanguageTest)
#include "ProgramLanguageTest.moc"
