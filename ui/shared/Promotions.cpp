/*
 * Builds each promotional text from fixed sentences. The forum and site texts add whatever
 * modHelp::ProductSiteName() returns, and the full-brand offer is the linkless offer with a
 * closing invitation after it.
 */
#include "ui/shared/Promotions.h"

#include "ui/shared/modHelp.h"

namespace Promotions {

QString FullBrandOffer() {
    // Built on the linkless text, so the two can differ only in the closing sentence; that text's
    // trailing blank separates the two sentences.
    return FullBrandOfferWithoutLink() + QStringLiteral("Click here for more details.");
}

QString FullBrandOfferWithoutLink() {
    return QStringLiteral("Home Business Opportunity. Start your own Internet business and make "
                          "money online. Get this software fully branded for your website. ");
}

QString CoBrandOffer() {
    return QStringLiteral("Co-brand this software for your site. Offer it to your visitors with "
                          "your own name and web address on every screen. Click Here for more "
                          "info on co-branding.");
}

QString InputScreenCoBrandOffer() {
    return QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic "
                          "to your site. Put your site's name &  link here. See \"Help\" for "
                          "details.    Click Here for more info on co-branding.");
}

QString ForumInvitation() {
    return QStringLiteral("Talk astrology with other Zenthari users: visit our online forum at ") +
           modHelp::ProductSiteName();
}

QString VisitSite() {
    return QStringLiteral("Click here to visit ") + modHelp::ProductSiteName();
}

// The site's name goes between the two fixed parts, and those parts hold the blanks around it.
QString VisitSiteNow() {
    return QStringLiteral("Click Here To Visit ") + modHelp::ProductSiteName() +
           QStringLiteral(" Now");
}

} // namespace Promotions
