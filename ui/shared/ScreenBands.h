#pragma once

#include <QList>
#include <QString>

class LinkLabel;
class QGroupBox;
class QHBoxLayout;
class QLayout;
class QPushButton;
class QWidget;

// The parts every calculator screen is made of, in the program's look: a night band at the top
// with the invitation to the maker's forum, the paper middle with the screen's content, and a
// band at the bottom with the offers on the left and the buttons on the right.
namespace ScreenBands {

// The top band holding Label61, which opens the home page. The label is returned through label61.
QWidget* CreateTopBand(QWidget* parent, LinkLabel*& label61);

// The middle, where the screen's own content goes.
QWidget* CreateMiddle(QWidget* parent);

// The middle's content side by side, at the margins and spacing the screens share.
QHBoxLayout* MiddleRow(QWidget* middle);

// The bottom band: the offers stacked on one side, the buttons in the order given on the other
// (on the right, or on the left with buttonsFirst), each kept to its own width. The widgets are
// moved into the band.
QWidget* CreateBottomBand(QWidget* parent, const QList<QWidget*>& offers,
                          const QList<QPushButton*>& buttons, bool buttonsFirst = false);

// The fully-branded offer lblFullBrand and the co-branding offer lblCoBrand, as links.
LinkLabel* CreateFullBrandOffer(QWidget* parent, const QString& objectName = "lblFullBrand");
LinkLabel* CreateCoBrandOffer(QWidget* parent, const QString& text,
                              const QString& objectName = "lblCoBrand");

// A layout holding one widget at its own width, its width capped, with room beside it. A
// wrapped text with a capped width goes into a column this way: the column itself would ask it
// for its height at the column's full width, and cut its last lines.
QLayout* AtOwnWidth(QWidget* widget);

// A framed group of controls under a caption in bold; the controls keep the normal weight.
// Call once the group holds its controls.
void BoldCaption(QGroupBox* group);

} // namespace ScreenBands
