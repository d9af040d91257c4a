#pragma once

namespace morvane::page {

// Where a field is on a page: the element with index elementIndex in the form with index
// formIndex, both counted from 0 in document order. It is resolved anew against the page shown
// whenever it is used.
struct FieldLocator
{
    int formIndex = 0;
    int elementIndex = 0;

    friend bool operator==(const FieldLocator&, const FieldLocator&) = default;
};

} // namespace morvane::page
