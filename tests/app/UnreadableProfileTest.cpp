#include "AppTestSupport.h"
#include "BrowserWindow.h"
#include "FillDialog.h"
#include "UnreadableFile.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWindow>

using namespace morvane::app;
using morvane::fill::FillDialog;

namespace {

// Makes the profile's key.txt unreadable; false when this user reads it all the same.
bool MakeKeyFileUnreadable(const TestProgram& program, UnreadableKind kind)
{
    return MakeUnreadable(
        QFile::encodeName(QDir(program.Folder()).filePath(QStringLiteral("key.txt"))).toStdString(),
        kind);
}

QMessageBox* VisibleBoxOf(QWidget* window)
{
    auto* box = window->findChild<QMessageBox*>();
    return box != nullptr && box->isVisible() ? box : nullptr;
}

} // namespace

// The program's error boxes for a profile that cannot be read, as a person meets them: above the
// window they belong to, and above a fill dialog, which stays on top.
class UnreadableProfileTest : public QObject
{
    Q_OBJECT
private slots:
    void errorBoxAboveTheFillDialog_data()
    {
        QTest::addColumn<int>("kind");
        for (const UnreadableKind kind : UnreadableKinds)
            QTest::newRow(UnreadableKindName(kind)) << int(kind);
    }

    // Ctrl+D: the box is the dialog's, over it and active; once it is closed, Esc closes the
    // dialog.
    void errorBoxAboveTheFillDialog()
    {
        QFETCH(int, kind);
        TestProgram program(TestEngine::Fake);
        program.WriteProfile();
        program.SetErrorBoxesShown(true);
        const PermissionBitsApply permissionBits;
        if (!MakeKeyFileUnreadable(program, UnreadableKind(kind))) {
            QVERIFY(UnreadableKind(kind) == UnreadableKind::NoPermission);
            QSKIP("permission bits do not stop this user");
        }
        BrowserWindow* window = program.CreateActiveWindow();
        QVERIFY(window != nullptr);

        QTest::keyClick(KeyTarget(window), Qt::Key_D, Qt::ControlModifier);
        QTRY_COMPARE(FillDialogs().size(), 1);
        QPointer<FillDialog> dialog = FillDialogs().first();
        QTRY_VERIFY(VisibleBoxOf(dialog) != nullptr);
        QPointer<QMessageBox> box = VisibleBoxOf(dialog);
        QCOMPARE(program.Errors(),
                 QStringList{QStringLiteral("无法打开文件 %1.")
                                 .arg(QDir(program.Folder()).filePath(QStringLiteral("key.txt")))});
        QCOMPARE(box->windowHandle()->transientParent(), dialog->windowHandle());
        QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
        QTRY_VERIFY(box->isActiveWindow());

        QTest::keyClick(box, Qt::Key_Escape);
        QTRY_VERIFY(box.isNull());
        QVERIFY(ActivateWindow(dialog));
        QTest::keyClick(KeyTarget(dialog), Qt::Key_Escape);
        QTRY_VERIFY(dialog.isNull());
    }

    // F3 in the browser window while a fill dialog is open: the window's box stays on top too,
    // or the dialog could cover it.
    void quickFillErrorAboveAnOpenDialog()
    {
        TestProgram program(TestEngine::Fake);
        program.WriteProfile();
        program.SetErrorBoxesShown(true);
        BrowserWindow* window = program.CreateActiveWindow();
        QVERIFY(window != nullptr);
        QTest::keyClick(KeyTarget(window), Qt::Key_D, Qt::ControlModifier);
        QTRY_COMPARE(FillDialogs().size(), 1);
        QVERIFY(program.Errors().isEmpty());

        QVERIFY(MakeKeyFileUnreadable(program, UnreadableKind::Folder));
        QVERIFY(ActivateWindow(window));
        QTest::keyClick(KeyTarget(window), Qt::Key_F3);
        QTRY_VERIFY(VisibleBoxOf(window) != nullptr);
        QMessageBox* box = VisibleBoxOf(window);
        QCOMPARE(box->windowHandle()->transientParent(), window->windowHandle());
        QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(FillDialogs().size(), 1);
    }
};

int main(int argc, char** argv)
{
    UnreadableProfileTest test;
    return RunAppTest(argc, argv, test);
}

#include "UnreadableProfileTest.moc"
