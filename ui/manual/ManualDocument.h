#pragma once

#include <QList>
#include <QMap>
#include <QSize>
#include <QString>

// The manual is one HTML file, written to be read in a web browser as well (the package installs
// it so). The manual's window shows it taken apart: each heading with the text under it, so that
// a heading is a control of its own, which the keys reach and a screen reader reads as a heading.
namespace ManualDocument {

// A heading and the text under it, up to the next heading.
struct Part {
    QString id;    // the heading's id, which the manual's own links name ("#keys")
    int level = 0; // 1 for the title, 2 for a chapter, 3 for a section of a chapter
    QString title; // the heading as plain text
    QString body;  // the HTML between this heading and the next
};

struct Document {
    QString title; // the page's title
    QList<Part> parts;
    // Every picture, by the name the text gives it ("pictures/main.png"), with the size it is
    // shown at (its width and height attributes).
    QMap<QString, QSize> pictures;
};

// The manual taken apart. What only a browser needs is left out: the head with its style, and
// the list of contents (a <nav>), which the window shows in its own way. On an error (no
// heading, a heading without an id, an id given twice, text before the first heading, a picture
// without its size) the document is empty and error says what is wrong.
Document Parse(const QString& html, QString* error);

// Where the manual is compiled into the program, and where its pictures are, by the names the
// text gives them.
inline constexpr char SourcePath[] = ":/manual/index.html";
QString ResourcePath(const QString& name);

// The manual compiled into the program, as written.
QString Source();

} // namespace ManualDocument
