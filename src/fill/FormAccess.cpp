#include "FormAccess.h"

#include "FieldLocatorText.h"
#include "FieldRowTable.h"
#include "PageEngine.h"
#include "PageError.h"

#include <optional>

namespace morvane::fill {

using page::FieldLocator;
using page::FieldWriteFailure;
using page::PageError;

namespace {

// How a field name shows in a message.
QString NameText(const QString& name, const char* noName)
{
    return name.isEmpty() ? QString::fromUtf8(noName) : QStringLiteral("名为“%1”").arg(name);
}

QString FailureMessage(int row, const page::FieldValue& value, const FieldWriteFailure& failure)
{
    const FieldLocator& locator = value.locator;
    switch (failure.reason) {
    case FieldWriteFailure::Reason::NoSuchForm:
        return QStringLiteral("第 %1 行：当前页面上没有序号为 %2 的表单（定位 %3）")
            .arg(row)
            .arg(locator.formIndex)
            .arg(FieldLocatorText(locator));
    case FieldWriteFailure::Reason::NoSuchElement:
        return QStringLiteral("第 %1 行：表单 %2 中没有序号为 %3 的元素（定位 %4）")
            .arg(row)
            .arg(locator.formIndex)
            .arg(locator.elementIndex)
            .arg(FieldLocatorText(locator));
    case FieldWriteFailure::Reason::FieldChanged:
        return QStringLiteral("第 %1 行：页面已经改变：表单 %2 中序号为 %3 的元素现在%4，"
                              "而本行的字段%5（定位 %6）")
            .arg(row)
            .arg(locator.formIndex)
            .arg(locator.elementIndex)
            .arg(NameText(failure.foundName, "没有名称"),
                 NameText(value.expectedName.value_or(QString()), "没有名称"),
                 FieldLocatorText(locator));
    case FieldWriteFailure::Reason::PageReplaced:
        return QStringLiteral("第 %1 行：页面已经改变：读取页面之后，页面已经换成了另一个文档")
            .arg(row);
    case FieldWriteFailure::Reason::OutOfTime:
        return QStringLiteral("第 %1 行：页面没有在限定时间内完成填表，从这一行起都没有填写")
            .arg(row);
    case FieldWriteFailure::Reason::NoSuchOption:
        return QStringLiteral("第 %1 行：下拉列表中没有与“%2”相符的选项，列表保持原样（定位 %3）")
            .arg(row)
            .arg(value.content, FieldLocatorText(locator));
    case FieldWriteFailure::Reason::Refused:
        break;
    }
    return QStringLiteral("第 %1 行：%2").arg(row).arg(failure.engineMessage);
}

} // namespace

void ScanFormFields(page::PageEngine& engine, FieldRowTable& rows, QStringList& formNumbers,
                    int& selectedForm)
{
    const page::FormScanResult scan = engine.ScanFormsBlocking();
    if (scan.formTagCount == 0)
        return;

    formNumbers.clear();
    selectedForm = -1;
    rows.SetDocumentToken(scan.documentToken);
    int nextRow = 1;
    qsizetype fieldIndex = 0;
    for (int form = 0; form < scan.formsStarted; ++form) {
        formNumbers.append(QString::number(form));
        selectedForm = 0;
        if (scan.formFailed && form == scan.formsStarted - 1)
            throw PageError(scan.formFailure);
        for (; fieldIndex < scan.fields.size() &&
               scan.fields.at(fieldIndex).locator.formIndex == form;
             ++fieldIndex) {
            const page::ScannedField& field = scan.fields.at(fieldIndex);
            if (nextRow >= rows.RowCount())
                rows.SetRowCount(nextRow + 1);
            rows.SetScannedField(nextRow, field);
            ++nextRow;
            // One empty row always follows the last listed field.
            if (rows.RowCount() == nextRow)
                rows.SetRowCount(nextRow + 1);
        }
    }
}

void FillFormFields(page::PageEngine& engine, const FieldRowTable& rows)
{
    QList<page::FieldValue> values;
    QList<int> valueRows;
    std::optional<PageError> malformed;
    const int rowCount = rows.RowCount();
    for (int row = 1; row < rowCount; ++row) {
        const QString locatorText = rows.Cell(row, FieldRowTable::LocatorColumn);
        if (locatorText.isEmpty() || rows.LeftOutOfFill(row))
            continue;
        const std::optional<FieldLocator> locator = rows.Locator(row);
        if (!locator) {
            // Rows before this one are still written; this row then ends the fill.
            malformed.emplace(QStringLiteral("第 %1 行：定位“%2”不是“表单序号,元素序号”的形式")
                                  .arg(row)
                                  .arg(locatorText));
            break;
        }
        values.append(page::FieldValue{*locator, rows.Cell(row, FieldRowTable::ContentColumn),
                                       rows.ExpectedName(row)});
        valueRows.append(row);
    }
    if (const std::optional<FieldWriteFailure> failure =
            engine.WriteFieldValuesBlocking(rows.DocumentToken(), values)) {
        const qsizetype index = failure->index;
        if (index < 0 || index >= values.size())
            throw PageError(QStringLiteral("填表失败：%1").arg(failure->engineMessage));
        throw PageError(FailureMessage(valueRows.at(index), values.at(index), *failure));
    }
    if (malformed)
        throw *malformed;
}

void SubmitForm(page::PageEngine& engine, int formIndex)
{
    engine.SubmitFormAtBlocking(formIndex);
}

} // namespace morvane::fill
