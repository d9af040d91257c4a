#include "RepostLink.h"

#include "PageEngine.h"

namespace morvane::repost {

QString FindRepostLink(page::PageEngine& engine, const QString& dealLinkPattern)
{
    if (engine.FormCount() == 0)
        return {};
    return engine.FindLinkContaining(dealLinkPattern);
}

} // namespace morvane::repost
