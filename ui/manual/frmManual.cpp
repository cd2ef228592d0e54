#include "ui/manual/frmManual.h"

#include "ui/manual/ManualAccessibility.h"
#include "ui/manual/ManualPage.h"
#include "ui/shared/ScreenReader.h"
#include "ui/shared/Theme.h"
#include "ui/shared/modHelp.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTextDocument>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

QPointer<frmManual> theManual;

// Room between a chapter and the one before it, and between the page's parts.
constexpr int ChapterSpace = 18;
constexpr int PartSpace = 4;

} // namespace

frmManual::frmManual(const ManualDocument::Document& document, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    // What every screen tells a screen reader beyond Qt: the search box is read as the screens'
    // boxes are. Before anything else: a title set tells the screen reader (Qt 6.8), and what it
    // learns of the window then is what it keeps, so the window's own description must be there.
    ScreenReader::Install();
    ManualAccessibility::Install();
    setObjectName(QStringLiteral("frmManual"));
    setWindowTitle(document.title.isEmpty() ? QStringLiteral("Zenthari Manual") : document.title);
    setAttribute(Qt::WA_DeleteOnClose);
    theManual = this;
    createControls(document);
}

frmManual::~frmManual() {
    if (owner_)
        owner_->removeEventFilter(this);
}

ManualDocument::Document frmManual::Load() {
    const QString source = ManualDocument::Source();
    QString error = QStringLiteral("it is not in the program");
    const ManualDocument::Document document =
        source.isEmpty() ? ManualDocument::Document{} : ManualDocument::Parse(source, &error);
    // The manual is checked when the program is built and tested; one that cannot be shown is a
    // fault of the build, said at once.
    if (document.parts.isEmpty())
        qFatal("The manual cannot be shown: %s", qPrintable(error));
    return document;
}

frmManual* frmManual::existing() {
    return theManual;
}

QRect frmManual::PreferredGeometry(const QRect& available, const QSize& preferred,
                                   const QSize& minimum) {
    // Most of the area: the windows beneath stay in sight around it.
    const QSize most(available.width() * 92 / 100, available.height() * 90 / 100);
    const QSize size = preferred.boundedTo(most).expandedTo(minimum).boundedTo(available.size());
    return {available.topLeft() + QPoint((available.width() - size.width()) / 2,
                                         (available.height() - size.height()) / 2),
            size};
}

QSize frmManual::sizeHint() const {
    // The contents at their width, the page's column at its widest, and the room around them.
    const QMargins margins = layout()->contentsMargins();
    const int across = lstContents->minimumWidth() + splManual->handleWidth() +
                       colManual->maximumWidth() + 2 * scrManual->frameWidth() +
                       style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrManual) +
                       margins.left() + margins.right();
    return {across, fontMetrics().height() * 60};
}

void frmManual::createControls(const ManualDocument::Document& document) {
    lblFind = new QLabel(QStringLiteral("&Find:"), this);
    lblFind->setObjectName(QStringLiteral("lblFind"));
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setPlaceholderText(QStringLiteral("a word to look for in the manual"));
    txtFind->setClearButtonEnabled(true);
    txtFind->setAccessibleName(QStringLiteral("Find"));
    txtFind->installEventFilter(this);
    lblFind->setBuddy(txtFind);
    cmdFindNext = new QPushButton(QStringLiteral("&Next"), this);
    cmdFindNext->setObjectName(QStringLiteral("cmdFindNext"));
    cmdFindPrevious = new QPushButton(QStringLiteral("&Previous"), this);
    cmdFindPrevious->setObjectName(QStringLiteral("cmdFindPrevious"));
    for (QPushButton* button : {cmdFindNext, cmdFindPrevious}) {
        // Enter presses the focused button, as in a dialog.
        button->setAutoDefault(true);
        button->setToolTip(button == cmdFindNext ? QStringLiteral("The next place (Enter, F3)")
                                                 : QStringLiteral("The place before (Shift+F3)"));
    }

    splManual = new QSplitter(Qt::Horizontal, this);
    splManual->setObjectName(QStringLiteral("splManual"));
    splManual->setChildrenCollapsible(false);
    auto* contents = new QWidget(splManual);
    contents->setObjectName(QStringLiteral("fraContents"));
    lblContents = new QLabel(QStringLiteral("C&ontents"), contents);
    lblContents->setObjectName(QStringLiteral("lblContents"));
    lstContents = new QTreeWidget(contents);
    lstContents->setObjectName(QStringLiteral("lstContents"));
    lstContents->setAccessibleName(QStringLiteral("Contents"));
    lstContents->setHeaderHidden(true);
    lstContents->setRootIsDecorated(false);
    lstContents->setItemsExpandable(false);
    lstContents->setColumnCount(1);
    lblContents->setBuddy(lstContents);
    auto* contentsColumn = new QVBoxLayout(contents);
    contentsColumn->setContentsMargins(0, 0, 0, 0);
    contentsColumn->addWidget(lblContents);
    contentsColumn->addWidget(lstContents, 1);

    scrManual = new QScrollArea(splManual);
    scrManual->setObjectName(QStringLiteral("scrManual"));
    scrManual->setWidgetResizable(true);
    scrManual->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // No stop of the Tab key of its own: the keys go from heading to text, and Page Up and Page
    // Down turn the page wherever the focus is in the window.
    scrManual->setFocusPolicy(Qt::NoFocus);
    createPage(document);
    createContents();
    splManual->addWidget(contents);
    splManual->addWidget(scrManual);
    splManual->setStretchFactor(0, 0);
    splManual->setStretchFactor(1, 1);
    // The contents take the room their entries need; the page the rest.
    splManual->setSizes({lstContents->minimumWidth(), QWIDGETSIZE_MAX});

    lblFound = new QLabel(this);
    lblFound->setObjectName(QStringLiteral("lblFound"));
    lblFound->setTextFormat(Qt::PlainText);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(true);

    auto* findRow = new QHBoxLayout;
    findRow->addWidget(lblFind);
    findRow->addWidget(txtFind, 1);
    findRow->addWidget(cmdFindNext);
    findRow->addWidget(cmdFindPrevious);
    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(lblFound, 1);
    bottomRow->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(findRow);
    layout->addWidget(splManual, 1);
    layout->addLayout(bottomRow);

    // Tab goes from the search to the contents, through the page's headings and texts, and on to
    // Close: the order the controls were made in.
    setTabOrder(txtFind, cmdFindNext);
    setTabOrder(cmdFindNext, cmdFindPrevious);
    setTabOrder(cmdFindPrevious, lstContents);

    connect(txtFind, &QLineEdit::textChanged, this, [this](const QString& text) { Find(text); });
    connect(cmdFindNext, &QPushButton::clicked, this, [this] { FindNext(true); });
    connect(cmdFindPrevious, &QPushButton::clicked, this, [this] { FindNext(false); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(lstContents, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            GoTo(item->data(0, Qt::UserRole).toString(), false);
    });
    connect(lstContents, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { GoTo(item->data(0, Qt::UserRole).toString(), true); });
    connect(scrManual->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &frmManual::FollowPage);

    if (!parts_.isEmpty())
        parts_.first().heading->setFocus(Qt::OtherFocusReason);
}

void frmManual::createPage(const ManualDocument::Document& document) {
    pagManual = new QWidget;
    pagManual->setObjectName(QStringLiteral("pagManual"));
    Theme::Colour(pagManual, Theme::Paper, Theme::Ink);
    // A column as wide as a comfortable line, in the middle of a wider page.
    colManual = new QWidget(pagManual);
    colManual->setObjectName(QStringLiteral("colManual"));
    colManual->setMaximumWidth(Theme::CharactersWide(colManual, Theme::ParagraphCharacters + 10));
    auto* page = new QHBoxLayout(pagManual);
    page->addStretch(1);
    page->addWidget(colManual, 100);
    page->addStretch(1);
    auto* parts = new QVBoxLayout(colManual);
    parts->setContentsMargins(8, 8, 8, 24);
    parts->setSpacing(PartSpace);

    for (const ManualDocument::Part& part : document.parts) {
        Shown shown;
        shown.part = part;
        if (part.level == 2 && !parts_.isEmpty())
            parts->addSpacing(ChapterSpace);
        shown.heading = new ManualHeading(part.title, part.level, colManual);
        shown.heading->setObjectName(QStringLiteral("hdg_") + part.id);
        parts->addWidget(shown.heading);
        if (!part.body.isEmpty()) {
            shown.text = new ManualText(part.body, document.pictures, colManual);
            shown.text->setObjectName(QStringLiteral("txt_") + part.id);
            shown.text->setAccessibleName(part.title);
            parts->addWidget(shown.text);
            ManualText* text = shown.text;
            connect(text, &QTextBrowser::anchorClicked, this, &frmManual::FollowLink);
            // A screen reader's arrow keys move the text cursor through a text taller than the
            // page shows: the page follows it.
            connect(text, &QTextBrowser::cursorPositionChanged, this, [this, text] {
                if (text->hasFocus())
                    KeepInView(text->viewport(), text->cursorRect());
            });
        }
        parts_.append(shown);
    }
    parts->addStretch(1);
    scrManual->setWidget(pagManual);
    scrManual->viewport()->setAutoFillBackground(true);
    QPalette palette = scrManual->viewport()->palette();
    palette.setColor(QPalette::Window, Theme::Paper);
    scrManual->viewport()->setPalette(palette);
}

void frmManual::createContents() {
    QTreeWidgetItem* chapter = nullptr;
    for (Shown& shown : parts_) {
        QTreeWidgetItem* entry = shown.part.level == 3 && chapter
                                     ? new QTreeWidgetItem(chapter)
                                     : new QTreeWidgetItem(lstContents);
        if (shown.part.level != 3)
            chapter = entry;
        entry->setText(0, shown.part.title);
        entry->setData(0, Qt::UserRole, shown.part.id);
        shown.entry = entry;
    }
    // The sections stand under their chapters, always in sight; an entry without sections is
    // neither open nor closed.
    for (int i = 0; i < lstContents->topLevelItemCount(); ++i) {
        QTreeWidgetItem* entry = lstContents->topLevelItem(i);
        if (entry->childCount() > 0)
            entry->setExpanded(true);
    }
    // As wide as its longest entry, so that none is cut.
    lstContents->resizeColumnToContents(0);
    lstContents->setMinimumWidth(lstContents->columnWidth(0) + 2 * lstContents->frameWidth() +
                                 Theme::CharactersWide(lstContents, 2));
    const QSignalBlocker quiet(lstContents);
    if (!parts_.isEmpty())
        lstContents->setCurrentItem(parts_.first().entry);
}

bool frmManual::GoTo(const QString& id, bool focus) {
    const auto found = std::find_if(parts_.cbegin(), parts_.cend(),
                                    [&id](const Shown& shown) { return shown.part.id == id; });
    if (found == parts_.cend())
        return false;
    followingContents_ = true;
    const int top = found->heading->mapTo(pagManual, QPoint(0, 0)).y();
    scrManual->verticalScrollBar()->setValue(top - PartSpace);
    {
        const QSignalBlocker quiet(lstContents);
        lstContents->setCurrentItem(found->entry);
    }
    followingContents_ = false;
    if (focus)
        found->heading->setFocus(Qt::OtherFocusReason);
    return true;
}

void frmManual::FollowPage() {
    if (followingContents_ || parts_.isEmpty())
        return;
    // The part whose heading stands at the top of the page, or last above it.
    const int top = scrManual->verticalScrollBar()->value();
    const Shown* at = &parts_.first();
    for (const Shown& shown : std::as_const(parts_)) {
        if (shown.heading->mapTo(pagManual, QPoint(0, 0)).y() > top + shown.heading->height())
            break;
        at = &shown;
    }
    const QSignalBlocker quiet(lstContents);
    lstContents->setCurrentItem(at->entry);
}

void frmManual::FollowLink(const QUrl& address) {
    // The manual's own links name a heading; the others go to the desktop's browser.
    if (address.isRelative() && address.path().isEmpty() && address.hasFragment()) {
        GoTo(address.fragment(), true);
        return;
    }
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http") ||
        scheme == QLatin1String("mailto"))
        modHelp::OpenAddress(address, this);
}

int frmManual::Find(const QString& text) {
    matches_.clear();
    current_ = -1;
    QTextCharFormat mark;
    // Gold under dark lettering reads in either scheme.
    mark.setBackground(Theme::Gold);
    mark.setForeground(Theme::Night);
    for (int i = 0; i < parts_.size(); ++i) {
        ManualText* view = parts_[i].text;
        if (!view)
            continue;
        QTextCursor plain = view->textCursor();
        plain.clearSelection();
        view->setTextCursor(plain);
        QList<QTextEdit::ExtraSelection> marks;
        if (!text.isEmpty()) {
            QTextDocument* document = view->document();
            const QRegularExpression pattern = ManualText::SearchPattern(text);
            for (QTextCursor at = document->find(pattern, 0); !at.isNull();
                 at = document->find(pattern, at)) {
                matches_.append({i, at});
                marks.append({at, mark});
            }
        }
        view->setExtraSelections(marks);
    }
    if (text.isEmpty()) {
        lblFound->clear();
    } else if (matches_.isEmpty()) {
        lblFound->setText(QStringLiteral("\u201c%1\u201d is not in the manual").arg(text));
        ScreenReader::Announce(lblFound, lblFound->text());
    } else {
        ShowMatch(0);
    }
    return int(matches_.size());
}

bool frmManual::FindNext(bool forward) {
    if (matches_.isEmpty()) {
        if (!txtFind->text().isEmpty())
            ScreenReader::Announce(lblFound, lblFound->text());
        return false;
    }
    const int count = int(matches_.size());
    ShowMatch(((current_ < 0 ? (forward ? -1 : 0) : current_) + (forward ? 1 : -1) + count) %
              count);
    return true;
}

void frmManual::ShowMatch(int index) {
    if (current_ >= 0 && current_ < matches_.size()) {
        // The place shown before goes back to its mark.
        ManualText* before = parts_[matches_[current_].part].text;
        QTextCursor plain = before->textCursor();
        plain.clearSelection();
        before->setTextCursor(plain);
    }
    current_ = index;
    const Match& match = matches_[index];
    const Shown& shown = parts_[match.part];
    shown.text->setTextCursor(match.cursor);
    KeepInView(shown.text->viewport(), shown.text->cursorRect(match.cursor));
    {
        // The contents name the part the place is in, wherever the page has moved.
        const QSignalBlocker quiet(lstContents);
        lstContents->setCurrentItem(shown.entry);
    }
    lblFound->setText(QStringLiteral("%1 of %2, under \u201c%3\u201d")
                          .arg(index + 1)
                          .arg(matches_.size())
                          .arg(shown.part.title));
    ScreenReader::Announce(lblFound, lblFound->text());
}

QString frmManual::searchStatus() const {
    return lblFound->text();
}

void frmManual::KeepInView(QWidget* widget, const QRect& area) {
    const QPoint centre = widget->mapTo(pagManual, area.center());
    // With room above and below, so that the lines around it show too.
    scrManual->ensureVisible(centre.x(), centre.y(), 0, scrManual->viewport()->height() / 4);
}

void frmManual::ComeForward() {
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    if (blocked_) {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this)
            BelongTo(modal);
    }
    raise();
    activateWindow();
}

void frmManual::BelongTo(QWidget* modal) {
    // A modal dialog lets through only the windows that belong to it: while it is open, the
    // manual is one of them.
    QWidget* dialog = modal->window();
    if (owner_ == dialog)
        return;
    if (owner_)
        owner_->removeEventFilter(this);
    owner_ = dialog;
    owner_->installEventFilter(this);
    if (windowHandle() && dialog->windowHandle())
        windowHandle()->setTransientParent(dialog->windowHandle());
}

bool frmManual::event(QEvent* event) {
    if (event->type() == QEvent::WindowBlocked)
        blocked_ = true;
    else if (event->type() == QEvent::WindowUnblocked)
        blocked_ = false;
    return QWidget::event(event);
}

bool frmManual::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtFind && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            FindNext(!(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    } else if (watched == owner_ && event->type() == QEvent::Hide) {
        // The dialog it belonged to is gone: the manual is a window of its own again.
        owner_->removeEventFilter(this);
        owner_ = nullptr;
        if (windowHandle())
            windowHandle()->setTransientParent(nullptr);
    }
    return QWidget::eventFilter(watched, event);
}

void frmManual::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
    } else if (event->matches(QKeySequence::FindNext)) {
        FindNext(true);
    } else if (event->matches(QKeySequence::FindPrevious)) {
        FindNext(false);
    } else if (event->matches(QKeySequence::Find)) {
        txtFind->setFocus(Qt::ShortcutFocusReason);
        txtFind->selectAll();
    } else if (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp) {
        QScrollBar* page = scrManual->verticalScrollBar();
        page->triggerAction(event->key() == Qt::Key_PageDown ? QAbstractSlider::SliderPageStepAdd
                                                             : QAbstractSlider::SliderPageStepSub);
    } else {
        QWidget::keyPressEvent(event);
    }
}
