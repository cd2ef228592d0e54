/*
 * Paints a push button from the theme's gold colours. A rounded outline is filled first. A face,
 * inset by the outline's width, is filled on top: flat when pressed, otherwise with a
 * top-to-bottom gradient that is lighter under the pointer. Then come the centred lettering and,
 * with focus, the theme's ring. The constructor sets the ink only for the active and inactive
 * groups, so a disabled button keeps the palette's disabled text colour.
 */
#include "ui/shared/GoldButton.h"

#include "ui/shared/Theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {

constexpr qreal CornerRadius = 8;
// The room between the outline and the lettering. It is narrow, so that the focus ring, drawn
// around what it leaves, stands close to the outline.
constexpr int Padding = 4;

} // namespace

GoldButton::GoldButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    // Repainted as the pointer comes and goes.
    setAttribute(Qt::WA_Hover);
    const Theme::GoldButtonColours& gold = Theme::GoldButtons;
    QPalette lettering = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        lettering.setColor(group, QPalette::ButtonText, gold.ink);
    setPalette(lettering);
    Theme::SetFocusRingColour(this, gold.ink);
}

void GoldButton::paintEvent(QPaintEvent*) {
    const Theme::GoldButtonColours& gold = Theme::GoldButtons;
    const bool focused = hasFocus();
    // With focus the outline is 2 pixels instead of 1, so the face and the lettering both move in
    // one more pixel on each side.
    const int outline = focused ? 2 : 1;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath edge;
    edge.addRoundedRect(QRectF(rect()), CornerRadius, CornerRadius);
    painter.fillPath(edge, focused ? gold.focusOutline : gold.outline);

    const QRectF inside = QRectF(rect()).adjusted(outline, outline, -outline, -outline);
    QPainterPath face;
    // The face's corner radius shrinks by the outline so its curve follows the edge: 8 becomes 7,
    // or 6 with focus.
    face.addRoundedRect(inside, CornerRadius - outline, CornerRadius - outline);
    if (isDown()) {
        painter.fillPath(face, gold.pressed);
    } else {
        const bool hovered = underMouse() && isEnabled();
        QLinearGradient shade(inside.topLeft(), inside.bottomLeft());
        shade.setColorAt(0, hovered ? gold.hoverTop : gold.top);
        shade.setColorAt(1, hovered ? gold.hoverBottom : gold.bottom);
        painter.fillPath(face, shade);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);

    // Example: a focused 100 by 30 button has its lettering and focus ring in an area 88 by 18,
    // inset 6 on each side.
    const QRect contents = rect().adjusted(outline + Padding, outline + Padding, -outline - Padding,
                                           -outline - Padding);
    style()->drawItemText(&painter, contents, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), text(), QPalette::ButtonText);
    if (focused)
        Theme::PaintFocusRing(painter, contents, this);
}
