#pragma once

// Shared steps of the Vedic ascendant screen tests: a real main window, the calculator opened
// the way a user opens it, and entries put into the input screen.

#include "app/frmMDI.h"
#include "common/Records.h"
#include "tests/support/TestSupport.h"
#include "ui/shared/MessageBox.h"
#include "ui/vedic/frmVedicAscendantMain.h"
#include "ui/vedic/frmVedicAscendantResult.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <QtTest>

namespace VedicTest {

// A reading saved with the given name, month, day and hour; the rest as in every test (1980, half
// past the hour, a place in western India).
inline zenthari::ReadingRecord reading(const std::string& name, const std::string& month,
                                       const std::string& day, const std::string& hour) {
    zenthari::ReadingRecord r;
    r.Name = name;
    r.Month = month;
    r.Day = day;
    r.Year = "1980";
    r.Hour = hour;
    r.Minute = "30";
    r.Second = "0";
    r.LongitudeDegrees = "73";
    r.LongitudeMinutes = "51";
    r.LongitudeSeconds = "20";
    r.LongitudeDirection = "East";
    r.LatitudeDegrees = "18";
    r.LatitudeMinutes = "31";
    r.LatitudeSeconds = "12";
    r.LatitudeDirection = "North";
    return r;
}

// Lets closed screens finish dying, so that the next lookup by name finds only live ones.
inline void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

inline frmMDI* mainWindow() {
    frmMDI* main = TestSupport::existingMainWindow();
    if (!main) {
        main = new frmMDI();
        main->resize(1280, 1000);
        main->show();
        main->activateWindow();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(main);
    }
    return main;
}

// Opens the Vedic Ascendant calculator with the main window's button, as a user does.
inline frmVedicAscendantMain* openCalculator() {
    frmMDI* main = mainWindow();
    // Focus checks need the main window active, also after a dialog has come and gone.
    main->activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(main);
    QTest::mouseClick(control<QPushButton>(main, "cmdSelectOption_1"), Qt::LeftButton);
    settle();
    return TestSupport::vedicInput();
}

struct Birth {
    QString name = QStringLiteral("Asha");
    int month = 1; // 1..12
    int day = 1;
    int year = 1980;
    int hour = 0;
    int minute = 0;
    int second = 0;
    QString lonD = QStringLiteral("73");
    QString lonM = QStringLiteral("51");
    QString lonS = QStringLiteral("20");
    bool east = true;
    QString latD = QStringLiteral("18");
    QString latM = QStringLiteral("31");
    QString latS = QStringLiteral("12");
    bool north = true;
};

// Sets a coordinate box as a saved reading would, blanks and all, past the typing filter.
inline void setAsIs(QLineEdit* box, const QString& text) {
    const QValidator* validator = box->validator();
    box->setValidator(nullptr);
    box->setText(text);
    box->setValidator(validator);
}

inline void enter(frmVedicAscendantMain* s, const Birth& b) {
    control<QLineEdit>(s, "txtName")->setText(b.name);
    control<QComboBox>(s, "cboMonth")->setCurrentIndex(b.month - 1);
    control<QComboBox>(s, "cboDate")->setCurrentIndex(b.day - 1);
    control<QComboBox>(s, "cboYear")
        ->setCurrentIndex(control<QComboBox>(s, "cboYear")->findText(QString::number(b.year)));
    control<QComboBox>(s, "cboHH")->setCurrentIndex(b.hour);
    control<QComboBox>(s, "cboMM")->setCurrentIndex(b.minute);
    control<QComboBox>(s, "cboSS")->setCurrentIndex(b.second);
    setAsIs(control<QLineEdit>(s, "txtLonD"), b.lonD);
    setAsIs(control<QLineEdit>(s, "txtLonM"), b.lonM);
    setAsIs(control<QLineEdit>(s, "txtLonS"), b.lonS);
    control<QRadioButton>(s, QStringLiteral("optLong_%1").arg(b.east ? 0 : 1))->setChecked(true);
    setAsIs(control<QLineEdit>(s, "txtLatD"), b.latD);
    setAsIs(control<QLineEdit>(s, "txtLatM"), b.latM);
    setAsIs(control<QLineEdit>(s, "txtLatS"), b.latS);
    control<QRadioButton>(s, QStringLiteral("optLat_%1").arg(b.north ? 0 : 1))->setChecked(true);
}

// Presses "Find My Vedic Ascendant" and returns the result screen, if one came up.
inline frmVedicAscendantResult* calculate(frmVedicAscendantMain* s) {
    QTest::mouseClick(control<QPushButton>(s, "cmdCalculate"), Qt::LeftButton);
    settle();
    return TestSupport::vedicResult();
}

inline QStringList shownTexts() {
    QStringList texts;
    for (const MessageBox::Shown& m : MessageBox::shownMessages())
        texts << m.text;
    return texts;
}

} // namespace VedicTest
