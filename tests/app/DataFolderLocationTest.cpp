/*
 * Lays out an installed program under a temporary root and checks that the data folder chosen for
 * it is Qt's own AppDataLocation, with XDG_DATA_HOME both set and unset. The environment and
 * application name are set before either path is asked for, as the result depends on them.
 */
#include "DataFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// An installed program's data folder is the one the desktop's other programs (and Qt's own
// browsing data beside it) know as the program's application data folder.
class DataFolderLocationTest : public QObject
{
    Q_OBJECT
private slots:
    void installedDataFolderIsTheApplicationDataFolder_data()
    {
        QTest::addColumn<QString>("dataHome");
        QTest::newRow("XDG_DATA_HOME set") << QStringLiteral("xdg");
        QTest::newRow("XDG_DATA_HOME unset") << QString();
    }

    void installedDataFolderIsTheApplicationDataFolder()
    {
        QFETCH(QString, dataHome);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("usr/bin")));
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("usr/share/morvane/sample")));
        // Keeps the unset row away from the user's real home: Qt then answers
        // <root>/home/.local/share/Morvane, and <root>/xdg/Morvane in the other row.
        qputenv("HOME", QFile::encodeName(root.filePath(QStringLiteral("home"))));
        if (dataHome.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(dataHome)));
        QCoreApplication::setApplicationName(QStringLiteral("Morvane"));

        const auto folders = morvane::profile::ChooseDataFolders(
            QFile::encodeName(root.filePath(QStringLiteral("usr/bin"))).toStdString());

        QCOMPARE(QFile::decodeName(folders.data.c_str()),
                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    }
};

QTEST_GUILESS_MAIN(DataFolderLocationTest)
#include "DataFolderLocationTest.moc"
