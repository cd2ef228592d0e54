#include "ui/shared/Theme.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QToolTip>

namespace Theme {

namespace {

// Fusion, with buttons that do not hug their text, and maximized screens that keep their own
// title bar instead of handing small window buttons to the main window's menu bar.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_ButtonMargin)
            return 2 * QProxyStyle::pixelMetric(metric, option, widget) + 4;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_PushButton && widget) {
            // At least as tall as a line edit beside it, and never narrower than "Cancel" needs.
            const QFontMetrics metrics = widget->fontMetrics();
            result.setHeight(std::max(result.height(), metrics.height() + 12));
            result.setWidth(std::max(result.width(), metrics.averageCharWidth() * 12));
        }
        return result;
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Workspace_FillSpaceOnMaximize)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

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

} // namespace

void Apply() {
    static bool applied = false;
    if (applied || !qApp)
        return;
    applied = true;
    QApplication::setStyle(new Style);

    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, Paper);
    palette.setColor(QPalette::WindowText, Ink);
    palette.setColor(QPalette::Text, Ink);
    palette.setColor(QPalette::ButtonText, Ink);
    // Buttons and tab pages in a pale lavender, close to the paper of the screens.
    palette.setColor(QPalette::Button, QColor(0xef, 0xe9, 0xf6));
    palette.setColor(QPalette::Highlight, Link);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, Link);
    palette.setColor(QPalette::LinkVisited, Link);
    palette.setColor(QPalette::ToolTipBase, QColor(0xff, 0xfb, 0xea));
    palette.setColor(QPalette::ToolTipText, Ink);
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);

    qApp->installEventFilter(new HintWrapper(qApp));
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
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    box->setPalette(palette);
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
