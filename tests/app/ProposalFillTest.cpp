#include "AppTestSupport.h"
#include "BrowserWindow.h"
#include "PageEngine.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace morvane::app;
using morvane::page::PageEngine;

// F3 on a page of fields whose names, labels and purposes the proposals used to read wrong, with
// the sample profile and the shipped field roles: every field gets what a person expects, and
// the fields that are no personal details stay empty.
class ProposalFillTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void valueAfterF3_data();
    void valueAfterF3();

private:
    std::unique_ptr<TestProgram> m_program;
    BrowserWindow* m_window = nullptr;
};

void ProposalFillTest::initTestCase()
{
    m_program = std::make_unique<TestProgram>();
    m_program->WriteSampleProfile();
    m_window = m_program->CreateShownWindow();
    QVERIFY(m_window != nullptr);
    PageEngine& engine = m_window->Engine();
    QSignalSpy completed(&engine, &PageEngine::DocumentComplete);
    const QString url = FixtureUrl(QStringLiteral("proposal_cases.html"));
    engine.Navigate(url);
    QVERIFY(WaitForCompletion(completed, url));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr && focus->window() == m_window ? focus : m_window, Qt::Key_F3);
    // The fill writes every field at once.
    QTRY_COMPARE(PageFieldValue(engine, 1, 0), QStringLiteral("明远"));
    QVERIFY2(m_program->Errors().isEmpty(),
             qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
}

void ProposalFillTest::cleanupTestCase()
{
    DestroyAllWindows();
    m_program.reset();
}

void ProposalFillTest::valueAfterF3_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("value");
    const QString address = QStringLiteral("北京市海淀区示例路88号创新大厦1201室");
    const QString email = QStringLiteral("limingyuan@example.com");
    // A search box beside the text "City", which is its label, and two labelled as such.
    QTest::newRow("search box named q") << 0 << 0 << QString();
    QTest::newRow("search box labelled Suche") << 0 << 1 << QString();
    QTest::newRow("search box labelled 搜索") << 0 << 2 << QString();
    QTest::newRow("camelCase name") << 1 << 0 << QStringLiteral("明远");
    QTest::newRow("container path") << 1 << 1 << QStringLiteral("李");
    QTest::newRow("logonId labelled E-mail") << 1 << 2 << email;
    QTest::newRow("userName labelled Your name") << 1 << 3 << QStringLiteral("李明远");
    QTest::newRow("address line 1") << 1 << 4 << address;
    // The sample keeps nothing for a second line: never the address again.
    QTest::newRow("address line 2") << 1 << 5 << QString();
    QTest::newRow("address nickname") << 1 << 6 << QString();
    QTest::newRow("cardholder name") << 1 << 7 << QString();
    QTest::newRow("cc-name labelled Name") << 1 << 8 << QString();
    QTest::newRow("promo code") << 1 << 9 << QString();
    QTest::newRow("PascalCase name with a prefix") << 1 << 10 << email;
    // Street and house number in boxes of their own: neither takes the whole address.
    QTest::newRow("street box") << 2 << 0 << QString();
    QTest::newRow("house-number box") << 2 << 1 << QString();
    QTest::newRow("postcode") << 2 << 2 << QStringLiteral("100080");
    QTest::newRow("city") << 2 << 3 << QStringLiteral("北京");
    // A label asking for the whole name beside a name that says which part; a label of unknown
    // words takes no guess from a piece of the name; a place of birth and a supplemental address
    // line are no birthday and no address.
    QTest::newRow("first_name labelled Nombre") << 3 << 0 << QStringLiteral("明远");
    QTest::newRow("last_name labelled Apellidos") << 3 << 1 << QStringLiteral("李");
    QTest::newRow("unknown label, name with a known piece") << 3 << 2 << QString();
    QTest::newRow("place of birth") << 3 << 3 << QString();
    QTest::newRow("supplemental address line") << 3 << 4 << QString();
    // One label over two boxes gives each the keyword it names in its order; a preferred name,
    // a second line whatever the name says and a landmark
    // stay out of the person's name and address; the label's words overrule a single name word
    // and a letter joined to a word; a date box shows by an example how it wants the date.
    QTest::newRow("postcode under PLZ und Ort") << 4 << 0 << QStringLiteral("100080");
    QTest::newRow("city under PLZ und Ort") << 4 << 1 << QStringLiteral("北京");
    QTest::newRow("preferred first name") << 4 << 2 << QString();
    QTest::newRow("suburb labelled Address Line 2") << 4 << 3 << QString();
    QTest::newRow("nom labelled nom ou pseudo") << 4 << 4 << QStringLiteral("明远");
    QTest::newRow("s_name labelled Nombre") << 4 << 5 << QStringLiteral("李明远");
    QTest::newRow("date of birth by example") << 4 << 6 << QStringLiteral("06/18/1985");
    QTest::newRow("address reference point") << 4 << 7 << QString();
}

void ProposalFillTest::valueAfterF3()
{
    QFETCH(int, form);
    QFETCH(int, element);
    QFETCH(QString, value);
    QVERIFY(m_window != nullptr);
    QCOMPARE(PageFieldValue(m_window->Engine(), form, element), value);
}

int main(int argc, char** argv)
{
    ProposalFillTest test;
    return RunAppTest(argc, argv, test);
}

#include "ProposalFillTest.moc"
