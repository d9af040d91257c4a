// A bare engine view, the floor of the program's start-up (bench/app/StartupBenchmark): the
// application, a profile that keeps its data in a folder (as the program's does), one view shown
// maximised, the page loaded. Nothing else.
//   morvane_bare_engine_view URL FOLDER

#include <QApplication>
#include <QDir>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: morvane_bare_engine_view URL FOLDER\n");
        return 2;
    }
    const QString folder = arguments.at(2);
    auto* profile = new QWebEngineProfile(QStringLiteral("Bare"), &application);
    profile->setPersistentStoragePath(folder);
    profile->setCachePath(QDir(folder).filePath(QStringLiteral("cache")));
    profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
    int result = 0;
    {
        QWebEngineView view;
        view.setPage(new QWebEnginePage(profile, &view));
        view.showMaximized();
        view.load(QUrl(arguments.at(1)));
        result = QApplication::exec();
    }
    return result;
}
