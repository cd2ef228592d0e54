/*
 * Builds the two bands the rising sign screens share and the style sheet that colours them. Each
 * builder creates its band as a child of the given parent, hands the new link labels back through
 * reference parameters and returns the band for the caller to place in its own layout. The object
 * names set here (topBand, bottomBand, Label61, lblFullBrand, lblCoBrand) are what the style
 * sheet's selectors match, so renaming one loses its look.
 */
#include "ui/rising/RisingSignBands.h"

#include "ui/shared/LinkLabel.h"
#include "ui/shared/Promotions.h"
#include "ui/shared/modHelp.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace RisingSignBands {

QWidget* CreateTopBand(QWidget* parent, LinkLabel*& label61) {
    auto* band = new QWidget(parent);
    band->setObjectName(QStringLiteral("topBand"));
    // A plain QWidget paints the background-color that the style sheet gives #topBand only with
    // this attribute; without it the band stays transparent.
    band->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(band);
    layout->setContentsMargins(12, 6, 12, 6);
    // The caller's pointer is written here, so it is set even though only the band is returned.
    label61 = new LinkLabel(Promotions::ForumInvitation(), band);
    label61->setObjectName(QStringLiteral("Label61"));
    label61->setTextFormat(Qt::PlainText);
    label61->setWordWrap(false);
    label61->setAlignment(Qt::AlignCenter);
    // The label itself is the context object, so the connection is dropped when the label is
    // destroyed.
    QObject::connect(label61, &LinkLabel::clicked, label61,
                     [] { modHelp::OpenWebPage(QStringLiteral("home-page")); });
    layout->addWidget(label61, 1);
    return band;
}

QWidget* CreateBottomBand(QWidget* parent, LinkLabel*& fullBrand, LinkLabel*& coBrand,
                          const QList<QPushButton*>& buttons) {
    auto* band = new QWidget(parent);
    band->setObjectName(QStringLiteral("bottomBand"));
    band->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(band);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(16);

    auto* offers = new QVBoxLayout;
    offers->setSpacing(6);
    fullBrand = new LinkLabel(Promotions::FullBrandOffer(), band);
    fullBrand->setObjectName(QStringLiteral("lblFullBrand"));
    fullBrand->setTextFormat(Qt::PlainText);
    QObject::connect(fullBrand, &LinkLabel::clicked, fullBrand,
                     [] { modHelp::OpenWebPage(QStringLiteral("fully-branded")); });
    coBrand = new LinkLabel(Promotions::CoBrandOffer(), band);
    coBrand->setObjectName(QStringLiteral("lblCoBrand"));
    coBrand->setTextFormat(Qt::PlainText);
    QObject::connect(coBrand, &LinkLabel::clicked, coBrand,
                     [] { modHelp::OpenWebPage(QStringLiteral("co-brand")); });
    offers->addWidget(fullBrand);
    offers->addWidget(coBrand);
    // Stretch 1 on the offers column pushes the buttons to the right edge of the band.
    layout->addLayout(offers, 1);

    // Each button is reparented to the band, which then owns it; an empty list leaves only the
    // offers.
    for (QPushButton* button : buttons) {
        button->setParent(band);
        button->setMinimumWidth(90);
        layout->addWidget(button, 0, Qt::AlignVCenter);
    }
    return band;
}

// The selectors go by object name; #middleBand matches any widget given that name.
QString StyleSheet() {
    return QStringLiteral(
        "#topBand { background-color: #2f1b4e; }"
        "#topBand QLabel { color: #f6d77a; font-weight: bold; }"
        "#bottomBand { background-color: #ece6f4; border-top: 1px solid #c9bddc; }"
        "#bottomBand QLabel { color: #3a2a7a; }"
        "#middleBand { background-color: #faf8fd; }"
        "QGroupBox { font-weight: bold; color: #2f1b4e; border: 1px solid #c9bddc;"
        " border-radius: 4px; margin-top: 10px; padding-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }"
        "QGroupBox QLabel, QGroupBox QComboBox, QGroupBox QLineEdit { font-weight: normal;"
        " color: black; }");
}

} // namespace RisingSignBands
