#pragma once

namespace morvane::repost {

// The wait cursor over every window of the program, from construction until Restore or the
// end of the object's life, whichever comes first.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // The normal cursor comes back.
    void Restore();

private:
    bool m_busy = true;
};

} // namespace morvane::repost
