/*
 * Drives the Vedic ascendant calculator's screens. The input screen's calculate and open requests
 * come here. Calculate turns checked entries into a lagna record and a reading record, and
 * ShowResult stores both as the program's current reading before putting a fresh result screen in
 * the input screen's place. The result screen's back and save requests either return to the input
 * screen or open a report built from the stored lagna_ and reading_. OpenReading runs a chosen
 * path through an ending check, a read, the input screen's display and its checks, and stops at
 * the first step that fails.
 */
#include "ui/vedic/VedicCalculator.h"

#include "common/ReadingFile.h"
#include "io/ReadingFileIO.h"
#include "io/RecentReadings.h"
#include "ui/shared/FileDialog.h"
#include "ui/shared/MessageBox.h"
#include "ui/vedic/AscendantInput.h"
#include "ui/vedic/frmVedicAscendantMain.h"
#include "ui/vedic/frmVedicAscendantResult.h"
#include "ui/vedic/frmVedicAscendantSave.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

VedicCalculator::VedicCalculator(ScreenHost& host, QObject* parent)
    : Calculator(parent), host_(host) {}

frmVedicAscendantMain* VedicCalculator::input() const {
    return input_.existing();
}

frmVedicAscendantResult* VedicCalculator::result() const {
    return result_.existing();
}

Calculator::Offer VedicCalculator::offer() const {
    return {QStringLiteral("Vedic Ascendant"), QStringLiteral(":/pictures/choice-vedic.png"),
            QStringLiteral("Open the Vedic Ascendant calculator")};
}

// The factory connects the calculate and open requests of each newly made input screen. An input
// screen made again after Back or CloseScreens unloaded it is wired the same way.
frmVedicAscendantMain* VedicCalculator::inputScreen() {
    return input_.instance([this] {
        auto* screen = new frmVedicAscendantMain(host_);
        connect(screen, &frmVedicAscendantMain::calculateRequested, this,
                &VedicCalculator::Calculate);
        connect(screen, &frmVedicAscendantMain::openRequested, this,
                &VedicCalculator::ChooseAndOpenReading);
        return screen;
    });
}

ChildScreen* VedicCalculator::ShowInput() {
    frmVedicAscendantMain* screen = inputScreen();
    screen->showScreen();
    return screen;
}

frmVedicAscendantSave* VedicCalculator::report() const {
    // report_ is a QPointer, so it reads null once the report is deleted. A report that is already
    // closing also counts as gone, so CloseScreens and OpenReport do not close it a second time.
    return report_ && !report_->isClosing() ? report_.data() : nullptr;
}

void VedicCalculator::CloseScreens() {
    if (frmVedicAscendantMain* screen = input())
        screen->unloadScreen();
    if (frmVedicAscendantResult* screen = result())
        screen->unloadScreen();
    if (frmVedicAscendantSave* open = report())
        open->close();
}

void VedicCalculator::Calculate(const AscendantInput::Entries& entries) {
    // The sign is computed from the entries, and its catalogue entry gives the lagna facts. The
    // reading record is made from the same entries, so the result and any later report describe
    // one input.
    ShowResult(zenthari::LagnaCatalogueEntry(AscendantInput::ComputeEntriesSign(entries)),
               AscendantInput::RecordReading(entries));
}

void VedicCalculator::ShowResult(const zenthari::LagnaRecord& lagna,
                                 const zenthari::ReadingRecord& reading) {
    // The program's last reading is written here and nowhere else.
    zenthari::CurrentReading = reading;
    zenthari::modLagnaInformation::LagnaInformation = lagna;
    // lagna_ and reading_ are kept because the result screen's factory and OpenReport read them
    // after this call has returned.
    lagna_ = lagna;
    reading_ = reading;

    // A result screen always starts afresh, so that it shows the reading just calculated.
    if (frmVedicAscendantResult* old = result())
        old->unloadScreen();
    // The old screen was unloaded just above, so the factory runs and builds the new screen from
    // lagna_ as it was just set.
    auto* screen = result_.instance([this] {
        auto* made = new frmVedicAscendantResult(host_, lagna_);
        connect(made, &frmVedicAscendantResult::backRequested, this, &VedicCalculator::Back);
        connect(made, &frmVedicAscendantResult::saveRequested, this, &VedicCalculator::OpenReport);
        return made;
    });
    // When an input screen is open, the result takes its place and the input screen is only
    // hidden, so its entries stay. Without one, the result is shown directly and the welcome panel
    // is hidden.
    if (frmVedicAscendantMain* entries = input())
        entries->replaceWith(screen, ChildScreen::Leaving::Hide);
    else {
        screen->showScreen();
        host_.HideWelcomePanel();
    }
}

void VedicCalculator::OpenReport() {
    // Every opening shows a fresh report of the current sign.
    if (frmVedicAscendantSave* old = report())
        old->close();
    auto* opened = new frmVedicAscendantSave(host_, result(), lagna_, reading_);
    report_ = opened;
    opened->open();
    opened->raise();
    opened->activateWindow();
}

// Leaving::Unload removes the result screen, so the next ShowResult builds a new one.
// inputScreen() makes the input screen again if it had been unloaded.
void VedicCalculator::Back() {
    if (frmVedicAscendantResult* screen = result())
        screen->replaceWith(inputScreen(), ChildScreen::Leaving::Unload);
}

QString VedicCalculator::ChooseReadingFile(QWidget* parent) {
    FileDialog::Options options;
    options.title = QStringLiteral("Select the source file");
    options.filter = QStringLiteral("ZT Free Vedic Ascendant (*.ved)");
    options.defaultSuffix = QStringLiteral("ved");
    // The dialog opens in the folder that RecentReadings gives.
    options.folder = RecentReadings::Folder();
    return FileDialog::getOpenFileName(parent, options);
}

void VedicCalculator::ChooseAndOpenReading() {
    // input() is null when no input screen is open, and the dialog then has no parent screen.
    const QString path = ChooseReadingFile(input());
    if (!path.isEmpty())
        OpenReading(path);
}

void VedicCalculator::OpenReading(const QString& path) {
    // The input screen is made and shown first, so the messages below appear over it even when
    // opening started while it was not on view.
    frmVedicAscendantMain* screen = inputScreen();
    // What the file holds, or why it is refused, is shown over the entries.
    if (!screen->isScreenVisible()) {
        screen->showScreen();
        host_.HideWelcomePanel();
    }
    // Only the file name's ending is judged here; the file's contents are judged by
    // TryReadReadingFile.
    if (!zenthari::HasReadingFileEnding(path.toStdString())) {
        MessageBox::show(screen, QStringLiteral("Please Check The File."),
                         MessageBox::Icon::Critical);
        return;
    }
    // A file that is not a reading changes nothing on the screen: the person learns which file
    // and why.
    QString why;
    const std::optional<zenthari::ReadingRecord> read =
        ReadingFileIO::TryReadReadingFile(path, &why);
    if (!read) {
        MessageBox::show(screen,
                         QStringLiteral("%1 could not be opened as a saved reading: %2. The "
                                        "entries on the screen are as they were.")
                             .arg(QDir::toNativeSeparators(path), why),
                         MessageBox::Icon::Critical);
        return;
    }
    // The path is added to the recent readings once the file has been read, even if its month
    // cannot be shown afterwards.
    RecentReadings::Add(path);
    // A false result means the stored month could not be read. ShowSavedReading has already told
    // the person, and nothing is calculated.
    if (!screen->ShowSavedReading(*read, QFileInfo(path).fileName()))
        return;
    // The shown entries pass the same checks as pressing the button. A reading with a blank field
    // or an impossible date shows that problem instead of a result.
    if (const std::optional<AscendantInput::Entries> entries = screen->CheckedEntries())
        Calculate(*entries);
}
