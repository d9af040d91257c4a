#include "PageTestSupport.h"
#include "WebEnginePageEngine.h"

#include <QScopeGuard>
#include <QTest>
#include <QWebEnginePage>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <optional>

using namespace PageTestSupport;
using namespace morvane::page;

Q_DECLARE_METATYPE(morvane::page::HiddenBy)

namespace {

PageAnswer<FormScanResult> ScanOf(PageEngine& engine)
{
    return Answer<FormScanResult>([&](QObject* context, PageCallback<FormScanResult> done) {
        engine.ScanForms(context, done);
    });
}

std::optional<ScannedField> FieldNamed(const FormScanResult& scan, const QString& name)
{
    const auto field = std::find_if(scan.fields.begin(), scan.fields.end(),
                                    [&](const ScannedField& f) { return f.name == name; });
    if (field == scan.fields.end())
        return std::nullopt;
    return *field;
}

// The script expression of the test's own world that reaches the field of that name on the
// controlled page, in its shadow root and its frame too.
QString FieldExpression(const QString& name)
{
    if (name == QLatin1String("shadowed"))
        return QStringLiteral("document.getElementById('host').shadowRoot.querySelector('input')");
    if (name == QLatin1String("framed"))
        return QStringLiteral(
            "document.getElementById('frame').contentDocument.querySelector('input')");
    return QStringLiteral("document.querySelector('[name=%1]')").arg(name);
}

} // namespace

// What a person can see of a page's fields, and what they typed: the scan finds each way a page
// hides a field from people (as traps for robots do) with its reason, and tells the person's own
// input apart from the page's and the program's, also where the page copies every value into the
// value attribute as React's controlled inputs do.
class TrapAndTypedScanTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_engine = CreateShownEngine(); }
    void cleanupTestCase() { m_engine.reset(); }

    void hiddenFields_data();
    void hiddenFields();
    void typedValues_data();
    void typedValues();
    void busyPageGetsItsFirstFieldsJudged();

private:
    // Scans the page and writes content into the field of that name.
    std::optional<FieldWriteReport> Write(const QString& name, const QString& content,
                                          bool keepChanged);
    // Types text into the field of that name with the keys, as the person does.
    bool Type(const QString& name, const QString& keys);

    std::unique_ptr<PageEngine> m_engine;
};

void TrapAndTypedScanTest::hiddenFields_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<HiddenBy>("reason"); // when not visible
    const QString traps = QStringLiteral("traps.html");
    const auto hidden = [&](const char* tag, const char* name, HiddenBy reason) {
        QTest::newRow(tag) << traps << QString::fromLatin1(name) << false << reason;
    };
    const auto shown = [&](const char* tag, const char* name) {
        QTest::newRow(tag) << traps << QString::fromLatin1(name) << true << HiddenBy::Page;
    };
    hidden("covered by another element", "covered", HiddenBy::Cover);
    hidden("transparent text in a 1 px font", "tinyTransparentText", HiddenBy::Size);
    hidden("transparent text on a transparent background", "transparentText",
           HiddenBy::Transparency);
    hidden("scrolled out of a box hiding its overflow", "scrolledOut", HiddenBy::Clip);
    hidden("clip-path circle(0)", "clipCircle", HiddenBy::Clip);
    hidden("filter opacity(0)", "filterOpacity", HiddenBy::Transparency);
    hidden("filter opacity of the parent", "filterOpacityParent", HiddenBy::Transparency);
    hidden("opacity 0.01", "faint", HiddenBy::Transparency);
    hidden("opacities of the ancestors together", "faintTogether", HiddenBy::Transparency);
    hidden("3x3 pixels", "threePixels", HiddenBy::Size);
    hidden("scale(0.1)", "scaled", HiddenBy::Size);
    hidden("a large box in a parent scaled to a fifth", "scaledParent", HiddenBy::Size);
    hidden("fixed below the viewport", "fixedBelow", HiddenBy::Place);
    hidden("transparent mask", "masked", HiddenBy::Transparency);
    hidden("parent with content-visibility:hidden", "contentHidden", HiddenBy::Page);
    hidden("opacity 0", "transparent", HiddenBy::Transparency);
    hidden("off the page", "offLeft", HiddenBy::Place);
    hidden("1x1 pixel", "onePixel", HiddenBy::Size);
    hidden("clip-path inset(50%)", "clipInset", HiddenBy::Clip);
    hidden("zero-height parent hiding overflow", "zeroParent", HiddenBy::Clip);
    hidden("aria-hidden", "ariaHidden", HiddenBy::Page);
    hidden("inert", "inert", HiddenBy::Page);
    hidden("hidden attribute", "hiddenAttribute", HiddenBy::Page);
    hidden("visibility:hidden", "invisible", HiddenBy::Page);
    hidden("display:none", "notDisplayed", HiddenBy::Page);
    shown("plain", "shown");
    shown("under its own label", "underLabel");
    shown("under a box without a background", "underGlass");
    shown("transparent background, a line below", "lineOnly");
    shown("in a box that scrolls, out of its view", "scrollerBelow");
    shown("placed out of a box that does not hold it", "placedOutOfClip");
    shown("opacity 0.6", "dimmed");
    shown("content-visibility:auto", "contentAuto");
    shown("below the fold", "belowTheFold");
    const QString noScroll = QStringLiteral("traps_no_scroll.html");
    QTest::newRow("page that cannot scroll, in view")
        << noScroll << "shown" << true << HiddenBy::Page;
    QTest::newRow("page that cannot scroll, below")
        << noScroll << "belowNoScroll" << false << HiddenBy::Place;
    QTest::newRow("page that cannot scroll, to the right")
        << noScroll << "rightOfNoScroll" << false << HiddenBy::Place;
    // Styles that no sheet of the page's own document names, each the only one of its page.
    const auto onlySource = [&](const char* place, HiddenBy reason) {
        QTest::newRow(qPrintable(QStringLiteral("hidden by the only style, in %1").arg(place)))
            << QStringLiteral("one_style_source.html?%1").arg(QLatin1String(place)) << "target"
            << false << reason;
    };
    onlySource("adopted", HiddenBy::Transparency);
    onlySource("shadow", HiddenBy::Size);
    onlySource("attribute", HiddenBy::Clip);
    onlySource("animation", HiddenBy::Transparency);
    onlySource("closed", HiddenBy::Transparency);
}

void TrapAndTypedScanTest::hiddenFields()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(bool, visible);
    QFETCH(HiddenBy, reason);
    if (!m_engine->Url().endsWith(page)) {
        const qsizetype query = page.indexOf(QLatin1Char('?'));
        QVERIFY(Load(*m_engine, query < 0 ? FixtureUrl(page)
                                          : FixtureUrl(page.left(query), page.mid(query + 1))));
    }
    const PageAnswer<FormScanResult> answer = ScanOf(*m_engine);
    QVERIFY2(answer.Ok(), qPrintable(answer.Error()));
    QVERIFY(!answer.Value().factsCut);
    const std::optional<ScannedField> field = FieldNamed(answer.Value(), name);
    QVERIFY2(field, qPrintable(name));
    QCOMPARE(field->visible, visible);
    if (!visible)
        QCOMPARE(field->hiddenBy, reason);
}

std::optional<FieldWriteReport>
TrapAndTypedScanTest::Write(const QString& name, const QString& content, bool keepChanged)
{
    const PageAnswer<FormScanResult> scan = ScanOf(*m_engine);
    if (!scan.Ok())
        return std::nullopt;
    const std::optional<ScannedField> field = FieldNamed(scan.Value(), name);
    if (!field)
        return std::nullopt;
    FieldValue value{field->locator, content, name};
    value.keepChanged = keepChanged;
    const PageAnswer<FieldWriteReport> answer =
        Answer<FieldWriteReport>([&](QObject* context, PageCallback<FieldWriteReport> done) {
            m_engine->WriteFieldValues(scan.Value().documentToken, {value}, context, done);
        });
    if (!answer.Ok() || answer.Value().failure)
        return std::nullopt;
    return answer.Value();
}

bool TrapAndTypedScanTest::Type(const QString& name, const QString& keys)
{
    const QString field = FieldExpression(name);
    const QString before = Evaluate(*m_engine, field + QStringLiteral(".value")).toString();
    Evaluate(*m_engine, field + QStringLiteral(".focus()"));
    QWidget* target = m_engine->View()->focusProxy();
    if (target == nullptr || !WaitUntilPainted(*m_engine) || !WaitUntil([&] {
            return Evaluate(*m_engine, field + QStringLiteral(" === (") + field +
                                           QStringLiteral(").getRootNode()"
                                                          ".activeElement"))
                .toBool();
        }))
        return false;
    if (keys == QLatin1String("<backspace>")) {
        QTest::keyClick(target, Qt::Key_Backspace);
        return WaitUntil([&] {
            return Evaluate(*m_engine, field + QStringLiteral(".value")).toString() ==
                   before.chopped(1);
        });
    }
    if (keys == QLatin1String("<down>")) {
        QTest::keyClick(target, Qt::Key_Down);
        return WaitUntil([&] {
            return Evaluate(*m_engine, field + QStringLiteral(".value")).toString() != before;
        });
    }
    QTest::keyClicks(target, keys);
    return WaitUntil([&] {
        return Evaluate(*m_engine, field + QStringLiteral(".value")).toString() == before + keys;
    });
}

void TrapAndTypedScanTest::typedValues_data()
{
    QTest::addColumn<QString>("name");
    // What happens to the field first, in order: "type:KEYS" (the person's keys), "fill:TEXT" (the
    // program's write, as when the person set the row), "page:TEXT" (the page's script sets it).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("changed");
    // What the field holds after a quick fill writes "filled" into it.
    QTest::addColumn<QString>("after");
    QTest::newRow("typed into a controlled input")
        << "controlled" << QStringList{"type:abc"} << true << "abc";
    QTest::newRow("typed into a plain input")
        << "plain" << QStringList{"type:abc"} << true << "abc";
    QTest::newRow("typed into a controlled input in a shadow root")
        << "shadowed" << QStringList{"type:abc"} << true << "abc";
    QTest::newRow("typed into a controlled input in a frame")
        << "framed" << QStringList{"type:abc"} << true << "abc";
    QTest::newRow("chosen in a list") << "list" << QStringList{"type:<down>"} << true << "two";
    QTest::newRow("the program's fill of a plain input")
        << "plain" << QStringList{"fill:old"} << false << "filled";
    QTest::newRow("the program's fill of a controlled input")
        << "controlled" << QStringList{"fill:old"} << false << "filled";
    QTest::newRow("typed after the program's fill")
        << "controlled" << QStringList{"fill:old", "type:er"} << true << "older";
    QTest::newRow("the program's fill over what was typed")
        << "controlled" << QStringList{"type:abc", "fill:old"} << false << "filled";
    QTest::newRow("typed, then erased")
        << "plain" << QStringList{"type:a", "type:<backspace>"} << false << "filled";
    QTest::newRow("set by the page") << "plain" << QStringList{"page:page's"} << true << "page's";
    QTest::newRow("untouched controlled input")
        << "controlled" << QStringList{} << false << "filled";
}

void TrapAndTypedScanTest::typedValues()
{
    QFETCH(QString, name);
    QFETCH(QStringList, steps);
    QFETCH(bool, changed);
    QFETCH(QString, after);
    QVERIFY(Load(*m_engine, FixtureUrl(QStringLiteral("controlled.html"))));
    QVERIFY(WaitUntil([&] { return Evaluate(*m_engine, FieldExpression(name)).isValid(); }));
    for (const QString& step : steps) {
        const QString what = step.section(QLatin1Char(':'), 0, 0);
        const QString text = step.section(QLatin1Char(':'), 1);
        if (what == QLatin1String("type")) {
            QVERIFY2(Type(name, text), qPrintable(step));
        } else if (what == QLatin1String("fill")) {
            QVERIFY2(Write(name, text, false), qPrintable(step));
        } else {
            Evaluate(*m_engine,
                     FieldExpression(name) + QStringLiteral(".value = \"%1\"").arg(text));
        }
    }
    const PageAnswer<FormScanResult> scan = ScanOf(*m_engine);
    QVERIFY2(scan.Ok(), qPrintable(scan.Error()));
    const std::optional<ScannedField> field = FieldNamed(scan.Value(), name);
    QVERIFY(field);
    QCOMPARE(field->changed, changed);
    const QString content =
        name == QLatin1String("list") ? QStringLiteral("three") : QStringLiteral("filled");
    const std::optional<FieldWriteReport> report = Write(name, content, true);
    QVERIFY(report);
    QCOMPARE(report->skipped.size(), changed ? 1 : 0);
    QCOMPARE(Evaluate(*m_engine, FieldExpression(name) + QStringLiteral(".value")).toString(),
             name == QLatin1String("list") && !changed ? QStringLiteral("three") : after);
}

// A scan that comes while the page's engine is busy has only a part of its time left: it judges
// the fields from the first on while that lasts, and lists the rest as not checked.
void TrapAndTypedScanTest::busyPageGetsItsFirstFieldsJudged()
{
    constexpr int FieldCount = 100000;
    auto* engine = dynamic_cast<WebEnginePageEngine*>(m_engine.get());
    QVERIFY(engine);
    // Making this many fields takes a busy two-core machine far longer than a usual page.
    QVERIFY(Load(*m_engine,
                 FixtureUrl(QStringLiteral("many_fields.html"), QString::number(FieldCount)),
                 60000));
    QCOMPARE(Evaluate(*m_engine, QStringLiteral("document.forms[0].elements.length")).toInt(),
             FieldCount);
    // The scan looks at the fields for two fifths of the time for an answer, here 4 s; the page
    // is busy for all but the last 300 ms of them when the scan comes (sent without waiting).
    const auto timeout = engine->ScriptTimeout();
    const auto restore = qScopeGuard([&] { engine->SetScriptTimeout(timeout); });
    engine->SetScriptTimeout(std::chrono::milliseconds(10000));
    engine->Page()->runJavaScript(
        QStringLiteral("{ const end = Date.now() + 3700; while (Date.now() < end) {} }"));
    const PageAnswer<FormScanResult> answer = ScanOf(*m_engine);
    QVERIFY2(answer.Ok(), qPrintable(answer.Error()));
    const FormScanResult& scan = answer.Value();
    QCOMPARE(scan.fields.size(), FieldCount);
    QVERIFY(scan.factsCut);
    QVERIFY(scan.fields.first().visible);
    QVERIFY(!scan.fields.last().visible);
    QCOMPARE(scan.fields.last().hiddenBy, HiddenBy::NotChecked);
}

int main(int argc, char** argv)
{
    TrapAndTypedScanTest test;
    return RunPageTest(argc, argv, test);
}

#include "TrapAndTypedScanTest.moc"
