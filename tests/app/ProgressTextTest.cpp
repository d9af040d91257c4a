/*
 * Checks the text made from a progress value and its maximum. No value means the panel keeps what
 * it shows, while an empty string clears it. Percentages are cut towards zero and capped at 100,
 * but have no lower limit.
 */
#include "ProgressText.h"

#include <QTest>
#include <climits>

using morvane::app::ProgressText;

class ProgressTextTest : public QObject
{
    Q_OBJECT
private slots:
    void progress_data()
    {
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("progressMax");
        QTest::addColumn<bool>("changesPanel");
        QTest::addColumn<QString>("text");
        QTest::newRow("50 of 200") << 50 << 200 << true << "25%";
        QTest::newRow("2 of 3 truncates") << 2 << 3 << true << "66%";
        QTest::newRow("999 of 1000") << 999 << 1000 << true << "99%";
        // 1 * 100 / 1000 is cut to 0, and zero gives an empty text, not "0%".
        QTest::newRow("1 of 1000 empties") << 1 << 1000 << true << "";
        QTest::newRow("300 of 200 capped") << 300 << 200 << true << "100%";
        QTest::newRow("max 0 keeps the panel") << 5 << 0 << false << "";
        QTest::newRow("-1 of 10000 empties") << -1 << 10000 << true << "";
        // -100 / 101 is also cut to 0, so no "-0%" appears.
        QTest::newRow("-1 of 101 empties") << -1 << 101 << true << "";
        QTest::newRow("-1 of 4") << -1 << 4 << true << "-25%";
        QTest::newRow("-1 of 100") << -1 << 100 << true << "-1%";
        QTest::newRow("0 of 100 empties") << 0 << 100 << true << "";
        QTest::newRow("100 of 100") << 100 << 100 << true << "100%";
        // Exact percentages are not lost to floating point rounding (0.29 * 100 < 29).
        QTest::newRow("29 of 100") << 29 << 100 << true << "29%";
        QTest::newRow("57 of 100") << 57 << 100 << true << "57%";
        QTest::newRow("negative max") << 1 << -2 << true << "-50%";
        // The quotient is 214748364800 before the cap, too large for a 32-bit int, so the
        // calculation needs a wider type.
        QTest::newRow("INT_MIN of -1") << INT_MIN << -1 << true << "100%";
        QTest::newRow("INT_MIN of 1") << INT_MIN << 1 << true << "-214748364800%";
        QTest::newRow("INT_MAX of INT_MAX") << INT_MAX << INT_MAX << true << "100%";
    }
    void progress()
    {
        QFETCH(int, progress);
        QFETCH(int, progressMax);
        QFETCH(bool, changesPanel);
        QFETCH(QString, text);
        const std::optional<QString> result = ProgressText(progress, progressMax);
        QCOMPARE(result.has_value(), changesPanel);
        // Only a result that holds a value may be dereferenced.
        if (changesPanel)
            QCOMPARE(*result, text);
    }
};

QTEST_GUILESS_MAIN(ProgressTextTest)
#include "ProgressTextTest.moc"
