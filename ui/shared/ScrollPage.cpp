#include "ui/shared/ScrollPage.h"

#include <QApplication>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>

namespace {
// The fewest lines of text the page keeps in view where room is short.
constexpr int FewestLines = 6;
} // namespace

ScrollPage::ScrollPage(QWidget* content, const QString& objectName, QWidget* parent)
    : QScrollArea(parent) {
    setObjectName(objectName);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
    // The page shows what lies beneath it: the screen's own background.
    viewport()->setAutoFillBackground(false);
    // The content waits, hidden, until the page first comes up: a scroll area measures what it
    // is given at once, at every width it passes through, and a tab behind another may never
    // be looked at.
    content_ = content;
    content->setParent(this);
    content->hide();
    content->installEventFilter(this);
    followTextCursors();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && content_ && content_->isAncestorOf(now))
            bringIntoView(now);
    });
}

void ScrollPage::takeContent() {
    if (widget() || !content_)
        return;
    // The scroll bar is settled first, so that the content is measured at the one width it
    // will have.
    updateScrollBar();
    setWidget(content_);
    // (A scroll area paints its content's background; this one shows the screen's.)
    content_->setAutoFillBackground(false);
}

QSize ScrollPage::sizeHint() const {
    // All of the content, with no scroll bar: QScrollArea would cap it at a few dozen lines.
    const QMargins frame = contentsMargins();
    // Asked of its layout, which keeps it: the content's own answer would lay its wrapped texts
    // out again at every question, and a tab bar asks every page it holds, often.
    QSize content;
    if (content_)
        content = content_->layout() ? content_->layout()->sizeHint() : content_->sizeHint();
    return content + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

QSize ScrollPage::minimumSizeHint() const {
    // As narrow as the content can be, with room for the scroll bar beside it; as low as a few
    // lines.
    const QMargins frame = contentsMargins();
    const int bar = verticalScrollBar()->sizeHint().width();
    const QSize least = content_ ? content_->minimumSizeHint() : QSize();
    const int few = FewestLines * fontMetrics().lineSpacing();
    const int wanted = sizeHint().height();
    return {least.width() + bar + frame.left() + frame.right(),
            std::min(few, wanted) + frame.top() + frame.bottom()};
}

void ScrollPage::bringIntoView(QWidget* widget) {
    // Room above and below what is shown, so that the line before and after show too.
    const int margin = std::min(fontMetrics().lineSpacing(), viewport()->height() / 4);
    ensureWidgetVisible(widget, 0, margin);
}

void ScrollPage::followTextCursors() {
    for (QPlainTextEdit* text : content_->findChildren<QPlainTextEdit*>()) {
        connect(text, &QPlainTextEdit::cursorPositionChanged, this, [this, text] {
            if (text->hasFocus())
                bringIntoView(text);
        });
    }
}

bool ScrollPage::event(QEvent* event) {
    const bool handled = QScrollArea::event(event);
    if (event->type() == QEvent::LayoutRequest)
        updateScrollBar();
    return handled;
}

bool ScrollPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::LayoutRequest) {
        // What the page asks for comes from its content.
        updateGeometry();
        updateScrollBar();
    }
    return QScrollArea::eventFilter(watched, event);
}

void ScrollPage::resizeEvent(QResizeEvent* event) {
    updateScrollBar();
    QScrollArea::resizeEvent(event);
}

void ScrollPage::showEvent(QShowEvent* event) {
    takeContent();
    updateScrollBar();
    QScrollArea::showEvent(event);
}

void ScrollPage::updateScrollBar() {
    // A page out of sight (a tab behind another) is measured once it comes up: laying its
    // texts out meanwhile is wasted work.
    if (!content_ || !isVisible())
        return;
    // The room with no scroll bar, whatever shows now.
    const int bar = verticalScrollBar()->sizeHint().width();
    QSize room = maximumViewportSize();
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        room.rwidth() += bar;
    const QMargins frame = contentsMargins();
    const QSize wanted =
        sizeHint() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    bool needed = false;
    if (room.width() >= wanted.width() && wanted.height() <= room.height()) {
        // All of it fits as it would like to be: nothing more to measure.
        needed = false;
    } else if (const int high = content_->heightForWidth(room.width() - bar); high >= 0) {
        // Measured at the width it has beside a scroll bar, the one width at which it is laid
        // out when it scrolls: where it fits there, it fits without the bar too.
        needed = high > room.height();
    } else {
        needed = content_->minimumSizeHint().height() > room.height();
    }
    const Qt::ScrollBarPolicy policy = needed ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (verticalScrollBarPolicy() != policy)
        setVerticalScrollBarPolicy(policy);
}
