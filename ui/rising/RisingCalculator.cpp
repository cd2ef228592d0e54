/*
 * Joins the Rising Sign input and result screens to the calculation in core. Each screen is made
 * by inputScreen or resultScreen with its signal connected back here: proceed from the input runs
 * Calculate, back from the result runs Back. Calculate fills the modRisingSign values, shows the
 * result and swaps the screens; CloseScreens unloads whichever screens exist.
 */
#include "ui/rising/RisingCalculator.h"

#include "core/BirthDate.h"
#include "core/RisingSign.h"
#include "ui/rising/frmRisingSignDisplay.h"
#include "ui/rising/frmRisingSignMain.h"

RisingCalculator::RisingCalculator(ScreenHost& host, QObject* parent)
    : Calculator(parent), host_(host) {}

frmRisingSignMain* RisingCalculator::input() const {
    return input_.existing();
}

frmRisingSignDisplay* RisingCalculator::result() const {
    return result_.existing();
}

Calculator::Offer RisingCalculator::offer() const {
    return {QStringLiteral("Zodiac Rising Sign"), QStringLiteral(":/pictures/choice-rising.png"),
            QStringLiteral("Open the Zodiac Rising Sign calculator")};
}

frmRisingSignMain* RisingCalculator::inputScreen() {
    return input_.instance([this] {
        auto* screen = new frmRisingSignMain(host_);
        connect(screen, &frmRisingSignMain::proceedRequested, this, &RisingCalculator::Calculate);
        return screen;
    });
}

frmRisingSignDisplay* RisingCalculator::resultScreen() {
    return result_.instance([this] {
        auto* screen = new frmRisingSignDisplay(host_);
        connect(screen, &frmRisingSignDisplay::backRequested, this, &RisingCalculator::Back);
        return screen;
    });
}

ChildScreen* RisingCalculator::ShowInput() {
    frmRisingSignMain* screen = inputScreen();
    screen->showScreen();
    return screen;
}

void RisingCalculator::CloseScreens() {
    if (frmRisingSignDisplay* screen = result())
        screen->unloadScreen();
    if (frmRisingSignMain* screen = input())
        screen->unloadScreen();
}

void RisingCalculator::Calculate(int month, int day, const QString& timeWindow) {
    namespace rising = zenthari::modRisingSign;
    // The finder's current values are written here and nowhere else, by the functions the
    // command line answers with. A key the table does not know keeps the last rising sign.
    rising::SunSign = zenthari::FindSunSign(month, day);
    rising::TimeWindow = timeWindow.toStdString();
    rising::RisingSignKey = rising::MakeRisingSignKey(rising::SunSign, rising::TimeWindow);
    rising::FindRisingSign();

    frmRisingSignDisplay* display = resultScreen();
    display->ShowResult(QString::fromStdString(rising::SunSign),
                        QString::fromStdString(rising::RisingSign), images_);
    // With the input open, the result takes its place and the input is hidden, kept for Back;
    // without it, the result shows alone and the welcome panel is hidden.
    if (frmRisingSignMain* screen = input())
        screen->replaceWith(display, ChildScreen::Leaving::Hide);
    else {
        display->showScreen();
        host_.HideWelcomePanel();
    }
}

void RisingCalculator::Back() {
    // The input comes back and the result is unloaded rather than hidden.
    if (frmRisingSignDisplay* screen = result())
        screen->replaceWith(input(), ChildScreen::Leaving::Unload);
}
