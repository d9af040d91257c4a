#include "FormFill.h"
#include "ChoiceTables.h"
#include "FakePageEngine.h"
#include "FieldRowTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace morvane::fill;
using morvane::page::FieldLocator;
using morvane::page::FieldWriteFailure;
using morvane::page::FormScanResult;
using morvane::page::ScannedField;
using morvane::test::FakePageEngine;

Q_DECLARE_METATYPE(FieldWriteFailure::Reason)
Q_DECLARE_METATYPE(QuickFill)

namespace {

// The question on its way to the page.
enum class Asking
{
    Scan,
    Write,
    Submit,
};

} // namespace

Q_DECLARE_METATYPE(Asking)

namespace {

// One form: username, a check box, password.
FormScanResult OneForm()
{
    FormScanResult scan;
    scan.formTagCount = 1;
    scan.formCount = 1;
    scan.formsStarted = 1;
    // The check box takes element 1 of the form but is not listed, so the password's locator is
    // 0,2 although it is the second entry. Tests that expect 0,2 would catch a fill that used the
    // list index as the element number.
    scan.fields = {{FieldLocator{0, 0}, QStringLiteral("username")},
                   {FieldLocator{0, 2}, QStringLiteral("password")}};
    // An arbitrary mark: tests compare it with what the row table and the engine hand back, so its
    // text carries no meaning here.
    scan.documentToken = QStringLiteral("4f1c");
    return scan;
}

} // namespace

// One fill without a window, on a page engine that records, whose answers come later.
class FormFillTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fillAskedBeforeTheScanAnsweredWaitsThenWrites_data();
    void fillAskedBeforeTheScanAnsweredWaitsThenWrites();
    void writeFailureNamesItsRow_data();
    void writeFailureNamesItsRow();
    void writeCarriesTheScannedDocumentAndNames();
    void fillAtOnce_data();
    void fillAtOnce();
    void pageOrFillGoneWhileTheAnswerIsPending_data();
    void pageOrFillGoneWhileTheAnswerIsPending();
    void quickFillLeavesTypedHiddenAndEmptyFieldsAndSaysSo();
    void fieldsTheScanHadNoTimeForAreNotCalledHidden();
    void submitRefusedByThePageIsNoSuccess();
    void splitTelephoneGetsItsParts();

private:
    // The helpers are plain private functions because Qt Test would run private slots as tests.
    // The caller owns the returned fill; the engine stays with m_engine.
    std::unique_ptr<FormFill> NewFill();
    // Prepare, then waits for Prepared; false when it did not come.
    bool Prepare(FormFill& fill);

    std::unique_ptr<QTemporaryDir> m_folder;
    // May already be null when cleanup runs, since the test with the vanishing engine resets it
    // itself.
    std::unique_ptr<FakePageEngine> m_engine;
};

void FormFillTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    // The two files chain: field "username" lists the keys 用户名 and user, and info.txt has user=张三,
    // so that field is filled with 张三. In the same way "password" reaches "secret" through pw.
    for (const auto& [name, text] :
         {std::pair{"key.txt", "username=用户名,user\r\npassword=密码,pw\r\n"},
          std::pair{"info.txt", "user=张三\r\npw=secret\r\n"}}) {
        // Declared inside the loop so that the destructor flushes and closes each file before a
        // fill reads it.
        QFile file(m_folder->filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    m_engine = std::make_unique<FakePageEngine>();
    m_engine->SetScanResult(OneForm());
}

void FormFillTest::cleanup()
{
    m_engine.reset();
    m_folder.reset();
}

std::unique_ptr<FormFill> FormFillTest::NewFill()
{
    FormFillSetup setup;
    setup.page = m_engine.get();
    setup.pageOwner = m_engine.get();
    setup.profileFolder = QFile::encodeName(m_folder->path()).toStdString();
    // The shipped tables: the words that tell a field's role are there.
    setup.choiceTables = std::make_shared<const morvane::profile::ChoiceTables>(
        morvane::profile::ChoiceTables::Load(MORVANE_CHOICE_TABLES_DIR));
    return std::make_unique<FormFill>(std::move(setup));
}

bool FormFillTest::Prepare(FormFill& fill)
{
    QSignalSpy prepared(&fill, &FormFill::Prepared);
    fill.Prepare();
    // wait() counts only signals that arrive while it runs. A Prepared emitted inside Prepare()
    // itself would be missed here and end in false after five seconds.
    return prepared.wait(5000);
}

// F3 and F4 ask for the fill at once: it waits for the listed fields and proposals, then writes
// them all (and submits the form asked for).
void FormFillTest::fillAskedBeforeTheScanAnsweredWaitsThenWrites_data()
{
    QTest::addColumn<bool>("submit");
    QTest::newRow("fill") << false;
    QTest::newRow("fill and submit") << true;
}

void FormFillTest::fillAskedBeforeTheScanAnsweredWaitsThenWrites()
{
    QFETCH(bool, submit);
    const std::unique_ptr<FormFill> fill = NewFill();
    QSignalSpy prepared(fill.get(), &FormFill::Prepared);
    QSignalSpy filled(fill.get(), &FormFill::Filled);
    QSignalSpy failed(fill.get(), &FormFill::Failed);
    // No event loop runs between this call and the fill request, so the scan's answer cannot have
    // been delivered yet.
    fill->Prepare();
    if (submit)
        fill->FillAndSubmit(QStringLiteral("0"));
    else
        fill->Fill();
    QCOMPARE(fill->CurrentStage(), FormFill::Stage::Preparing);
    QVERIFY(m_engine->WrittenValues().isEmpty());

    QVERIFY(filled.wait(5000));
    // A single Prepared shows that the early fill request joined the running preparation and did
    // not start a second one.
    QCOMPARE(prepared.size(), 1);
    QCOMPARE(filled.size(), 1);
    QVERIFY(failed.isEmpty());
    QCOMPARE(fill->CurrentStage(), FormFill::Stage::Done);
    QCOMPARE(m_engine->WrittenValues().size(), 2);
    QCOMPARE(m_engine->WrittenValues().at(0).content, QStringLiteral("张三"));
    QCOMPARE(m_engine->WrittenValues().at(1).content, QStringLiteral("secret"));
    QCOMPARE(m_engine->WrittenValues().at(1).locator, (FieldLocator{0, 2}));
    // The form number is asked for as the text "0" and recorded by the engine as the integer 0. A
    // plain fill must leave the list empty.
    QCOMPARE(m_engine->SubmittedForms(), submit ? QList<int>{0} : QList<int>{});
}

void FormFillTest::writeFailureNamesItsRow_data()
{
    // Counts the values, not the rows: 0 is row 2, 1 is row 4 and 2 is row 5.
    QTest::addColumn<int>("refusedValue"); // position in the values written
    QTest::addColumn<FieldWriteFailure::Reason>("reason");
    QTest::addColumn<QString>("expectedError");
    // Where an error ends the fill, this equals refusedValue, as just the values before it were
    // written: refusing value 1 leaves 1. Where a field is merely left alone, it is the three
    // values less one, so 2.
    QTest::addColumn<int>("expectedWritten");
    // Rows 1 and 3 have no locator; the values come from rows 2, 4 and 5.
    QTest::newRow("no such form") << 1 << FieldWriteFailure::Reason::NoSuchForm
                                  << QStringLiteral(
                                         "第 4 行：当前页面上没有序号为 1 的表单（定位 1,0）")
                                  << 1;
    QTest::newRow("no such element")
        << 2 << FieldWriteFailure::Reason::NoSuchElement
        << QStringLiteral("第 5 行：表单 1 中没有序号为 7 的元素（定位 1,7）") << 2;
    // For this reason the message shows the engine's own text after the row number; the other
    // messages are worded by the reason and do not contain it.
    QTest::newRow("refused by the engine")
        << 0 << FieldWriteFailure::Reason::Refused << QStringLiteral("第 2 行：not allowed") << 0;
    // Position 5 lies past the three values, so nothing is refused. This is the control case: no
    // error, three values written.
    QTest::newRow("out of the list") << 5 << FieldWriteFailure::Reason::Refused << QString() << 3;
    QTest::newRow("field renamed")
        << 2 << FieldWriteFailure::Reason::FieldChanged
        << QStringLiteral("第 5 行：页面已经改变：表单 1 中序号为 7 的元素现在名为“comment”，"
                          "而本行的字段名为“password”（定位 1,7）")
        << 2;
    QTest::newRow("page replaced")
        << 1 << FieldWriteFailure::Reason::PageReplaced
        << QStringLiteral("第 4 行：页面已经改变：读取页面之后，页面已经换成了另一个文档") << 1;
    // A field only left alone ends nothing: the fill goes on with the next rows.
    QTest::newRow("no option of a list fits")
        << 1 << FieldWriteFailure::Reason::NoSuchOption << QString() << 2;
    QTest::newRow("typed into meanwhile")
        << 0 << FieldWriteFailure::Reason::Typed << QString() << 2;
    QTest::newRow("out of time")
        << 1 << FieldWriteFailure::Reason::OutOfTime
        << QStringLiteral("第 4 行：页面没有在限定时间内完成填表，从这一行起都没有填写") << 1;
}

void FormFillTest::writeFailureNamesItsRow()
{
    QFETCH(int, refusedValue);
    QFETCH(FieldWriteFailure::Reason, reason);
    QFETCH(QString, expectedError);
    QFETCH(int, expectedWritten);
    // A changed field is found under the name "comment".
    m_engine->RefuseValue(FieldWriteFailure{refusedValue, reason, QStringLiteral("not allowed"),
                                            QStringLiteral("comment")});
    const std::unique_ptr<FormFill> fill = NewFill();
    QVERIFY(Prepare(*fill));

    FieldRowTable& rows = fill->Rows();
    // Drops the rows the scan made, so that the positions in the data table depend on the five
    // rows below alone.
    rows.Clear();
    for (int row = 0; row < 5; ++row)
        rows.AppendRow();
    // Has content but no locator, so it yields no value and shifts the numbering: the first value
    // comes from row index 1. Messages count rows from 1, which makes that "第 2 行".
    rows.SetCell(0, FieldRowTable::ContentColumn, QStringLiteral("no locator"));
    rows.SetLocator(1, FieldLocator{0, 0});
    rows.SetCell(1, FieldRowTable::ContentColumn, QStringLiteral("a"));
    rows.SetLocator(3, FieldLocator{1, 0});
    rows.SetCell(3, FieldRowTable::ContentColumn, QStringLiteral("b"));
    // Enters the locator as text, as a user would, where the rows above use SetLocator. It must
    // arrive at the engine as form 1, element 7.
    rows.SetCell(4, FieldRowTable::LocatorColumn, QStringLiteral("1,7"));
    rows.SetCell(4, FieldRowTable::NameColumn, QStringLiteral("password"));
    rows.SetCell(4, FieldRowTable::ContentColumn, QStringLiteral("c"));

    QSignalSpy filled(fill.get(), &FormFill::Filled);
    QSignalSpy failed(fill.get(), &FormFill::Failed);
    fill->Fill();
    // Either signal may end the fill, so this polls for both instead of waiting for one.
    QTRY_VERIFY(!filled.isEmpty() || !failed.isEmpty());
    QCOMPARE(failed.isEmpty() ? QString() : failed.first().first().toString(), expectedError);
    // An empty expectedError stands for success. Together with the line above, this demands Filled
    // without an error and no Filled with one.
    QCOMPARE(filled.isEmpty(), !expectedError.isEmpty());
    QCOMPARE(m_engine->WrittenValues().size(), expectedWritten);
    QList<FieldLocator> locators{{0, 0}, {1, 0}, {1, 7}};
    // Takes out the field that was skipped: refusing value 1 leaves 0,0 and 1,7. The bound keeps
    // position 5 from removing beyond the list. After an error nothing needs removing, because the
    // loop compares just the values before it.
    if (expectedError.isEmpty() && refusedValue < locators.size())
        locators.removeAt(refusedValue);
    for (int i = 0; i < expectedWritten; ++i)
        QCOMPARE(m_engine->WrittenValues().at(i).locator, locators.at(i));
}

// The fill hands the engine the scanned document's token and, for every value, the name its field
// must have: the scanned one for scanned rows, the row's own for locators typed by hand.
void FormFillTest::writeCarriesTheScannedDocumentAndNames()
{
    FormScanResult scan = OneForm();
    // The second form makes FormNumbers give "0" and "1", and gives the hand-typed locators 1,4
    // and 1,5 a form to point at.
    scan.formTagCount = scan.formCount = scan.formsStarted = 2;
    // A scanned field without a name. Its row is renamed "pw" below, yet the engine must still be
    // told the empty scanned name.
    scan.fields[1].name.clear();
    m_engine->SetScanResult(scan);
    const std::unique_ptr<FormFill> fill = NewFill();
    QVERIFY(Prepare(*fill));
    FieldRowTable& rows = fill->Rows();
    QCOMPARE(rows.DocumentToken(), scan.documentToken);
    QCOMPARE(fill->FormNumbers(), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    rows.SetCell(1, FieldRowTable::NameColumn, QStringLiteral("pw"));
    // AppendRow returns the new row's index, here 2 after the two scanned rows; the second call
    // gives 3, whose name stays unset.
    rows.SetCell(rows.AppendRow(), FieldRowTable::LocatorColumn, QStringLiteral("1,4"));
    rows.SetCell(2, FieldRowTable::NameColumn, QStringLiteral("note"));
    rows.SetCell(rows.AppendRow(), FieldRowTable::LocatorColumn, QStringLiteral("1,5"));
    // A fill writes only rows with content.
    for (int row = 0; row < rows.RowCount(); ++row)
        rows.SetCell(row, FieldRowTable::ContentColumn, QStringLiteral("v%1").arg(row));
    QSignalSpy filled(fill.get(), &FormFill::Filled);
    fill->Fill();
    QVERIFY(filled.wait(5000));

    QCOMPARE(m_engine->WrittenDocumentToken(), scan.documentToken);
    // QString() and nullopt differ: the first demands a field whose name is empty, the second, for
    // the row typed without a name, demands nothing about the name.
    const QList<std::optional<QString>> expectedNames{QStringLiteral("username"), QString(),
                                                      QStringLiteral("note"), std::nullopt};
    QCOMPARE(m_engine->WrittenValues().size(), expectedNames.size());
    for (qsizetype i = 0; i < expectedNames.size(); ++i)
        QCOMPARE(m_engine->WrittenValues().at(i).expectedName, expectedNames.at(i));
}

// A fill writes neither an empty content nor into a field someone typed into or the page hides;
// the report counts what it wrote and what it left alone, and why.
void FormFillTest::quickFillLeavesTypedHiddenAndEmptyFieldsAndSaysSo()
{
    FormScanResult scan = OneForm();
    // Has a proposal from info.txt, so being typed into is what keeps it from being written.
    scan.fields[0].changed = true;
    scan.fields[0].value = QStringLiteral("typed by me");
    // Shares its name with the field at 0,2 and so its key in key.txt; the one difference that
    // matters is that it is not visible.
    scan.fields.append({FieldLocator{0, 3}, QStringLiteral("password")});
    scan.fields.last().visible = false;
    // No line in key.txt matches this name, so the row ends up without content.
    scan.fields.append({FieldLocator{0, 4}, QStringLiteral("nothing")});
    scan.factsCut = true;
    m_engine->SetScanResult(scan);
    const std::unique_ptr<FormFill> fill = NewFill();
    QSignalSpy reported(fill.get(), &FormFill::Reported);
    QSignalSpy filled(fill.get(), &FormFill::Filled);
    fill->Prepare();
    fill->Fill();
    QVERIFY(filled.wait(5000));
    QCOMPARE(m_engine->WrittenValues().size(), 1);
    QCOMPARE(m_engine->WrittenValues().at(0).locator, (FieldLocator{0, 2}));
    // The four scanned fields split into one of each count: 0,2 written, 0,0 typed, 0,3 hidden and
    // 0,4 without content.
    QCOMPARE(fill->Summary().written, 1);
    QCOMPARE(fill->Summary().typed, 1);
    QCOMPARE(fill->Summary().hidden, 1);
    QCOMPARE(fill->Summary().noContent, 1);
    QCOMPARE(reported.size(), 1);
    // The last sentence of the report comes from factsCut; the rest follows the four counts.
    QCOMPARE(
        reported.first().first().toString(),
        QStringLiteral("已填写 1 个字段；未填写：1 个已由你输入，1 个页面上看不见，1 个没有内容"
                       "。页面字段太多，有些字段来不及检查，没有填写"));
}

// A scan that ran out of time before it could lay out some fields: the fill writes those it found
// shown, and counts the others as not checked rather than as hidden.
void FormFillTest::fieldsTheScanHadNoTimeForAreNotCalledHidden()
{
    FormScanResult scan = OneForm();
    for (qsizetype i = 1; i < scan.fields.size(); ++i) {
        scan.fields[i].visible = false;
        scan.fields[i].hiddenBy = morvane::page::HiddenBy::NotChecked;
    }
    scan.fields.append({FieldLocator{0, 3}, QStringLiteral("password")});
    scan.fields.last().visible = false;
    scan.fields.last().hiddenBy = morvane::page::HiddenBy::Cover;
    scan.factsCut = true;
    m_engine->SetScanResult(scan);
    const std::unique_ptr<FormFill> fill = NewFill();
    QSignalSpy reported(fill.get(), &FormFill::Reported);
    QSignalSpy filled(fill.get(), &FormFill::Filled);
    fill->Prepare();
    fill->Fill();
    QVERIFY(filled.wait(5000));
    QCOMPARE(m_engine->WrittenValues().size(), 1);
    QCOMPARE(m_engine->WrittenValues().at(0).locator, scan.fields.at(0).locator);
    QCOMPARE(fill->Summary().hidden, 1);
    QCOMPARE(fill->Summary().notChecked, scan.fields.size() - 2);
    QCOMPARE(reported.size(), 1);
    QCOMPARE(
        reported.first().first().toString(),
        QStringLiteral("已填写 1 个字段；未填写：1 个页面上看不见，%1 个来不及检查页面上能否看到")
            .arg(scan.fields.size() - 2));
}

// A page that refuses the submit (a field fails its own checks) is no success: the fill is not
// done, and its report says why.
void FormFillTest::submitRefusedByThePageIsNoSuccess()
{
    m_engine->RefuseSubmits();
    const std::unique_ptr<FormFill> fill = NewFill();
    QSignalSpy reported(fill.get(), &FormFill::Reported);
    QSignalSpy filled(fill.get(), &FormFill::Filled);
    QSignalSpy ended(fill.get(), &FormFill::Ended);
    fill->Prepare();
    fill->FillAndSubmit(QStringLiteral("0"));
    // Waits for Ended because Filled must stay away here; waiting for that one would just run into
    // the timeout.
    QVERIFY(ended.wait(5000));
    QVERIFY(filled.isEmpty());
    QVERIFY(m_engine->SubmittedForms().isEmpty());
    QVERIFY(reported.last().first().toString().contains(QStringLiteral("页面没有接受提交")));
    // A finished fill stands at Done; after a refused submit it is back at Prepared.
    QCOMPARE(fill->CurrentStage(), FormFill::Stage::Prepared);
}

// An area code box and a number box side by side take the parts of one telephone number.
void FormFillTest::splitTelephoneGetsItsParts()
{
    {
        // WriteOnly truncates, so this replaces the file from init. The enclosing braces close
        // both files before the fill reads them.
        QFile key(m_folder->filePath(QStringLiteral("key.txt")));
        QVERIFY(key.open(QIODevice::WriteOnly));
        key.write("tel_area=电话,tel\r\ntel_number=电话,tel\r\n");
        QFile info(m_folder->filePath(QStringLiteral("info.txt")));
        QVERIFY(info.open(QIODevice::WriteOnly));
        // Both fields point to this one entry. The expected parts drop +86 and put a 0 before the
        // area code: 10 becomes "010", which fits the limit of 4, and 1234 5678 becomes
        // "12345678", which just fills the limit of 8.
        info.write("tel=+86 10 1234 5678\r\n");
    }
    FormScanResult scan = OneForm();
    scan.fields = {{FieldLocator{0, 0}, QStringLiteral("tel_area")},
                   {FieldLocator{0, 1}, QStringLiteral("tel_number")}};
    scan.fields[0].type = scan.fields[1].type = QStringLiteral("tel");
    scan.fields[0].label = QStringLiteral("区号");
    scan.fields[0].maxLength = 4;
    scan.fields[1].maxLength = 8;
    m_engine->SetScanResult(scan);
    const std::unique_ptr<FormFill> fill = NewFill();
    QSignalSpy filled(fill.get(), &FormFill::Filled);
    fill->Prepare();
    fill->Fill();
    QVERIFY(filled.wait(5000));
    QCOMPARE(m_engine->WrittenValues().size(), 2);
    QCOMPARE(m_engine->WrittenValues().at(0).content, QStringLiteral("010"));
    QCOMPARE(m_engine->WrittenValues().at(1).content, QStringLiteral("12345678"));
}

// F3 and F4: one call lists the fields, proposes and writes them, and for F4 submits the first
// form listed. When the profile or the page cannot be read, nothing is written and no fill is
// reported: the failure is all there is to say.
void FormFillTest::fillAtOnce_data()
{
    QTest::addColumn<QuickFill>("kind");
    QTest::addColumn<bool>("keyFile");
    QTest::addColumn<QString>("scanFailure");
    QTest::addColumn<QString>("expectedError"); // empty: none
    QTest::addColumn<int>("expectedWritten");
    QTest::addColumn<QList<int>>("expectedSubmits");
    QTest::newRow("fill") << QuickFill::Fill << true << QString() << QString() << 2 << QList<int>{};
    QTest::newRow("fill and submit the first form") << QuickFill::FillAndSubmitFirstForm << true
                                                    << QString() << QString() << 2 << QList<int>{0};
    QTest::newRow("no key file") << QuickFill::Fill << false << QString()
                                 << QStringLiteral("无法打开文件 %1") << 0 << QList<int>{};
    QTest::newRow("no key file, fill and submit")
        << QuickFill::FillAndSubmitFirstForm << false << QString()
        << QStringLiteral("无法打开文件 %1") << 0 << QList<int>{};
    QTest::newRow("the page does not answer the scan")
        << QuickFill::FillAndSubmitFirstForm << true << QStringLiteral("页面没有响应")
        << QStringLiteral("页面没有响应") << 0 << QList<int>{};
}

void FormFillTest::fillAtOnce()
{
    QFETCH(QuickFill, kind);
    QFETCH(bool, keyFile);
    QFETCH(QString, scanFailure);
    QFETCH(QString, expectedError);
    QFETCH(int, expectedWritten);
    QFETCH(QList<int>, expectedSubmits);
    const QString keyPath = m_folder->filePath(QStringLiteral("key.txt"));
    if (!keyFile)
        QVERIFY(QFile::remove(keyPath));
    if (!scanFailure.isEmpty())
        m_engine->FailQuestion(FakePageEngine::Question::ScanForms, scanFailure);
    const std::unique_ptr<FormFill> fill = NewFill();
    QSignalSpy reported(fill.get(), &FormFill::Reported);
    QSignalSpy filled(fill.get(), &FormFill::Filled);
    QSignalSpy failed(fill.get(), &FormFill::Failed);
    QSignalSpy ended(fill.get(), &FormFill::Ended);
    fill->FillAtOnce(kind);
    QTRY_COMPARE(ended.size(), 1);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(ended.size(), 1);
    QCOMPARE(failed.isEmpty() ? QString() : failed.first().first().toString(),
             expectedError.contains(QStringLiteral("%1")) ? expectedError.arg(keyPath)
                                                          : expectedError);
    QCOMPARE(failed.size(), expectedError.isEmpty() ? 0 : 1);
    QCOMPARE(filled.size(), expectedError.isEmpty() ? 1 : 0);
    QCOMPARE(reported.size(), expectedError.isEmpty() ? 1 : 0);
    QCOMPARE(m_engine->WrittenValues().size(), expectedWritten);
    QCOMPARE(m_engine->SubmittedForms(), expectedSubmits);
}

// The window goes while the page has not answered. Its engine goes first, and answers nothing
// more: the fill says so at once, in every stage, ends, and says so again when asked to fill. The
// fill itself goes (with the window it belongs to): it reports nothing and writes nothing.
void FormFillTest::pageOrFillGoneWhileTheAnswerIsPending_data()
{
    QTest::addColumn<Asking>("asking");
    QTest::addColumn<bool>("engineGoes"); // else the fill goes
    QTest::newRow("engine gone during the scan") << Asking::Scan << true;
    QTest::newRow("engine gone during the write") << Asking::Write << true;
    QTest::newRow("engine gone during the submit") << Asking::Submit << true;
    QTest::newRow("fill gone during the scan") << Asking::Scan << false;
    QTest::newRow("fill gone during the write") << Asking::Write << false;
    QTest::newRow("fill gone during the submit") << Asking::Submit << false;
}

void FormFillTest::pageOrFillGoneWhileTheAnswerIsPending()
{
    QFETCH(Asking, asking);
    QFETCH(bool, engineGoes);
    auto* window = new QObject;
    QPointer<FormFill> fill = NewFill().release();
    fill->setParent(window);
    if (asking != Asking::Scan)
        QVERIFY(Prepare(*fill));
    QSignalSpy prepared(fill.data(), &FormFill::Prepared);
    QSignalSpy filled(fill.data(), &FormFill::Filled);
    QSignalSpy failed(fill.data(), &FormFill::Failed);
    QSignalSpy ended(fill.data(), &FormFill::Ended);
    switch (asking) {
    case Asking::Scan:
        fill->Prepare();
        fill->Fill();
        break;
    case Asking::Write:
        fill->Fill();
        break;
    case Asking::Submit:
        // The write is answered; the submit is asked and not answered yet.
        fill->FillAndSubmit(QStringLiteral("0"));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m_engine->WrittenValues().size(), 2);
        QCOMPARE(m_engine->PendingQuestionCount(), 1);
        break;
    }
    QCOMPARE(fill->CurrentStage(),
             asking == Asking::Scan ? FormFill::Stage::Preparing : FormFill::Stage::Writing);
    QVERIFY(m_engine->SubmittedForms().isEmpty());
    const qsizetype writtenBefore = m_engine->WrittenValues().size();

    if (engineGoes)
        m_engine.reset();
    else
        delete window;
    // Every answer already on its way is handed out now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(filled.isEmpty());
    if (engineGoes) {
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), QStringLiteral("浏览器窗口已经关闭"));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(prepared.size(), asking == Asking::Scan ? 1 : 0);
        QCOMPARE(fill->CurrentStage(), FormFill::Stage::Prepared);
        fill->FillAndSubmit(QStringLiteral("0"));
        QCOMPARE(failed.size(), 2);
        QCOMPARE(failed.last().first().toString(), QStringLiteral("浏览器窗口已经关闭"));
        QCOMPARE(ended.size(), 2);
        delete window;
    } else {
        QVERIFY(fill.isNull());
        QVERIFY(prepared.isEmpty());
        QVERIFY(failed.isEmpty());
        QCOMPARE(m_engine->WrittenValues().size(), writtenBefore);
        QVERIFY(m_engine->SubmittedForms().isEmpty());
    }
}

// Supplies the application object and event loop that the waits need. The .moc include below is
// required because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(FormFillTest)
#include "FormFillTest.moc"
