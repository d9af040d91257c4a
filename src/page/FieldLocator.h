#pragma once

namespace morvane::page {

// Where a field is on a page. A field of a form of the page's own document is the element with
// index elementIndex in the form with index formIndex, both counted from 0 in document order.
// Every other field (outside any form, inside a shadow root, inside a frame of the same site) has
// the form index OutsideForms and its place among those fields, in the order the scan lists them,
// as its element index. It is resolved anew against the page shown whenever it is used; a locator
// from a scan also carries the field's number in that scan, by which a fill finds the very
// element the scan saw.
struct FieldLocator
{
    static constexpr int OutsideForms = -1;

    int formIndex = 0;
    int elementIndex = 0;
    // The field's place in the scan that listed it (every field counted); -1 when the locator
    // did not come from a scan (a person typed it).
    int scanNumber = -1;

    bool InForm() const { return formIndex >= 0; }

    // Two locators name the same place whatever scan they came from.
    friend bool operator==(const FieldLocator& a, const FieldLocator& b)
    {
        return a.formIndex == b.formIndex && a.elementIndex == b.elementIndex;
    }
};

} // namespace morvane::page
