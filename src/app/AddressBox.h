#pragma once

#include <QComboBox>
#include <QStringList>

class QListView;

namespace morvane::app {

// The address box: an editable text with a drop-down list of earlier addresses. Nothing typed is
// completed; the list opened by typing holds the entries that contain what was typed, the list
// opened by the box's button or Alt+Down every entry. The list opens as a window that never takes
// the keyboard, so that it can open while the user types and the characters keep going into the
// edit field. Only the user's choices of an entry (a click in the list, the Up and Down keys)
// are reported, by EntryChosen, after the box text has become the entry.
class AddressBox : public QComboBox
{
    Q_OBJECT
public:
    explicit AddressBox(QWidget* parent = nullptr);
    ~AddressBox() override;

    QStringList Entries() const;
    // Replaces the list; the box text stays as it is.
    void SetEntries(const QStringList& entries);
    // Whether some entry equals text as a whole, letters compared without regard to case.
    bool ContainsEntry(const QString& text) const;
    // Sets the box text as the program does (not the user): the list does not open, and the
    // text shows from its beginning, as addresses are read.
    void SetBoxText(const QString& text);
    // Inserts text as the top entry; the box text stays as it is.
    void InsertEntryAtTop(const QString& text);

    bool IsListOpen() const;
    // Opens the list with every entry; an open list stays open.
    void OpenList();
    // Opens the list with the entries that contain text (letters compared without regard to
    // case), or closes it when none does.
    void OpenListOfEntriesContaining(const QString& text);
    // The rows the list shows.
    int ListedRowCount() const;
    void CloseList();
    QListView* ListView() const { return m_list; }

    // The box's own button and Alt+Down open or close the list.
    void showPopup() override;
    void hidePopup() override;

signals:
    // The user chose an entry; the box text is that entry.
    void EntryChosen();
    // The Enter key was pressed in the edit field; the key itself was swallowed.
    void EnterPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The keys the box handles itself, wherever they arrive; true when the key was taken.
    bool HandleKey(QKeyEvent* event);
    void ChooseRow(int row);
    void PlaceList();
    void KeepBoxText(const QString& text, int cursorPosition);
    void ApplyFilter();
    // Shows the list's rows as they are filtered, placed for their number.
    void ShowList();
    // The next listed row after row in the direction of step (+1, -1); -1 when there is none.
    int NextListedRow(int row, int step) const;

    QListView* m_list = nullptr;
    bool m_hadFocus = false;
    // What the open list's entries contain; empty: every entry.
    QString m_filter;
};

} // namespace morvane::app
