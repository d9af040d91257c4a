#include "PageEngineFactory.h"

#include "WebEnginePageEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>
#include <QWebEngineProfile>

namespace morvane::page {

namespace {

QPointer<QWebEngineProfile>& PersistentProfile()
{
    static QPointer<QWebEngineProfile> profile;
    return profile;
}

QString& EngineLanguage()
{
    static QString language;
    return language;
}

// The value of the engine flag --lang in flags; empty when there is none.
QString LanguageFlag(const QString& flags)
{
    static const QRegularExpression flag(QStringLiteral("(?:^|\\s)--lang=(\\S+)"));
    return flag.match(flags).captured(1);
}

// The Accept-Language of the engine's requests: the language, then its language without region,
// then English.
QString AcceptLanguage(const QString& language)
{
    const QString bare = language.section(QLatin1Char('-'), 0, 0);
    QStringList languages{language};
    if (bare != language)
        languages.append(bare + QStringLiteral(";q=0.9"));
    if (bare != QLatin1String("en"))
        languages.append(QStringLiteral("en;q=0.8"));
    return languages.join(QLatin1Char(','));
}

// The engine's context menu takes its entries' names from Qt's translation of the engine; the
// profile carries the languages of requests. Both once the application object exists.
void ApplyEngineLanguage(QWebEngineProfile* profile)
{
    const QString& language = EngineLanguage();
    if (language.isEmpty())
        return;
    static bool translated = false;
    if (!translated) {
        translated = true;
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QLocale(language), QStringLiteral("qtwebengine"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
    const QString accept = AcceptLanguage(language);
    if (profile->httpAcceptLanguage() != accept)
        profile->setHttpAcceptLanguage(accept);
}

} // namespace

std::unique_ptr<PageEngine> CreateWebPageEngine(QWidget* parent)
{
    QWebEngineProfile* profile = PersistentProfile().data();
    ApplyEngineLanguage(profile != nullptr ? profile : QWebEngineProfile::defaultProfile());
    return std::make_unique<WebEnginePageEngine>(parent, profile);
}

void UseEngineLanguage(const QString& language)
{
    const QString flags = qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS");
    const QString given = LanguageFlag(flags);
    if (!given.isEmpty()) {
        EngineLanguage() = given;
        return;
    }
    EngineLanguage() = language;
    const QString withLanguage =
        (flags.trimmed().isEmpty() ? QString() : flags.trimmed() + QLatin1Char(' ')) +
        QStringLiteral("--lang=") + language;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", withLanguage.toLocal8Bit());
}

void UsePersistentBrowsingData(const QString& folder)
{
    // Owned by the application object, so it outlives every page, which main deletes first.
    auto* profile = new QWebEngineProfile(QStringLiteral("Morvane"), QCoreApplication::instance());
    profile->setPersistentStoragePath(folder);
    profile->setCachePath(QDir(folder).filePath(QStringLiteral("cache")));
    profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
    PersistentProfile() = profile;
}

} // namespace morvane::page
