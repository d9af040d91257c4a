#include "PageTestSupport.h"

#include <QTest>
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

private:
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
}

void TrapAndTypedScanTest::hiddenFields()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(bool, visible);
    QFETCH(HiddenBy, reason);
    if (!m_engine->Url().endsWith(page))
        QVERIFY(Load(*m_engine, FixtureUrl(page)));
    const PageAnswer<FormScanResult> answer = ScanOf(*m_engine);
    QVERIFY2(answer.Ok(), qPrintable(answer.Error()));
    QVERIFY(!answer.Value().factsCut);
    const std::optional<ScannedField> field = FieldNamed(answer.Value(), name);
    QVERIFY2(field, qPrintable(name));
    QCOMPARE(field->visible, visible);
    if (!visible)
        QCOMPARE(field->hiddenBy, reason);
}

int main(int argc, char** argv)
{
    TrapAndTypedScanTest test;
    return RunPageTest(argc, argv, test);
}

#include "TrapAndTypedScanTest.moc"
