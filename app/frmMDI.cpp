/*
 * Main window that hosts the calculator screens in a QMdiArea set between bands: a choice band
 * with a picture and a button for each calculator, a clickable banner, and a bottom band with the
 * offer link and Exit. A welcome panel lies behind the screens in the client area's viewport and
 * is shown while no calculator screen is open. Readings that are chosen, dropped, picked from the
 * recent menu or handed over all go to a ReadingQueue, which opens each through OpenSavedReading
 * only while the window is shown and no modal dialog or popup is active. The menu bar shows the
 * current screen's menus, or the window's own when there is no screen or it has none.
 */
#include "app/frmMDI.h"
#include "common/Version.h"

#include "app/ReadingQueue.h"
#include "app/frmAbout.h"
#include "ui/manual/Manual.h"
#include "ui/rising/RisingCalculator.h"
#include "ui/shared/AccessKeys.h"
#include "ui/shared/Band.h"
#include "ui/shared/ButtonKeys.h"
#include "ui/shared/Calculator.h"
#include "ui/shared/ChildScreen.h"
#include "ui/shared/DroppedFiles.h"
#include "ui/shared/GoldButton.h"
#include "ui/shared/LinkLabel.h"
#include "ui/shared/Menus.h"
#include "ui/shared/Pictures.h"
#include "ui/shared/Promotions.h"
#include "ui/shared/RecentReadingsMenu.h"
#include "ui/shared/ShellAccessibility.h"
#include "ui/shared/Theme.h"
#include "ui/shared/WindowPlacement.h"
#include "ui/shared/modHelp.h"
#include "ui/vedic/VedicCalculator.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

void setUnderline(QLabel* label, bool on) {
    QFont font = label->font();
    if (font.underline() == on)
        return;
    font.setUnderline(on);
    label->setFont(font);
}

} // namespace

frmMDI::frmMDI(QWidget* parent) : QMainWindow(parent) {
    // The theme is applied first, before any widget of the window is built.
    Theme::Apply();
    // F1 and the Help menus open the manual; nothing of it is read until then.
    Manual::Install();
    ButtonKeys::Install();
    ShellAccessibility::Install(QStringLiteral("frmMDI"), QStringLiteral("picMain"),
                                QStringLiteral("lblCaption_0"));
    // The first callback opens one queued reading, bringing the window forward and telling
    // listeners through readingOpened; the second tells the queue whether a reading may be opened
    // now: only while the window is shown and no modal dialog or popup is up.
    readings_ = new ReadingQueue(
        [this](const QString& path) {
            BringToFront();
            OpenSavedReading(path);
            emit readingOpened(path);
        },
        [this] {
            return isVisible() && !QApplication::activeModalWidget() &&
                   !QApplication::activePopupWidget();
        },
        this);
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(QLatin1String(zenthari::NameAndVersion));
    // The order of this list sets the order of the choice buttons, the captions and the closing
    // steps, and readingsCalculator picks the first of them that opens readings.
    calculators_ = {new RisingCalculator(*this, this), new VedicCalculator(*this, this)};
    // Must follow the list above, since the bands and captions are built from it.
    MDIForm_Load();
}

frmMDI::~frmMDI() {
    // The client area outlives this part of the window and hides its screens as it goes; the
    // screens then have no host to tell.
    disconnect(mdiArea_, nullptr, this, nullptr);
}

void frmMDI::ShowMaximizedOnScreen() {
    WindowPlacement::ShowMaximizedOnScreen(this);
}

void frmMDI::MDIForm_Load() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    createChoiceBand(central);
    createBannerBand(central);

    mdiArea_ = new QMdiArea(central);
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    mdiArea_->setBackground(Theme::Client);
    mdiArea_->setFrameShape(QFrame::NoFrame);
    // On a small screen a calculator can be wider or taller than the client area; scroll bars
    // keep every part of it within reach.
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Resizes of the viewport reach eventFilter, which keeps the welcome panel covering it and
    // fits the screens to it.
    mdiArea_->viewport()->installEventFilter(this);
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this] { ScreensChanged(); });
    // Handed a callback rather than a screen, so it reads the current screen each time; the window
    // owns it.
    new AccessKeys(this, [this] { return currentScreen(); });
    // Must follow the client area, since the panel is made as a child of its viewport.
    createWelcomePanel();

    createBottomBand(central);

    // Top to bottom: choice band, banner, the client area with all the spare height (stretch 1),
    // then the bottom band.
    layout->addWidget(Picture1);
    layout->addWidget(Picture6);
    layout->addWidget(mdiArea_, 1);
    layout->addWidget(PicCoBrand);
    setCentralWidget(central);

    createMenus();
    setAcceptDrops(true);
    // Relies on the choice band having at least one button, which the two calculators of the
    // constructor give.
    cmdSelectOption.first()->setFocus();
    setMinimumSize(760, 560);
    resize(1024, 720);
}

void frmMDI::createChoiceBand(QWidget* parent) {
    auto* band = new Band(Band::Look::Downwards, Theme::Sky.top, Theme::Sky.bottom, parent);
    Picture1 = band;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedHeight(72);

    picButtonContainer = new QFrame(Picture1);
    picButtonContainer->setObjectName(QStringLiteral("picButtonContainer"));
    auto* row = new QHBoxLayout(picButtonContainer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);

    // The pictures beside the first two buttons have the names the screen has always given them.
    const QStringList pictureNames = {QStringLiteral("Picture3"), QStringLiteral("Picture2")};
    // i is the number of buttons made so far, so it is the calculator's index; e.g. for the second
    // calculator i is 1, its picture is named "Picture2", its button "cmdSelectOption_1", and 36
    // pixels of space come before them.
    for (Calculator* calculator : std::as_const(calculators_)) {
        const Calculator::Offer offer = calculator->offer();
        const qsizetype i = cmdSelectOption.size();
        auto* picture = new QLabel(picButtonContainer);
        picture->setObjectName(i < pictureNames.size() ? pictureNames[i]
                                                       : QStringLiteral("picOption_%1").arg(i));
        picture->setFixedSize(48, 48);
        picture->setAlignment(Qt::AlignCenter);
        // At the size it was drawn for: sharp at every scale.
        picture->setPixmap(Pictures::load(offer.picture, picture->devicePixelRatioF()));

        auto* button = new GoldButton(offer.name, picButtonContainer);
        button->setObjectName(QStringLiteral("cmdSelectOption_%1").arg(i));
        button->setMinimumSize(200, 44);
        button->setFont(Theme::Scaled(font(), 1.15, true));
        // The lambda keeps a pointer to the calculator, which has this window as parent and lives
        // as long as it.
        connect(button, &QPushButton::clicked, this,
                [this, calculator] { cmdSelectOption_Click(*calculator); });
        cmdSelectOption.append(button);

        if (i > 0)
            row->addSpacing(36);
        row->addWidget(picture);
        row->addWidget(button);
    }
    // Stretches on both sides keep the row of buttons centred in the band at any width.
    auto* centre = new QHBoxLayout(Picture1);
    centre->setContentsMargins(12, 6, 12, 6);
    centre->addStretch();
    centre->addWidget(picButtonContainer);
    centre->addStretch();
}

void frmMDI::createBannerBand(QWidget* parent) {
    auto* band =
        new Band(Band::Look::StarryAcross, Theme::Sky.bannerLeft, Theme::Sky.bannerRight, parent);
    // The band itself is clickable as well as its label; both open the home page.
    band->onClick = [this] { Picture6_Click(); };
    Picture6 = band;
    Picture6->setObjectName(QStringLiteral("Picture6"));
    Picture6->setFixedHeight(40);
    Picture6->setCursor(LinkLabel::LinkCursor());
    Picture6->setToolTip(modHelp::PageAddress(QStringLiteral("home-page")));

    lblQuorvelBanner = new LinkLabel(Promotions::ForumInvitation(), Picture6);
    lblQuorvelBanner->setObjectName(QStringLiteral("lblQuorvelBanner"));
    lblQuorvelBanner->setTextFormat(Qt::PlainText);
    lblQuorvelBanner->setWordWrap(false);
    lblQuorvelBanner->setFont(Theme::Scaled(font(), 1.15, true));
    Theme::TextColour(lblQuorvelBanner, Theme::Gold);
    lblQuorvelBanner->setToolTip(modHelp::PageAddress(QStringLiteral("home-page")));
    connect(lblQuorvelBanner, &LinkLabel::clicked, this, [this] { lblQuorvelBanner_Click(); });

    auto* centre = new QHBoxLayout(Picture6);
    centre->setContentsMargins(12, 0, 12, 0);
    centre->addStretch();
    centre->addWidget(lblQuorvelBanner);
    centre->addStretch();
}

void frmMDI::createWelcomePanel() {
    // A child of the viewport, not a sub-window, so it lies under the calculator screens; mouse
    // tracking lets moves with no button held reach eventFilter, which clears the captions'
    // underlines.
    picMain = new QWidget(mdiArea_->viewport());
    picMain->setObjectName(QStringLiteral("picMain"));
    picMain->setMouseTracking(true);
    Theme::Colour(picMain, Theme::Client, Theme::Ink);
    picMain->installEventFilter(this);

    auto* panel = new QVBoxLayout(picMain);
    panel->setContentsMargins(24, 24, 24, 24);
    panel->setSpacing(0);
    // The captions stand a little above the middle of the panel.
    panel->addStretch(2);
    // Each caption is named by its index in lblCaption; offered is null for plain text, and a
    // click on such a caption still closes the calculator screens through lblCaption_Click.
    const auto addCaption = [this, panel](const QString& text, double scale, bool bold,
                                          Calculator* offered) {
        auto* caption = new LinkLabel(text, picMain);
        caption->setObjectName(QStringLiteral("lblCaption_%1").arg(lblCaption.size()));
        lblCaption.append(caption);
        caption->setTextFormat(Qt::PlainText);
        caption->setAlignment(Qt::AlignHCenter);
        caption->setFont(Theme::Scaled(font(), scale, bold));
        caption->setWordWrap(false);
        if (offered) {
            Theme::TextColour(caption, Theme::Link);
            caption->setToolTip(offered->offer().tip);
        } else {
            // Text only: no pointer picture, read as text rather than as a link.
            caption->setLink(false);
            Theme::TextColour(caption, Theme::Ink);
        }
        connect(caption, &LinkLabel::clicked, this, [this, offered] { lblCaption_Click(offered); });
        connect(caption, &LinkLabel::mouseMoved, this,
                [this, caption, offered] { lblCaption_MouseMove(caption, offered != nullptr); });
        panel->addWidget(caption, 0, Qt::AlignHCenter);
        return caption;
    };

    addCaption(QStringLiteral("Welcome to Zenthari"), 2.2, true, nullptr);
    panel->addSpacing(22);
    LinkLabel* welcome = addCaption(
        QStringLiteral("Welcome to Zenthari! Zenthari calculates your rising sign or ascendant "
                       "based on Western & Vedic astrology concepts. The rising sign describes "
                       "your outer personality."),
        1.15, false, nullptr);
    // The long welcome text reads as a paragraph of comfortable width.
    welcome->setWordWrap(true);
    welcome->setFixedWidth(640);
    // With the width fixed, a minimum height from heightForWidth keeps every wrapped line of the
    // text in sight.
    welcome->setMinimumHeight(welcome->heightForWidth(640));
    panel->addSpacing(34);
    addCaption(QStringLiteral("Zenthari includes the following programs"), 1.15, true, nullptr);
    // A caption for each calculator.
    for (Calculator* calculator : std::as_const(calculators_)) {
        // 18 pixels above the first calculator's caption and 12 above each of the others.
        panel->addSpacing(calculator == calculators_.first() ? 18 : 12);
        addCaption(calculator->offer().name, 1.5, true, calculator);
    }
    // Stretch 2 above and 3 below split the spare height, e.g. 200 spare pixels give 80 above the
    // captions and 120 below.
    panel->addStretch(3);

    picMain->setGeometry(mdiArea_->viewport()->rect());
    picMain->lower();
}

void frmMDI::createBottomBand(QWidget* parent) {
    PicCoBrand = new QWidget(parent);
    PicCoBrand->setObjectName(QStringLiteral("PicCoBrand"));
    Theme::Colour(PicCoBrand, Theme::Band, Theme::Ink);

    Label7 = new LinkLabel(Promotions::FullBrandOffer(), PicCoBrand);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setTextFormat(Qt::PlainText);
    Label7->setAlignment(Qt::AlignCenter);
    Theme::TextColour(Label7, Theme::Link);
    Label7->setMaximumWidth(Theme::CharactersWide(Label7, Theme::ParagraphCharacters));
    Label7->setToolTip(modHelp::PageAddress(QStringLiteral("fully-branded")));
    connect(Label7, &LinkLabel::clicked, this, [this] { Label7_Click(); });

    cmdMdiExit = new QPushButton(QStringLiteral("&Exit"), PicCoBrand);
    cmdMdiExit->setObjectName(QStringLiteral("cmdMdiExit"));
    cmdMdiExit->setMinimumSize(96, 32);
    connect(cmdMdiExit, &QPushButton::clicked, this, [this] { cmdMdiExit_Click(); });

    // Label7 is centred across the band: the space on its left balances the button on its right,
    // and what its capped width leaves over is shared by both sides.
    auto* row = new QHBoxLayout(PicCoBrand);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(12);
    // Spacing as wide as the button's minimum, 96 pixels, balances it on the left; with factor
    // 1000 against 1 and 1 the label takes nearly all spare width up to its cap, and the rest goes
    // equally to both sides.
    row->addSpacing(cmdMdiExit->minimumWidth());
    row->addStretch(1);
    row->addWidget(Label7, 1000);
    row->addStretch(1);
    row->addWidget(cmdMdiExit, 0, Qt::AlignRight | Qt::AlignVCenter);
}

void frmMDI::createMenus() {
    // Recent readings go through OpenReading like any other reading, so they wait in the queue as
    // well.
    auto* mnuOpenRecent =
        new RecentReadingsMenu([this](const QString& path) { OpenReading(path); }, this);
    // The built items are kept in ownMenuItems_ so ScreensChanged can put them back when no screen
    // with menus of its own is current.
    ownMenuItems_ = Menus::Build(
        this,
        {{{QStringLiteral("mnuOpenReading"), QStringLiteral("&Open Reading..."),
           [this] { mnuOpenReading_Click(); }, QKeySequence::Open},
          {QStringLiteral("mnuOpenRecent"), QStringLiteral("Open &Recent"), {}, {}, mnuOpenRecent},
          Menus::Separator(QStringLiteral("mnuFileSep1")),
          {QStringLiteral("mnuExit"), QStringLiteral("E&xit"), [this] { mnuExit_Click(); }}},
         {},
         [this] { ShowAboutBox(this); },
         QStringLiteral("mkmoney")});
    Menus::Show(menuBar(), ownMenuItems_);
    // Ctrl+O opens a reading whatever screen is open, also while the bar shows that screen's
    // menus in place of these.
    addAction(Menus::Find(this, QStringLiteral("mnuOpenReading")));
}

void frmMDI::mnuOpenReading_Click() {
    // The file dialog comes from the first calculator that opens readings; with none, or when the
    // dialog gives no path, nothing is opened.
    Calculator* calculator = readingsCalculator();
    const QString path = calculator ? calculator->ChooseReadingFile(this) : QString();
    if (!path.isEmpty())
        OpenReading(path);
}

// The drag is accepted only when DroppedFiles finds files in it, so any other drag is shown as
// refused.
void frmMDI::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void frmMDI::dropEvent(QDropEvent* event) {
    const QStringList files = DroppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    // Each dropped file is handed to OpenReading in turn; one the queue does not take is passed
    // over.
    for (const QString& file : files)
        OpenReading(file);
}

ChildScreen* frmMDI::currentScreen() const {
    // A screen counts only while its sub-window is shown and it is not unloading, so a screen that
    // is closing is never taken as current.
    const auto shownScreen = [](QMdiSubWindow* sub) -> ChildScreen* {
        auto* screen = sub ? qobject_cast<ChildScreen*>(sub->widget()) : nullptr;
        return screen && sub->isVisible() && !screen->isUnloading() ? screen : nullptr;
    };
    if (ChildScreen* current = shownScreen(mdiArea_->currentSubWindow()))
        return current;
    // StackingOrder lists the sub-windows from bottom to top, so walking it backwards finds the
    // topmost screen that counts.
    const QList<QMdiSubWindow*> stacked = mdiArea_->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stacked.crbegin(); it != stacked.crend(); ++it) {
        if (ChildScreen* screen = shownScreen(*it))
            return screen;
    }
    return nullptr;
}

void frmMDI::ScreensChanged() {
    // A screen without menus of its own leaves the main window's in the bar.
    const ChildScreen* screen = currentScreen();
    Menus::Show(menuBar(),
                screen && !screen->menuItems().isEmpty() ? screen->menuItems() : ownMenuItems_);
}

ChildScreen* frmMDI::OpenCalculator(Calculator& calculator) {
    // One calculator screen at a time: every calculator's screens are closed and the welcome panel
    // hidden before the chosen calculator's input screen is shown and placed.
    CloseCalculatorScreens();
    HideWelcomePanel();
    ChildScreen* screen = calculator.ShowInput();
    PlaceAtTopCentre(screen->subWindow());
    return screen;
}

Calculator* frmMDI::readingsCalculator() const {
    for (Calculator* calculator : calculators_) {
        if (calculator->OpensReadings())
            return calculator;
    }
    return nullptr;
}

// The reading replaces whatever screen is open with that calculator's input screen before it is
// loaded into it; with no calculator that opens readings, the path is dropped.
void frmMDI::OpenSavedReading(const QString& path) {
    if (Calculator* calculator = readingsCalculator()) {
        OpenCalculator(*calculator);
        calculator->OpenReading(path);
    }
}

void frmMDI::CloseCalculatorScreens() {
    for (Calculator* calculator : std::as_const(calculators_))
        calculator->CloseScreens();
}

void frmMDI::OpenReading(const QString& path) {
    // An empty path or one the queue does not take does nothing, and the window is not brought
    // forward then.
    if (path.isEmpty() || !readings_->add(path))
        return;
    // A reading that has to wait brings the window up at once, so that the message or dialog
    // it waits for is seen.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        BringToFront();
}

void frmMDI::OpenHandedOverReading(const QString& path, const QByteArray& activationToken) {
    // Unlike OpenReading, this always comes forward once the queue takes the path, passing the
    // caller's activation token on to WindowPlacement.
    if (path.isEmpty() || !readings_->add(path))
        return;
    ComeForward(activationToken);
}

bool frmMDI::hasRoomForReadings() const {
    return readings_->hasRoom();
}

void frmMDI::BringToFront() {
    WindowPlacement::BringToFront(this);
}

void frmMDI::ComeForward(const QByteArray& activationToken) {
    WindowPlacement::ComeForward(this, activationToken);
}

void frmMDI::ShowWelcomePanel() {
    picMain->setGeometry(mdiArea_->viewport()->rect());
    picMain->setVisible(true);
    picMain->lower();
    // The screen that closed had the keyboard focus: the next key goes to the first choice,
    // unless another screen has taken the closed one's place by then.
    QTimer::singleShot(0, this, [this] {
        if (isWelcomePanelVisible() && !currentScreen())
            cmdSelectOption.first()->setFocus(Qt::OtherFocusReason);
    });
}

void frmMDI::HideWelcomePanel() {
    picMain->setVisible(false);
}

bool frmMDI::isWelcomePanelVisible() const {
    // Asked relative to the client area, so the answer does not depend on whether the main window
    // itself is shown.
    return picMain->isVisibleTo(mdiArea_);
}

// A null owner means this window; the About box is then owned by the owner's top-level window.
void frmMDI::ShowAboutBox(QWidget* owner) {
    ::ShowAboutBox(owner ? owner : this);
}

void frmMDI::closeEvent(QCloseEvent* event) {
    // However the window is closed, the program ends with it, without a question and without
    // saving anything. A reading that came from outside can no longer be opened.
    readings_->clear();
    // The calculator screens first, in their fixed order, so that each runs its closing steps
    // while this window is still there; then whatever else the client area holds.
    CloseCalculatorScreens();
    mdiArea_->closeAllSubWindows();
    // Then every other window (dialogs, the About box), the most recent first.
    QList<QPointer<QWidget>> windows;
    // Held as QPointers, so a window destroyed while another is closing is skipped instead of
    // touched.
    for (QWidget* window : QApplication::topLevelWidgets())
        windows.prepend(window);
    for (const QPointer<QWidget>& window : windows) {
        if (window && window != this && window->isVisible())
            window->close();
    }
    // The close is always accepted; ended comes only after every other window has been asked to
    // close.
    event->accept();
    emit ended();
}

bool frmMDI::eventFilter(QObject* watched, QEvent* event) {
    // picMain follows the viewport's size even while hidden, so it covers the client area again
    // whenever it is shown.
    if (mdiArea_ && watched == mdiArea_->viewport() && event->type() == QEvent::Resize) {
        picMain->setGeometry(mdiArea_->viewport()->rect());
        // The screens follow the client area's size, so that their buttons stay in sight.
        for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
            if (auto* screen = qobject_cast<ChildScreen*>(sub->widget());
                screen && sub->isVisible())
                screen->fitIntoClientArea();
        }
    } else if (watched == picMain && event->type() == QEvent::MouseMove)
        picMain_MouseMove();
    // The event is always passed on, so the watched widgets still handle their own resizes and
    // moves.
    return QMainWindow::eventFilter(watched, event);
}

void frmMDI::cmdSelectOption_Click(Calculator& calculator) {
    OpenCalculator(calculator);
}

void frmMDI::lblCaption_Click(Calculator* offered) {
    // For a calculator caption OpenCalculator would close the screens itself; for a plain caption
    // closing them is all a click does.
    CloseCalculatorScreens();
    if (offered)
        OpenCalculator(*offered);
}

// Only calculator captions are underlined, and the underline stays until the pointer moves over
// the bare panel, where picMain_MouseMove clears every caption's.
void frmMDI::lblCaption_MouseMove(LinkLabel* caption, bool offer) {
    if (offer)
        setUnderline(caption, true);
}

void frmMDI::picMain_MouseMove() {
    for (LinkLabel* caption : lblCaption)
        setUnderline(caption, false);
}

// The banner band and its label open the same page.
void frmMDI::Picture6_Click() {
    modHelp::OpenWebPage(QStringLiteral("home-page"), this);
}

void frmMDI::lblQuorvelBanner_Click() {
    modHelp::OpenWebPage(QStringLiteral("home-page"), this);
}

void frmMDI::Label7_Click() {
    modHelp::OpenWebPage(QStringLiteral("fully-branded"), this);
}

// The Exit button and the Exit menu item both go through close(), so closeEvent's steps run
// whichever is used.
void frmMDI::cmdMdiExit_Click() {
    close();
}

void frmMDI::mnuExit_Click() {
    close();
}
