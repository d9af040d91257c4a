#pragma once

#include "FieldRowTable.h"
#include "FillSummary.h"
#include "NameValueList.h"
#include "ProfileFolder.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <optional>

namespace morvane::page {
class PageForms;
}

namespace morvane::profile {
class ChoiceTables;
}

namespace morvane::fill {

// What a fill works with: the forms of a browser window's page, the object whose life bounds
// them (the window's engine: once it is gone the fill says so and writes nothing, also when it
// goes while the page has not answered), the folder of the profile files and the fill language.
struct FormFillSetup
{
    page::PageForms* page = nullptr;
    QPointer<QObject> pageOwner;
    std::filesystem::path profileFolder;
    profile::FillLanguage language = profile::FillLanguage::Chinese;
    // The tables of equivalent names that choose drop-down options; none: empty tables.
    std::shared_ptr<const profile::ChoiceTables> choiceTables;
};

// What a fill without review does once the fields are listed.
enum class QuickFill
{
    Fill,
    FillAndSubmitFirstForm,
};

// One fill of one page, without any window: it loads the profile, lists the page's fields with a
// proposal for each (Prepare), lets its rows be corrected, writes them into the page and submits a
// form (Fill, FillAndSubmit, or all at once: FillAtOnce), and learns the keywords set by hand. The
// page answers later; the fill reports each step by a signal and each failure by Failed, and asks
// nothing of the page once it is destroyed. When the page's owner goes while the page has not
// answered (the engine asks nothing more of its page on its way out), the fill fails with
// PageGoneMessage as soon as the event loop runs again, in whatever stage it was.
class FormFill final : public QObject
{
    Q_OBJECT
public:
    explicit FormFill(FormFillSetup setup, QObject* parent = nullptr);

    enum class Stage
    {
        New,
        Preparing,
        Prepared,
        Writing,
        Done,
    };

    Stage CurrentStage() const { return m_stage; }
    FieldRowTable& Rows() { return m_rows; }
    const FieldRowTable& Rows() const { return m_rows; }
    // The numbers of the forms listed, for the form chooser.
    const QStringList& FormNumbers() const { return m_formNumbers; }
    const profile::NameValueList& InfoList() const { return m_infoList; }

    // Loads the profile lists, lists the page's fields and proposes a content for each. Ends with
    // Prepared, also after a failure (then with what was done before it, and Failed first).
    void Prepare();
    // Writes the rows into the page, then tells what it did (Reported) and Filled; a failure
    // ends it with Failed and Filled does not come. Asked before the fields are listed, it waits
    // for them, and writes nothing when listing them fails. Every fill ends with Ended.
    void Fill();
    // The same, then submits the form whose number formNumber gives. When the page has no form,
    // or refuses the submit, Reported says so and Filled does not come.
    void FillAndSubmit(const QString& formNumber);
    // A fill without review (F3, F4): Prepare, then Fill, or FillAndSubmit of the first form
    // listed. A preparation that fails writes nothing and reports no fill: Failed, then Ended.
    void FillAtOnce(QuickFill kind);
    // What a fill says when the browser window whose page it fills has gone.
    static QString PageGoneMessage();
    // What the last fill did.
    const FillSummary& Summary() const { return m_summary; }
    // Frames of other sites whose fields the scan could not read.
    int UnreadableFrames() const { return m_unreadableFrames; }
    // Learns the keywords set by hand into key.txt; returns how many field names it learned.
    // Raises the profile's error when key.txt cannot be written.
    int LearnKeywords();

signals:
    // The rows are about to be listed anew; Prepared follows.
    void RowsAboutToChange();
    void Prepared();
    void Filled();
    void Failed(const QString& message);
    // What a fill did, for the status bar.
    void Reported(const QString& text);
    void Ended();

private:
    void ListFields();
    // Ends the preparation, failed when failure holds a message; then starts a fill asked for
    // meanwhile, or ends it without writing when the preparation failed.
    void EndPreparing(const std::optional<QString>& failure);
    void OnPageGone();
    void Propose();
    void StartWriting();
    void Submit();
    void Fail(const QString& message);
    void Finish(bool filled);
    page::PageForms* LivePage();
    const profile::ChoiceTables& Tables() const;

    FormFillSetup m_setup;
    Stage m_stage = Stage::New;
    FieldRowTable m_rows;
    QStringList m_formNumbers;
    profile::NameValueList m_keyList;
    profile::NameValueList m_infoList;
    // A fill asked for before the fields were listed, and the form it submits.
    bool m_fillWanted = false;
    std::optional<QString> m_submitWanted;
    bool m_submitFirstForm = false;
    FillSummary m_summary;
    int m_unreadableFrames = 0;
    bool m_factsCut = false;
};

} // namespace morvane::fill
