// The Vedic ascendant result screen reached by a real calculation: the sign of the worked
// examples with every tab's captions, texts and picture, the way back and a fresh screen each
// time, the close box, Save and the About tab.
#include "tests/tst_vedic_support.h"

#include "common/Records.h"
#include "ui/shared/FileDialog.h"
#include "ui/shared/LinkLabel.h"
#include "ui/shared/ParagraphBox.h"
#include "ui/shared/Promotions.h"
#include "ui/shared/modHelp.h"
#include "ui/vedic/LagnaLayout.h"
#include "ui/vedic/frmVedicAscendantSave.h"

#include "core/LagnaInformation.h"
#include "core/SignCatalogue.h"

#include <QAction>
#include <QFileInfo>
#include <QFont>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace VedicTest;

class VedicResultTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void workedExamples_data();
    void workedExamples();
    void everyBoxShowsItsField();
    void tabsLabelsAndHints();
    void boxesAreReadOnlyButSelectable();
    void picturesBySign_data();
    void picturesBySign();
    void neverFilledRecordShowsEmptyScreen();
    void backThenNewCalculationShowsFreshScreen();
    void closeBoxLeavesWelcomePanel();
    void choosingCalculatorAgainStartsAfresh();
    void saveOpensTheReportWhoseReadingReopens();
    void aboutSelectsItsTabAndLinksOpenPages();
    void menus();
    void smallScreenKeepsEveryPartInReach();

private:
    frmVedicAscendantMain* input = nullptr;
    frmVedicAscendantResult* showFor(int month, int day, int hour, int minute);
};

void VedicResultTest::initTestCase() {
    TestSupport::isolate();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    mainWindow();
}

// Runs before every test slot. A fresh calculator screen becomes `input`. Clearing the recorded
// messages lets each test's "no message shown" check see only what that test caused.
void VedicResultTest::init() {
    input = openCalculator();
    QVERIFY(input);
    MessageBox::clearShownMessages();
}

// Runs after every test slot. A report a test left open is closed first, then every calculator
// screen. `settle` lets the pending deletions happen, as the `QPointer` checks further down show,
// so the next `init` starts with no screens left over.
void VedicResultTest::cleanup() {
    if (frmVedicAscendantSave* report = TestSupport::vedicReport())
        report->close();
    TestSupport::existingMainWindow()->CloseCalculatorScreens();
    settle();
}

// Only month, day, hour and minute are set. Every other entry keeps the `Birth` default that
// `enter` types in, such as the name and latitude read back after Back. The return value is the
// result screen from `calculate`, checked by each caller for null.
frmVedicAscendantResult* VedicResultTest::showFor(int month, int day, int hour, int minute) {
    Birth birth;
    birth.month = month;
    birth.day = day;
    birth.hour = hour;
    birth.minute = minute;
    enter(input, birth);
    return calculate(input);
}

// Each row gives a birth moment and the Vedic name, English name and picture the result screen
// must show for it. Several rows sit one minute either side of a change of sign, so a shift by one
// minute in the calculation fails a row.
void VedicResultTest::workedExamples_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("vedic");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("picture");

    QTest::newRow("15 March 10:30") << 3 << 15 << 10 << 30 << "Vrishabha"
                                    << "Taurus"
                                    << ":/signs/taurus.jpg";
    QTest::newRow("1 January 06:00") << 1 << 1 << 6 << 0 << "Dhanus"
                                     << "Sagittarius"
                                     << ":/signs/sagittarius.jpg";
    QTest::newRow("10 July 00:00") << 7 << 10 << 0 << 0 << "Meena"
                                   << "Pisces"
                                   << ":/signs/pisces.jpg";
    // 01:07 on 1 July gives Mesha, while the next row, 01:06, still gives Meena. The change of
    // sign therefore falls exactly between these two minutes.
    QTest::newRow("1 July 01:07") << 7 << 1 << 1 << 7 << "Mesha"
                                  << "Aries"
                                  << ":/signs/aries.jpg";
    QTest::newRow("1 July 01:06") << 7 << 1 << 1 << 6 << "Meena"
                                  << "Pisces"
                                  << ":/signs/pisces.jpg";
    // 11:50 and 11:51 on 1 January both stay in Meena, so no change of sign lies between them.
    QTest::newRow("1 January 11:50") << 1 << 1 << 11 << 50 << "Meena"
                                     << "Pisces"
                                     << ":/signs/pisces.jpg";
    QTest::newRow("1 January 11:51") << 1 << 1 << 11 << 51 << "Meena"
                                     << "Pisces"
                                     << ":/signs/pisces.jpg";
    // The last minute of 30 June also gives Meena.
    QTest::newRow("30 June 23:59") << 6 << 30 << 23 << 59 << "Meena"
                                   << "Pisces"
                                   << ":/signs/pisces.jpg";
    // 4 + 726 + 90 = 820
    QTest::newRow("1 January 01:30") << 1 << 1 << 1 << 30 << "Thula"
                                     << "Libra"
                                     << ":/signs/libra.jpg";
    // 4 + 726 + 589 = 1319 and one minute later 1320
    QTest::newRow("1 January 09:49") << 1 << 1 << 9 << 49 << "Makara"
                                     << "Capricorn"
                                     << ":/signs/capricorn.jpg";
    // Pairs with 09:49: one minute later the sign moves from Makara to Kumbha, and the picture
    // from capricorn.jpg to aquarius.jpg.
    QTest::newRow("1 January 09:50") << 1 << 1 << 9 << 50 << "Kumbha"
                                     << "Aquarius"
                                     << ":/signs/aquarius.jpg";
}

// A successful calculation shows no message and brings the result screen to the front. It also
// hides the input screen and the welcome panel.
void VedicResultTest::workedExamples() {
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QString, vedic);
    QFETCH(QString, english);
    QFETCH(QString, picture);

    frmVedicAscendantResult* result = showFor(month, day, hour, minute);
    QVERIFY(result);
    QVERIFY(MessageBox::shownMessages().isEmpty());
    QCOMPARE(result->objectName(), QStringLiteral("frmVedicAscendantResult"));
    QCOMPARE(result->windowTitle(), QStringLiteral("ZT Vedic Ascendant"));
    QVERIFY(result->isScreenVisible());
    QVERIFY(!input->isScreenVisible());
    QVERIFY(!TestSupport::existingMainWindow()->isWelcomePanelVisible());

    QCOMPARE(control<QLabel>(result, "lblVedicName")->text(), vedic);
    QCOMPARE(result->findChild<QLineEdit*>("txtEnglishName")->text(), english);
    // The screen always opens on its first tab.
    QCOMPARE(control<QTabWidget>(result, "SST")->currentIndex(), 0);
    // Tab 6 is the lucky tab, whose caption ends with the Vedic name, for example "Lucky for
    // Vrishabha".
    QCOMPARE(control<QTabWidget>(result, "SST")->tabText(6), QStringLiteral("Lucky for ") + vedic);
    const QList<QPair<const char*, QString>> prefixes = {
        {"lblLuckyDays", "Lucky Days for "},
        {"lblLuckyNumbers", "Lucky Numbers for "},
        {"lblBestDirection", "Best Direction for "},
        {"lblLuckyColors", "Lucky Colors for "},
        {"lblLuckyGemstone", "Lucky Gemstone for "},
        {"lblBestPeriodOfActivity", "Best Period Of Activity for "}};
    // Each caption on the lucky tab is its prefix plus the Vedic name, for example "Lucky Days for
    // " + "Meena" gives "Lucky Days for Meena".
    for (const auto& [label, prefix] : prefixes)
        QCOMPARE(result->findChild<QLabel*>(label)->text(), prefix + vedic);
    QCOMPARE(control<PictureLabel>(result, "picLagna")->picturePath(), picture);
    // The label holds a picture exactly when the resource at its path can be loaded, so a path
    // that fails to load must leave it empty.
    QVERIFY(control<PictureLabel>(result, "picLagna")->picture().isNull() ==
            QPixmap(picture).isNull());
    QVERIFY(!result->findChild<ParagraphBox*>("txtNature")->paragraph().isEmpty());
}

// 1 January 01:30 is the Thula row of the worked examples. The literal list pins what the user
// reads in each single-line box, and the loop after it pins every catalogue field.
void VedicResultTest::everyBoxShowsItsField() {
    // Thula, with values from the catalogue table as the user reads them.
    frmVedicAscendantResult* result = showFor(1, 1, 1, 30);
    QVERIFY(result);
    const QList<QPair<const char*, QString>> shown = {
        {"txtRullingPlanet", "Venus"},
        {"txtEnglishName", "Libra"},
        {"txtInbornNature", "Air"},
        {"txtSymbol", "The Balance"},
        {"txtSignColor", "Black"},
        {"txtTypeOfSign", "Movable"},
        {"txtGender", "Male"},
        {"txtBarren", "Semi-Fruitful"},
        {"txtSignCaste", "Sudra"},
        {"txtSignPosition", "Dwara"},
        {"txtConstituentCharacter", "Mineral (Dhatu)"},
        {"txtPartOfTheBody", "Lower Abdomen & Groin"},
        {"txtPhysique", "Tall"},
        {"txtCompatibleWith", "Sagittarius, Aquarius, Aries, Gemini, Leo"},
        {"txtNotCompatibleWith", "Taurus, Virgo, Capricorn"},
        {"txtLuckyDays", "Friday, Wednesday, Thursday"},
        {"txtLuckyNumbers", "1, 2, 4"},
        {"txtBestDirection", "West"},
        {"txtLuckyColors", "White, Green, Yellow"},
        {"txtLuckyGemstone", "Diamond"},
        {"txtBestPeriodOfActivity", "Day"}};
    for (const auto& [name, value] : shown) {
        auto* box = result->findChild<QLineEdit*>(name);
        QVERIFY2(box, name);
        QCOMPARE(box->text(), value);
    }
    // Every fact of the catalogue entry is on the screen, in the box the field table names.
    const zenthari::LagnaRecord thula = zenthari::LagnaCatalogueEntry(6);
    // Each field table entry holds a pointer to a `std::string` member of the record, read with
    // `.*`. `LagnaLayout::Of` tells where that field is shown: the heading goes to `lblVedicName`,
    // and any other field goes to the named box. A long text must be a `ParagraphBox`, anything
    // else a `QLineEdit`. A field placed in a box of the wrong kind fails through the null cast.
    for (const zenthari::LagnaField& field : zenthari::LagnaFieldTable) {
        const QString expected = QString::fromStdString(thula.*field.member);
        const LagnaLayout::Fact& shown = LagnaLayout::Of(field);
        if (shown.place == LagnaLayout::Place::Heading) {
            QCOMPARE(control<QLabel>(result, "lblVedicName")->text(), expected);
            continue;
        }
        // The box name is converted with its explicit size, so the conversion never reads past the
        // end of the stored characters.
        QWidget* box = control<QWidget>(
            result, QString::fromUtf8(shown.boxName.data(), qsizetype(shown.boxName.size())));
        if (field.longText) {
            auto* paragraph = qobject_cast<ParagraphBox*>(box);
            QVERIFY2(paragraph, field.name.data());
            QCOMPARE(paragraph->paragraph(), expected);
        } else {
            auto* line = qobject_cast<QLineEdit*>(box);
            QVERIFY2(line, field.name.data());
            QCOMPARE(line->text(), expected);
        }
    }
    // The heading name also feeds the lucky tab's caption and its labels.
    QCOMPARE(control<QTabWidget>(result, "SST")->tabText(6), QStringLiteral("Lucky for Thula"));
    QCOMPARE(result->findChild<QLabel*>("lblLuckyDays")->text(),
             QStringLiteral("Lucky Days for Thula"));
    QCOMPARE(control<PictureLabel>(result, "picLagna")->picturePath(),
             QStringLiteral(":/signs/libra.jpg"));
}

// The tab texts are checked in order, so moving or renaming a tab fails here.
void VedicResultTest::tabsLabelsAndHints() {
    frmVedicAscendantResult* result = showFor(3, 15, 10, 30);
    QVERIFY(result);
    QStringList tabs;
    for (int i = 0; i < control<QTabWidget>(result, "SST")->count(); ++i)
        tabs << control<QTabWidget>(result, "SST")->tabText(i);
    QCOMPARE(tabs, (QStringList{"Sign Characteristics", "Physique And Looks", "Human Nature",
                                "Career and Finance", "Love And Compatibility", "Health",
                                "Lucky for Vrishabha", "About Software"}));
    // Screen readers name each page by its tab.
    for (int i = 0; i < control<QTabWidget>(result, "SST")->count(); ++i)
        QCOMPARE(control<QTabWidget>(result, "SST")->widget(i)->accessibleName(), tabs[i]);

    // One caption label with its hint and the box it describes. `tab` is the index of the page
    // that must hold both, and `caption` is the exact label text.
    struct Row {
        const char* label;
        int tab; // -1: left column
        QString caption;
        const char* box;
        QString hint;
    };
    const Row rows[] = {
        {"Label2", -1, "Rulling Planet", "txtRullingPlanet",
         "This signifies the planet that exercises a powerful energy on the sign."},
        {"Label4", -1, "English Name", "txtEnglishName",
         "This signifies the English name for the Vedic moon sign."},
        {"Label3", -1, "Inborn Nature", "txtInbornNature",
         "This describes the human characteristics of this sign."},
        {"Label5", -1, "Symbol", "txtSymbol",
         "This signifies the picture associated with the moon sign."},
        {"Label6", -1, "Sign Color", "txtSignColor",
         "This signifies the color associated with the sign."},
        {"Label7", 0, "Type Of Sign", "txtTypeOfSign",
         "This signifies the attitude of the people under this sign."},
        {"Label8", 0, "Gender", "txtGender",
         "The male rashis are more dynamic in nature while the female rashis are passive by "
         "nature."},
        {"Label9", 0, "Barren / Fruitful", "txtBarren",
         "This classifies the signs on basis of fertility."},
        {"Label10", 0, "Sign Caste", "txtSignCaste",
         "This classifies the sign based on caste into Brahmana (the seeker and teacher of "
         "knowledge), Kshatriya (warriors, rulers), Vaisya (the industrialists, wealth creators) "
         "and the Sudras (the workers)."},
        {"Label11", 0, "Sign Position", "txtSignPosition",
         "This classifies the sign based on position into Dwara (Entrance), Bahya (Outside), "
         "Garbha (Inside)."},
        {"Label12", 0, "Constituent Character", "txtConstituentCharacter",
         "This classifies the sign based on constituent making into Dhatu (Mineral), Moola "
         "(Vegetable) and Jeeva (Animal)."},
        {"Label13", 0, "Part Of The Body", "txtPartOfTheBody",
         "This shows the parts of the bodies that the different signs represent."},
        {"Label14", 1, "Physique", "txtPhysique",
         "This signifies the general stature of people born under this sign."},
        {"Label15", 1, "Looks", "txtLooks",
         "This signifies the physical appearance of people born under this sign."},
        {"Label16", 2, "Nature", "txtNature",
         "This signifies the human nature of people born under this sign."},
        {"Label17", 3, "Career And Finance", "txtCareerAndFinance",
         "This shows their career interests and financial habits."},
        {"Label18", 4, "Love And Domestic Life", "txtLoveAndDomesticLife",
         "This signifies born under this sign."},
        {"Label19", 4, "Compatible With", "txtCompatibleWith",
         "This signifies the other rashis/ moon signs that are compatible with this sign."},
        {"Label20", 4, "Not Compatible With", "txtNotCompatibleWith",
         "This signifies the other rashis/ moon signs that are not compatible with this sign."},
        {"Label21", 5, "Health", "txtHealth",
         "This signifies the health issues of people born under this rashi."},
        {"lblLuckyDays", 6, "Lucky Days for Vrishabha", "txtLuckyDays",
         "This signifies the lucky days for people born under this sign."},
        {"lblLuckyNumbers", 6, "Lucky Numbers for Vrishabha", "txtLuckyNumbers",
         "This signifies the lucky numbers for people born under this sign."},
        {"lblBestDirection", 6, "Best Direction for Vrishabha", "txtBestDirection",
         "This signifies the lucky directions for people born under this sign."},
        {"lblLuckyColors", 6, "Lucky Colors for Vrishabha", "txtLuckyColors",
         "This signifies the lucky colors for people born under this sign."},
        {"lblLuckyGemstone", 6, "Lucky Gemstone for Vrishabha", "txtLuckyGemstone",
         "This signifies the lucky gemstones for people born under this sign."},
        {"lblBestPeriodOfActivity", 6, "Best Period Of Activity for Vrishabha",
         "txtBestPeriodOfActivity",
         "This shows the best period of the day when people of this sign are more active."},
    };
    // Every row's label must have its caption and hint. Its box must exist and carry an accessible
    // name. A row with a tab must have both label and box on that page. A left-column row's box
    // must lie wholly outside the tab widget.
    for (const Row& row : rows) {
        auto* label = result->findChild<QLabel*>(row.label);
        QVERIFY2(label, row.label);
        QCOMPARE(label->text(), row.caption);
        QCOMPARE(label->toolTip(), row.hint);
        QWidget* box = result->findChild<QWidget*>(row.box);
        QVERIFY2(box, row.box);
        QCOMPARE(box->accessibleName().isEmpty(), false);
        QWidget* page = row.tab < 0 ? nullptr : control<QTabWidget>(result, "SST")->widget(row.tab);
        if (page) {
            QVERIFY2(page->isAncestorOf(label), row.label);
            QVERIFY2(page->isAncestorOf(box), row.box);
        } else {
            QVERIFY2(!control<QTabWidget>(result, "SST")->isAncestorOf(box), row.box);
        }
    }
    // The Vedic name heading is shown in bold.
    QVERIFY(control<QLabel>(result, "lblVedicName")->font().bold());
    QCOMPARE(control<QLabel>(result, "Label24")->text(), QStringLiteral("ZT Vedic Ascendant"));
    // Tab 7, "About Software", holds the long description text and `Picture1`.
    QVERIFY(control<QTabWidget>(result, "SST")
                ->widget(7)
                ->isAncestorOf(control<QLabel>(result, "Label23")));
    // Only a length over 100 characters is required, so the wording of the about text can change
    // without failing this test.
    QVERIFY(control<QLabel>(result, "Label23")->text().length() > 100);
    QVERIFY(control<QTabWidget>(result, "SST")
                ->widget(7)
                ->isAncestorOf(control<QWidget>(result, "Picture1")));
    // The ampersand marks the letter used with Alt as the button's shortcut.
    QCOMPARE(control<QPushButton>(result, "cmdBack")->text(), QStringLiteral("&Back"));
    QCOMPARE(control<QPushButton>(result, "cmdSave")->text(), QStringLiteral("&Save"));
}

// Typing over a selected text must leave every box unchanged while keeping the selection, so a
// user can copy text but not edit it.
void VedicResultTest::boxesAreReadOnlyButSelectable() {
    frmVedicAscendantResult* result = showFor(3, 15, 10, 30);
    QVERIFY(result);
    const QList<QLineEdit*> lines = result->findChildren<QLineEdit*>();
    // 21 single-line boxes are expected, the same 21 the literal list in `everyBoxShowsItsField`
    // reads. Adding or removing a line box changes this count.
    QCOMPARE(lines.size(), 21);
    for (QLineEdit* box : lines) {
        QVERIFY2(box->isReadOnly(), qPrintable(box->objectName()));
        const QString before = box->text();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("x"));
        QCOMPARE(box->text(), before);
        QCOMPARE(box->selectedText(), before);
    }
    const QList<QPlainTextEdit*> texts = result->findChildren<QPlainTextEdit*>();
    // Five multi-line texts are expected: looks, nature, career, love and health, the long-text
    // rows of the hints table.
    QCOMPARE(texts.size(), 5);
    // A widget on a tab that is not current reports itself as not visible. The tab holding the
    // text is therefore selected before the visibility check.
    for (QPlainTextEdit* box : texts) {
        // Each text as the user meets it: on its tab, brought to the front.
        for (int tab = 0; tab < control<QTabWidget>(result, "SST")->count(); ++tab)
            if (control<QTabWidget>(result, "SST")->widget(tab)->isAncestorOf(box))
                control<QTabWidget>(result, "SST")->setCurrentIndex(tab);
        QVERIFY2(box->isVisible(), qPrintable(box->objectName()));
        QVERIFY(!box->toPlainText().isEmpty());
        QVERIFY(box->isReadOnly());
        // A text is whole in its box: where it does not fit, its page scrolls.
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(box->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(box->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        const QString before = box->toPlainText();
        box->selectAll();
        QTest::keyClicks(box->viewport(), QStringLiteral("y"));
        QCOMPARE(box->toPlainText(), before);
        QCOMPARE(box->textCursor().selectedText(), before);
    }
}

// The twelve English names are mapped to ":/signs/" plus the lower-case name plus ".jpg". For
// example, "Libra" becomes ":/signs/libra.jpg".
void VedicResultTest::picturesBySign_data() {
    QTest::addColumn<QString>("englishName");
    QTest::addColumn<QString>("path");
    const QStringList english = {"Aries",       "Taurus",    "Gemini",   "Cancer",
                                 "Leo",         "Virgo",     "Libra",    "Scorpio",
                                 "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
    for (const QString& name : english)
        QTest::newRow(qPrintable(name)) << name << ":/signs/" + name.toLower() + ".jpg";
    // The English name is matched exactly: no other case, no blanks, not the Vedic name.
    const QString initial = QStringLiteral(":/pictures/lagna-initial.png");
    // An empty name, another letter case, a trailing blank and the Vedic name all fall back to the
    // initial picture.
    QTest::newRow("never filled") << QString() << initial;
    QTest::newRow("other case") << "aries" << initial;
    QTest::newRow("trailing blank") << "Libra " << initial;
    QTest::newRow("Vedic name") << "Thula" << initial;
}

// The mapping is checked as a plain static function, without any screen. The second check makes
// each of the thirteen paths a resource that actually loads.
void VedicResultTest::picturesBySign() {
    QFETCH(QString, englishName);
    QFETCH(QString, path);
    QCOMPARE(frmVedicAscendantResult::SignPicturePath(englishName.toStdString()), path);
    QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
}

// `ShowResult` with empty arguments gives a screen with nothing after the caption prefixes, an
// empty heading, the initial picture and all 21 line boxes empty.
void VedicResultTest::neverFilledRecordShowsEmptyScreen() {
    TestSupport::vedicCalculator()->ShowResult({}, {});
    frmVedicAscendantResult* result = TestSupport::vedicResult();
    QCOMPARE(control<QTabWidget>(result, "SST")->tabText(6), QStringLiteral("Lucky for "));
    QCOMPARE(control<QLabel>(result, "lblVedicName")->text(), QString());
    QCOMPARE(control<PictureLabel>(result, "picLagna")->picturePath(),
             QStringLiteral(":/pictures/lagna-initial.png"));
    for (QLineEdit* box : result->findChildren<QLineEdit*>())
        QVERIFY(box->text().isEmpty());
}

// Tab 4 is selected on the first screen before Back. Because of that, the second screen opening on
// tab 0 shows it was built afresh rather than reused.
void VedicResultTest::backThenNewCalculationShowsFreshScreen() {
    QPointer<frmVedicAscendantResult> first = showFor(3, 15, 10, 30);
    QVERIFY(first);
    control<QTabWidget>(first, "SST")->setCurrentIndex(4);
    QTest::mouseClick(control<QPushButton>(first, "cmdBack"), Qt::LeftButton);
    settle();
    // The `QPointer` turns null once Back and the pending deletion have removed the first screen.
    QVERIFY(!first); // destroyed
    QVERIFY(input->isScreenVisible());
    // Back returns to the input screen, not to the welcome panel.
    QVERIFY(!TestSupport::existingMainWindow()->isWelcomePanelVisible());
    // The input screen kept what it was calculated from.
    QCOMPARE(control<QLineEdit>(input, "txtName")->text(), QStringLiteral("Asha"));
    QCOMPARE(control<QComboBox>(input, "cboMonth")->currentText(), QStringLiteral("March"));
    QCOMPARE(control<QComboBox>(input, "cboDate")->currentText(), QStringLiteral("15"));
    QCOMPARE(control<QComboBox>(input, "cboHH")->currentText(), QStringLiteral("10"));
    QCOMPARE(control<QLineEdit>(input, "txtLatS")->text(), QStringLiteral("12"));

    // The combo indexes count from zero: month 6 is July, date 9 is the 10th, and hour and minute
    // 0 are 00, so the screen is set to 10 July 00:00.
    control<QComboBox>(input, "cboMonth")->setCurrentIndex(6); // 10 July 00:00
    control<QComboBox>(input, "cboDate")->setCurrentIndex(9);
    control<QComboBox>(input, "cboHH")->setCurrentIndex(0);
    control<QComboBox>(input, "cboMM")->setCurrentIndex(0);
    frmVedicAscendantResult* second = calculate(input);
    QVERIFY(second);
    QCOMPARE(control<QTabWidget>(second, "SST")->currentIndex(), 0);
    QCOMPARE(control<QLabel>(second, "lblVedicName")->text(), QStringLiteral("Meena"));
    QCOMPARE(control<QTabWidget>(second, "SST")->tabText(6), QStringLiteral("Lucky for Meena"));
    QCOMPARE(control<PictureLabel>(second, "picLagna")->picturePath(),
             QStringLiteral(":/signs/pisces.jpg"));

    // The menu's Back does the same.
    control<QAction>(second, "mnuBack")->trigger();
    settle();
    // After the menu's Back no result screen remains.
    QVERIFY(!TestSupport::vedicResult());
    QVERIFY(input->isScreenVisible());
    QVERIFY(!TestSupport::existingMainWindow()->isWelcomePanelVisible());
}

// Unlike Back, closing the window's close box destroys the result screen and shows the welcome
// panel instead of the input screen.
void VedicResultTest::closeBoxLeavesWelcomePanel() {
    frmVedicAscendantResult* result = showFor(3, 15, 10, 30);
    QVERIFY(result);
    QVERIFY(result->subWindow());
    result->subWindow()->close();
    settle();
    QVERIFY(!TestSupport::vedicResult());
    QVERIFY(TestSupport::existingMainWindow()->isWelcomePanelVisible());
    // The input screen stays hidden and keeps its entries.
    QCOMPARE(TestSupport::vedicInput(), input);
    QVERIFY(!input->isScreenVisible());
    QCOMPARE(control<QLineEdit>(input, "txtName")->text(), QStringLiteral("Asha"));
}

// Entries typed into a calculator screen are dropped when the calculator is chosen again: the name
// is emptied, the year goes back to index 0 and latitude to its first option. `input` is pointed
// at the screen now shown, so the field refers to the calculator currently on screen.
void VedicResultTest::choosingCalculatorAgainStartsAfresh() {
    control<QLineEdit>(input, "txtName")->setText(QStringLiteral("Ravi"));
    control<QComboBox>(input, "cboYear")->setCurrentIndex(5);
    control<QRadioButton>(input, "optLat_1")->setChecked(true);
    frmVedicAscendantMain* again = openCalculator();
    QVERIFY(again);
    QCOMPARE(control<QLineEdit>(again, "txtName")->text(), QString());
    QCOMPARE(control<QComboBox>(again, "cboYear")->currentIndex(), 0);
    QVERIFY(control<QRadioButton>(again, "optLat_0")->isChecked());
    QVERIFY(again->isScreenVisible());
    input = again;
}

// Hemisphere options other than the defaults are entered (`east` and `north` false). They must
// come back selected after the saved reading is reopened.
void VedicResultTest::saveOpensTheReportWhoseReadingReopens() {
    Birth birth;
    birth.name = QStringLiteral("MEERA");
    birth.month = 9;
    birth.day = 23;
    birth.year = 1984;
    birth.hour = 14;
    birth.minute = 5;
    birth.second = 40;
    birth.east = false;
    birth.north = false;
    enter(input, birth);
    frmVedicAscendantResult* result = calculate(input);
    QVERIFY(result);
    const QString sign = control<QLabel>(result, "lblVedicName")->text();
    // The current global reading is copied right after calculating, to compare it with the reading
    // loaded from the file later.
    const zenthari::ReadingRecord calculated = zenthari::CurrentReading;

    // Save and its menu item open the report in front of the screen, which stays as it was.
    QTest::mouseClick(control<QPushButton>(result, "cmdSave"), Qt::LeftButton);
    // The click returns with the report already open, so the test can inspect the modal report
    // while it is showing.
    QPointer<frmVedicAscendantSave> report = TestSupport::vedicReport();
    QVERIFY(report);
    QVERIFY(report->isVisible());
    QVERIFY(report->isModal());
    // The report text carries the sign shown on the result screen.
    QVERIFY(control<QTextEdit>(report, "RTB")
                ->toPlainText()
                .contains(QStringLiteral("Vedic Name: ") + sign));
    QVERIFY(result->isScreenVisible());
    QCOMPARE(control<QLabel>(result, "lblVedicName")->text(), sign);

    // The report's Save writes the reading; the input screen's Open brings it back.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("meera.ved"));
    // The next file dialog is given this path, and the `exists` check then confirms the report's
    // Save wrote the file there.
    FileDialog::setNextFileName(path);
    QTest::mouseClick(control<QPushButton>(report, "cmdSave"), Qt::LeftButton);
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(MessageBox::shownMessages().isEmpty());
    report->close();
    settle();
    // Closing the report and letting events run deletes it, which nulls the `QPointer`.
    QVERIFY(!report);
    QVERIFY(result->isScreenVisible());
    // The File menu's Save opens the report again, just like the button.
    control<QAction>(result, "mnuSave")->trigger();
    QVERIFY(TestSupport::vedicReport());
    TestSupport::vedicReport()->close();
    settle();

    frmVedicAscendantMain* fresh = openCalculator();
    QVERIFY(fresh);
    QCOMPARE(control<QLineEdit>(fresh, "txtName")->text(), QString());
    // The global reading is cleared before Open. Equality afterwards then proves the reading came
    // back from the file, not from what remained in memory.
    zenthari::CurrentReading = {};
    FileDialog::setNextFileName(path);
    QTest::mouseClick(control<QPushButton>(fresh, "cmdOpen"), Qt::LeftButton);
    settle();
    // Open restores the whole reading and goes straight to a result screen showing the saved sign.
    QCOMPARE(zenthari::CurrentReading, calculated);
    QVERIFY(TestSupport::vedicResult());
    QCOMPARE(control<QLabel>(TestSupport::vedicResult(), "lblVedicName")->text(), sign);
    QVERIFY(control<QRadioButton>(fresh, "optLong_1")->isChecked());
    QVERIFY(control<QRadioButton>(fresh, "optLat_1")->isChecked());
    input = fresh;
}

// About only switches to tab 7 and opens no dialog.
void VedicResultTest::aboutSelectsItsTabAndLinksOpenPages() {
    frmVedicAscendantResult* result = showFor(3, 15, 10, 30);
    QVERIFY(result);
    auto* about = result->findChild<QAction*>("mnuAbout");
    QVERIFY(about);
    QCOMPARE(about->text(), QStringLiteral("&About Software"));
    about->trigger();
    QCOMPARE(control<QTabWidget>(result, "SST")->currentIndex(), 7);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    UrlRecorder urls;
    // Five link labels, two leading to the fully-branded page and two to the home page. The clicks
    // are recorded in order, so `expected` must list the addresses in the same order.
    const QList<QPair<const char*, QString>> links = {{"lblFullBrand", "fully-branded"},
                                                      {"lblCoBrand1", "co-brand"},
                                                      {"Label61", "home-page"},
                                                      {"lblHomePage", "home-page"},
                                                      {"lblCoBrand", "fully-branded"}};
    QStringList expected;
    for (const auto& [name, page] : links) {
        auto* link = result->findChild<LinkLabel*>(name);
        QVERIFY2(link, name);
        QVERIFY2(link->isVisible(), name);
        QTest::mouseClick(link, Qt::LeftButton);
        expected << TestSupport::pageAddress(page);
    }
    // `Label25` shows the same text as `lblFullBrand` but is a plain label. Since `expected` gets
    // no entry for it, clicking it must open no page.
    QTest::mouseClick(control<QLabel>(result, "Label25"), Qt::LeftButton);
    QCOMPARE(urls.addresses(), expected);

    QCOMPARE(control<LinkLabel>(result, "lblCoBrand")->text(),
             QStringLiteral("Click here for more details"));
    // The promotional texts are compared against the `Promotions` values rather than literals.
    // Only the placement of each text is pinned here.
    const QString fullBrand = Promotions::FullBrandOffer();
    QCOMPARE(control<LinkLabel>(result, "lblFullBrand")->text(), fullBrand);
    QCOMPARE(control<QLabel>(result, "Label25")->text(), fullBrand);
    QCOMPARE(control<LinkLabel>(result, "lblCoBrand1")->text(), Promotions::CoBrandOffer());
    QCOMPARE(control<LinkLabel>(result, "lblHomePage")->text(), Promotions::VisitSite());
    QCOMPARE(control<QGroupBox>(result, "fraForum")->title(), modHelp::ProductSiteName());
    QVERIFY(control<QWidget>(result, "fraFullBrand")
                ->isAncestorOf(control<LinkLabel>(result, "lblFullBrand")));
    QVERIFY(!qobject_cast<LinkLabel*>(control<QLabel>(result, "Label25")));
}

// The File and Help menus are checked item by item, with separators written as "-".
void VedicResultTest::menus() {
    frmVedicAscendantResult* result = showFor(3, 15, 10, 30);
    QVERIFY(result);
    const QList<QAction*> bar = result->menuItems();
    QStringList top;
    for (QAction* action : bar)
        top << action->objectName() + "=" + action->text();
    QCOMPARE(top,
             (QStringList{"mnuFile=&File", "mnuHelp=&Help", "mnuMakeMoney=Make Money &Online"}));
    QStringList file;
    for (QAction* action : bar.at(0)->menu()->actions())
        file << action->objectName() + "=" + (action->isSeparator() ? "-" : action->text());
    QCOMPARE(file, (QStringList{"mnuBack=&Back", "mnuFile1=-", "mnuSave=&Save"}));
    QStringList help;
    for (QAction* action : bar.at(1)->menu()->actions())
        help << action->objectName() + "=" + (action->isSeparator() ? "-" : action->text());
    QCOMPARE(help, (QStringList{"mnuManual=Zenthari &Manual", "mnuManualSep=-",
                                "mnuOnline=&Online Help", "mnuVisit=&Visit Us Online", "mnuHelp1=-",
                                "mnuUpdate=Check for Software &Update", "mnuHelp2=-",
                                "mnuAbout=&About Software"}));
    // The third top-level item, Make Money Online, exists but is hidden.
    QVERIFY(!bar.at(2)->isVisible());
    // While the result screen is the one in use, the main window's menu bar is its.
    QCOMPARE(TestSupport::existingMainWindow()->menuBar()->actions(), bar.mid(0, 2));
}

// The main window is shrunk to 1024 by 720 before the result screen opens. Its previous size is
// restored at the end.
void VedicResultTest::smallScreenKeepsEveryPartInReach() {
    frmMDI* main = mainWindow();
    const QSize before = main->size();
    main->resize(1024, 720);
    settle();
    frmVedicAscendantResult* result = showFor(3, 15, 10, 30);
    QVERIFY(result);
    QMdiArea* area = main->clientArea();
    // The screen fits the client area; nothing of it lies beyond an edge.
    QVERIFY(area->viewport()->rect().contains(result->subWindow()->geometry()));
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    // Tabs that do not fit beside each other are reached through the tab bar's arrows.
    control<QTabWidget>(result, "SST")->setCurrentIndex(7);
    QCoreApplication::processEvents();
    QTabBar* tabs = control<QTabWidget>(result, "SST")->tabBar();
    // After tab 7 is selected, its tab rectangle must overlap the tab bar's visible area, meaning
    // the bar has scrolled it into view.
    QVERIFY(tabs->rect().intersects(tabs->tabRect(7)));
    // And a long text shows whole, on a page that scrolls when it is taller than its view.
    control<QTabWidget>(result, "SST")->setCurrentIndex(2);
    settle();
    auto* nature = control<QPlainTextEdit>(result, "txtNature");
    // The nature box is at least as tall as its text needs at its width, so it never hides part of
    // the text.
    QVERIFY(nature->height() >= nature->heightForWidth(nature->width()));
    auto* page = qobject_cast<QScrollArea*>(control<QTabWidget>(result, "SST")->currentWidget());
    QVERIFY(page && page->widget()->isAncestorOf(nature));
    // The page's vertical scroll bar shows exactly when the page content is taller than the page's
    // view.
    QCOMPARE(page->verticalScrollBar()->isVisible(),
             page->widget()->height() > page->viewport()->height());
    // The main window goes back to its earlier size so later tests see it unchanged.
    main->resize(before);
    settle();
}

QTEST_MAIN(VedicResultTest)
#include "tst_vedic_result.moc"
