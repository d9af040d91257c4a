#pragma once

#include <QString>

namespace morvane::fill {

// Why a fill leaves a row's field as it is.
enum class LeftAlone
{
    NoContent,   // the row has no content: a fill never empties a field
    Typed,       // someone typed into the field on the page, and the person did not set the row
    Hidden,      // the page does not show the field, and the person did not set the row
    NotChecked,  // the scan had no time to see whether the page shows the field, and the person
                 // did not set the row
    NoOption,    // no option of the drop-down list fits the content
    TooLong,     // the content is longer than the field takes
    NotADate,    // a date box does not take the content: no whole date, or outside its dates
    PageChanged, // the page changed before the fill reached the field
    OutOfTime,   // the write's time was spent before the fill reached the field
};

// What one fill did, as the status bar tells it.
struct FillSummary
{
    int written = 0;
    int noContent = 0;
    int typed = 0;
    int hidden = 0;
    int notChecked = 0;
    int noOption = 0;
    int tooLong = 0;
    int notADate = 0;
    int pageChanged = 0;
    int outOfTime = 0;
    // The scan had no time to look at every field: those it could not lay out are counted as
    // not checked (notChecked).
    bool factsCut = false;
    // Frames of other sites whose fields could not be read.
    int unreadableFrames = 0;

    void Count(LeftAlone reason, int rows = 1);
    // "已填写 5 个字段；未填写：2 个已由你输入，1 个页面上看不见".
    QString Text() const;
};

} // namespace morvane::fill
