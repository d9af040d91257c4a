#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace morvane::page {

// Why one value of a write could not be written, and which one.
struct FieldWriteFailure
{
    enum class Reason
    {
        NoSuchForm,    // the page has no form of that index
        NoSuchElement, // the form has no element of that index
        Refused,       // the engine refused the value; engineMessage says why
        FieldChanged,  // the element at that place is not the one scanned, or has another name;
                       // foundName
        PageReplaced,  // the document is no longer the one the write was meant for
        OutOfTime,     // the write stopped here because its time was spent
        NoSuchOption,  // no option of the drop-down list was chosen for the content; the list is
                       // unchanged
        OptionChanged, // the option chosen is no longer the one the scan saw at its place; the
                       // list is unchanged
        Typed,         // keepChanged, and someone has typed into the field: it is left alone
        TooLong,       // the content is longer than the field takes: it is left alone
        NotADate,      // a date box does not take the content as its value: it is left alone
    };

    // Whether the write goes on with the next value after this one (the field is only left
    // alone), or ends here.
    bool Skipped() const
    {
        return reason == Reason::NoSuchOption || reason == Reason::OptionChanged ||
               reason == Reason::Typed || reason == Reason::TooLong || reason == Reason::NotADate;
    }

    // Position of the value in the list that was written.
    qsizetype index = 0;
    Reason reason = Reason::Refused;
    QString engineMessage;
    // FieldChanged: the name the element at that place has now.
    QString foundName;
};

} // namespace morvane::page

namespace morvane::page {

// What a write did: the values it left alone and went on past (Skipped reasons), and the value
// that ended it, if one did.
struct FieldWriteReport
{
    QList<FieldWriteFailure> skipped;
    std::optional<FieldWriteFailure> failure;
};

} // namespace morvane::page
