#include "PageEngineFactory.h"

#include "WebEnginePageEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QWebEngineProfile>

namespace morvane::page {

namespace {

QPointer<QWebEngineProfile>& PersistentProfile()
{
    static QPointer<QWebEngineProfile> profile;
    return profile;
}

} // namespace

std::unique_ptr<PageEngine> CreateWebPageEngine(QWidget* parent)
{
    return std::make_unique<WebEnginePageEngine>(parent, PersistentProfile().data());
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
