/*
 * Looks up the deal link with blocking page queries, forms first, so a page without forms skips
 * the link search.
 */
#include "RepostLink.h"

#include "PageEngine.h"

namespace morvane::repost {

QString FindRepostLink(page::PageEngine& engine, const QString& dealLinkPattern)
{
    if (engine.FormCountBlocking() == 0)
        return {};
    return engine.FindLinkContainingBlocking(dealLinkPattern);
}

} // namespace morvane::repost
