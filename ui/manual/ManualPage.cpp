#include "ui/manual/ManualPage.h"

#include "ui/manual/ManualDocument.h"
#include "ui/shared/Pictures.h"
#include "ui/shared/Theme.h"

#include <QEvent>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Room around a heading's or a text's letters for the focus ring: the ring stands a pixel inside
// the edge, the text a pixel inside the ring.
constexpr int RingRoom = Theme::FocusRingWidth + 2;

// A hyphen that does not end a line, and the one it stands for.
constexpr QChar UnbrokenHyphen(0x2011);
constexpr QChar Hyphen(u'-');

// The text with the hyphens of its commands and options (code) made ones that do not end a line,
// so that "--json" never stands as "--" at the end of one line and "json" on the next.
QString unbrokenCommands(const QString& html) {
    static const QRegularExpression code(QStringLiteral("<code>(.*?)</code>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QString result;
    qsizetype done = 0;
    for (auto it = code.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += html.mid(done, match.capturedStart(1) - done);
        result += match.captured(1).replace(Hyphen, UnbrokenHyphen);
        done = match.capturedEnd(1);
    }
    return result + html.mid(done);
}

} // namespace

ManualHeading::ManualHeading(const QString& text, int level, QWidget* parent)
    : QLabel(text, parent), level_(level) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFocusPolicy(Qt::StrongFocus);
    const double scale = level <= 1 ? 1.6 : level == 2 ? 1.3 : 1.1;
    setFont(Theme::Scaled(font(), scale, true));
    Theme::TextColour(this, Theme::Heading);
    setContentsMargins(RingRoom, RingRoom, RingRoom, RingRoom);
}

void ManualHeading::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        Theme::PaintFocusRing(painter, rect(), this);
    }
}

ManualText::ManualText(const QString& html, const QMap<QString, QSize>& pictures, QWidget* parent)
    : QTextBrowser(parent), pictures_(pictures) {
    // No frame and no scroll bars of its own: the text reads as part of the page. The room left
    // around the view holds the focus ring, which the style draws for a text view with the focus.
    setFrameShape(QFrame::NoFrame);
    setViewportMargins(RingRoom, RingRoom, RingRoom, RingRoom);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Links are followed by the window, which knows the other parts and the desktop's browser.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // Selectable with the mouse and the keys, and a screen reader follows the text cursor line
    // by line; the cursor itself is not drawn, so nothing blinks in a text that cannot change.
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    setCursorWidth(0);
    QPalette palette = this->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, Theme::Paper);
        palette.setColor(group, QPalette::Text, Theme::Ink);
    }
    setPalette(palette);
    // The room around the view is the page too.
    setAutoFillBackground(true);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    document()->setDefaultStyleSheet(StyleSheet());
    // Pictures are fitted to the lines as the text changes width; nothing of that is to undo.
    document()->setUndoRedoEnabled(false);
    setHtml(unbrokenCommands(html));
}

QString ManualText::StyleSheet() {
    return QStringLiteral("a { color: %1; }"
                          "table { border-style: solid; border-width: 1px; border-color: %2;"
                          " border-collapse: collapse; margin-top: 4px; margin-bottom: 8px; }"
                          "th, td { padding: 3px 6px; border-color: %2; }"
                          "th { background-color: %3; color: %4; }"
                          ".caption { color: %5; margin-top: 0px; }"
                          "code, kbd, pre { font-family: monospace; }")
        .arg(Theme::Link.name(), Theme::Rule.name(), Theme::Band.name(), Theme::Heading.name(),
             Theme::Caption.name());
}

QRegularExpression ManualText::SearchPattern(const QString& text) {
    QString pattern = QRegularExpression::escape(text);
    pattern.replace(QRegularExpression::escape(QString(Hyphen)),
                    QStringLiteral("[-%1]").arg(UnbrokenHyphen));
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
}

QMimeData* ManualText::createMimeDataFromSelection() const {
    QMimeData* data = QTextBrowser::createMimeDataFromSelection();
    if (data && data->hasText())
        data->setText(data->text().replace(UnbrokenHyphen, Hyphen));
    if (data && data->hasHtml())
        data->setHtml(data->html().replace(UnbrokenHyphen, Hyphen));
    return data;
}

int ManualText::lineWidth(int width) const {
    const QMargins margins = viewportMargins();
    return std::max(1, width - margins.left() - margins.right() - 2 * frameWidth());
}

void ManualText::fitPictures(QTextDocument* document, qreal lineWidth) const {
    const qreal room = lineWidth - 2 * document->documentMargin();
    struct Fitted {
        int position;
        QTextImageFormat format;
    };
    QList<Fitted> changes;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextImageFormat picture = it.fragment().charFormat().toImageFormat();
            const auto size = pictures_.constFind(picture.name());
            if (!picture.isValid() || size == pictures_.cend())
                continue;
            const qreal width = std::max<qreal>(1, std::min<qreal>(size->width(), room));
            if (picture.width() == width)
                continue;
            QTextImageFormat fitted = picture;
            fitted.setWidth(width);
            fitted.setHeight(size->height() * width / size->width());
            changes.append({it.fragment().position(), fitted});
        }
    }
    // Changed once the text has been walked: a change splits and joins its pieces.
    for (const Fitted& change : std::as_const(changes)) {
        QTextCursor cursor(document);
        cursor.setPosition(change.position);
        cursor.setPosition(change.position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(change.format);
    }
}

int ManualText::heightForWidth(int width) const {
    if (const auto known = heights_.constFind(width); known != heights_.cend())
        return *known;
    // Measured on a copy, so that the text shown keeps the layout of the width it has.
    const std::unique_ptr<QTextDocument> copy(document()->clone());
    const int lines = lineWidth(width);
    fitPictures(copy.get(), lines);
    copy->setTextWidth(lines);
    const QMargins margins = viewportMargins();
    const int height =
        int(std::ceil(copy->size().height())) + margins.top() + margins.bottom() + 2 * frameWidth();
    heights_.insert(width, height);
    return height;
}

void ManualText::resizeEvent(QResizeEvent* event) {
    fitPictures(document(), lineWidth(event->size().width()));
    QTextBrowser::resizeEvent(event);
}

QSize ManualText::sizeHint() const {
    const int width = Theme::CharactersWide(this, Theme::ParagraphCharacters);
    return {width, heightForWidth(width)};
}

QSize ManualText::minimumSizeHint() const {
    const QMargins margins = viewportMargins();
    return {Theme::CharactersWide(this, 30),
            fontMetrics().height() + margins.top() + margins.bottom()};
}

QVariant ManualText::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::ImageResource) {
        const QString key = name.toString();
        if (const auto size = pictures_.constFind(key); size != pictures_.cend()) {
            // Resampled smoothly to the size it is shown at, in the screen's own pixels.
            const QPixmap picture =
                Pictures::scaled(ManualDocument::ResourcePath(key), *size, devicePixelRatioF());
            if (!picture.isNull())
                return picture;
        }
    }
    return QTextBrowser::loadResource(type, name);
}

void ManualText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        heights_.clear();
    QTextBrowser::changeEvent(event);
}
