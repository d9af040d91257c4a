#include "AppTestSupport.h"
#include "BrowserWindow.h"
#include "PageEngine.h"
#include "PageTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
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

// The inline style and the place and size of every field of the page, keyed as PageFieldValues
// keys them, read by a script of the test's own.
struct FieldLooks
{
    QMap<QString, QString> styles; // the style attribute; "<none>" when there is none
    QMap<QString, QString> boxes;
    QStringList tinted; // the fields with the fill's tint
};

FieldLooks LooksOf(PageEngine& engine)
{
    const QString script = QStringLiteral(R"((function () {
        const out = {};
        function walk(root, path) {
            for (const e of root.querySelectorAll('*')) {
                const t = e.localName;
                if (t === 'input' || t === 'select' || t === 'textarea') {
                    const r = e.getBoundingClientRect();
                    const tinted = e.style.getPropertyValue('background-color') ===
                                       'rgb(232, 240, 254)' &&
                                   e.style.getPropertyPriority('background-color') === 'important';
                    out[path + (e.name || e.id)] = {
                        style: e.hasAttribute('style') ? e.getAttribute('style') : '<none>',
                        box: [r.x, r.y, r.width, r.height].join(','),
                        tinted: tinted };
                }
                if (e.shadowRoot)
                    walk(e.shadowRoot, path + (e.id || t) + '/shadow/');
                if (t === 'iframe' && e.contentDocument)
                    walk(e.contentDocument, path + (e.id || t) + '/frame/');
            }
        }
        walk(document, '');
        return JSON.stringify(out);
    })())");
    FieldLooks looks;
    const QJsonObject fields =
        QJsonDocument::fromJson(PageTestSupport::Evaluate(engine, script).toString().toUtf8())
            .object();
    for (auto field = fields.begin(); field != fields.end(); ++field) {
        const QJsonObject look = field.value().toObject();
        looks.styles.insert(field.key(), look.value(QStringLiteral("style")).toString());
        looks.boxes.insert(field.key(), look.value(QStringLiteral("box")).toString());
        if (look.value(QStringLiteral("tinted")).toBool())
            looks.tinted.append(field.key());
    }
    return looks;
}

// Types text with the keys at the end of the field nick of the shadow root, after focusing it
// as a click does.
bool TypeIntoNick(BrowserWindow& window, const QString& text)
{
    PageEngine& engine = window.Engine();
    const QString field =
        QStringLiteral("document.getElementById('host').shadowRoot.querySelector('[name=nick]')");
    PageTestSupport::Evaluate(engine, field + QStringLiteral(".focus()"));
    if (!QTest::qWaitFor([&] {
            return PageTestSupport::Evaluate(
                       engine, field + QStringLiteral(" === document.activeElement.shadowRoot?."
                                                      "activeElement"))
                .toBool();
        }))
        return false;
    const QString before = PageFieldValues(engine).value(QStringLiteral("host/shadow/nick"));
    QTest::keyClicks(KeyTarget(&window), text);
    return QTest::qWaitFor([&] {
        return PageFieldValues(engine).value(QStringLiteral("host/shadow/nick")) == before + text;
    });
}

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
    void undoPutsBackWhatTheFieldsHeld_data();
    void undoPutsBackWhatTheFieldsHeld();
    void undoGoesBackOneFillAtATime();

private:
    BrowserWindow* OpenOn(TestProgram& program);
    // Undoes the last fill with the key or the tool bar.
    void Undo(BrowserWindow& window, bool byKey);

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

void FillAgainTest::Undo(BrowserWindow& window, bool byKey)
{
    window.SetStatusPanelText(0, QString());
    if (byKey)
        QTest::keyClick(KeyTarget(&window), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    else
        QTest::mouseClick(ToolButton(window, "UndoFillButton"), Qt::LeftButton);
}

void FillAgainTest::undoPutsBackWhatTheFieldsHeld_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Ctrl+Alt+Z") << true;
    QTest::newRow("tool bar") << false;
}

// A fill tints what it wrote, without moving anything on the page; a field the person changes
// loses its tint, and the undo leaves it as the person made it. Every other field gets back what
// it held before the fill, the page's own value too, and its tint goes; the next fill fills them
// again.
void FillAgainTest::undoPutsBackWhatTheFieldsHeld()
{
    QFETCH(bool, byKey);
    TestProgram program;
    BrowserWindow* window = OpenOn(program);
    QVERIFY(window != nullptr);
    PageEngine& engine = window->Engine();
    const FieldLooks untouched = LooksOf(engine);
    QCOMPARE(untouched.styles.value(QStringLiteral("host/shadow/nick")),
             QStringLiteral("color: rgb(0, 0, 128)"));
    QVERIFY(untouched.tinted.isEmpty());

    QVERIFY(PressFill(*window, FillBy::F3));
    QTRY_COMPARE(PageFieldValues(engine), Chinese);
    const FieldLooks filled = LooksOf(engine);
    QCOMPARE(filled.tinted, Chinese.keys());
    QCOMPARE(filled.boxes, untouched.boxes);

    QVERIFY(TypeIntoNick(*window, QStringLiteral("ok")));
    FieldValues expected = Untouched;
    expected["host/shadow/nick"] = QStringLiteral("小张ok");
    FieldLooks typed = LooksOf(engine);
    QCOMPARE(typed.styles.value(QStringLiteral("host/shadow/nick")),
             QStringLiteral("color: rgb(0, 0, 128);"));
    QCOMPARE(typed.tinted.size(), Chinese.size() - 1);

    Undo(*window, byKey);
    QTRY_COMPARE(PageFieldValues(engine), expected);
    QTRY_COMPARE(window->StatusPanelText(0),
                 QStringLiteral("已撤销填表：恢复了 5 个字段；1 个字段在填表后改动过，没有恢复"));
    FieldLooks undone = LooksOf(engine);
    QVERIFY(undone.tinted.isEmpty());
    // The style attribute the page wrote is the same style, written out anew.
    QMap<QString, QString> styles = untouched.styles;
    styles["host/shadow/nick"] = QStringLiteral("color: rgb(0, 0, 128);");
    QCOMPARE(undone.styles, styles);

    Undo(*window, byKey);
    QTRY_COMPARE(window->StatusPanelText(0),
                 QStringLiteral("没有可以撤销的填表：这个网页还没有填过表，或者已经撤销了"));
    QCOMPARE(PageFieldValues(engine), expected);

    // What the undo put back is the page's again, and what the person typed stays theirs.
    QVERIFY(PressFill(*window, FillBy::F3));
    expected = Chinese;
    expected["host/shadow/nick"] = QStringLiteral("小张ok");
    QTRY_COMPARE(PageFieldValues(engine), expected);
    QTRY_COMPARE(window->StatusPanelText(0),
                 QStringLiteral("已填写 5 个字段；未填写：1 个已由你输入"));
    QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(QLatin1Char('\n'))));
}

// Each undo takes back one fill: the second fill's first, then the first's; a new page has none.
void FillAgainTest::undoGoesBackOneFillAtATime()
{
    TestProgram program;
    BrowserWindow* window = OpenOn(program);
    QVERIFY(window != nullptr);
    PageEngine& engine = window->Engine();
    QVERIFY(PressFill(*window, FillBy::F3));
    QTRY_COMPARE(PageFieldValues(engine), Chinese);
    QTest::mouseClick(ToolButton(*window, "ToolButton11"), Qt::LeftButton);
    QVERIFY(PressFill(*window, FillBy::F3));
    QTRY_COMPARE(PageFieldValues(engine), English);

    Undo(*window, true);
    QTRY_COMPARE(PageFieldValues(engine), Chinese);
    QTRY_COMPARE(window->StatusPanelText(0), QStringLiteral("已撤销填表：恢复了 6 个字段"));
    QCOMPARE(LooksOf(engine).tinted, Chinese.keys());
    Undo(*window, true);
    QTRY_COMPARE(PageFieldValues(engine), Untouched);
    QTRY_COMPARE(window->StatusPanelText(0), QStringLiteral("已撤销填表：恢复了 6 个字段"));
    QVERIFY(LooksOf(engine).tinted.isEmpty());

    QVERIFY(PressFill(*window, FillBy::F3));
    QTRY_COMPARE(PageFieldValues(engine), English);
    QVERIFY(LoadAddress(*window, m_server->Url(QStringLiteral("fill_again.html"))));
    QTRY_COMPARE(PageFieldValues(engine), Untouched);
    Undo(*window, true);
    QTRY_COMPARE(window->StatusPanelText(0),
                 QStringLiteral("没有可以撤销的填表：这个网页还没有填过表，或者已经撤销了"));
    QCOMPARE(PageFieldValues(engine), Untouched);
    QVERIFY2(program.Errors().isEmpty(), qPrintable(program.Errors().join(QLatin1Char('\n'))));
}

int main(int argc, char** argv)
{
    FillAgainTest test;
    return RunAppTest(argc, argv, test);
}

#include "FillAgainTest.moc"
