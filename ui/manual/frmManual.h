#pragma once

#include "ui/manual/ManualDocument.h"

#include <QList>
#include <QPointer>
#include <QTextCursor>
#include <QWidget>

class ManualHeading;
class ManualText;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

// The manual's window: the manual's text as one page of headings and the text under each, its
// contents beside it, and a search box above. One is open at a time (Manual::Show opens it); it
// is made from the manual compiled into the program when it is opened, and goes when it is
// closed.
class frmManual : public QWidget {
    Q_OBJECT
public:
    // The window for the document given; the program's own manual by default.
    explicit frmManual(const ManualDocument::Document& document = Load(),
                       QWidget* parent = nullptr);
    ~frmManual() override;

    // The manual compiled into the program, taken apart. A manual that cannot be read or taken
    // apart is a fault of the build: the program stops at once, saying what is wrong.
    static ManualDocument::Document Load();

    // The manual's window on screen now, or null.
    static frmManual* existing();

    // Where the window stands on a screen whose free area is available: the size it would like
    // (preferred), within most of the area, never smaller than minimum unless the area is, and
    // centred on the area.
    static QRect PreferredGeometry(const QRect& available, const QSize& preferred,
                                   const QSize& minimum);

    // Shows the part whose heading has that id at the top of the page, and its heading in the
    // contents; with focus, the heading takes the keyboard focus too. False for an id that names
    // no heading.
    bool GoTo(const QString& id, bool focus);
    // Marks every place the text occurs in the manual (whatever its letter case) and shows the
    // first; returns how many there are.
    int Find(const QString& text);
    // Shows the next place the searched text occurs, or the one before, round from the end to
    // the start; false when it occurs nowhere.
    bool FindNext(bool forward = true);
    // What the search found, as the window tells it ("2 of 7, in Keys").
    QString searchStatus() const;

    // As wide as the contents and a comfortable line of text, and tall: the screen decides how
    // much of that the window gets (PreferredGeometry).
    QSize sizeHint() const override;

    // Whether another window's modal dialog keeps this one from taking input now.
    bool isBlocked() const { return blocked_; }
    // Shows the window and brings it to the front, over a modal dialog that is open (a message,
    // the About box), which would otherwise keep it from taking input: the window then belongs
    // to that dialog until the dialog closes.
    void ComeForward();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Shown {
        ManualDocument::Part part;
        ManualHeading* heading = nullptr;
        ManualText* text = nullptr;
        QTreeWidgetItem* entry = nullptr;
    };
    struct Match {
        int part = -1;
        QTextCursor cursor;
    };

    void createControls(const ManualDocument::Document& document);
    void createPage(const ManualDocument::Document& document);
    void createContents();
    void FollowLink(const QUrl& address);
    void ShowMatch(int index);
    void KeepInView(QWidget* widget, const QRect& area);
    void FollowPage();
    void BelongTo(QWidget* modal);

    QLabel* lblFind = nullptr;
    QLineEdit* txtFind = nullptr;
    QPushButton* cmdFindNext = nullptr;
    QPushButton* cmdFindPrevious = nullptr;
    QLabel* lblFound = nullptr;
    QSplitter* splManual = nullptr;
    QLabel* lblContents = nullptr;
    QTreeWidget* lstContents = nullptr;
    QScrollArea* scrManual = nullptr;
    QWidget* pagManual = nullptr;
    QWidget* colManual = nullptr;
    QPushButton* cmdClose = nullptr;

    QList<Shown> parts_;
    QList<Match> matches_;
    int current_ = -1;
    // While the page moves to a part chosen in the contents, the contents do not follow the page.
    bool followingContents_ = false;
    bool blocked_ = false;
    QPointer<QWidget> owner_;
};
