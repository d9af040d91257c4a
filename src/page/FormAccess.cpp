/*
 * Moves form fields between the page engine and the fill grid. A scan writes each field's place as
 * a locator text such as "0,3"; a later fill parses that text back and hands the values to the
 * engine in one call. Nothing is kept here between the two, so the locator text must survive in
 * the grid.
 */
#include "FormAccess.h"

#include "FieldRowTable.h"
#include "PageEngine.h"
#include "PageError.h"

#include <optional>

namespace {

// Reads "f,e": the text before the first comma and all the text after it, each a decimal
// integer.
std::optional<std::pair<int, int>> ParseLocator(const QString& locator)
{
    const qsizetype comma = locator.indexOf(QLatin1Char(','));
    if (comma < 0)
        return std::nullopt;
    bool formOk = false;
    bool elementOk = false;
    const int form = locator.left(comma).toInt(&formOk, 10);
    // "2,5" gives (2, 5); "1,2,3" is refused, because "2,3" is not an integer.
    const int element = locator.mid(comma + 1).toInt(&elementOk, 10);
    if (!formOk || !elementOk)
        return std::nullopt;
    return std::make_pair(form, element);
}

} // namespace

void ScanFormFields(PageEngine& engine, FieldRowTable& rows, QStringList& formNumbers,
                    int& selectedForm)
{
    const FormScanResult scan = engine.ScanForms();
    if (scan.formTagCount == 0)
        return;

    formNumbers.clear();
    selectedForm = -1;
    int nextRow = 1;
    qsizetype fieldIndex = 0;
    for (int form = 0; form < scan.formsStarted; ++form) {
        formNumbers.append(QString::number(form));
        selectedForm = 0;
        // The failed form is the last one started: with formsStarted 3, the fields of forms 0 and
        // 1 are already listed and number 2 is appended when this throws.
        if (scan.formFailed && form == scan.formsStarted - 1)
            throw PageError(scan.formFailure);
        // fieldIndex runs on across forms, so the fields must come grouped in form order; a form
        // without fields leaves it where it is.
        for (; fieldIndex < scan.fields.size() && scan.fields.at(fieldIndex).formIndex == form;
             ++fieldIndex) {
            const ScannedField& field = scan.fields.at(fieldIndex);
            // Needed when the table starts with its header row alone.
            if (nextRow >= rows.RowCount())
                rows.SetRowCount(nextRow + 1);
            rows.SetCell(nextRow, FieldRowTable::NameColumn, field.name);
            rows.SetCell(nextRow, FieldRowTable::LocatorColumn,
                         QStringLiteral("%1,%2").arg(field.formIndex).arg(field.elementIndex));
            ++nextRow;
            // One empty row always follows the last listed field.
            if (rows.RowCount() == nextRow)
                rows.SetRowCount(nextRow + 1);
        }
    }
}

void FillFormFields(PageEngine& engine, const FieldRowTable& rows)
{
    QList<FieldValue> values;
    std::optional<PageError> malformed;
    const int rowCount = rows.RowCount();
    for (int row = 1; row < rowCount; ++row) {
        const QString locator = rows.Cell(row, FieldRowTable::LocatorColumn);
        if (locator.isEmpty())
            continue;
        const auto position = ParseLocator(locator);
        if (!position) {
            // Rows before this one are still written; this row then ends the fill.
            malformed.emplace(QStringLiteral("第 %1 行：定位“%2”不是“表单序号,元素序号”的形式")
                                  .arg(row)
                                  .arg(locator));
            break;
        }
        values.append(FieldValue{row, position->first, position->second,
                                 rows.Cell(row, FieldRowTable::ContentColumn)});
    }
    engine.WriteFieldValues(values);
    // Raised only after the write, so an error the engine throws for an earlier row comes first.
    if (malformed)
        throw *malformed;
}

void SubmitForm(PageEngine& engine, int formIndex)
{
    engine.SubmitFormAt(formIndex);
}
