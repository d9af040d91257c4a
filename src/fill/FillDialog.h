#pragma once

#include "ErrorBox.h"
#include "FieldRowTable.h"
#include "NameValueList.h"
#include "ProfileFolder.h"

#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <functional>

class QComboBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QTableView;

namespace morvane::page {
class PageEngine;
}

namespace morvane::fill {

class FieldRowModel;

// What a fill dialog works with: the page engine of the browser window that opened it (the
// dialog never outlives its use: when the window and its engine are gone, fill and submit say
// so), the folder of the profile files, the fill language and the program's error box.
struct FillDialogSetup
{
    page::PageEngine* engine = nullptr;
    std::filesystem::path profileFolder;
    profile::FillLanguage language = profile::FillLanguage::Chinese;
    ui::ErrorBoxPresenter presentError;
};

// The fill dialog: a grid of every fillable field of the page with the label, content and keyword
// proposed from the profile, two choosers laid over the grid's content and keyword cells to
// correct a row, and the buttons that fill the page, fill it and submit a form, copy the field
// names and save the keywords chosen by hand. A window of its own that stays on top and is not
// modal; it loads the profile and scans the page when it is first shown, and deletes itself
// when closed. A FillCommandEvent has it fill at once.
//
// Every fill, by a button or by a FillCommandEvent, writes the listed rows except those of fields
// the page does not show whose content the person has not chosen or typed in this dialog (grey in
// the grid). The fills without review are the fill commands the browser window's keys post: F3,
// Ctrl+Alt+D and F4 command a new dialog right after its show, before the person could set any
// row, so they never write into a hidden field; Ctrl+Enter commands the dialog in front, and
// writes, as its "填表" button does, only the hidden rows the person set there.
class FillDialog final : public QWidget
{
    Q_OBJECT
public:
    explicit FillDialog(FillDialogSetup setup);
    ~FillDialog() override;

    const FieldRowTable& Rows() const { return m_rows; }

    // The buttons' commands; each shows an error that leaves it in the error box.
    void Fill();
    void FillAndSubmit();
    void CopyNames();
    void SaveNewKeywords();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Run(const std::function<void()>& command);
    void BuildLayout();
    QPushButton* AddButton(const char* objectName, const QString& text, const QRect& place);
    QComboBox* AddChooser(const char* objectName, const QRect& place);
    void LoadAndScan();
    void FillPage();
    page::PageEngine& OwnerEngine() const;

    // The cell editors.
    void OnCurrentCellChanged(const QModelIndex& current);
    void OpenChooserOverCurrentCell();
    void OnContentEdited(const QString& text);
    void OnKeywordChosen();
    void OnFocusChanged(QWidget* old, QWidget* now);
    int CurrentRow() const;
    void SetCurrentRowCell(int column, const QString& text);

    QPointer<page::PageEngine> m_engine;
    std::filesystem::path m_profileFolder;
    profile::FillLanguage m_language;
    ui::ErrorBoxPresenter m_presentError;

    FieldRowTable m_rows;
    profile::NameValueList m_keyList;
    profile::NameValueList m_infoList;
    bool m_shown = false;
    bool m_cellSelected = false;
    bool m_settingFirstCell = false;

    FieldRowModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QPushButton* m_fillButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QPushButton* m_copyNamesButton = nullptr;
    QPushButton* m_fillAndSubmitButton = nullptr;
    QPushButton* m_saveKeywordsButton = nullptr;
    QLabel* m_formNumberLabel = nullptr;
    QComboBox* m_formNumberBox = nullptr;
    QComboBox* m_contentChooser = nullptr;
    QComboBox* m_keywordChooser = nullptr;
};

} // namespace morvane::fill
