#pragma once

#include "ErrorBox.h"
#include "FieldRowTable.h"
#include "FormFill.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QTableView;

namespace morvane::fill {

class FieldRowModel;

// What a fill dialog works with: the fill it shows (the page of the browser window that opened
// it: when the window and its engine go, the dialog says so, also while the page has not
// answered, and so do fill and submit afterwards) and the program's error box.
struct FillDialogSetup
{
    FormFillSetup fill;
    ui::ErrorBoxPresenter presentError;
};

// The fill dialog, a view over one FormFill: a grid of every fillable field of the page with the
// label, content and keyword proposed from the profile, two choosers laid over the grid's content
// and keyword cells to correct a row, and the buttons that fill the page, fill it and submit a
// form, copy the field names and save the keywords chosen by hand. A window of its own that stays
// on top and is not modal; its fill lists the page's fields when the dialog is first shown, and
// it deletes itself when closed, or once a fill it asked for is done.
//
// A fill writes the listed rows except those of fields the page does not show whose content the
// person has not chosen or typed in this dialog (grey in the grid).
class FillDialog final : public QWidget
{
    Q_OBJECT
public:
    explicit FillDialog(FillDialogSetup setup);
    ~FillDialog() override;

    const FieldRowTable& Rows() const { return m_fill->Rows(); }
    FormFill& Session() const { return *m_fill; }

    // The buttons' commands; each shows an error that leaves it in the error box.
    void Fill();
    void FillAndSubmit();
    void CopyNames();
    void SaveNewKeywords();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Run(const std::function<void()>& command);
    void BuildLayout();
    QPushButton* AddButton(const char* objectName, const QString& text, const QRect& place);
    QComboBox* AddChooser(const char* objectName, const QRect& place);
    void OnRowsAboutToChange();
    void OnPrepared();
    void OnFailed(const QString& message);

    // The cell editors.
    void OnCurrentCellChanged(const QModelIndex& current);
    void OpenChooserOverCurrentCell();
    void OnContentEdited(const QString& text);
    void OnKeywordChosen();
    void OnFocusChanged(QWidget* old, QWidget* now);
    // Esc in a chooser whose list is closed: the rows as they were before it opened, the
    // keyboard back in the grid.
    void CancelChooserEdit(QComboBox* chooser);
    void LeaveGrid(QComboBox* chooser, bool forward);
    int CurrentRow() const;
    void SetCurrentRowCell(int column, const QString& text);

    ui::ErrorBoxPresenter m_presentError;
    FormFill* m_fill = nullptr;
    FieldRowTable& m_rows;
    bool m_resetting = false;
    bool m_shown = false;
    // The widths the columns start with: at least those their headings need.
    std::array<int, FieldRowTable::ColumnCount> m_columnWidths{};
    // The width the dialog opens with: wider than its layout when the buttons' texts need it.
    int m_openingWidth = 0;
    bool m_cellSelected = false;
    bool m_settingFirstCell = false;
    // Esc ended the edit of the current cell: no chooser opens over it until it is chosen again.
    bool m_chooserCancelled = false;
    // The rows as they were when the open chooser was laid over its cell.
    std::optional<FieldRowTable> m_rowsBeforeEdit;

    FieldRowModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QPushButton* m_fillButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QPushButton* m_copyNamesButton = nullptr;
    QPushButton* m_fillAndSubmitButton = nullptr;
    QPushButton* m_saveKeywordsButton = nullptr;
    QLabel* m_formNumberLabel = nullptr;
    QLabel* m_statusLabel = nullptr;
    QComboBox* m_formNumberBox = nullptr;
    QComboBox* m_contentChooser = nullptr;
    QComboBox* m_keywordChooser = nullptr;
};

} // namespace morvane::fill
