#pragma once

#include <QString>

namespace morvane::repost {

// The two addresses of the marketplace that the re-post works on.
struct RepostSettings
{
    // The page that lists the expired offers; a run starts only on exactly this address.
    QString expiredOffersAddress;
    // Text that the address of every offer's re-post page (its deal link) contains.
    QString dealLinkPattern;
};

// The marketplace's own addresses.
RepostSettings MarketplaceRepostSettings();

// The marketplace's addresses, each replaced by the environment variable
// MORVANE_EXPIRED_OFFERS_ADDRESS or MORVANE_DEAL_LINK_PATTERN when that is set and not empty.
RepostSettings RepostSettingsFromEnvironment();

} // namespace morvane::repost
