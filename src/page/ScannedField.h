#pragma once

#include <QString>

// One fillable element found by a scan of the page's forms.
struct ScannedField
{
    int formIndex = 0;
    int elementIndex = 0;
    QString name;
};
