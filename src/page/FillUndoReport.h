#pragma once

namespace morvane::page {

// What undoing the last fill of a page did (PageForms::UndoLastFill).
struct FillUndoReport
{
    // Whether the document shown had a fill to undo.
    bool undone = false;
    // The fields that got back what they held before the fill.
    int restored = 0;
    // The fields left as they are because they no longer hold what the fill wrote.
    int changedSince = 0;
};

} // namespace morvane::page
