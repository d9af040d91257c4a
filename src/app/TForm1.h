#pragma once

#include "BrowserEnvironment.h"
#include "NameValueList.h"

#include <QString>
#include <QWidget>
#include <memory>

class PageEngine;
class QGroupBox;
class QLabel;
class QToolButton;

namespace morvane::app {

class AddressBox;

// The browser window: a tool bar, the address box with its history, the page engine's view in
// the "网页" frame and a status bar with three panels. Each window owns its page engine, its
// address history (read from addr.txt when the window is created, written back when it is
// closed) and its language flag, and deletes itself when closed.
class TForm1 : public QWidget
{
    Q_OBJECT
public:
    // Builds the window and runs its creation step, which loads the address history.
    explicit TForm1(std::shared_ptr<const BrowserEnvironment> environment);
    ~TForm1() override;

    PageEngine& WebBrowser1() const { return *m_webBrowser1; }
    AddressBox* ComboBox1() const { return m_comboBox1; }
    bool EnglishMode() const { return m_englishMode; }
    const BrowserEnvironment& Environment() const { return *m_environment; }

    // The address that the show step loads instead of a home page (the command line's).
    void SetStartAddress(const QString& address) { m_startAddress = address; }

    QString StatusPanelText(int panel) const;
    void SetStatusPanelText(int panel, const QString& text);

    // Handlers; each shows an error that leaves it in the error box.
    void ToolButton1Click();  // back
    void ToolButton2Click();  // forward
    void ToolButton4Click();  // refresh
    void ToolButton5Click();  // stop
    void ToolButton7Click();  // fill
    void ToolButton9Click();  // settings
    void ToolButton11Click(); // language
    void ToolButton13Click(); // more software
    void ToolButton15Click(); // favourites
    void ToolButton16Click(); // re-post
    void WebBrowser1StatusTextChange(const QString& text);
    void ProgressChange(int progress, int progressMax);
    bool WebBrowser1BeforeNavigate2(const QString& url);
    PageEngine* WebBrowser1NewWindow2();
    void WebBrowser1DocumentComplete(const QString& url);
    void ComboBox1KeyPress();
    void ComboBox1Select();
    void ComboBox1Change();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void BuildLayout();
    QToolButton* AddToolButton(const char* name, int image, const QString& hint,
                               const QString& caption, void (TForm1::*handler)());
    void AddToolSeparator();
    void ConnectEngine();
    void FormCreate();
    void FormShow();
    void FormClose();
    std::filesystem::path HistoryPath() const;

    std::shared_ptr<const BrowserEnvironment> m_environment;
    QWidget* m_toolBar1 = nullptr;
    QToolButton* m_toolButton11 = nullptr;
    QLabel* m_label1 = nullptr;
    AddressBox* m_comboBox1 = nullptr;
    QGroupBox* m_groupBox1 = nullptr;
    QWidget* m_statusBar1 = nullptr;
    QLabel* m_statusPanels[3] = {};
    std::unique_ptr<PageEngine> m_webBrowser1;

    bool m_englishMode = false;
    bool m_shown = false;
    QString m_startAddress;
    // The history file as it was read: it keeps the file's encoding for writing it back.
    profile::NameValueList m_historyFile;
    // A history file that exists but could not be read is not written over at close.
    bool m_historyUnreadable = false;
};

} // namespace morvane::app
