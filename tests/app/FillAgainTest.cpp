#include "AppTestSupport.h"
#include "BrowserWindow.h"
#include "PageEngine.h"

#include <QTest>
#include <QToolButton>
#include <memory>

using namespace morvane::app;
using morvane::page::PageEngine;

using FieldValues = QMap<QString, QString>;

namespace {

// A content for every field of fill_again.html, in both languages.
void WriteProfile(const TestProgram& program)
{
    program.WriteFile(
        QStringLiteral("key.txt"),
        QStringLiteral("name=姓名,user\r\ncity=城市,city\r\nbirthday=出生日期,birth\r\n"
                       "note=备注,memo\r\nnick=昵称,nick\r\nemail=邮箱,mail\r\n")
            .toUtf8());
    program.WriteFile(QStringLiteral("info.txt"),
                      QStringLiteral("user=张三\r\ncity=北京\r\nbirth=1990-05-01\r\nmemo=你好\r\n"
                                     "nick=小张\r\nmail=zs@example.com\r\n")
                          .toUtf8());
    program.WriteFile(QStringLiteral("infoen.txt"),
                      QByteArray("user=Zhang San\r\ncity=Beijing\r\nbirth=1991-06-02\r\n"
                                 "memo=Hello\r\nnick=Zhang\r\nmail=zs@example.net\r\n"));
}

const FieldValues Untouched{{"name", "page's own"},   {"city", ""},
                            {"birthday", ""},         {"note", ""},
                            {"host/shadow/nick", ""}, {"frame/frame/email", ""}};
const FieldValues Chinese{{"name", "张三"},
                          {"city", "北京"},
                          {"birthday", "1990-05-01"},
                          {"note", "你好"},
                          {"host/shadow/nick", "小张"},
                          {"frame/frame/email", "zs@example.com"}};
const FieldValues English{{"name", "Zhang San"},         {"city", "Beijing"},
                          {"birthday", "1991-06-02"},    {"note", "Hello"},
                          {"host/shadow/nick", "Zhang"}, {"frame/frame/email", "zs@example.net"}};

} // namespace

// Fills through the whole program (a browser window, its keys and tool bar, the real engine, a
// page served over HTTP with a shadow root and a frame) more than once.
class FillAgainTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_server = std::make_unique<FixtureServer>(); }
    void cleanup() { DestroyAllWindows(); }

    void otherLanguageReplacesTheFirstFill();

private:
    BrowserWindow* OpenOn(TestProgram& program);

    std::unique_ptr<FixtureServer> m_server;
};

BrowserWindow* FillAgainTest::OpenOn(TestProgram& program)
{
    WriteProfile(program);
    BrowserWindow* window = program.CreateShownWindow();
    if (window == nullptr || !m_server->IsListening() ||
        !LoadAddress(*window, m_server->Url(QStringLiteral("fill_again.html"))) ||
        !ActivateWindow(window) ||
        !QTest::qWaitFor([&] { return PageFieldValues(window->Engine()) == Untouched; }))
        return nullptr;
    return window;
}

// What the program wrote stays the program's: after the language flag, the next fill writes the
// other language's contents over the first fill's.
void FillAgainTest::otherLanguageReplacesTheFirstFill()
{
    TestProgram program;
    BrowserWindow* window = OpenOn(program);
    QVERIFY(window != nullptr);
    PageEngine& engine = window->Engine();
    QVERIFY(PressFill(*window, FillBy::F3));
    QTRY_COMPARE(PageFieldValues(engine), Chinese);
    QTRY_COMPARE(window->StatusPanelText(0), QStringLiteral("已填写 6 个字段"));

    QTest::mouseClick(ToolButton(*window, "ToolButton11"), Qt::LeftButton);
    QVERIFY(window->EnglishMode());
    window->SetStatusPanelText(0, QString());
    QVERIFY(PressFill(*window, FillBy::F3));
    QTRY_COMPARE(PageFieldValues(engine), English);
    QTRY_COMPARE(window->StatusPanelText(0), QStringLiteral("已填写 6 个字段"));
    QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(QLatin1Char('\n'))));
}

int main(int argc, char** argv)
{
    FillAgainTest test;
    return RunAppTest(argc, argv, test);
}

#include "FillAgainTest.moc"
