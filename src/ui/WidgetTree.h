#pragma once

class QObject;

namespace morvane::ui {

// Whether object is container or lies anywhere below it, windows of its own (a pop-up list)
// included; nothing is within a null container, and a null object is within nothing.
bool IsWithin(const QObject* object, const QObject* container);

} // namespace morvane::ui
