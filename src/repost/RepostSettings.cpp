#include "RepostSettings.h"

#include <QtGlobal>

namespace morvane::repost {

namespace {

QString EnvironmentOr(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

} // namespace

RepostSettings MarketplaceRepostSettings()
{
    // The host of the expired-offers page is a sub-domain of the domain in the pattern.
    return RepostSettings{
        QStringLiteral("http://china.alibaba.com/offer/manage.htm?show_type=expired"),
        QStringLiteral("alibaba.com/offer/deal_my_offer.htm"),
    };
}

RepostSettings RepostSettingsFromEnvironment()
{
    const RepostSettings marketplace = MarketplaceRepostSettings();
    return RepostSettings{
        EnvironmentOr("MORVANE_EXPIRED_OFFERS_ADDRESS", marketplace.expiredOffersAddress),
        EnvironmentOr("MORVANE_DEAL_LINK_PATTERN", marketplace.dealLinkPattern),
    };
}

} // namespace morvane::repost
