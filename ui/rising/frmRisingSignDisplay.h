#pragma once

#include "ui/shared/ChildScreen.h"
#include "ui/shared/PictureLabel.h"

#include <QPointer>

class LinkLabel;

class QLabel;
class QPlainTextEdit;
class QPushButton;
class SignImageList;

// The result screen of the Western rising sign finder. It only shows what a run writes into it:
// the two signs, the rising sign's ten short values, its picture and five texts. Back asks for
// the input screen again; Exit closes the finder's result.
class frmRisingSignDisplay : public ChildScreen {
    Q_OBJECT
public:
    explicit frmRisingSignDisplay(ScreenHost& host);

    // Shows the result of a run: the sun sign, the rising sign and the rising sign's profile,
    // its picture from images. Every control is written, so nothing of an earlier run remains.
    void ShowResult(const QString& sunSign, const QString& risingSign, const SignImageList& images);

signals:
    // The person asked to go back to the entries.
    void backRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QWidget* firstFocus() const override;
    QString announcement() const override;

private:
    // The side of the sign's picture, in pixels of the screen's scale.
    static constexpr int PictureSize = 200;

    void createControls();
    void createMenus();
    QPlainTextEdit* createTextBox(const char* name);
    // The texts are the program's own content: any touch of a text box takes what was copied
    // from them off the clipboard.
    void txtYour_Touched();
    void cmdBack_Click();
    void cmdExit_Click();

    LinkLabel* Label61 = nullptr;
    PictureLabel* picSign = nullptr;

    LinkLabel* Label19 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label2 = nullptr;

    QLabel* lblYourSunSign = nullptr;
    QLabel* lblYourRisingSign = nullptr;
    QLabel* lblYourRulingPlanet = nullptr;
    QLabel* lblYourSymbol = nullptr;
    QLabel* lblYourElement = nullptr;
    QLabel* lblYourSignColor = nullptr;
    QLabel* lblYourTypeofSign = nullptr;
    QLabel* lblYourLuckyDays = nullptr;
    QLabel* lblYourLuckyNumbers = nullptr;
    QLabel* lblYourLuckyDirection = nullptr;
    QLabel* lblYourLuckyColors = nullptr;
    QLabel* lblYourLuckyGemstone = nullptr;

    QPlainTextEdit* txtYourLooks = nullptr;
    QPlainTextEdit* txtYourNature = nullptr;
    QPlainTextEdit* txtYourCareerandFinance = nullptr;
    QPlainTextEdit* txtYourLoveandDomesticLife = nullptr;
    QPlainTextEdit* txtYourHealth = nullptr;

    QPushButton* cmdBack = nullptr;
    QPushButton* cmdExit = nullptr;
    LinkLabel* lblFullBrand = nullptr;
    LinkLabel* lblCoBrand = nullptr;

    QList<QPlainTextEdit*> textBoxes_;
};
