#include "ui/shared/Theme.h"

#include "ui/shared/DesktopColourScheme.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QHash>
#include <QHelpEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleHints>
#include <QStyleOption>
#include <QTextEdit>
#include <QToolTip>
#include <QTreeView>

#include <algorithm>

namespace Theme {

namespace {

// Every colour of a scheme: the ones the screens name, and the rest of the palette.
struct Colours {
    QColor night, gold, heading, ink, caption, link, paper, client, band, rule, focus;
    SkyColours sky;
    GoldButtonColours goldButtons;
    QColor base, button, light, midlight, mid, dark, shadow;
    QColor highlight, highlightedText, tipBase, placeholder;
    QColor disabledText, disabledBase, disabledButton, disabledHighlight;
};

// The main window's sky is night in either scheme: indigo to deep blue downwards, indigo to violet
// across the banner, white stars.
SkyColours nightSky() {
    return {QColor(0x10, 0x15, 0x36), QColor(0x1f, 0x27, 0x58), QColor(0x1b, 0x13, 0x50),
            QColor(0x5b, 0x2d, 0x92), Qt::white};
}

// Gold from cream to honey, outlined in dark goldenrod (in white with the focus), lettered and
// ringed in deep indigo: it reads on the night sky whatever the scheme.
GoldButtonColours goldButtons() {
    GoldButtonColours c;
    c.top = QColor(0xff, 0xf8, 0xe1);
    c.bottom = QColor(0xf2, 0xd9, 0x8c);
    c.hoverTop = Qt::white;
    c.hoverBottom = QColor(0xf7, 0xe3, 0xa3);
    c.pressed = QColor(0xe9, 0xc8, 0x6a);
    c.outline = QColor(0xb8, 0x86, 0x0b);
    c.focusOutline = Qt::white;
    c.ink = QColor(0x2b, 0x1d, 0x5c);
    return c;
}

// Lavender paper and deep indigo ink, the bands and lettering of a night sky.
Colours lightColours() {
    Colours c;
    c.night = QColor(0x2f, 0x1b, 0x4e);
    c.gold = QColor(0xf6, 0xd7, 0x7a);
    c.heading = c.night;
    c.ink = QColor(0x2b, 0x1d, 0x5c);
    c.caption = QColor(0x4a, 0x34, 0x70);
    c.link = QColor(0x5b, 0x2c, 0x91);
    c.paper = QColor(0xfa, 0xf8, 0xfd);
    c.client = QColor(0xf5, 0xf2, 0xfb);
    c.band = QColor(0xec, 0xe6, 0xf4);
    c.rule = QColor(0xc9, 0xbd, 0xdc);
    c.focus = c.link;
    c.base = Qt::white;
    // Buttons and tab pages in a pale lavender, close to the paper of the screens.
    c.button = QColor(0xef, 0xe9, 0xf6);
    c.light = Qt::white;
    c.midlight = QColor(0xe3, 0xe3, 0xe3);
    c.mid = QColor(0xb8, 0xb8, 0xb8);
    c.dark = QColor(0x9f, 0x9f, 0x9f);
    c.shadow = QColor(0x76, 0x76, 0x76);
    c.highlight = c.link;
    c.highlightedText = Qt::white;
    c.tipBase = QColor(0xff, 0xfb, 0xea);
    c.placeholder = QColor(0x6e, 0x64, 0x86);
    c.disabledText = QColor(0x8a, 0x84, 0x96);
    c.disabledBase = QColor(0xef, 0xef, 0xef);
    c.disabledButton = QColor(0xe9, 0xe6, 0xee);
    c.disabledHighlight = QColor(0x91, 0x91, 0x91);
    c.sky = nightSky();
    c.goldButtons = goldButtons();
    return c;
}

// The same sky by night: deep violet faces, pale lavender text, gold headings and focus, and
// links in a light violet that reads on every face.
Colours darkColours() {
    Colours c;
    c.night = QColor(0x3a, 0x22, 0x62);
    c.gold = QColor(0xf6, 0xd7, 0x7a);
    c.heading = QColor(0xf3, 0xd9, 0x8a);
    c.ink = QColor(0xec, 0xe8, 0xf6);
    c.caption = QColor(0xcb, 0xbf, 0xe6);
    c.link = QColor(0xc3, 0xa8, 0xff);
    c.paper = QColor(0x1d, 0x19, 0x30);
    c.client = QColor(0x14, 0x11, 0x1f);
    c.band = QColor(0x27, 0x21, 0x40);
    c.rule = QColor(0x5a, 0x4f, 0x7c);
    c.focus = c.gold;
    c.base = QColor(0x14, 0x11, 0x1f);
    c.button = QColor(0x2f, 0x28, 0x50);
    c.light = QColor(0x4e, 0x45, 0x78);
    c.midlight = QColor(0x3d, 0x35, 0x62);
    c.mid = QColor(0x5a, 0x4f, 0x7c);
    c.dark = QColor(0x12, 0x0f, 0x1c);
    c.shadow = QColor(0x08, 0x07, 0x0d);
    c.highlight = QColor(0x6a, 0x4c, 0xb0);
    c.highlightedText = Qt::white;
    c.tipBase = QColor(0x2f, 0x28, 0x50);
    c.placeholder = QColor(0xa9, 0x9f, 0xc4);
    c.disabledText = QColor(0x8a, 0x82, 0xa3);
    c.disabledBase = c.paper;
    c.disabledButton = QColor(0x26, 0x20, 0x38);
    c.disabledHighlight = QColor(0x4a, 0x40, 0x68);
    c.sky = nightSky();
    c.goldButtons = goldButtons();
    return c;
}

Colours inForce = lightColours();
Scheme schemeInForce = Scheme::Light;
bool applied = false;

QPalette paletteOf(const Colours& c) {
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, c.paper);
        palette.setColor(group, QPalette::WindowText, c.ink);
        palette.setColor(group, QPalette::Base, c.base);
        palette.setColor(group, QPalette::AlternateBase, c.band);
        palette.setColor(group, QPalette::Text, c.ink);
        palette.setColor(group, QPalette::Button, c.button);
        palette.setColor(group, QPalette::ButtonText, c.ink);
        palette.setColor(group, QPalette::BrightText, c.highlightedText);
        palette.setColor(group, QPalette::Light, c.light);
        palette.setColor(group, QPalette::Midlight, c.midlight);
        palette.setColor(group, QPalette::Mid, c.mid);
        palette.setColor(group, QPalette::Dark, c.dark);
        palette.setColor(group, QPalette::Shadow, c.shadow);
        palette.setColor(group, QPalette::Highlight, c.highlight);
        palette.setColor(group, QPalette::HighlightedText, c.highlightedText);
        palette.setColor(group, QPalette::Link, c.link);
        palette.setColor(group, QPalette::LinkVisited, c.link);
        palette.setColor(group, QPalette::ToolTipBase, c.tipBase);
        palette.setColor(group, QPalette::ToolTipText, c.ink);
        palette.setColor(group, QPalette::PlaceholderText, c.placeholder);
    }
    const QPalette::ColorGroup off = QPalette::Disabled;
    palette.setColor(off, QPalette::Window, c.paper);
    palette.setColor(off, QPalette::WindowText, c.disabledText);
    palette.setColor(off, QPalette::Base, c.disabledBase);
    palette.setColor(off, QPalette::AlternateBase, c.band);
    palette.setColor(off, QPalette::Text, c.disabledText);
    palette.setColor(off, QPalette::Button, c.disabledButton);
    palette.setColor(off, QPalette::ButtonText, c.disabledText);
    palette.setColor(off, QPalette::BrightText, c.highlightedText);
    palette.setColor(off, QPalette::Light, c.light);
    palette.setColor(off, QPalette::Midlight, c.midlight);
    palette.setColor(off, QPalette::Mid, c.mid);
    palette.setColor(off, QPalette::Dark, c.dark);
    palette.setColor(off, QPalette::Shadow, c.shadow);
    palette.setColor(off, QPalette::Highlight, c.disabledHighlight);
    palette.setColor(off, QPalette::HighlightedText, c.highlightedText);
    palette.setColor(off, QPalette::Link, c.disabledText);
    palette.setColor(off, QPalette::LinkVisited, c.disabledText);
    palette.setColor(off, QPalette::ToolTipBase, c.tipBase);
    palette.setColor(off, QPalette::ToolTipText, c.ink);
    palette.setColor(off, QPalette::PlaceholderText, c.disabledText);
    return palette;
}

// A view whose frame shows its focus ring: a text, or a tree of entries (the manual's contents),
// which has no other mark of the focus than its current entry.
bool isTextView(const QWidget* widget) {
    return qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QTreeView*>(widget);
}

const char* const FocusRingProperty = "zenthariFocusRing";

// How far the ring stands inside a control's edge: the control's own outline stays, and the ring
// reads against the face within it rather than against an outline that may have the ring's
// colour already (Fusion outlines the default button in the highlight colour).
constexpr int RingInset = 1;

// The keyboard focus ring: a solid line FocusRingWidth thick just inside rect's outermost pixel,
// in the scheme's focus colour or the one chosen for widget.
void paintFocusRing(QPainter* painter, QRect rect, const QWidget* widget) {
    rect.adjust(RingInset, RingInset, -RingInset, -RingInset);
    if (rect.width() <= 2 * FocusRingWidth || rect.height() <= 2 * FocusRingWidth)
        return;
    QColor colour = inForce.focus;
    if (widget) {
        if (const QVariant own = widget->property(FocusRingProperty); own.canConvert<QColor>())
            colour = own.value<QColor>();
    }
    // Four solid bands on whole pixels, no path to stroke. The top and bottom bands leave out
    // the corner pixel at each end, which reads as a slightly rounded corner.
    const int t = FocusRingWidth;
    painter->fillRect(QRect(rect.left() + 1, rect.top(), rect.width() - 2, t), colour);
    painter->fillRect(QRect(rect.left() + 1, rect.bottom() - t + 1, rect.width() - 2, t), colour);
    painter->fillRect(QRect(rect.left(), rect.top() + 1, t, rect.height() - 2), colour);
    painter->fillRect(QRect(rect.right() - t + 1, rect.top() + 1, t, rect.height() - 2), colour);
}

// The room an option button keeps around its mark and text for the ring: the ring's width and a
// pixel of air on every side.
constexpr int OptionPad = RingInset + FocusRingWidth + 1;

// The style beneath (Fusion, or the one the person asked for) with three changes: buttons that
// do not hug their text; maximized screens that keep their own title bar instead of handing small
// window buttons to the main window's menu bar; and a keyboard focus ring you can see on every
// control that takes the focus, whenever it has it, in the scheme's focus colour.
class Style : public QProxyStyle {
public:
    Style(QStyle* base, bool fusion) : QProxyStyle(base), fusion_(fusion) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_ButtonMargin && fusion_)
            return 2 * base + 4;
        // A text view's frame is wide enough to hold the ring: its page covers the rest.
        if (metric == PM_DefaultFrameWidth && isTextView(widget))
            return std::max(base, RingInset + FocusRingWidth);
        return base;
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_PushButton && widget) {
            // At least as tall as a line edit beside it, and never narrower than "Cancel" needs.
            const QFontMetrics metrics = widget->fontMetrics();
            result.setHeight(std::max(result.height(), metrics.height() + 12));
            result.setWidth(std::max(result.width(), metrics.averageCharWidth() * 12));
        } else if (type == CT_RadioButton || type == CT_CheckBox) {
            result += QSize(2 * OptionPad, 2 * OptionPad);
        }
        return result;
    }

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        switch (element) {
        case SE_RadioButtonIndicator:
        case SE_CheckBoxIndicator:
            return QProxyStyle::subElementRect(element, option, widget).translated(OptionPad, 0);
        case SE_RadioButtonContents:
        case SE_CheckBoxContents:
            return QProxyStyle::subElementRect(element, option, widget)
                .adjusted(OptionPad, 0, -OptionPad, 0);
        case SE_LineEditContents: {
            // Two pixels of air between a framed box's text and its ring.
            const QRect text = QProxyStyle::subElementRect(element, option, widget);
            const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            return frame && frame->lineWidth > 0 ? text.adjusted(2, 0, -2, 0) : text;
        }
        case SE_RadioButtonClickRect:
        case SE_CheckBoxClickRect:
            return option->rect;
        default:
            return QProxyStyle::subElementRect(element, option, widget);
        }
    }

    // A child window asks for the icons of its title bar's menu whenever one is made, and the
    // style beneath reads each from its file again: they are read once and kept.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (option || icon < SP_TitleBarMenuButton || icon > SP_TitleBarContextHelpButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        auto kept = titleBarIcons_.constFind(icon);
        if (kept == titleBarIcons_.cend())
            kept = titleBarIcons_.insert(icon, QProxyStyle::standardIcon(icon, nullptr, widget));
        return *kept;
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Workspace_FillSpaceOnMaximize)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // Each control's ring is drawn once the control is, around its whole face (around the
    // tab that is current), instead of the mark the style beneath would make, if any.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect) {
            // A control dressed by a style sheet draws its own face and asks here for its mark.
            if (widget && widget->style() != this)
                paintFocusRing(painter, option->rect, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_IndicatorRadioButton && fusion_)
            outlineOptionMark(painter, option);
        if (element == PE_PanelLineEdit && qobject_cast<const QLineEdit*>(widget) &&
            (option->state & State_HasFocus))
            paintFocusRing(painter, option->rect, widget);
    }

    // Fusion outlines an option button's round mark a shade darker than the face behind it,
    // which on a dark face all but disappears: the mark is outlined again over the same circle,
    // in the text's colour two thirds of the way from the face, which stands out on either.
    static void outlineOptionMark(QPainter* painter, const QStyleOption* option) {
        const QColor text = option->palette.color(QPalette::Text);
        const QColor face = option->palette.color(QPalette::Window);
        const auto towardText = [](qreal t, qreal f) { return (2 * t + f) / 3; };
        const QColor outline = QColor::fromRgbF(towardText(text.redF(), face.redF()),
                                                towardText(text.greenF(), face.greenF()),
                                                towardText(text.blueF(), face.blueF()));
        const QRect rect = option->rect;
        const QPointF centre = QPointF(rect.center()) + QPointF(1, 1);
        const qreal radius = (rect.width() + (rect.width() + 1) % 2) / 2.0 - 1;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(outline, 1));
        painter->drawEllipse(centre, radius, radius);
        painter->restore();
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (!(option->state & State_HasFocus))
            return;
        switch (element) {
        case CE_PushButton:
        case CE_RadioButton:
        case CE_CheckBox:
            paintFocusRing(painter, option->rect, widget);
            break;
        case CE_TabBarTab:
            paintFocusRing(painter, option->rect.adjusted(1, 1, -1, -1), widget);
            break;
        case CE_ShapedFrame:
            if (isTextView(widget))
                paintFocusRing(painter, option->rect, widget);
            break;
        default:
            break;
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        if (control == CC_TitleBar && drawKeptTitleBar(option, painter, widget))
            return;
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if ((control == CC_ComboBox || control == CC_ToolButton) &&
            (option->state & State_HasFocus))
            paintFocusRing(painter, option->rect, widget);
    }

private:
    // A screen's title bar, as the style beneath draws it, is kept as a picture and drawn from
    // it again while it looks the same: the style shades it, lays its title out twice and
    // draws three shaded buttons, every time a screen comes up or the focus moves into one.
    // Returns false where it is not kept (nothing is drawn then): on a screen of higher
    // density, where the window's icon would not come out of the picture quite as it is drawn.
    bool drawKeptTitleBar(const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const {
        const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
        if (!bar || bar->rect.isEmpty() || !painter->device() ||
            painter->device()->devicePixelRatio() != 1 ||
            painter->transform().type() > QTransform::TxTranslate)
            return false;
        // Every window has a palette of its own: it is told by its colours.
        QString colours;
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            colours += QString::number(bar->palette.color(QPalette::ColorRole(role)).rgba(), 36);
        const QString key =
            QStringLiteral("zenthari-title-%1x%2:%3:%4:%5:%6:%7:%8:%9:")
                .arg(bar->rect.width())
                .arg(bar->rect.height())
                .arg(int(bar->state))
                .arg(int(bar->titleBarState))
                .arg(int(bar->titleBarFlags))
                .arg(int(bar->subControls))
                .arg(int(bar->activeSubControls))
                .arg(bar->icon.isNull() ? 0 : bar->icon.pixmap(QSize(16, 16)).cacheKey())
                .arg(int(bar->direction)) +
            colours + QLatin1Char(':') + painter->font().key() + QLatin1Char(':') + bar->text;
        QPixmap kept;
        if (!QPixmapCache::find(key, &kept)) {
            kept = QPixmap(bar->rect.size());
            kept.fill(Qt::transparent);
            QPainter picture(&kept);
            picture.setFont(painter->font());
            QStyleOptionTitleBar atOrigin(*bar);
            atOrigin.rect.moveTo(0, 0);
            QProxyStyle::drawComplexControl(CC_TitleBar, &atOrigin, &picture, widget);
            picture.end();
            QPixmapCache::insert(key, kept);
        }
        painter->drawPixmap(bar->rect.topLeft(), kept);
        return true;
    }

    bool fusion_;
    mutable QHash<int, QIcon> titleBarIcons_;
};

// Fusion, unless the person asked for another style that is there to be had.
Style* createStyle() {
    const QString asked = qEnvironmentVariable("QT_STYLE_OVERRIDE");
    if (!asked.isEmpty() && asked.compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        if (QStyle* style = QStyleFactory::create(asked))
            return new Style(style, false);
    }
    return new Style(QStyleFactory::create(QStringLiteral("Fusion")), true);
}

// Shows a long hint wrapped to a readable width; a short one shows as it is.
class HintWrapper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return QObject::eventFilter(watched, event);
        auto* widget = static_cast<QWidget*>(watched);
        const QString hint = widget->toolTip();
        if (hint.isEmpty() || Qt::mightBeRichText(hint) ||
            widget->fontMetrics().horizontalAdvance(hint) <= HintWidth)
            return QObject::eventFilter(watched, event);
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(),
                           QStringLiteral("<table width=\"%1\"><tr><td>%2</td></tr></table>")
                               .arg(HintWidth)
                               .arg(hint.toHtmlEscaped()),
                           widget);
        return true;
    }
};

// A display that shows nothing to anybody (tests, screenshots in memory) has no desktop whose
// choice could be followed.
bool onDesktop() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

const QColor& Night = inForce.night;
const QColor& Gold = inForce.gold;
const QColor& Heading = inForce.heading;
const QColor& Ink = inForce.ink;
const QColor& Caption = inForce.caption;
const QColor& Link = inForce.link;
const QColor& Paper = inForce.paper;
const QColor& Client = inForce.client;
const QColor& Band = inForce.band;
const QColor& Rule = inForce.rule;
const QColor& Focus = inForce.focus;
const SkyColours& Sky = inForce.sky;
const GoldButtonColours& GoldButtons = inForce.goldButtons;

Scheme PortalScheme(const QDBusConnection& bus, int timeoutMs) {
    if (!bus.isConnected())
        return Scheme::Light;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        return Scheme::Light;
    // "Read" hands the value wrapped in one variant more than the setting itself has; a few
    // layers are taken off, never an endless nest.
    QVariant value = reply.arguments().constFirst();
    for (int layer = 0; layer < 3 && value.metaType() == QMetaType::fromType<QDBusVariant>();
         ++layer)
        value = qvariant_cast<QDBusVariant>(value).variant();
    // 0 no preference, 1 prefer dark, 2 prefer light.
    if (value.metaType() == QMetaType::fromType<uint>() && value.toUInt() == 1)
        return Scheme::Dark;
    return Scheme::Light;
}

Scheme DesktopScheme() {
    if (!qApp || !onDesktop())
        return Scheme::Light;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Dark:
        return Scheme::Dark;
    case Qt::ColorScheme::Light:
        return Scheme::Light;
    default:
        // The platform's theme does not know; the portal may.
        break;
    }
#endif
    return PortalScheme(QDBusConnection::sessionBus(), PortalTimeoutMs);
}

Scheme InForce() {
    return schemeInForce;
}

void Apply() {
    if (applied || !qApp)
        return;
    Apply(DesktopScheme());
}

void Apply(Scheme scheme) {
    if (!qApp)
        return;
    static bool hintsWrapped = false;
    if (!hintsWrapped) {
        hintsWrapped = true;
        qApp->installEventFilter(new HintWrapper(qApp));
    }
    QApplication::setStyle(createStyle());
    applied = true;
    schemeInForce = scheme;
    inForce = scheme == Scheme::Dark ? darkColours() : lightColours();
    const QPalette palette = paletteOf(inForce);
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
}

void Colour(QWidget* widget, const QColor& background, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void TextColour(QWidget* widget, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
}

void AsLink(QLabel* label, bool onNight) {
    TextColour(label, onNight ? Gold : Link);
}

void AsReadOnlyValue(QLineEdit* box) {
    box->setReadOnly(true);
    box->setFrame(false);
    box->setTextMargins(RingInset + FocusRingWidth, 1, RingInset + FocusRingWidth, 1);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    box->setPalette(palette);
}

void SetFocusRingColour(QWidget* widget, const QColor& colour) {
    widget->setProperty(FocusRingProperty, colour);
}

void PaintFocusRing(QPainter& painter, const QRect& face, const QWidget* widget) {
    paintFocusRing(&painter, face, widget);
}

void AsPrintedPage(QWidget* view) {
    QPalette page = paletteOf(lightColours());
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        page.setColor(group, QPalette::Base, Qt::white);
        page.setColor(group, QPalette::Text, Qt::black);
    }
    view->setPalette(page);
}

void AsDefaultButton(QPushButton* button) {
    button->setDefault(true);
    button->setFont(Scaled(button->font(), 1.0, true));
}

QFont Scaled(const QFont& font, double factor, bool bold) {
    QFont scaled = font;
    if (factor != 1.0)
        scaled.setPointSizeF(font.pointSizeF() * factor);
    scaled.setBold(bold);
    return scaled;
}

int CharactersWide(const QWidget* widget, int count) {
    return widget->fontMetrics().averageCharWidth() * count;
}

} // namespace Theme
