#pragma once

#include "ui/shared/ChildScreen.h"
#include "ui/shared/PictureLabel.h"

#include "common/Records.h"
#include "core/LagnaInformation.h"

#include <QString>

#include <array>
#include <string_view>

class LinkLabel;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QPushButton;
class QTabWidget;

// The result screen of the Vedic ascendant finder: the lagna sign's picture, name and facts,
// spread over eight tabs as the lagna field table places them. It copies the facts it is given
// once, when it is loaded. Back and Save are its calculator's.
class frmVedicAscendantResult : public ChildScreen {
    Q_OBJECT
public:
    // A loaded screen with the facts of a lagna sign, shown with the sign's picture (the initial
    // picture when they name no sign).
    frmVedicAscendantResult(ScreenHost& host, const zenthari::LagnaRecord& lagna);

    // The picture of the sign a record names in English (the sign pictures are kept under the
    // English sign names, matched exactly), or the picture shown before a sign is known.
    static QString SignPicturePath(std::string_view englishName);

signals:
    // The person asked to go back to the entries, or for the report of the facts.
    void backRequested();
    void saveRequested();

protected:
    QWidget* firstFocus() const override;
    QString announcement() const override;
    void arrangeForWidth(int width) override;

private:
    void cmdBack_Click();
    void mnuBack_Click();
    void cmdSave_Click();
    void mnuSave_Click();
    void mnuAbout_Click();
    // The caption and the value box of a fact of the field table (a QLineEdit, or a
    // QPlainTextEdit for the long texts); null for the Vedic name, which heads the screen.
    QLabel* captionOf(const zenthari::LagnaField& field) const;
    QWidget* boxOf(const zenthari::LagnaField& field) const;
    void Form_Load(const zenthari::LagnaRecord& lagna);
    void createControls();
    void createMenus();
    // Puts page under the tab of that caption, in a page that scrolls when it does not fit.
    void addPage(QWidget* page, const QString& caption);
    QWidget* createAboutTab();
    // The caption and box of a fact, placed in the grid or column of its page.
    void createField(const zenthari::LagnaField& field, QWidget* page, QLayout* layout);

    zenthari::LagnaRecord lagna_;
    std::array<QLabel*, zenthari::LagnaFieldCount> captions_{};
    std::array<QWidget*, zenthari::LagnaFieldCount> boxes_{};

    PictureLabel* picLagna = nullptr;
    QLabel* lblVedicName = nullptr;
    QTabWidget* SST = nullptr;
    QBoxLayout* middleRow_ = nullptr;
    QWidget* leftColumn_ = nullptr;

    QLabel* Label24 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Picture1 = nullptr;
    LinkLabel* lblHomePage = nullptr;
    LinkLabel* lblCoBrand = nullptr;
    QLabel* Label25 = nullptr;

    QPushButton* cmdBack = nullptr;
    QPushButton* cmdSave = nullptr;
    QGroupBox* fraFullBrand = nullptr;
    LinkLabel* lblFullBrand = nullptr;
    LinkLabel* lblCoBrand1 = nullptr;
    QGroupBox* fraForum = nullptr;
    LinkLabel* Label61 = nullptr;
};
