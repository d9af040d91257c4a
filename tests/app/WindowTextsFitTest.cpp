/*
 * Opens one window per test row, in Chinese or English, and checks that its texts fit the widgets
 * that show them. The row's language reaches init(), which installs the translation, and then the
 * test body, which opens the window the row names. CutTexts walks that window's widgets, compares
 * the room from TextRoom with the need from TextWidth, and returns one description per misfit; an
 * empty list passes. The translation has to be installed before a window is created and stays
 * until cleanup() has destroyed the windows.
 */
#include "AppTestSupport.h"
#include "BrowserWindow.h"
#include "ErrorBox.h"
#include "FavouritesWindow.h"
#include "ProgramTranslation.h"
#include "ProgramWindows.h"
#include "RepostMessage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

using namespace morvane::app;

// Lets the enum be a column type of the test table. The macro specialises a Qt template, so it
// stands outside the namespaces and before addColumn and QFETCH use the type.
Q_DECLARE_METATYPE(morvane::app::ProgramLanguage)

namespace {

// The widest line counts, not the sum: "ab\nabcd" needs the width of "abcd". An empty text needs
// 0.
int TextWidth(const QWidget* widget, const QString& text)
{
    const QFontMetrics metrics(widget->font());
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

// The strings fill %1 to %3 in one call, then room takes %4 and needed %5, as in: QLabel label1
// "Name": 40 px for 52 px of text.
QString Describe(const QWidget* widget, const QString& text, int room, int needed)
{
    return QStringLiteral("%1 %2 \"%3\": %4 px for %5 px of text")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text)
        .arg(room)
        .arg(needed);
}

// The room a widget's text has inside its frame and margins, and the text; no text: nothing to
// check (an empty label, a button that shows only its icon, a label that wraps its lines).
std::optional<std::pair<int, QString>> TextRoom(const QWidget* widget)
{
    const QStyle* style = widget->style();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull())
            return std::nullopt;
        // QLabel's default indent is negative, which counts as none here. A contents width of 100
        // with margin 2 and indent 5 leaves 100 - 4 - 5 = 91.
        const int indent = label->indent() > 0 ? label->indent() : 0;
        return std::pair(label->contentsRect().width() - 2 * label->margin() - indent,
                         label->text());
    }
    if (const auto* tool = qobject_cast<const QToolButton*>(widget)) {
        // An icon-only button that has no icon shows its text after all, so it is still measured.
        if (tool->text().isEmpty() ||
            (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()))
            return std::nullopt;
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tool);
        return std::pair(tool->width() - 2 * frame, tool->text());
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        if (button->text().isEmpty())
            return std::nullopt;
        QStyleOptionButton option;
        // initFrom copies only what every widget has, such as rectangle, state and font metrics;
        // the text is added by hand.
        option.initFrom(button);
        option.text = button->text();
        const QRect contents =
            style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        return std::pair(contents.width() - margin, button->text());
    }
    if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
        // The cast is valid because both classes derive from QAbstractButton. The contents
        // rectangle asked for below leaves out the indicator, so only the space beside it counts
        // as room.
        const auto* button = static_cast<const QAbstractButton*>(widget);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement element = qobject_cast<const QCheckBox*>(widget)
                                               ? QStyle::SE_CheckBoxContents
                                               : QStyle::SE_RadioButtonContents;
        return std::pair(style->subElementRect(element, &option, button).width(), button->text());
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        if (group->title().isEmpty())
            return std::nullopt;
        // The title sits a little in from the frame's left edge.
        return std::pair(group->width() - 2 * QFontMetrics(group->font()).averageCharWidth(),
                         group->title());
    }
    // Other widget types have no text checked here; CutTexts handles table headers itself.
    return std::nullopt;
}

// Every text of the window that is narrower than its text, and every control that reaches
// beyond the window's edge.
QStringList CutTexts(QWidget* window)
{
    QStringList cut;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren leaves out the window itself.
    widgets.prepend(window);
    for (const QWidget* widget : widgets) {
        // Also skips a widget whose parent is hidden, such as the contents of a closed bar, since
        // nobody sees its text.
        if (!widget->isVisibleTo(window))
            continue;
        if (widget != window && !widget->isWindow()) {
            const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
            // right() is the last pixel inside, so in a window 400 wide a control at 300 may be
            // 100 wide (right 399); at 101 it is reported as 401 of 400. Only direct children are
            // compared.
            if (place.right() >= window->width() && widget->parentWidget() == window)
                cut << QStringLiteral("%1 %2 reaches beyond the window (%3 of %4)")
                           .arg(QString::fromLatin1(widget->metaObject()->className()),
                                widget->objectName())
                           .arg(place.right() + 1)
                           .arg(window->width());
        }
        if (const auto room = TextRoom(widget)) {
            const int needed = TextWidth(widget, room->second);
            // A text exactly as wide as its room fits.
            if (room->first < needed)
                cut << Describe(widget, room->second, room->first, needed);
        }
        // A header paints its sections itself, without a child widget for each, so their texts
        // come from the model. A table without a model has no sections, and the loop never touches
        // the null model.
        if (const auto* table = qobject_cast<const QTableView*>(widget)) {
            const QHeaderView* header = table->horizontalHeader();
            const int margin =
                header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int section = 0; section < header->count(); ++section) {
                const QString text = table->model()->headerData(section, Qt::Horizontal).toString();
                const int needed = TextWidth(header, text);
                const int room = header->sectionSize(section) - 2 * margin;
                if (room < needed)
                    cut << Describe(header, text, room, needed);
            }
        }
    }
    return cut;
}

// Null until such a window is visible, so callers can poll it with QTRY_VERIFY.
QWidget* FindTopLevel(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    return nullptr;
}

QMessageBox* ShownMessageBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible())
            return box;
    return nullptr;
}

} // namespace

// Every window of the program, in each of its languages, gives each label and button the room
// of its text, and keeps its controls inside its edges, at the size it opens with.
class WindowTextsFitTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QFETCH(ProgramLanguage, language);
        // When no translation is loaded, none is installed and the test goes on with the source
        // texts.
        if (LoadProgramTranslation(m_translator, language))
            QVERIFY(QCoreApplication::installTranslator(&m_translator));
    }
    // QTest runs this after a failed row too. The windows go first, so none is left to receive the
    // language change that removing the translator sends.
    void cleanup()
    {
        DestroyAllWindows();
        QCoreApplication::removeTranslator(&m_translator);
    }

    // Two languages times eight windows make 16 rows, named like "English, fill dialog". The test
    // body compares the window strings literally; one without a branch there measures the first
    // browser window.
    void windowsGiveTheirTextsRoom_data()
    {
        QTest::addColumn<ProgramLanguage>("language");
        QTest::addColumn<QString>("window");
        for (const auto& [language, name] : {std::pair(ProgramLanguage::Chinese, "Chinese"),
                                             std::pair(ProgramLanguage::English, "English")})
            for (const char* window :
                 {"browser window", "browser window with the find bar",
                  "browser window, not maximised", "fill dialog", "favourites window", "notice",
                  "error box", "re-post message"})
                QTest::addRow("%s, %s", name, window) << language << QString::fromLatin1(window);
    }
    void windowsGiveTheirTextsRoom()
    {
        QFETCH(ProgramLanguage, language);
        QFETCH(QString, window);
        TestProgram program(TestEngine::Fake, language);
        program.WriteProfile();
        BrowserWindow* browser = program.CreateWindow();
        browser->show();
        QVERIFY(QTest::qWaitForWindowExposed(browser));
        QWidget* shown = browser;
        if (window == QLatin1String("browser window with the find bar")) {
            QTest::keyClick(browser, Qt::Key_F, Qt::ControlModifier);
            QTRY_VERIFY(browser->findChild<QWidget*>(QStringLiteral("FindBar"))->isVisible());
        } else if (window == QLatin1String("browser window, not maximised")) {
            shown = program.CreateWindow();
            shown->show();
            QVERIFY(QTest::qWaitForWindowExposed(shown));
        } else if (window == QLatin1String("fill dialog")) {
            QTest::mouseClick(ToolButton(*browser, "ToolButton7"), Qt::LeftButton);
            // The assignment is repeated at each poll, so shown is null until the window appears
            // and then points to it.
            QTRY_VERIFY((shown = FindTopLevel(QStringLiteral("Form2"))) != nullptr);
        } else if (window == QLatin1String("favourites window")) {
            program.CreateFavouritesWindow();
            QTest::mouseClick(ToolButton(*browser, "ToolButton15"), Qt::LeftButton);
            QTRY_VERIFY((shown = FindTopLevel(QStringLiteral("Form3"))) != nullptr);
        } else if (window == QLatin1String("notice")) {
            // The notice is looked up under BrowserWindow's translation context, so its length
            // follows the row's language. The poll below starts only after showNotice has
            // returned.
            DefaultBrowserEnvironment({}, {}, {}, language)
                .showNotice(browser, QCoreApplication::translate("morvane::app::BrowserWindow",
                                                                 "设置填表关键字"));
            QTRY_VERIFY((shown = ShownMessageBox()) != nullptr);
        } else if (window == QLatin1String("error box")) {
            morvane::ui::ShowErrorBox(browser, QStringLiteral("Morvane"));
            QTRY_VERIFY((shown = ShownMessageBox()) != nullptr);
        } else if (window == QLatin1String("re-post message")) {
            morvane::repost::PresentRepostMessage(browser, QStringLiteral("Morvane"));
            QTRY_VERIFY((shown = ShownMessageBox()) != nullptr);
        }
        // Measuring waits until the window is on screen, when its layout has given the widgets
        // their sizes.
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QStringList cut = CutTexts(shown);
        // All misfits of the window appear in one failure message, one per line.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

private:
    // Qt does not take ownership of an installed translator, so it is a member that outlives
    // init() and the test body.
    QTranslator m_translator;
};

int main(int argc, char** argv)
{
    WindowTextsFitTest test;
    return RunAppTest(argc, argv, test);
}

#include "WindowTextsFitTest.moc"
