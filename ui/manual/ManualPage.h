#pragma once

#include <QHash>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>
#include <QSize>
#include <QTextBrowser>

// The two kinds of control the manual's page is made of.

// A heading of the manual. The keys stop at it (it shows the focus ring then), and assistive
// technology finds it as a heading, named by its text (ManualAccessibility).
class ManualHeading : public QLabel {
    Q_OBJECT
public:
    ManualHeading(const QString& text, int level, QWidget* parent = nullptr);
    int level() const { return level_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int level_;
};

// The text under a heading: rich text as tall as it is, so that the page around it scrolls and
// not the text itself. Its links take the keys (Tab goes from link to link, Enter follows one),
// and the arrow keys move through it line by line for a screen reader, though no text cursor is
// drawn in it. Its pictures are the manual's own, drawn at the sharpness of the screen. A
// command or an option (code) is never split at one of its hyphens at the end of a line; copied,
// it is as written.
class ManualText : public QTextBrowser {
    Q_OBJECT
public:
    // html is the part's text; pictures the size each of its pictures is shown at.
    ManualText(const QString& html, const QMap<QString, QSize>& pictures,
               QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The style sheet the manual's texts are written with: the colours of the scheme in force.
    static QString StyleSheet();
    // What a search for text finds in a manual's text: text, in any letter case, with a hyphen
    // matching the hyphens that do not break a line.
    static QRegularExpression SearchPattern(const QString& text);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    QMimeData* createMimeDataFromSelection() const override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Each picture of document at the size the text gives it, or smaller, in proportion, where
    // the lines are narrower than that: lineWidth is the width of the text's lines.
    void fitPictures(QTextDocument* document, qreal lineWidth) const;
    // The width of the lines of a text that is width wide.
    int lineWidth(int width) const;

    QMap<QString, QSize> pictures_;
    // Heights measured by width: layouts ask again and again while they settle.
    mutable QHash<int, int> heights_;
};
