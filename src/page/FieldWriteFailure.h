#pragma once

#include <QString>
#include <QtGlobal>

namespace morvane::page {

// Why one value of a write could not be written, and which one.
struct FieldWriteFailure
{
    enum class Reason
    {
        NoSuchForm,    // the page has no form of that index
        NoSuchElement, // the form has no element of that index
        Refused,       // the engine refused the value; engineMessage says why
        FieldChanged,  // the element at that place no longer has the expected name; foundName
        PageReplaced,  // the document is no longer the one the write was meant for
        OutOfTime,     // the write stopped here because its time was spent
        NoSuchOption,  // no option of the drop-down list fits the content; the list is unchanged
    };

    // Position of the value in the list that was written.
    qsizetype index = 0;
    Reason reason = Reason::Refused;
    QString engineMessage;
    // FieldChanged: the name the element at that place has now.
    QString foundName;
};

} // namespace morvane::page
