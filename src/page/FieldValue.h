#pragma once

#include <QString>

// One value to write into the page: the element elementIndex of the form formIndex.
// row is the number of the row it came from, used in error messages.
struct FieldValue
{
    int row = 0;
    int formIndex = 0;
    int elementIndex = 0;
    QString content;
};
