#pragma once

#include <QString>

namespace morvane::page {
class PageEngine;
}

namespace morvane::repost {

// The address of the first deal link of the engine's page: empty when the page holds no form;
// otherwise the first link in page order, inside a form or not, whose address contains
// dealLinkPattern (letter case counting), or empty when none does.
QString FindRepostLink(page::PageEngine& engine, const QString& dealLinkPattern);

} // namespace morvane::repost
