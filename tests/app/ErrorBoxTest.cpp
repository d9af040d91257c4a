#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <stdexcept>

using namespace morvane::app;

class ErrorBoxTest : public QObject
{
    Q_OBJECT
private slots:
    void text_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Chinese") << QStringLiteral("页面没有响应")
                                 << QStringLiteral("页面没有响应.");
        QTest::newRow("letter") << "Stream write error"
                                << "Stream write error.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("comma sorts before") << "a,"
                                            << "a,";
        QTest::newRow("space sorts before") << "a "
                                            << "a ";
        QTest::newRow("slash sorts after") << "/tmp/"
                                           << "/tmp/.";
        QTest::newRow("digit") << "Cannot open file /x/addr.txt"
                               << "Cannot open file /x/addr.txt.";
        QTest::newRow("full-width stop") << QStringLiteral("错误。") << QStringLiteral("错误。.");
        QTest::newRow("empty") << ""
                               << "";
    }
    void text()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }

    // The real box: error icon, caption "Morvane", one OK button, the text with its full stop.
    void messageBox()
    {
        QString caption;
        QString boxText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            caption = box->windowTitle();
            boxText = box->text();
            icon = box->icon();
            buttons = static_cast<int>(box->buttons().size());
            box->accept();
        });
        ShowErrorBox(nullptr, QStringLiteral("Cannot create file x"));
        QCOMPARE(caption, QStringLiteral("Morvane"));
        QCOMPARE(boxText, QStringLiteral("Cannot create file x."));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, 1);
    }

    void runHandlerShowsWhatLeavesIt()
    {
        QStringList shown;
        const ErrorBoxPresenter previous =
            SetErrorBoxPresenter([&](QWidget*, const QString& text) { shown.append(text); });
        bool ranOn = false;
        RunHandler(nullptr, [] { throw std::runtime_error("Stream write error"); });
        RunHandler(nullptr, [&] { ranOn = true; });
        SetErrorBoxPresenter(previous);
        QCOMPARE(shown, QStringList{"Stream write error."});
        QVERIFY(ranOn);
    }
};

QTEST_MAIN(ErrorBoxTest)
#include "ErrorBoxTest.moc"
