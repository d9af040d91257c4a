#pragma once

#include "PageEngine.h"

#include <QString>
#include <optional>

namespace PageFloor {

// What one run of the floor script took.
struct FloorTimes
{
    int fields = 0;  // fillable fields found
    int written = 0; // of them found visible and written
    // Inside the page (performance.now), in milliseconds: finding the fields, reading the layout
    // facts, writing the values with their input and change events.
    double findMs = 0;
    double readMs = 0;
    double writeMs = 0;
    // From the question leaving the program to its answer coming back.
    double roundTripMs = 0;

    double InPageMs() const { return findMs + readMs + writeMs; }
};

// The floor of a fill in the page engine: one script, run in the same isolated world as the
// program's page scripts, that does only what no fill can leave out. It finds the fillable
// fields (input boxes of the text kinds and text areas), reads for each the layout facts the
// visibility rules need (one bounding box and one computed style, all read before the first
// write, since a read of layout after a write lays the page out anew), then writes each visible
// field through the engine's own value setter and dispatches its input and change events.
// Field number i gets the value valuePrefix + i. Nothing when the page gave no answer within
// timeoutMs. Waits in an event loop of its own: for benchmarks only.
std::optional<FloorTimes> RunFloorScript(morvane::page::PageEngine& engine,
                                         const QString& valuePrefix, int timeoutMs);

} // namespace PageFloor
