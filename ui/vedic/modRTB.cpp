/*
 * Fills a report view with formatted runs, marks the web addresses in its text as links and opens
 * the address of a link pressed with the left button. EnableReportLinks makes the view read-only
 * and creates a ReportLinkHandler, whose contentsChange connection reformats the addresses in
 * every block an edit touches; text already in the view when it is called is not marked. The
 * handler's viewport filter turns a press into a document position, and LinkTextAt rebuilds the
 * whole link around it from the anchor fragments that markAddresses wrote.
 */
#include "ui/vedic/modRTB.h"

#include "io/TextConversion.h"
#include "ui/shared/modHelp.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

namespace modRTB {

QList<QPair<int, int>> FindWebAddresses(const QString& text) {
    // The report's own rule, over the text's UTF-8 bytes; positions back in the text's
    // characters.
    const QByteArray utf8 = text.toUtf8();
    const auto characters = [&utf8](std::size_t bytes) {
        return int(QString::fromUtf8(utf8.constData(), qsizetype(bytes)).size());
    };
    QList<QPair<int, int>> found;
    for (const ReportContent::TextRange& range : ReportContent::WebAddresses(
             std::string_view(utf8.constData(), std::size_t(utf8.size())))) {
        const int start = characters(range.start);
        found.append({start, characters(range.start + range.length) - start});
    }
    return found;
}

// The handler belongs to window when one is given, otherwise to the view, and is deleted with it.
ReportLinkHandler::ReportLinkHandler(QTextEdit* view, QWidget* window)
    : QObject(window ? static_cast<QObject*>(window) : view), view_(view), window_(window) {
    view->viewport()->installEventFilter(this);
    connect(view->document(), &QTextDocument::contentsChange, this,
            [this](int from, int, int charsAdded) { markAddresses(from, charsAdded); });
}

// Every block from the one holding from to the one holding from + charsAdded is rescanned whole,
// so an address that an edit only partly changed is found in full again.
void ReportLinkHandler::markAddresses(int from, int charsAdded) {
    if (marking_ || !view_)
        return;
    // Marking changes formats, which reports a change again; those reports are our own.
    marking_ = true;
    QTextDocument* document = view_->document();
    QTextBlock block = document->findBlock(from);
    const QTextBlock last = document->findBlock(from + charsAdded);
    while (block.isValid()) {
        for (const auto& [start, length] : FindWebAddresses(block.text())) {
            QTextCursor cursor(document);
            cursor.setPosition(block.position() + start);
            cursor.setPosition(block.position() + start + length, QTextCursor::KeepAnchor);
            QTextCharFormat link;
            link.setAnchor(true);
            link.setAnchorHref(cursor.selectedText());
            link.setFontUnderline(true);
            // A recognised address shows as links do everywhere in the program.
            link.setForeground(view_->palette().color(QPalette::Link));
            cursor.mergeCharFormat(link);
        }
        if (block == last)
            break;
        block = block.next();
    }
    marking_ = false;
}

QString ReportLinkHandler::LinkTextAt(int position) const {
    if (!view_ || position < 0)
        return {};
    QTextDocument* document = view_->document();
    const QTextBlock block = document->findBlock(position);
    if (!block.isValid())
        return {};

    // The link is the run of anchor fragments with one address around the position; only its
    // boundaries are looked at here, never its characters.
    struct Piece {
        int position;
        int end;
        QString href;
    };
    QList<Piece> pieces;
    int hit = -1;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        const int fragmentEnd = fragment.position() + fragment.length();
        // hit is the index of the fragment that contains position; it stays -1 when the position
        // lies in no fragment of the block.
        if (position >= fragment.position() && position < fragmentEnd)
            hit = int(pieces.size());
        pieces.append({fragment.position(), fragmentEnd,
                       format.isAnchor() ? format.anchorHref() : QString()});
    }
    // A position that is not inside an anchor fragment gives no link.
    if (hit < 0 || pieces[hit].href.isEmpty())
        return {};
    const QString& href = pieces[hit].href;
    // The link spreads left and right over neighbours that carry the same href and touch end to
    // start: fragments [10,15) and [15,22) with one href give start 10 and end 22.
    int first = hit;
    while (first > 0 && pieces[first - 1].href == href &&
           pieces[first - 1].end == pieces[first].position)
        --first;
    int last = hit;
    while (last + 1 < pieces.size() && pieces[last + 1].href == href &&
           pieces[last + 1].position == pieces[last].end)
        ++last;
    const int start = pieces[first].position;
    const int end = pieces[last].end;

    QTextCursor cursor(document);
    cursor.setPosition(start);
    // The text taken is capped at MaxLinkTextLength characters from the link's start.
    cursor.setPosition(qMin(end, start + MaxLinkTextLength), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

bool ReportLinkHandler::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && view_ && watched == view_->viewport()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint point = mouse->position().toPoint();
        if (mouse->button() == Qt::LeftButton && !view_->anchorAt(point).isEmpty()) {
            // Adding the scroll offsets turns the viewport point into document coordinates for
            // hitTest; off the text, ExactHit gives -1, which LinkTextAt rejects.
            const QPointF contents(point.x() + view_->horizontalScrollBar()->value(),
                                   point.y() + view_->verticalScrollBar()->value());
            const int position =
                view_->document()->documentLayout()->hitTest(contents, Qt::ExactHit);
            const QString text = LinkTextAt(position);
            if (!text.isEmpty())
                modHelp::OpenAddress(QUrl::fromUserInput(text), view_);
        }
    }
    // The view still gets every event as it came.
    return false;
}

ReportLinkHandler* EnableReportLinks(QTextEdit* view, QWidget* window) {
    if (!view)
        return nullptr;
    // Selectable with the mouse, but no text cursor: the report is read, not edited.
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    return new ReportLinkHandler(view, window);
}

void AppendReportRuns(QTextEdit* view, const std::vector<ReportContent::ReportRun>& runs) {
    if (!view)
        return;
    QTextCursor cursor(view->document());
    for (const ReportContent::ReportRun& run : runs) {
        // Each run goes at the document's end with its own colour and weight, so runs follow one
        // another in order.
        cursor.movePosition(QTextCursor::End);
        QTextCharFormat format;
        format.setForeground(QColor(run.colour.red, run.colour.green, run.colour.blue));
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        if (run.heading) {
            // Marked as a heading, so that on paper it stays with the text that follows it.
            QTextBlockFormat block = cursor.blockFormat();
            block.setHeadingLevel(2);
            cursor.setBlockFormat(block);
        }
        const std::vector<std::string_view> lines = ReportContent::Lines(run.text);
        // Every line after the first opens a new block, and an empty line adds no text: lines "a",
        // "", "b" give three blocks, the middle one empty.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0)
                cursor.insertBlock(QTextBlockFormat(), format);
            if (!lines[i].empty())
                cursor.insertText(FromCore(lines[i]), format);
        }
    }
}

} // namespace modRTB
