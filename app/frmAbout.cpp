/*
 * ShowAboutBox keeps at most one About box open: it raises the one that openAboutBox still points
 * to, or makes a new box, marks it to be deleted on close and application-modal, centres it and
 * shows it. The constructor builds the icon beside the heading and description, then a rule, the
 * offer text, two link labels and the OK button. Each click handler either closes the box or opens
 * a named web page with the box as parent. The box's size is fixed from the finished layout, so it
 * cannot be resized.
 */
#include "app/frmAbout.h"
#include "common/Version.h"

#include "ui/shared/LinkLabel.h"
#include "ui/shared/Pictures.h"
#include "ui/shared/Promotions.h"
#include "ui/shared/Theme.h"
#include "ui/shared/modHelp.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Points to the box ShowAboutBox made; QPointer turns null by itself once the box is deleted on
// close, so existing() and the check in ShowAboutBox never see a destroyed box.
QPointer<frmAbout> openAboutBox;

// Plain text format shows the text as written, so characters that look like markup are never read
// as rich text.
QLabel* textLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// The tooltip repeats the label's own text; the link look comes from Theme::AsLink.
LinkLabel* linkLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new LinkLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setToolTip(text);
    Theme::AsLink(label);
    return label;
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QLatin1String(zenthari::NameAndVersion));
    // Takes away the "?" button that QDialog puts in the title bar on some desktops.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // The picture is loaded with the label's device pixel ratio, so the 64 by 64 slot gets a
    // picture drawn for the screen's density.
    Picture1->setPixmap(
        Pictures::load(QStringLiteral(":/pictures/icon-64.png"), Picture1->devicePixelRatioF()));
    Picture1->setFixedSize(64, 64);
    Picture1->setAlignment(Qt::AlignCenter);

    Label2 = textLabel(QStringLiteral("Label2"), QLatin1String(zenthari::NameAndVersion), this);
    Label2->setFont(Theme::Scaled(Label2->font(), 1.5, true));
    Theme::TextColour(Label2, Theme::Heading);

    Label1 = textLabel(
        QStringLiteral("Label1"),
        QStringLiteral(
            "The Ascendant or the Zodiac Rising Sign holds a very significant position in the "
            "study of astrology. The Ascendant along with the sun sign and moon sign describes "
            "the complete personality of an individual. Know you Ascendant on the basis of "
            "Western & Vedic Astrology with the help of this software."),
        this);

    Line1_2 = new QFrame(this);
    Line1_2->setObjectName(QStringLiteral("Line1_2"));
    Line1_2->setFrameShape(QFrame::HLine);
    Line1_2->setFrameShadow(QFrame::Sunken);

    Label3 = textLabel(QStringLiteral("Label3"), Promotions::FullBrandOfferWithoutLink(), this);
    lblCoBrand = linkLabel(QStringLiteral("lblCoBrand"),
                           QStringLiteral("Click here for more details."), this);
    lblHomePage = linkLabel(QStringLiteral("lblHomePage"), Promotions::VisitSite(), this);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdOK->setMinimumWidth(90);

    // Each connection has this dialog as its context, so it ends when the dialog is destroyed.
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(lblCoBrand, &LinkLabel::clicked, this, [this] { lblCoBrand_Click(); });
    connect(lblHomePage, &LinkLabel::clicked, this, [this] { lblHomePage_Click(); });

    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(Picture1, 0, Qt::AlignTop);
    auto* about = new QVBoxLayout;
    about->addWidget(Label2);
    about->addWidget(Label1);
    top->addLayout(about, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(10);
    layout->addLayout(top);
    layout->addSpacing(4);
    layout->addWidget(Line1_2);
    layout->addSpacing(4);
    layout->addWidget(Label3);
    layout->addWidget(lblCoBrand);
    layout->addWidget(lblHomePage);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    // Wide enough for the description to read as a paragraph, not a column.
    Label1->setFixedWidth(380);
    // Must come after every widget is in the layout and Label1's width is fixed, since the size
    // hint is taken from all of them.
    setFixedSize(sizeHint());
    // With OK also the default button, Enter closes the box wherever the focus is.
    cmdOK->setFocus();
}

frmAbout::~frmAbout() = default;

// Null before any box has been shown and again once the shown box has closed and been deleted.
frmAbout* frmAbout::existing() {
    return openAboutBox;
}

void frmAbout::cmdOK_Click() {
    // ShowAboutBox sets WA_DeleteOnClose, so closing also destroys the box.
    close();
}

void frmAbout::lblCoBrand_Click() {
    modHelp::OpenWebPage(QStringLiteral("fully-branded"), this);
}

void frmAbout::lblHomePage_Click() {
    modHelp::OpenWebPage(QStringLiteral("home-page"), this);
}

void ShowAboutBox(QWidget* parent) {
    // An open box is only brought forward; the new parent is ignored, and the box keeps the owner
    // it was made with.
    if (openAboutBox) {
        openAboutBox->raise();
        openAboutBox->activateWindow();
        return;
    }
    // Owned by the window it was asked from (for a calculator screen, the main window that
    // holds it), so that the desktop keeps the box above that window and never lets it be
    // buried or minimized on its own while the window it blocks waits; modal for the whole
    // program all the same.
    auto* box = new frmAbout(parent ? parent->window() : nullptr);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    // Remembered so that a later call raises this box instead of making a second one.
    openAboutBox = box;

    // Centred on the screen where the program may place its windows; where the desktop places
    // them itself (Wayland), its placement stands.
    QScreen* screen = parent ? parent->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen && !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        const QRect area = screen->availableGeometry();
        // Puts the box's centre on the centre of the area not taken by task bars; e.g. an area of
        // 1920 by 1040 at the origin has its centre at (960, 520), so a 500 by 300 box moves to
        // (710, 370).
        box->move(area.center() - QPoint(box->width() / 2, box->height() / 2));
    }
    // show() rather than exec(): the call returns at once, while the modality set above keeps the
    // other windows from taking input.
    box->show();
    box->raise();
    box->activateWindow();
}
