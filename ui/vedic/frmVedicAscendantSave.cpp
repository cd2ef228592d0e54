#include "ui/vedic/frmVedicAscendantSave.h"

#include "common/ReadingFile.h"
#include "common/Records.h"
#include "core/LagnaInformation.h"
#include "core/ReportContent.h"
#include "io/AtomicFile.h"
#include "io/ReadingFileIO.h"
#include "io/RecentReadings.h"
#include "io/TextConversion.h"
#include "ui/print/ReportPages.h"
#include "ui/shared/ContentClipboard.h"
#include "ui/shared/FileDialog.h"
#include "ui/shared/LinkLabel.h"
#include "ui/shared/MessageBox.h"
#include "ui/shared/Promotions.h"
#include "ui/shared/Theme.h"
#include "ui/shared/modHelp.h"
#include "ui/vedic/modRTB.h"

#include <QBuffer>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// What Print says when there is no printer to print on, or the default printer cannot be used.
const QString NoPrinterMessage =
    QStringLiteral("No printer is set up, so the report was not printed. Set up a printer in your "
                   "desktop's printer settings and press Print again, or keep the report as a PDF "
                   "file with \"Save as PDF\".");
const QString UnusablePrinterMessage =
    QStringLiteral("The default printer cannot be used, so the report was not printed. Check the "
                   "printer in your desktop's printer settings and press Print again, or keep the "
                   "report as a PDF file with \"Save as PDF\".");

QFont ReportFont() {
    QStringList families;
    for (std::string_view family : ReportContent::FontFamilies)
        families.append(FromCore(family));
    QFont font(families.constFirst());
    font.setFamilies(families);
    font.setPointSizeF(ReportContent::FontPointSize);
    return font;
}

// The report's title, as Form_Load gives it to the document.
QString ReportTitle(const QTextDocument& report) {
    const QString title = report.metaInformation(QTextDocument::DocumentTitle);
    return title.isEmpty() ? QStringLiteral("ZT Vedic Ascendant") : title;
}

void BringForward(QWidget* screen) {
    if (!screen)
        return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget())) {
        // A result screen that is closing with the report (the main window's buttons close
        // both) is left alone.
        QMdiArea* area = sub->mdiArea();
        if (!area || !area->subWindowList().contains(sub))
            return;
        sub->show();
        sub->raise();
        area->setActiveSubWindow(sub);
    } else {
        screen->show();
        screen->raise();
    }
    screen->window()->activateWindow();
}
} // namespace

frmVedicAscendantSave::frmVedicAscendantSave(ScreenHost& host, QWidget* resultScreen,
                                             const zenthari::LagnaRecord& lagna,
                                             const zenthari::ReadingRecord& reading)
    : QDialog(host.hostWindow()), host_(host), resultScreen_(resultScreen), reading_(reading) {
    setObjectName(QStringLiteral("frmVedicAscendantSave"));
    setWindowTitle(QStringLiteral("ZT Vedic Ascendant"));
    setAttribute(Qt::WA_DeleteOnClose);

    RTB = new ContentTextView(this);
    RTB->setObjectName(QStringLiteral("RTB"));
    RTB->setAccessibleName(QStringLiteral("Vedic Ascendant report"));
    RTB->setReadOnly(true);
    Theme::AsPrintedPage(RTB);
    RTB->setFont(ReportFont());
    RTB->document()->setDefaultFont(ReportFont());
    RTB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RTB->viewport()->setMouseTracking(true);
    // Room for a few lines of NarrowCharacters, so that the report and its buttons fit beside
    // each other also over a small client area.
    RTB->setMinimumSize(Theme::CharactersWide(RTB, NarrowCharacters),
                        FewestLines * RTB->fontMetrics().lineSpacing() + 2 * RTB->frameWidth());

    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    // Enter presses the focused button; with the focus in the report it presses nothing.
    cmdSave->setAutoDefault(true);
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setAutoDefault(true);
    cmdSavePdf = new QPushButton(QStringLiteral("Save as P&DF"), this);
    cmdSavePdf->setObjectName(QStringLiteral("cmdSavePdf"));
    cmdSavePdf->setAutoDefault(true);
    cmdSavePdf->setToolTip(
        QStringLiteral("Keep the report, as it would be printed, in a PDF file"));

    Label12 = LinkLabel::ToPage(QStringLiteral("Label12"), Promotions::FullBrandOffer(),
                                QStringLiteral("fully-branded"), this);
    Label3 = LinkLabel::ToPage(QStringLiteral("Label3"), Promotions::VisitSiteNow(),
                               QStringLiteral("home-page"), this);
    Label14 = LinkLabel::ToPage(QStringLiteral("Label14"), Promotions::ForumInvitation(),
                                QStringLiteral("home-page"), this);
    for (LinkLabel* label : {Label12, Label3, Label14}) {
        Theme::AsLink(label);
        label->setAlignment(Qt::AlignHCenter);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdSavePdf);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RTB, 1);
    layout->addLayout(buttons);
    layout->addWidget(Label12);
    layout->addWidget(Label3);
    layout->addWidget(Label14);

    connect(cmdSave, &QPushButton::clicked, this, &frmVedicAscendantSave::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmVedicAscendantSave::cmdPrint_Click);
    connect(cmdSavePdf, &QPushButton::clicked, this, &frmVedicAscendantSave::cmdSavePdf_Click);

    resize(PreferredSize(600));
    Form_Load(lagna);
}

frmVedicAscendantSave::~frmVedicAscendantSave() = default;

void frmVedicAscendantSave::Form_Load(const zenthari::LagnaRecord& lagna) {
    modRTB::EnableReportLinks(RTB, this);
    PlaceOverClientArea();

    // What is copied from the report leaves the clipboard as soon as the report changes or the
    // mouse touches it; what anybody else put there stays.
    connect(RTB->document(), &QTextDocument::contentsChanged, this,
            &frmVedicAscendantSave::RTB_Change);
    RTB->viewport()->installEventFilter(this);

    modRTB::AppendReportRuns(
        RTB, ReportContent::BuildReportRuns(lagna, modHelp::ProductSiteBase().toStdString()));
    // The report's name on paper and in a PDF file: the sign of the reading, not the person.
    RTB->document()->setMetaInformation(QTextDocument::DocumentTitle,
                                        FromCore(ReportContent::ReportTitle(lagna)));
    RTB->moveCursor(QTextCursor::Start);
    RTB->setFocus();
}

QSize frmVedicAscendantSave::PreferredSize(int height) const {
    // The report's lines, their margins in the document, the view's frame and its scroll bar.
    const int view = Theme::CharactersWide(RTB, ReportCharacters) +
                     2 * int(RTB->document()->documentMargin()) + 2 * RTB->frameWidth() +
                     RTB->verticalScrollBar()->sizeHint().width();
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    return {view + margins.left() + margins.right(), height};
}

void frmVedicAscendantSave::PlaceOverClientArea() {
    const QMdiArea* clientArea = host_.clientArea();
    if (!clientArea)
        return;
    const QWidget* area = clientArea->viewport();
    // Within the client area, window frame included; until the desktop has framed the window,
    // a title bar's height is allowed for.
    QSize frame = frameGeometry().size() - size();
    if (frame.isEmpty())
        frame = QSize(0, 2 * fontMetrics().height());
    const QSize room = area->size() - frame;
    // As wide as comfortable lines need and as tall as the client area, never smaller than what
    // shows the report and its buttons side by side.
    resize(PreferredSize(room.height()).boundedTo(room).expandedTo(minimumSizeHint()));
    const QPoint topLeft = area->mapToGlobal(QPoint(0, 0));
    const int left = (area->width() - frameGeometry().width()) / 2;
    move(topLeft.x() + (left > 0 ? left : 0), topLeft.y());
}

void frmVedicAscendantSave::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Once the desktop has put its frame around the window, its size is known: place again.
    QTimer::singleShot(0, this, &frmVedicAscendantSave::PlaceOverClientArea);
}

void frmVedicAscendantSave::RTB_Change() {
    ContentClipboard::ClearOwnText();
}

void frmVedicAscendantSave::RTB_MouseEvent() {
    ContentClipboard::ClearOwnText();
}

bool frmVedicAscendantSave::eventFilter(QObject* watched, QEvent* event) {
    if (RTB && watched == RTB->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            RTB_MouseEvent();
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmVedicAscendantSave::cmdSave_Click() {
    SaveReadingFile();
}

void frmVedicAscendantSave::cmdPrint_Click() {
    // The report stays as it is whatever happens; when it could not be printed the person
    // learns why, and that it can be saved as a PDF file instead.
    switch (PrintReport(RTB)) {
    case ReportPrinting::Outcome::Printed:
        break;
    case ReportPrinting::Outcome::NoPrinter:
        MessageBox::show(this, NoPrinterMessage, MessageBox::Icon::Warning);
        break;
    case ReportPrinting::Outcome::Unusable:
        MessageBox::show(this, UnusablePrinterMessage, MessageBox::Icon::Warning);
        break;
    case ReportPrinting::Outcome::NotLoaded:
        MessageBox::show(
            this,
            QStringLiteral("The report could not be printed: %1").arg(ReportPrinting::LoadError()),
            MessageBox::Icon::Critical);
        break;
    }
}

void frmVedicAscendantSave::cmdSavePdf_Click() {
    FileDialog::Options options;
    options.title = QStringLiteral("Save the Report as PDF");
    options.filter = QStringLiteral("PDF files (*.pdf)");
    options.defaultSuffix = QStringLiteral("pdf");
    options.folder = RecentReadings::Folder();
    // A file name is no part of the report: it may say whose reading it is.
    options.fileName = FromCore(ReportContent::PdfFileName(reading_.Name));
    const QString path = FileDialog::getSaveFileName(this, options);
    if (path.isEmpty())
        return;
    QString error;
    if (!SaveReportAsPdf(RTB, path, &error)) {
        MessageBox::show(this,
                         QStringLiteral("The report could not be saved to %1: %2")
                             .arg(QDir::toNativeSeparators(path), error),
                         MessageBox::Icon::Critical);
    }
}

namespace {

// A field as a message shows it: a name pasted pages long would fill the screen.
QString ShownInMessage(const QString& text) {
    constexpr qsizetype Shown = 60;
    return text.size() <= Shown ? text : text.left(Shown) + QStringLiteral("...");
}

} // namespace

bool frmVedicAscendantSave::MayLoseCharacters() {
    // A name whose every letter would be lost is never saved: the reading would come back
    // without its person.
    if (zenthari::NameWouldBeLost(reading_)) {
        MessageBox::show(
            this,
            QStringLiteral("A reading file cannot keep any of the characters of the name \"%1\", "
                           "so the reading was not saved. Go back to the input screen, write the "
                           "name in Latin letters, find the ascendant again and save it.")
                .arg(ShownInMessage(FromCore(reading_.Name))),
            MessageBox::Icon::Warning);
        return false;
    }
    const std::vector<zenthari::UnkeptCharacters> lost =
        zenthari::CharactersFileCannotKeep(reading_);
    if (lost.empty())
        return true;
    QStringList fields;
    for (const zenthari::UnkeptCharacters& field : lost)
        fields << QStringLiteral("%1: %2 would be left out, so \"%3\" would be saved as \"%4\".")
                      .arg(
                          FromCore(zenthari::ReadingFieldTable[field.field].name),
                          ReadingFileIO::CharacterList(field.characters),
                          ShownInMessage(FromCore(*zenthari::ReadingFields(reading_)[field.field])),
                          ShownInMessage(FromCore(field.kept)));
    const QString question =
        QStringLiteral("A reading file cannot keep every character of this reading.\n\n%1\n\n"
                       "Save the reading without these characters?")
            .arg(fields.join(QLatin1Char('\n')));
    return MessageBox::show(this, question, MessageBox::Icon::Question,
                            MessageBox::Buttons::YesNoDefaultNo) == MessageBox::Answer::Yes;
}

void frmVedicAscendantSave::SaveReadingFile() {
    // Asked before the dialog, so that No leaves everything as it was.
    if (!MayLoseCharacters())
        return;
    FileDialog::Options options;
    options.title = QStringLiteral("Save Your Vedic Ascendant Details");
    options.filter = QStringLiteral("Rich Text Format (*.ved)");
    options.defaultSuffix = QStringLiteral("ved");
    options.folder = RecentReadings::Folder();
    const QString path = FileDialog::getSaveFileName(this, options);
    if (path.isEmpty())
        return;
    QString error;
    if (!ReadingFileIO::WriteReadingFile(path, reading_, &error)) {
        MessageBox::show(this,
                         QStringLiteral("The reading could not be saved to %1: %2")
                             .arg(QDir::toNativeSeparators(path), error),
                         MessageBox::Icon::Critical);
        return;
    }
    RecentReadings::Add(path);
}

void frmVedicAscendantSave::done(int result) {
    const bool firstTime = !unloaded_;
    unloaded_ = true;
    QDialog::done(result);
    // However the report closes (close control, Escape, the main window's buttons), it goes away
    // for good, so the next opening starts afresh.
    deleteLater();
    if (firstTime)
        Form_Unload();
}

void frmVedicAscendantSave::Form_Unload() {
    BringForward(resultScreen_);
}

bool SaveReportAsPdf(QTextEdit* rtb, const QString& path, QString* error) {
    // Made whole in memory, then written as every file of the program is replaced: beside the
    // file it replaces and put in its place once complete, never over anything but a plain file.
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&file);
        writer.setTitle(ReportTitle(*rtb->document()));
        writer.setCreator(QStringLiteral("Zenthari"));
        // The paper the person's country uses, as a printer set up there would.
        writer.setPageSize(QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem
                                         ? QPageSize::Letter
                                         : QPageSize::A4));
        // The whole report, whatever part of it is selected, in the pages Print prints.
        ReportPages::Paint(*rtb->document(), writer);
    }
    return AtomicFile::Replace(path, file.data(), error);
}

ReportPrinting::Outcome PrintReport(QTextEdit* rtb) {
    QTextCursor cursor = rtb->textCursor();
    cursor.clearSelection();
    rtb->setTextCursor(cursor);
    // The document prints in full, never only a selection, as a single job.
    return ReportPrinting::Print(*rtb->document(), ReportTitle(*rtb->document()));
}
