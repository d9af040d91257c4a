#pragma once

#include "ErrorBox.h"
#include "FavouritesFile.h"

#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace morvane::favourites {

// What the favourites window works with: the data folder, which holds shou.txt, the program's
// error box, and the way the program opens an address in a new browser window.
struct FavouritesWindowSetup
{
    std::filesystem::path dataFolder;
    ui::ErrorBoxPresenter presentError;
    std::function<void(const QString& address)> openAddress;
};

// The favourites window (object name "Form3", caption "收藏"): the saved pages of shou.txt, each
// a line "title : address", with edits holding the page a browser window offers to add. One
// window serves the whole program: a top-level window of its own, not modal, created hidden; it
// reads the file each time it is shown, and closing it only hides it.
class FavouritesWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit FavouritesWindow(FavouritesWindowSetup setup);
    ~FavouritesWindow() override;

    // The page that the edits take when the window is next shown.
    void SetPage(const QString& title, const QString& address);
    // The favourites button of a browser window: offers its page and shows the window; a window
    // already shown is only brought to the front, its edits as they are.
    void Open(const QString& title, const QString& address);

    // The buttons' commands; each shows an error that leaves it in the error box.
    // Adds the edits' page at the end of the list, writes the file and hides the window.
    void AddPage();
    // Opens the address of the selected favourite in a new browser window and hides the window.
    void VisitSelected();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Run(const std::function<void()>& command);
    void BuildLayout();
    void ShowEntries();

    ui::ErrorBoxPresenter m_presentError;
    std::function<void(const QString& address)> m_openAddress;
    FavouritesFile m_file;
    QString m_pageTitle;
    QString m_pageAddress;

    QListWidget* m_list = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_visitButton = nullptr;
    QLineEdit* m_titleEdit = nullptr;
    QLineEdit* m_addressEdit = nullptr;
};

} // namespace morvane::favourites
