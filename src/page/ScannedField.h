#pragma once

#include "FieldLocator.h"

#include <QList>
#include <QString>

namespace morvane::page {

// One option of a drop-down list, as the page has it.
struct FieldOption
{
    QString value;
    QString text;
};

// Why the page does not show a field to a person, as the scan judged it.
enum class HiddenBy
{
    Page,         // its marks or style: hidden, display:none, visibility, a closed details,
                  // aria-hidden, inert, a frame that is not shown
    Size,         // a box of a few pixels at most, or scaled down to that
    Clip,         // clipped away by clip or clip-path, or outside the box of an ancestor that
                  // hides its overflow
    Transparency, // (almost) fully transparent: by opacity, filter or mask, its own or an
                  // ancestor's, or transparent text on a transparent background
    Place,        // where the page cannot be scrolled to
    Cover,        // another element is painted over it
    NotChecked,   // the scan had no time to look at it (FormScanResult::factsCut)
};

// One fillable element found by a scan of the page, with what the page tells about it.
// Everything after the name has a default, so that a locator and a name make a field.
struct ScannedField
{
    FieldLocator locator;
    QString name;
    QString id = {};
    // The element's type: "text", "password", "textarea", "email", ..., "date", "select-one".
    QString type = {};
    // The autocomplete attribute, trimmed, its blanks collapsed; empty when there is none.
    QString autocomplete = {};
    // The text that names the field to a reader of the page, from the first of these that has
    // one: a label for its id, an enclosing label, aria-labelledby, aria-label, the text before
    // it in its line (cell, paragraph, list item, box), the term before its definition, the
    // earlier cell of its table row, the caption box before its box in a grid row, the header
    // cell above it in its table column, its placeholder, its title. Text before another control
    // is that control's. Trimmed, blanks collapsed, at most 80 characters.
    QString label = {};
    // Whether a person could see the field and reach it: a box of at least a few pixels each way
    // that is not scaled down to nothing; no hidden attribute, display:none, visibility:hidden,
    // closed details, aria-hidden or inert part of the page; not clipped away by itself or an
    // ancestor (clip, clip-path, overflow that is not visible, content-visibility); not
    // (almost) transparent by the opacity, filter or mask of itself and its ancestors, nor
    // transparent text on a transparent background; in a part of the page a person can scroll
    // to; and, when it lies in view, not painted over by another element at its centre. False
    // too for a field the scan had no time to look at.
    bool visible = true;
    // Why the field is not visible (read only when visible is false).
    HiddenBy hiddenBy = HiddenBy::Page;
    // The value the field holds now (for a drop-down list, the value of the chosen option).
    QString value = {};
    // Whether the field holds a value of the person's: the person's input changed it since the
    // page loaded (and since the program last wrote into it), or it differs from the one the
    // page gave the field (its default value, or for a drop-down list its default choice) and
    // from what the program last wrote into it.
    bool changed = false;
    // The most characters the field takes (its maxlength); -1 when it sets no limit.
    int maxLength = -1;
    // The size attribute, 0 when there is none; the placeholder text.
    int size = 0;
    QString placeholder = {};
    // A date box's earliest and latest date (its min and max attributes, as the page wrote
    // them); empty when it sets none, and for other fields.
    QString min = {};
    QString max = {};
    // A drop-down list's options, in order (at most a few hundred are listed).
    QList<FieldOption> options = {};
    // The index of the form of the page's own document that the field belongs to (its form
    // owner), also for a field placed outside the form element; -1 when it has none.
    int formOwner = -1;
};

} // namespace morvane::page
