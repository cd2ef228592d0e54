#pragma once

#include "ui/rising/SignImageList.h"
#include "ui/shared/Calculator.h"
#include "ui/shared/ChildScreen.h"

class frmRisingSignDisplay;
class frmRisingSignMain;
class ScreenHost;

// The Western rising sign finder: its input screen and its result screen. A run on the input
// screen finds the sun sign and the rising sign, records them as the finder's current values and
// shows them on the result screen; the input screen stays loaded behind it for Back.
class RisingCalculator : public Calculator {
    Q_OBJECT
public:
    RisingCalculator(ScreenHost& host, QObject* parent);

    Offer offer() const override;
    ChildScreen* ShowInput() override;
    // The result screen first, then the input screen.
    void CloseScreens() override;

    // The screens while they are open, otherwise null.
    frmRisingSignMain* input() const;
    frmRisingSignDisplay* result() const;

    // Finds the signs of a birth date (month and day from 1) and a birth-time window of the
    // input screen's list, records them and shows them on the result screen in the input
    // screen's place.
    void Calculate(int month, int day, const QString& timeWindow);

private:
    frmRisingSignMain* inputScreen();
    frmRisingSignDisplay* resultScreen();
    void Back();

    ScreenHost& host_;
    ScreenSlot<frmRisingSignMain> input_;
    ScreenSlot<frmRisingSignDisplay> result_;
    // The sign pictures the result screen shows.
    SignImageList images_;
};
