#pragma once

#include <QString>

// The promotional texts of every window, written once. The forum invitations and the site links
// name the product web site as it is configured when the program is built.
namespace Promotions {

// The fully-branded offer, on the main window, every calculator screen and the report.
QString FullBrandOffer();
// The same offer without its closing invitation, where a link of its own follows (About box).
QString FullBrandOfferWithoutLink();
// The co-branding offer of the rising sign screens and the ascendant result screen.
QString CoBrandOffer();
// The ascendant input screen's longer co-branding offer. Its doubled blanks are kept; its
// caption's "&&" shows one "&", so the plain text holds a single one.
QString InputScreenCoBrandOffer();
// The invitation to the maker's online forum, naming the site.
QString ForumInvitation();
// "Click here to visit" and the site's name (About box, the result screen's About tab).
QString VisitSite();
// "Click Here To Visit", the site's name and "Now" (the report).
QString VisitSiteNow();

} // namespace Promotions
