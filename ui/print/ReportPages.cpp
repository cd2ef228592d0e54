#include "ui/print/ReportPages.h"

#include <QAbstractTextDocumentLayout>
#include <QMarginsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

namespace ReportPages {

namespace {

// The top of a line of a laid-out block, in the document.
qreal lineTop(const QTextBlock& block, int line) {
    const QTextLayout* layout = block.layout();
    return layout->position().y() + layout->lineAt(line).y();
}

// Moves to the next page every heading whose following line went there without it. Each move
// can only push later text further down, so one pass from the top settles every page.
void keepHeadingsWithTheirText(QTextDocument& document) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const qreal pageHeight = document.pageSize().height();
    // The layout keeps positions in 64ths of a pixel: a line that begins a page may come out a
    // hair above its top. No line can begin in the last pixel of a page and still fit on it.
    const auto pageOf = [pageHeight](qreal y) { return int((y + 1) / pageHeight); };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlock next = block.next();
        if (block.blockFormat().headingLevel() == 0 || !next.isValid())
            continue;
        // Laid out up to the next block, as far as it is needed.
        layout->blockBoundingRect(next);
        const QTextLayout* lines = block.layout();
        if (!lines || lines->lineCount() == 0 || !next.layout() || next.layout()->lineCount() == 0)
            continue;
        const int headingPage = pageOf(lineTop(block, lines->lineCount() - 1));
        const int textPage = pageOf(lineTop(next, 0));
        // A heading that already begins a page (or is split over two) is left where it is.
        const bool startsPage =
            pageOf(lineTop(block, 0)) != headingPage ||
            (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
        if (textPage > headingPage && !startsPage) {
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
        }
    }
}

} // namespace

int Paint(const QTextDocument& source, QPagedPaintDevice& device) {
    // A device without margins around its printable area gets small ones, as Qt's own printing
    // gives it.
    if (device.pageLayout().margins(QPageLayout::Millimeter).isNull())
        device.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    QPainter painter(&device);
    if (!painter.isActive())
        return 0;

    // Laid out on a copy, for this device, in pages the size of its paper less 2 cm all round.
    const std::unique_ptr<QTextDocument> document(source.clone());
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    layout->setPaintDevice(&device);
    QTextFrameFormat frame = document->rootFrame()->frameFormat();
    frame.setMargin(0);
    document->rootFrame()->setFrameFormat(frame);
    const qreal margin = 2 / 2.54 * device.logicalDpiY();
    const qreal sideMargin = 2 / 2.54 * device.logicalDpiX();
    const QSizeF page(device.width() - 2 * sideMargin, device.height() - 2 * margin);
    if (page.width() <= 0 || page.height() <= 0)
        return 0;
    document->setPageSize(page);
    keepHeadingsWithTheirText(*document);
    const int pages = document->pageCount();
    QAbstractTextDocumentLayout::PaintContext context;
    // Black ink whatever the colours of the screen.
    context.palette.setColor(QPalette::Text, Qt::black);
    const QFont footerFont = document->defaultFont();
    for (int index = 0; index < pages; ++index) {
        if (index > 0 && !device.newPage())
            return index;
        painter.save();
        painter.translate(sideMargin, margin - index * page.height());
        const QRectF view(0, index * page.height(), page.width(), page.height());
        painter.setClipRect(view);
        // A line that begins the next page begins where this one ends: it belongs there alone,
        // not cut off at the foot of this one as well.
        context.clip = view.adjusted(0, 0, 0, -1);
        layout->draw(&painter, context);
        painter.restore();

        painter.setFont(footerFont);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(sideMargin, margin + page.height(), page.width(), margin),
                         Qt::AlignHCenter | Qt::AlignVCenter,
                         QStringLiteral("Page %1 of %2").arg(index + 1).arg(pages));
    }
    return pages;
}

} // namespace ReportPages
