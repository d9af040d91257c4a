#include "FormFill.h"

#include "ChoiceTables.h"
#include "ErrorMessage.h"
#include "FieldGroups.h"
#include "FieldProposer.h"
#include "FormAccess.h"
#include "KeywordLearning.h"
#include "PageForms.h"
#include "ProfileText.h"
#include "ProposalNote.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace morvane::fill {

using profileqt::FromProfileText;
using profileqt::ToProfileText;

FormFill::FormFill(FormFillSetup setup, QObject* parent)
    : QObject(parent), m_setup(std::move(setup))
{
    // Queued: the owner goes while its window is being destroyed, and the fill that belongs to
    // that window goes with it before it could tell anyone.
    if (m_setup.pageOwner)
        connect(m_setup.pageOwner, &QObject::destroyed, this, &FormFill::OnPageGone,
                Qt::QueuedConnection);
}

QString FormFill::PageGoneMessage()
{
    return tr("浏览器窗口已经关闭");
}

const profile::ChoiceTables& FormFill::Tables() const
{
    // Static, because a reference is returned: it must outlive the call.
    static const profile::ChoiceTables none;
    return m_setup.choiceTables ? *m_setup.choiceTables : none;
}

page::PageForms* FormFill::LivePage()
{
    // The page pointer is raw and may dangle once its owner is gone, while the QPointer turns null
    // by itself. Ask again before each request to the page, since the window can close between two
    // answers.
    return m_setup.pageOwner ? m_setup.page : nullptr;
}

void FormFill::Fail(const QString& message)
{
    emit Failed(message);
}

void FormFill::Prepare()
{
    if (m_stage != Stage::New)
        return;
    m_stage = Stage::Preparing;
    m_rows.Clear();
    m_formNumbers.clear();
    try {
        profile::LoadProfileLists(m_setup.profileFolder, m_setup.language, m_keyList, m_infoList);
    } catch (const std::exception& error) {
        // Without the profile there is nothing to propose: the page is not even asked.
        EndPreparing(profileqt::ErrorMessage(error));
        return;
    }
    ListFields();
}

void FormFill::ListFields()
{
    page::PageForms* page = LivePage();
    if (page == nullptr) {
        EndPreparing(PageGoneMessage());
        return;
    }
    page->ScanForms(this, [this](const page::PageAnswer<page::FormScanResult>& answer) {
        // An answer after the owner went is not read: OnPageGone tells of it.
        if (!m_setup.pageOwner)
            return;
        emit RowsAboutToChange();
        std::optional<QString> failure;
        if (!answer.Ok()) {
            failure = answer.Error();
        } else {
            const ListedForms listed = ListScannedFields(answer.Value(), m_rows);
            m_formNumbers = listed.formNumbers;
            m_unreadableFrames = answer.Value().unreadableFrames;
            m_factsCut = answer.Value().factsCut;
            failure = listed.failure;
            if (!failure)
                Propose();
        }
        EndPreparing(failure);
    });
}

void FormFill::EndPreparing(const std::optional<QString>& failure)
{
    if (failure)
        Fail(*failure);
    m_stage = Stage::Prepared;
    emit Prepared();
    if (!m_fillWanted || m_stage != Stage::Prepared)
        return;
    if (failure) {
        // A fill asked for before the fields were listed wants their proposals: without them it
        // writes nothing.
        m_fillWanted = false;
        m_submitWanted.reset();
        m_submitFirstForm = false;
        emit Ended();
        return;
    }
    if (m_submitFirstForm) {
        m_submitFirstForm = false;
        m_submitWanted = m_formNumbers.isEmpty() ? QString() : m_formNumbers.first();
    }
    StartWriting();
}

void FormFill::OnPageGone()
{
    switch (m_stage) {
    case Stage::Preparing:
        EndPreparing(PageGoneMessage());
        return;
    case Stage::Writing:
        Fail(PageGoneMessage());
        m_submitWanted.reset();
        Finish(false);
        return;
    case Stage::New:
    case Stage::Prepared:
    case Stage::Done:
        // Nothing asked is on its way; what is asked from now on says so itself.
        return;
    }
}

void FormFill::Propose()
{
    const profile::FieldProposer proposer(m_keyList, Tables());
    // The fields of a form are proposed together: a street box beside a house-number box.
    std::vector<int> proposedRows;
    std::vector<const profile::FieldFacts*> fields;
    for (int row = 0; row < m_rows.RowCount(); ++row) {
        const profile::FieldFacts* facts = m_rows.FactsOf(row);
        if (facts == nullptr || (facts->name.empty() && facts->id.empty() &&
                                 facts->autocomplete.empty() && facts->label.empty()))
            continue;
        proposedRows.push_back(row);
        fields.push_back(facts);
    }
    // The rows' facts stay as they are until the proposals are set.
    const auto proposals = proposer.ProposeAll(fields, m_infoList);
    for (std::size_t i = 0; i < proposals.size(); ++i) {
        const int row = proposedRows[i];
        const page::ScannedField* field = m_rows.ScannedFieldAt(row);
        const auto& proposal = proposals[i];
        if (!proposal)
            continue;
        const profile::FieldMatch& match = proposal->match;
        m_rows.SetCell(row, FieldRowTable::LabelColumn, FromProfileText(match.label));
        m_rows.SetCell(row, FieldRowTable::KeywordColumn, FromProfileText(match.keyword));
        if (field->changed) {
            // What the person typed stays in view: the proposal is one of the row's choices.
            m_rows.SetCell(row, FieldRowTable::ContentColumn, field->value);
            m_rows.SetProposalNote(row, tr("网页上的这个字段已经填写：在这里选择内容之后才会改写"));
            continue;
        }
        m_rows.SetCell(row, FieldRowTable::ContentColumn, FromProfileText(match.content));
        m_rows.SetProposalNote(row, ProposalNote(*proposal));
    }
    SplitGroupedContents(m_rows, {Tables(), m_keyList, m_infoList});
}

void FormFill::FillAtOnce(QuickFill kind)
{
    if (m_stage != Stage::New)
        return;
    m_fillWanted = true;
    m_submitWanted.reset();
    m_submitFirstForm = kind == QuickFill::FillAndSubmitFirstForm;
    Prepare();
}

void FormFill::Fill()
{
    if (m_stage == Stage::Writing || m_stage == Stage::Done)
        return;
    m_fillWanted = true;
    m_submitWanted.reset();
    m_submitFirstForm = false;
    if (m_stage == Stage::Prepared)
        StartWriting();
}

void FormFill::FillAndSubmit(const QString& formNumber)
{
    if (m_stage == Stage::Writing || m_stage == Stage::Done)
        return;
    m_fillWanted = true;
    m_submitWanted = formNumber;
    m_submitFirstForm = false;
    if (m_stage == Stage::Prepared)
        StartWriting();
}

void FormFill::Finish(bool filled)
{
    if (filled) {
        // Done is final, and later fills are ignored; an unfinished fill goes back to Prepared and
        // can be repeated. The stage changes before the signals, so slots see the new one, and
        // Filled comes before Ended.
        m_stage = Stage::Done;
        emit Filled();
    } else {
        m_stage = Stage::Prepared;
    }
    emit Ended();
}

void FormFill::StartWriting()
{
    m_fillWanted = false;
    page::PageForms* page = LivePage();
    if (page == nullptr) {
        Fail(PageGoneMessage());
        Finish(false);
        return;
    }
    const FillPlan plan = PlanFill(m_rows, Tables());
    m_stage = Stage::Writing;
    const auto written = [this, plan](const page::PageAnswer<page::FieldWriteReport>& answer) {
        if (!m_setup.pageOwner)
            return;
        if (!answer.Ok()) {
            Fail(answer.Error());
            Finish(false);
            return;
        }
        const page::FieldWriteReport& report = answer.Value();
        m_summary = SummaryOf(plan, report);
        m_summary.factsCut = m_factsCut;
        m_summary.unreadableFrames = m_unreadableFrames;
        if (!m_submitWanted || report.failure || plan.malformed)
            emit Reported(m_summary.Text());
        if (report.failure) {
            Fail(WriteFailureMessage(plan, *report.failure));
            Finish(false);
            return;
        }
        if (plan.malformed) {
            Fail(*plan.malformed);
            Finish(false);
            return;
        }
        if (m_submitWanted) {
            Submit();
            return;
        }
        Finish(true);
    };
    if (plan.values.isEmpty()) {
        // Nothing to write: the page is not asked, but the answer still comes later.
        QMetaObject::invokeMethod(
            this, [written] { written(page::PageAnswer<page::FieldWriteReport>::Of({})); },
            Qt::QueuedConnection);
        return;
    }
    page->WriteFieldValues(m_rows.DocumentToken(), plan.values, this, written);
}

void FormFill::Submit()
{
    const QString text = *m_submitWanted;
    m_submitWanted.reset();
    bool isNumber = false;
    const int formIndex = text.toInt(&isNumber, 10);
    // The fields outside the forms belong to no form that could be submitted.
    const bool pageHasForms =
        !m_formNumbers.isEmpty() && m_formNumbers.first() != OutsideFormsGroup();
    if (!isNumber || !pageHasForms) {
        emit Reported(m_summary.Text() + (text == OutsideFormsGroup() && pageHasForms
                                              ? tr("；表单以外的字段不属于任何表单，没有提交")
                                              : tr("；此页面没有可以提交的表单，没有提交")));
        Finish(false);
        return;
    }
    page::PageForms* page = LivePage();
    if (page == nullptr) {
        Fail(PageGoneMessage());
        Finish(false);
        return;
    }
    page->SubmitFormAt(
        formIndex, this, [this, formIndex](const page::PageAnswer<page::SubmitOutcome>& answer) {
            if (!m_setup.pageOwner)
                return;
            if (!answer.Ok()) {
                Fail(answer.Error());
                Finish(false);
                return;
            }
            switch (answer.Value()) {
            case page::SubmitOutcome::Submitted:
                emit Reported(m_summary.Text() + tr("；已提交表单"));
                Finish(true);
                return;
            case page::SubmitOutcome::Invalid:
                emit Reported(m_summary.Text() + tr("；页面没有接受提交：有字段没有通过页面的检查，"
                                                    "请看页面上的提示"));
                Finish(false);
                return;
            case page::SubmitOutcome::NoSuchForm:
                Fail(tr("当前页面上没有序号为 %1 的表单").arg(formIndex));
                Finish(false);
                return;
            }
        });
}

int FormFill::LearnKeywords()
{
    std::vector<profile::LearningRow> rows;
    rows.reserve(static_cast<std::size_t>(m_rows.RowCount()));
    for (int row = 0; row < m_rows.RowCount(); ++row) {
        const std::optional<page::ScannedField> field = m_rows.ScannedFieldOf(row);
        profile::LearningRow learning{
            ToProfileText(m_rows.Cell(row, FieldRowTable::NameColumn)),
            ToProfileText(m_rows.Cell(row, FieldRowTable::LabelColumn)),
            ToProfileText(m_rows.Cell(row, FieldRowTable::KeywordColumn))};
        // A row without a scanned field passes an empty id. Rows are all handed over, and
        // keywordChangedByHand marks those whose keyword the person chose.
        learning.fieldId = field ? ToProfileText(field->id) : std::string();
        learning.keywordChangedByHand = m_rows.KeywordChosen(row);
        rows.push_back(std::move(learning));
    }
    return static_cast<int>(profile::LearnKeywords(rows, m_keyList, m_setup.profileFolder));
}

} // namespace morvane::fill
