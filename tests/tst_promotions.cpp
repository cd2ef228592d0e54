// The promotional texts' wording, pinned here once: every screen test reads the texts from the
// program's table (Promotions) and checks that its screen shows them. The offers' wording is
// fixed; the forum invitation's is the program's own, but it names the product web site.

#include "ui/shared/Promotions.h"
#include "ui/shared/modHelp.h"

#include <QTest>

class PromotionsTest : public QObject {
    Q_OBJECT
private slots:
    void wordingIsFixed_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("wording");
        const QString offer =
            QStringLiteral("Home Business Opportunity. Start your own Internet business and make "
                           "money online. Get this software fully branded for your website. ");
        QTest::newRow("fully-branded offer")
            << Promotions::FullBrandOffer()
            << offer + QStringLiteral("Click here for more details.");
        // The About box follows it with a link of its own.
        QTest::newRow("fully-branded offer without its link")
            << Promotions::FullBrandOfferWithoutLink() << offer;
        // The caption's "&&" reads as one "&"; the doubled blanks are the offer's own.
        QTest::newRow("ascendant input's co-branding offer")
            << Promotions::InputScreenCoBrandOffer()
            << QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic "
                              "to your site. Put your site's name &  link here. See \"Help\" for "
                              "details.    Click Here for more info on co-branding.");
        QTest::newRow("visit the site")
            << Promotions::VisitSite()
            << QStringLiteral("Click here to visit ") + modHelp::ProductSiteName();
        QTest::newRow("visit the site now")
            << Promotions::VisitSiteNow()
            << QStringLiteral("Click Here To Visit ") + modHelp::ProductSiteName() +
                   QStringLiteral(" Now");
    }
    void wordingIsFixed() {
        QFETCH(QString, text);
        QFETCH(QString, wording);
        QCOMPARE(text, wording);
    }

    // Only the co-branding offer's beginning and end are fixed; the invitation names the site.
    void wordingAroundTheProgramsOwn() {
        QVERIFY(!modHelp::ProductSiteName().isEmpty());
        for (const QString& offer :
             {Promotions::CoBrandOffer(), Promotions::InputScreenCoBrandOffer()}) {
            QVERIFY2(offer.startsWith(QStringLiteral("Co-brand this software for your site.")),
                     qPrintable(offer));
            QVERIFY2(offer.endsWith(QStringLiteral("Click Here for more info on co-branding.")),
                     qPrintable(offer));
        }
        QVERIFY(Promotions::ForumInvitation().contains(modHelp::ProductSiteName()));
    }
};

QTEST_GUILESS_MAIN(PromotionsTest)
#include "tst_promotions.moc"
