#pragma once

namespace morvane::page {

// The document's ready state, numbered as the page engines of old numbered it.
enum class DocumentReadyState
{
    Uninitialized = 0,
    Loading = 1,
    Interactive = 3,
    Complete = 4,
};

} // namespace morvane::page
