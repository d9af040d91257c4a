#include "FormAccess.h"

#include "DateBoxValue.h"
#include "FieldLocatorText.h"
#include "FieldRowTable.h"
#include "OptionChoice.h"
#include "ProfileText.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>

namespace morvane::fill {

using page::FieldLocator;
using page::FieldWriteFailure;

namespace {

// The texts of this file, translated as one context.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(morvane::fill::FormAccess)
};

// How a field name shows in a message.
QString NameText(const QString& name)
{
    return name.isEmpty() ? Texts::tr("没有名称") : Texts::tr("名为“%1”").arg(name);
}

QString FailureMessage(int row, const page::FieldValue& value, const FieldWriteFailure& failure)
{
    const FieldLocator& locator = value.locator;
    switch (failure.reason) {
    case FieldWriteFailure::Reason::NoSuchForm:
    case FieldWriteFailure::Reason::NoSuchElement:
        if (locator.formIndex < 0)
            return Texts::tr("第 %1 行：当前页面的表单以外没有序号为 %2 的字段（定位 %3）")
                .arg(row)
                .arg(locator.elementIndex)
                .arg(FieldLocatorText(locator));
        if (failure.reason == FieldWriteFailure::Reason::NoSuchElement)
            return Texts::tr("第 %1 行：表单 %2 中没有序号为 %3 的元素（定位 %4）")
                .arg(row)
                .arg(locator.formIndex)
                .arg(locator.elementIndex)
                .arg(FieldLocatorText(locator));
        return Texts::tr("第 %1 行：当前页面上没有序号为 %2 的表单（定位 %3）")
            .arg(row)
            .arg(locator.formIndex)
            .arg(FieldLocatorText(locator));
    case FieldWriteFailure::Reason::FieldChanged:
        return Texts::tr("第 %1 行：页面已经改变：表单 %2 中序号为 %3 的元素现在%4，"
                         "而本行的字段%5（定位 %6）")
            .arg(row)
            .arg(locator.formIndex)
            .arg(locator.elementIndex)
            .arg(NameText(failure.foundName), NameText(value.expectedName.value_or(QString())),
                 FieldLocatorText(locator));
    case FieldWriteFailure::Reason::PageReplaced:
        return Texts::tr("第 %1 行：页面已经改变：读取页面之后，页面已经换成了另一个文档").arg(row);
    case FieldWriteFailure::Reason::OutOfTime:
        return Texts::tr("第 %1 行：页面没有在限定时间内完成填表，从这一行起都没有填写").arg(row);
    case FieldWriteFailure::Reason::NoSuchOption:
        return Texts::tr("第 %1 行：下拉列表中没有与“%2”相符的选项，列表保持原样（定位 %3）")
            .arg(row)
            .arg(value.content, FieldLocatorText(locator));
    case FieldWriteFailure::Reason::OptionChanged:
        return Texts::tr("第 %1 行：页面已经改变：下拉列表的选项不再是读取页面时的选项，"
                         "列表保持原样（定位 %2）")
            .arg(row)
            .arg(FieldLocatorText(locator));
    case FieldWriteFailure::Reason::Typed:
        return Texts::tr("第 %1 行：网页上的这个字段已经填写，保持原样（定位 %2）")
            .arg(row)
            .arg(FieldLocatorText(locator));
    case FieldWriteFailure::Reason::TooLong:
        return Texts::tr("第 %1 行：内容超过了字段能容纳的长度，保持原样（定位 %2）")
            .arg(row)
            .arg(FieldLocatorText(locator));
    case FieldWriteFailure::Reason::NotADate:
        return Texts::tr("第 %1 行：日期框不接受“%2”这个内容，保持原样（定位 %3）")
            .arg(row)
            .arg(value.content, FieldLocatorText(locator));
    case FieldWriteFailure::Reason::Refused:
        break;
    }
    return Texts::tr("第 %1 行：%2").arg(row).arg(failure.engineMessage);
}

} // namespace

int RowNumberShown(int row)
{
    return row + 1;
}

QString OutsideFormsGroup()
{
    return Texts::tr("表单以外");
}

ListedForms ListScannedFields(const page::FormScanResult& scan, FieldRowTable& rows)
{
    ListedForms listed;
    rows.SetDocumentToken(scan.documentToken);
    rows.ReserveRows(rows.RowCount() + static_cast<int>(scan.fields.size()));
    qsizetype fieldIndex = 0;
    for (int form = 0; form < scan.formsStarted; ++form) {
        listed.formNumbers.append(QString::number(form));
        if (scan.formFailed && form == scan.formsStarted - 1) {
            listed.failure = scan.formFailure;
            return listed;
        }
        for (; fieldIndex < scan.fields.size() &&
               scan.fields.at(fieldIndex).locator.formIndex == form;
             ++fieldIndex)
            rows.SetScannedField(rows.AppendRow(), scan.fields.at(fieldIndex));
    }
    // The fields outside the forms come after those of the forms, in a group of their own.
    bool outside = false;
    for (; fieldIndex < scan.fields.size(); ++fieldIndex) {
        const page::ScannedField& field = scan.fields.at(fieldIndex);
        if (field.locator.formIndex >= 0)
            continue;
        rows.SetScannedField(rows.AppendRow(), field);
        outside = true;
    }
    if (outside)
        listed.formNumbers.append(OutsideFormsGroup());
    return listed;
}

FillPlan PlanFill(const FieldRowTable& rows, const profile::ChoiceTables& tables)
{
    FillPlan plan;
    const int rowCount = rows.RowCount();
    for (int row = 0; row < rowCount; ++row) {
        const QString locatorText = rows.Cell(row, FieldRowTable::LocatorColumn);
        if (locatorText.isEmpty())
            continue;
        if (const std::optional<LeftAlone> reason = rows.WhyLeftAlone(row)) {
            plan.leftAlone.Count(*reason);
            continue;
        }
        const std::optional<FieldLocator> locator = rows.Locator(row);
        if (!locator) {
            // Rows before this one are still written; this row then ends the fill.
            plan.malformed = Texts::tr("第 %1 行：定位“%2”不是“表单序号,元素序号”的形式")
                                 .arg(RowNumberShown(row))
                                 .arg(locatorText);
            break;
        }
        page::FieldValue value{*locator, rows.Cell(row, FieldRowTable::ContentColumn),
                               rows.ExpectedName(row)};
        value.keepChanged = !rows.ContentChosen(row);
        if (const profile::FieldFacts* facts = rows.FactsOf(row)) {
            if (!facts->options.empty()) {
                const std::optional<std::size_t> option = profile::ChooseOption(
                    profileqt::ToProfileText(value.content), facts->options, tables);
                if (!option) {
                    plan.leftAlone.Count(LeftAlone::NoOption);
                    continue;
                }
                // The option as the scan saw it, not its profile text, so that the page's check
                // compares exactly what it gave.
                const page::ScannedField* scanned = rows.ScannedFieldAt(row);
                const int index = static_cast<int>(*option);
                if (scanned == nullptr || index >= scanned->options.size()) {
                    plan.leftAlone.Count(LeftAlone::NoOption);
                    continue;
                }
                value.option = page::ChosenOption{index, scanned->options.at(index)};
            } else if (facts->type == "date") {
                const std::optional<QString> date = DateBoxValue(value.content, *facts, tables);
                if (!date) {
                    plan.leftAlone.Count(LeftAlone::NotADate);
                    continue;
                }
                value.content = *date;
            } else if (!profile::FitsMaxLength(profileqt::ToProfileText(value.content),
                                               facts->maxLength)) {
                plan.leftAlone.Count(LeftAlone::TooLong);
                continue;
            }
        }
        plan.values.append(value);
        plan.valueRows.append(row);
    }
    return plan;
}

QString WriteFailureMessage(const FillPlan& plan, const page::FieldWriteFailure& failure)
{
    const qsizetype index = failure.index;
    if (index < 0 || index >= plan.values.size())
        return Texts::tr("填表失败：%1").arg(failure.engineMessage);
    return FailureMessage(RowNumberShown(plan.valueRows.at(index)), plan.values.at(index), failure);
}

FillSummary SummaryOf(const FillPlan& plan, const page::FieldWriteReport& report)
{
    FillSummary summary = plan.leftAlone;
    qsizetype reached = plan.values.size();
    if (report.failure)
        reached = std::clamp<qsizetype>(report.failure->index, 0, plan.values.size());
    summary.written = static_cast<int>(reached);
    for (const FieldWriteFailure& skipped : report.skipped) {
        if (skipped.index >= reached)
            continue;
        --summary.written;
        switch (skipped.reason) {
        case FieldWriteFailure::Reason::Typed:
            summary.Count(LeftAlone::Typed);
            break;
        case FieldWriteFailure::Reason::TooLong:
            summary.Count(LeftAlone::TooLong);
            break;
        case FieldWriteFailure::Reason::NotADate:
            summary.Count(LeftAlone::NotADate);
            break;
        case FieldWriteFailure::Reason::OptionChanged:
            summary.Count(LeftAlone::PageChanged);
            break;
        default:
            summary.Count(LeftAlone::NoOption);
            break;
        }
    }
    const bool outOfTime =
        report.failure && report.failure->reason == FieldWriteFailure::Reason::OutOfTime;
    summary.Count(outOfTime ? LeftAlone::OutOfTime : LeftAlone::PageChanged,
                  static_cast<int>(plan.values.size() - reached));
    return summary;
}

} // namespace morvane::fill
