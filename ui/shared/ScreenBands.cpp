/*
 * Builds a calculator screen's three bands as plain widgets coloured through Theme: the top band
 * with the forum link, the middle that each screen fills through MiddleRow, and the bottom band,
 * which gathers offers and buttons made by the caller. The offers are LinkLabels capped at a
 * paragraph's width. AtOwnWidth keeps such capped, wrapped labels at their full height in the
 * bottom column, and BoldCaption restyles a group once its controls are in place.
 */
#include "ui/shared/ScreenBands.h"

#include "ui/shared/LinkLabel.h"
#include "ui/shared/Promotions.h"
#include "ui/shared/Theme.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ScreenBands {

QWidget* CreateTopBand(QWidget* parent, LinkLabel*& label61) {
    auto* band = new QWidget(parent);
    band->setObjectName(QStringLiteral("topBand"));
    Theme::Colour(band, Theme::Night, Theme::Gold);
    auto* layout = new QHBoxLayout(band);
    layout->setContentsMargins(12, 6, 12, 6);
    // The label is placed in the band and also handed back through the reference, so the caller
    // keeps a pointer to it.
    label61 = LinkLabel::ToPage(QStringLiteral("Label61"), Promotions::ForumInvitation(),
                                QStringLiteral("home-page"), band);
    label61->setWordWrap(false);
    label61->setAlignment(Qt::AlignCenter);
    label61->setFont(Theme::Scaled(label61->font(), 1.0, true));
    Theme::AsLink(label61, true);
    // Stretch 1 gives the label the band's whole width, so its centred text sits in the middle of
    // the band.
    layout->addWidget(label61, 1);
    return band;
}

QWidget* CreateMiddle(QWidget* parent) {
    auto* middle = new QWidget(parent);
    middle->setObjectName(QStringLiteral("middleBand"));
    Theme::Colour(middle, Theme::Paper, Theme::Ink);
    return middle;
}

QHBoxLayout* MiddleRow(QWidget* middle) {
    auto* row = new QHBoxLayout(middle);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(16);
    return row;
}

QWidget* CreateBottomBand(QWidget* parent, const QList<QWidget*>& offers,
                          const QList<QPushButton*>& buttons, bool buttonsFirst) {
    auto* band = new QWidget(parent);
    band->setObjectName(QStringLiteral("bottomBand"));
    Theme::Colour(band, Theme::Band, Theme::Ink);
    auto* layout = new QHBoxLayout(band);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(16);

    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    for (QWidget* offer : offers) {
        offer->setParent(band);
        column->addLayout(AtOwnWidth(offer));
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    for (QPushButton* button : buttons) {
        button->setParent(band);
        row->addWidget(button, 0, Qt::AlignTop);
    }
    if (buttonsFirst) {
        layout->addLayout(row);
        // The offers' column takes the spare width (stretch 1) and the buttons keep their own
        // width, on whichever side they stand.
        layout->addLayout(column, 1);
    } else {
        layout->addLayout(column, 1);
        layout->addLayout(row);
    }
    return band;
}

LinkLabel* CreateFullBrandOffer(QWidget* parent, const QString& objectName) {
    LinkLabel* offer = LinkLabel::ToPage(objectName, Promotions::FullBrandOffer(),
                                         QStringLiteral("fully-branded"), parent);
    Theme::AsLink(offer);
    offer->setMaximumWidth(Theme::CharactersWide(offer, Theme::ParagraphCharacters));
    return offer;
}

LinkLabel* CreateCoBrandOffer(QWidget* parent, const QString& text, const QString& objectName) {
    LinkLabel* offer = LinkLabel::ToPage(objectName, text, QStringLiteral("co-brand"), parent);
    Theme::AsLink(offer);
    offer->setMaximumWidth(Theme::CharactersWide(offer, Theme::ParagraphCharacters));
    return offer;
}

QLayout* AtOwnWidth(QWidget* widget) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // The widget grows up to its capped width, and the zero-stretch spacer after it takes any room
    // beyond that.
    row->addWidget(widget, 1);
    row->addStretch(0);
    return row;
}

void BoldCaption(QGroupBox* group) {
    QFont normal = group->font();
    // Said outright, so that the controls keep it when the group's own font turns bold.
    normal.setBold(false);
    for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Controls given a font of their own keep it; only those inheriting the group's font get
        // the normal weight.
        if (!child->testAttribute(Qt::WA_SetFont))
            child->setFont(normal);
    }
    group->setFont(Theme::Scaled(normal, 1.0, true));
}

} // namespace ScreenBands
