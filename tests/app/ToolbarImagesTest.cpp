#include "ToolbarImages.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

using namespace morvane::app;

class ToolbarImagesTest : public QObject
{
    Q_OBJECT
private slots:
    // Every picture exists, is 24 x 24 and is drawn (not blank); the discs are green or red.
    void images_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("centreHue"); // "green", "red" or "" for not checked
        QTest::newRow("back") << 0 << "green";
        QTest::newRow("forward") << 1 << "green";
        QTest::newRow("refresh") << 2 << "";
        QTest::newRow("stop") << 3 << "red";
        QTest::newRow("fill") << 4 << "";
        QTest::newRow("undo fill") << 5 << "";
        QTest::newRow("settings") << 6 << "";
        QTest::newRow("language") << 7 << "";
        QTest::newRow("more software") << 8 << "";
        QTest::newRow("favourites") << 9 << "";
        QTest::newRow("re-post") << 10 << "";
    }
    void images()
    {
        QFETCH(int, index);
        QFETCH(QString, centreHue);
        const QIcon icon = ToolbarIcon(static_cast<ToolbarImage>(index));
        QVERIFY(!icon.isNull());
        const QImage image = icon.pixmap(QSize(24, 24), 1.0).toImage();
        QCOMPARE(image.size(), QSize(24, 24));
        int opaque = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                opaque += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
        QVERIFY2(opaque > 100, qPrintable(QString::number(opaque)));
        const QColor disc = image.pixelColor(12, 3); // inside the disc, above the arrow or cross
        if (centreHue == QLatin1String("green"))
            QVERIFY(disc.green() > disc.red() && disc.green() > disc.blue());
        else if (centreHue == QLatin1String("red"))
            QVERIFY(disc.red() > disc.green() && disc.red() > disc.blue());
    }

    void outOfRange()
    {
        QVERIFY(ToolbarIcon(static_cast<ToolbarImage>(-1)).isNull());
        QVERIFY(ToolbarIcon(static_cast<ToolbarImage>(ToolbarImageCount)).isNull());
    }
};

// Pixmaps need a GUI application object, so the guiless main would not do here.
QTEST_MAIN(ToolbarImagesTest)
#include "ToolbarImagesTest.moc"
