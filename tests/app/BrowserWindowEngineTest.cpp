#include "AddressBox.h"
#include "AppTestSupport.h"
#include "BrowserWindow.h"
#include "FavouritesWindow.h"
#include "PageEngine.h"
#include "PageTestSupport.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QToolButton>

using namespace morvane::app;
using morvane::page::PageEngine;

namespace {

// Two sites on local ports. The page's site answers every address with a page whose button
// "go" runs the script set, the other site's address in it as %1. The other site answers /empty
// with 204 No Content, /file with an attachment, holds the answer to /slow for as long as it lives
// and answers anything else with a page; it notes every address it was asked for.
class TwoSites final : public QObject
{
public:
    TwoSites()
    {
        Serve(m_page, [this](QTcpSocket* socket, const QByteArray&) {
            Answer(socket, "200 OK", "text/html",
                   "<!DOCTYPE html><title>page</title><button id=\"go\">go</button><script>"
                   "document.getElementById('go').onclick = () => { " +
                       m_script.arg(OtherOrigin()).toUtf8() + " };</script>");
        });
        Serve(m_other, [this](QTcpSocket* socket, const QByteArray& path) {
            m_asked.append(path);
            if (path == "/empty")
                Answer(socket, "204 No Content", "", "");
            else if (path == "/file")
                Answer(socket, "200 OK",
                       "application/octet-stream\r\nContent-Disposition: attachment; "
                       "filename=\"other.txt\"",
                       "other");
            else if (path != "/slow")
                Answer(socket, "200 OK", "text/html", "<!DOCTYPE html><title>other</title>");
        });
    }

    bool IsListening() const { return m_page.isListening() && m_other.isListening(); }
    void SetScript(const QString& script) { m_script = script; }
    QString PageUrl() const
    {
        return QStringLiteral("http://127.0.0.1:%1/page").arg(m_page.serverPort());
    }
    QString OtherOrigin() const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_other.serverPort());
    }
    bool OtherWasAskedFor(const QByteArray& path) const { return m_asked.contains(path); }

private:
    template <typename Handler> void Serve(QTcpServer& server, Handler handler)
    {
        connect(&server, &QTcpServer::newConnection, this, [&server, handler] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                socket->setParent(&server);
                connect(socket, &QTcpSocket::readyRead, socket, [socket, handler] {
                    QByteArray request = socket->property("request").toByteArray();
                    request += socket->readAll();
                    socket->setProperty("request", request);
                    if (!request.contains("\r\n\r\n"))
                        return;
                    const QList<QByteArray> line = request.left(request.indexOf('\r')).split(' ');
                    handler(socket, line.value(1));
                });
            }
        });
        server.listen(QHostAddress::LocalHost);
    }
    static void Answer(QTcpSocket* socket, const QByteArray& status, const QByteArray& type,
                       const QByteArray& body)
    {
        socket->write("HTTP/1.1 " + status + "\r\nConnection: close\r\n" +
                      (type.isEmpty() ? QByteArray() : "Content-Type: " + type + "\r\n") +
                      "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer m_page;
    QTcpServer m_other;
    QString m_script;
    QList<QByteArray> m_asked;
};

} // namespace

// The browser window with the real page engine, for what only a page can show: frames, the
// engine's history, addresses as the engine reports them.
class BrowserWindowEngineTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { DestroyAllWindows(); }

    void startAddressReplacesHomePage()
    {
        TestProgram program;
        BrowserWindow* window = program.CreateWindow();
        const QString start = FixtureUrl(QStringLiteral("plain.html"));
        window->SetStartAddress(start);
        QSignalSpy completed(&window->Engine(), &PageEngine::DocumentComplete);
        window->show();
        QVERIFY(WaitForCompletion(completed, start));
        QCOMPARE(window->AddressBoxWidget()->currentText(), start);
    }

    // Once a page opens from the command line or the address box, what a person types goes to the
    // page's autofocus field, not to the address box; Ctrl+L still takes the keys to the box.
    void pageHasTheKeyboardAfterNavigation_data()
    {
        QTest::addColumn<bool>("fromCommandLine");
        QTest::newRow("command line") << true;
        QTest::newRow("address box") << false;
    }
    void pageHasTheKeyboardAfterNavigation()
    {
        QFETCH(bool, fromCommandLine);
        TestProgram program;
        const QString page = FixtureUrl(QStringLiteral("autofocus.html"));
        BrowserWindow* window = nullptr;
        if (fromCommandLine) {
            window = program.CreateWindow();
            window->SetStartAddress(page);
            QSignalSpy completed(&window->Engine(), &PageEngine::DocumentComplete);
            window->show();
            QVERIFY(WaitForCompletion(completed, page));
            QVERIFY(ActivateWindow(window));
        } else {
            window = program.CreateShownWindow();
            QVERIFY(window != nullptr);
            QVERIFY(ActivateWindow(window));
            window->AddressBoxWidget()->setFocus();
            QSignalSpy completed(&window->Engine(), &PageEngine::DocumentComplete);
            EnterAddress(*window, page);
            QVERIFY(WaitForCompletion(completed, page));
        }
        QTRY_VERIFY(window->Engine().View()->hasFocus());
        const auto typedValue = [window] {
            return PageFieldValues(window->Engine()).value(QStringLiteral("search"));
        };
        QTRY_COMPARE(PageTestSupport::Evaluate(window->Engine(),
                                               QStringLiteral("document.activeElement.name")),
                     QVariant(QStringLiteral("search")));
        QTest::keyClicks(KeyTarget(window), QStringLiteral("abc"));
        QTRY_COMPARE(typedValue(), QStringLiteral("abc"));
        QCOMPARE(window->AddressBoxWidget()->currentText(), page);
        QTest::keyClick(KeyTarget(window), Qt::Key_L, Qt::ControlModifier);
        QTRY_VERIFY(window->AddressBoxWidget()->hasFocus());
    }

    // An address containing "3721" is refused wherever it stands, also in a frame; the box
    // keeps its text, the page stays and the status bar says what was refused. Other navigations
    // write their address into the box.
    void navigationFilter_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("completes");   // the page that completes, when not refused
        QTest::addColumn<QString>("boxText");     // the box text afterwards, when not refused
        QTest::addColumn<QString>("statusNames"); // the refused address the status bar names
        const QString plain = FixtureUrl(QStringLiteral("plain.html"));
        QTest::newRow("host") << "http://www.3721.com/" << true << ""
                              << ""
                              << "http://www.3721.com/";
        QTest::newRow("path") << FixtureUrl(QStringLiteral("page3721.html")) << true << ""
                              << "" << FixtureUrl(QStringLiteral("page3721.html"));
        QTest::newRow("query") << FixtureUrl(QStringLiteral("plain.html"), QStringLiteral("x=3721"))
                               << true << ""
                               << ""
                               << FixtureUrl(QStringLiteral("plain.html"),
                                             QStringLiteral("x=3721"));
        QTest::newRow("frame") << FixtureUrl(QStringLiteral("frame_refused.html")) << false
                               << FixtureUrl(QStringLiteral("frame_refused.html"))
                               << FixtureUrl(QStringLiteral("frame_refused.html")) << "3721";
        QTest::newRow("plain page") << plain << false << plain << plain << "";
        // A frame's own page never shows in the address box: it keeps the page's address.
        QTest::newRow("plain frame") << FixtureUrl(QStringLiteral("frame_plain.html")) << false
                                     << FixtureUrl(QStringLiteral("frame_plain.html"))
                                     << FixtureUrl(QStringLiteral("frame_plain.html")) << "";
    }
    void navigationFilter()
    {
        QFETCH(QString, address);
        QFETCH(bool, refused);
        QFETCH(QString, completes);
        QFETCH(QString, boxText);
        QFETCH(QString, statusNames);
        TestProgram program;
        BrowserWindow* window = program.CreateShownWindow();
        QVERIFY(window != nullptr);
        const QString home = program.Environment()->homePage1;
        QCOMPARE(window->Engine().Url(), home);
        QSignalSpy completed(&window->Engine(), &PageEngine::DocumentComplete);
        QSignalSpy progress(&window->Engine(), &PageEngine::ProgressChange);
        window->Engine().Navigate(address);
        if (refused) {
            // The engine ends the refused load without a document; then everything is as it was.
            QTRY_VERIFY(progress.contains(QList<QVariant>{-1, PageEngine::ProgressMax}));
            QCOMPARE(window->AddressBoxWidget()->currentText(), home);
            QCOMPARE(window->Engine().Url(), home);
            QVERIFY(completed.isEmpty());
            QVERIFY(!window->AddressBoxWidget()->Entries().contains(address));
        } else {
            QVERIFY(WaitForCompletion(completed, completes));
            QCOMPARE(window->AddressBoxWidget()->currentText(), boxText);
        }
        const QString status = window->StatusPanelText(0);
        if (statusNames.isEmpty()) {
            QCOMPARE(status, QString());
        } else {
            QVERIFY2(status.startsWith(QStringLiteral("没有打开网址")) &&
                         status.contains(statusNames),
                     qPrintable(status));
        }
        QVERIFY(program.Errors().isEmpty());
    }

    void backForwardRefreshStopAndMoreSoftware()
    {
        TestProgram program;
        BrowserWindow* window = program.CreateShownWindow();
        QVERIFY(window != nullptr);
        const QString home = program.Environment()->homePage1;
        const QString plain = FixtureUrl(QStringLiteral("plain.html"));
        QSignalSpy completed(&window->Engine(), &PageEngine::DocumentComplete);
        window->Engine().Navigate(plain);
        QVERIFY(WaitForCompletion(completed, plain));
        completed.clear();
        QTest::mouseClick(ToolButton(*window, "ToolButton1"), Qt::LeftButton);
        QVERIFY(WaitForCompletion(completed, home));
        QCOMPARE(window->AddressBoxWidget()->currentText(), home);
        completed.clear();
        QTest::mouseClick(ToolButton(*window, "ToolButton2"), Qt::LeftButton);
        QVERIFY(WaitForCompletion(completed, plain));
        completed.clear();
        QTest::mouseClick(ToolButton(*window, "ToolButton4"), Qt::LeftButton);
        QVERIFY(WaitForCompletion(completed, plain));
        QTest::mouseClick(ToolButton(*window, "ToolButton5"), Qt::LeftButton);
        completed.clear();
        QTest::mouseClick(ToolButton(*window, "ToolButton13"), Qt::LeftButton);
        QVERIFY(WaitForCompletion(completed, program.Environment()->moreSoftwareAddress));
        QVERIFY(program.Errors().isEmpty());
    }

    // Entering an address that loads: the typed text (as the engine reports the navigation)
    // and the completed address are one entry when they are equal apart from case.
    void enterLoadsAndCompletionAddsNoDouble()
    {
        TestProgram program;
        BrowserWindow* window = program.CreateShownWindow();
        QVERIFY(window != nullptr);
        const int before = window->AddressBoxWidget()->count();
        const QString plain = FixtureUrl(QStringLiteral("plain.html"));
        QSignalSpy completed(&window->Engine(), &PageEngine::DocumentComplete);
        EnterAddress(*window, plain);
        QVERIFY(WaitForCompletion(completed, plain));
        QCOMPARE(window->AddressBoxWidget()->count(), before + 1);
        QCOMPARE(window->AddressBoxWidget()->itemText(0), plain);
        // Completing an address again does not move it.
        const QString home = program.Environment()->homePage1;
        completed.clear();
        window->Engine().Navigate(home);
        QVERIFY(WaitForCompletion(completed, home));
        QCOMPARE(window->AddressBoxWidget()->Entries(), (QStringList{plain, home}));
    }

    // The address box shows the address of the document on screen. A navigation to another site
    // that the page stops, that is answered without content, that is still waiting for its answer
    // or that turns into a download leaves the page's address in the box, in the history and in
    // the favourites; an address the person entered stays while its load is under way.
    void addressBoxShowsTheDocumentOnScreen_data()
    {
        QTest::addColumn<QString>("script");  // the page's, when its button is clicked
        QTest::addColumn<QString>("entered"); // what the person enters instead; "click": the
                                              // person clicks the button
        QTest::addColumn<QByteArray>("held"); // the other site's address held until the stop
        QTest::addColumn<bool>("pressEsc");   // the stop: the person's Esc, else the page's own
                                              // window.stop() once the answer is awaited
        QTest::newRow("page moves and stops at once")
            << "location.href = '%1/page'; window.stop();" << QString() << QByteArray() << false;
        QTest::newRow("page moves to no content")
            << "location.href = '%1/empty';" << QString() << QByteArray() << false;
        QTest::newRow("page moves to a slow answer and stops it")
            << "location.href = '%1/slow';" << QString() << QByteArray("/slow") << false;
        QTest::newRow("page moves to a slow answer, Esc")
            << "location.href = '%1/slow';" << QString() << QByteArray("/slow") << true;
        QTest::newRow("page moves to a download")
            << "location.href = '%1/file';" << QString() << QByteArray() << false;
        QTest::newRow("entered address without content")
            << QString() << "%1/empty" << QByteArray() << false;
        QTest::newRow("entered address answers slowly, Esc")
            << QString() << "%1/slow" << QByteArray("/slow") << true;
        QTest::newRow("entered address is a download")
            << QString() << "%1/file" << QByteArray() << false;
        QTest::newRow("person's click moves to a download") << "location.href = '%1/file';"
                                                            << "click" << QByteArray() << false;
    }
    void addressBoxShowsTheDocumentOnScreen()
    {
        QFETCH(QString, script);
        QFETCH(QString, entered);
        QFETCH(QByteArray, held);
        QFETCH(bool, pressEsc);
        QTemporaryDir downloadFolder;
        const PageTestSupport::DownloadFolderOverride downloads(downloadFolder.path());
        QVERIFY(downloads.Ok());
        TwoSites sites;
        QVERIFY(sites.IsListening());
        sites.SetScript(script);
        TestProgram program;
        BrowserWindow* window = program.CreateActiveWindow();
        QVERIFY(window != nullptr);
        QWidget* favourites = program.CreateFavouritesWindow();
        AddressBox* box = window->AddressBoxWidget();
        const QString page = sites.PageUrl();
        QSignalSpy progress(&window->Engine(), &PageEngine::ProgressChange);
        QVERIFY(LoadAddress(*window, page));
        QCOMPARE(box->currentText(), page);
        progress.clear();
        const QString typed =
            entered == QLatin1String("click") ? QString() : entered.arg(sites.OtherOrigin());
        if (entered == QLatin1String("click")) {
            const QList<QVariant> point =
                PageTestSupport::Evaluate(
                    window->Engine(), QStringLiteral("(() => { const r = document."
                                                     "getElementById('go').getBoundingClientRect();"
                                                     " return [r.x + 3, r.y + 3]; })()"))
                    .toList();
            QCOMPARE(point.size(), 2);
            QWidget* target = window->Engine().View()->focusProxy();
            QVERIFY(target != nullptr);
            QVERIFY(PageTestSupport::WaitUntilPainted(window->Engine()));
            QTest::mouseClick(target, Qt::LeftButton, {},
                              QPoint(point.at(0).toInt(), point.at(1).toInt()));
            entered.clear();
        } else if (!entered.isEmpty()) {
            box->setFocus();
            EnterAddress(*window, typed);
        } else {
            PageTestSupport::Evaluate(window->Engine(),
                                      QStringLiteral("document.getElementById('go').click()"));
        }
        const QList<QVariant> loadEnd{-1, PageEngine::ProgressMax};
        if (!held.isEmpty()) {
            QTRY_VERIFY(sites.OtherWasAskedFor(held));
            // The page holds the window's focus, whether or not the window is the active one
            // (which a busy machine may change meanwhile).
            QWidget* view = window->Engine().View();
            QTRY_VERIFY(
                window->focusWidget() != nullptr &&
                (window->focusWidget() == view || view->isAncestorOf(window->focusWidget())));
            QCOMPARE(box->currentText(), entered.isEmpty() ? page : typed);
            if (pressEsc)
                QTest::keyClick(KeyTarget(window), Qt::Key_Escape);
            else
                PageTestSupport::Evaluate(window->Engine(), QStringLiteral("window.stop()"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(progress.contains(loadEnd), 10000);
        QCOMPARE(window->Engine().Url(), page);
        QTRY_COMPARE(box->currentText(), page);

        QTest::mouseClick(ToolButton(*window, "ToolButton15"), Qt::LeftButton);
        QCOMPARE(favourites->findChild<QLineEdit*>(QStringLiteral("Edit2"))->text(), page);
        QVERIFY(CloseAndWait(window));
        const QString history = QString::fromUtf8(program.ReadHistory());
        QVERIFY2(history.contains(page), qPrintable(history));
        QVERIFY2(!history.contains(sites.OtherOrigin()), qPrintable(history));
    }
};

int main(int argc, char** argv)
{
    BrowserWindowEngineTest test;
    return RunAppTest(argc, argv, test);
}

#include "BrowserWindowEngineTest.moc"
