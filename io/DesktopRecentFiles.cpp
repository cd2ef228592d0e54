/*
 * Adds or refreshes this program's entry in the desktop's shared list of recently used files, an
 * XBEL document. Record locates the list, reads it only when it is a plain file within
 * MaxListBytes, builds an Entry for the path and passes both to WithEntry. WithEntry either writes
 * a fresh document or copies the existing one token by token, changing only the matching bookmark
 * or appending a new one. The result goes back through AtomicFile with userOnly set, and a list
 * that cannot be parsed is refused and left as it is.
 */
#include "io/DesktopRecentFiles.h"

#include "io/FileNames.h"
#include "io/AtomicFile.h"
#include "io/SafeFile.h"
#include "io/SystemCalls.h"

#include <QDir>
#include <QStandardPaths>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cerrno>
#include <sys/stat.h>

namespace DesktopRecentFiles {

namespace {

// Holds the application and applications elements; newList declares it with the prefix "bookmark".
const QString BookmarkNamespace =
    QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
// Holds the mime-type element; newList declares it with the prefix "mime".
const QString MimeNamespace =
    QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
// The owner of the metadata that holds a file's type and the programs that used it.
const QString FreedesktopOwner = QStringLiteral("http://freedesktop.org");

// Every timestamp written here goes through this function, so the added, modified and visited
// attributes and an application's modified attribute all share one UTC form with milliseconds.
QString stamp(const QDateTime& when) {
    return when.toUTC().toString(Qt::ISODateWithMs);
}

// The attributes with name set to value, in its place when it is there, else at the end.
QXmlStreamAttributes withAttribute(const QXmlStreamAttributes& attributes, const QString& name,
                                   const QString& value) {
    // Only an attribute without a namespace matches, so a namespaced attribute with the same local
    // name is copied untouched. For example, {href, modified} gets modified replaced where it
    // stands, while {href} gets modified appended after it.
    QXmlStreamAttributes changed;
    bool set = false;
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (attribute.namespaceUri().isEmpty() && attribute.name() == name) {
            changed.append(name, value);
            set = true;
        } else {
            changed.append(attribute);
        }
    }
    if (!set)
        changed.append(name, value);
    return changed;
}

// The element the reader stands on, started as it came but with other attributes.
void writeStart(const QXmlStreamReader& reader, QXmlStreamWriter& writer,
                const QXmlStreamAttributes& attributes) {
    // The element is written by hand instead of by writeCurrentToken so its attributes can differ.
    // Its namespace declarations are written again here, or prefixes declared on this element
    // would be lost for its children.
    writer.writeStartElement(reader.namespaceUri().toString(), reader.name().toString());
    for (const QXmlStreamNamespaceDeclaration& declaration : reader.namespaceDeclarations())
        writer.writeNamespace(declaration.namespaceUri().toString(),
                              declaration.prefix().toString());
    writer.writeAttributes(attributes);
}

// The count argument is 1 on every call here; a count that grows is written only through
// withAttribute in WithEntry.
void writeApplication(QXmlStreamWriter& writer, const Entry& entry, int count) {
    writer.writeEmptyElement(BookmarkNamespace, QStringLiteral("application"));
    writer.writeAttribute(QStringLiteral("name"), entry.applicationName);
    writer.writeAttribute(QStringLiteral("exec"), entry.exec);
    writer.writeAttribute(QStringLiteral("modified"), stamp(entry.when));
    writer.writeAttribute(QStringLiteral("count"), QString::number(count));
}

// The file's type and this program's use of it.
void writeInfo(QXmlStreamWriter& writer, const Entry& entry) {
    // The info and metadata elements carry no namespace; only mime-type and applications are
    // namespaced.
    writer.writeStartElement(QStringLiteral("info"));
    writer.writeStartElement(QStringLiteral("metadata"));
    writer.writeAttribute(QStringLiteral("owner"), FreedesktopOwner);
    writer.writeEmptyElement(MimeNamespace, QStringLiteral("mime-type"));
    writer.writeAttribute(QStringLiteral("type"), entry.mimeType);
    writer.writeStartElement(BookmarkNamespace, QStringLiteral("applications"));
    writeApplication(writer, entry, 1);
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndElement();
}

void writeBookmark(QXmlStreamWriter& writer, const Entry& entry) {
    writer.writeStartElement(QStringLiteral("bookmark"));
    writer.writeAttribute(QStringLiteral("href"), QString::fromLatin1(entry.uri));
    for (const char* name : {"added", "modified", "visited"})
        writer.writeAttribute(QLatin1String(name), stamp(entry.when));
    writeInfo(writer, entry);
    writer.writeEndElement();
}

// Used when the list is empty or holds only whitespace. The line breaks and indentation are
// written as character data, because the writer is not set to format its output itself.
QByteArray newList(const Entry& entry) {
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.writeStartDocument();
    writer.writeCharacters(QStringLiteral("\n"));
    writer.writeStartElement(QStringLiteral("xbel"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    writer.writeNamespace(BookmarkNamespace, QStringLiteral("bookmark"));
    writer.writeNamespace(MimeNamespace, QStringLiteral("mime"));
    writer.writeCharacters(QStringLiteral("\n  "));
    writeBookmark(writer, entry);
    writer.writeCharacters(QStringLiteral("\n"));
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}

bool fail(QString* error, const QString& why) {
    if (error)
        *error = why;
    return false;
}

} // namespace

std::optional<QByteArray> WithEntry(const QByteArray& list, const Entry& entry) {
    if (list.trimmed().isEmpty())
        return newList(entry);

    // Copied token by token, so that every other entry, comment and blank stays; only the
    // file's own entry changes, or a new one comes last.
    QXmlStreamReader reader(list);
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    const QString href = QString::fromLatin1(entry.uri);
    // Counts open elements: 1 is the xbel root and 2 is a bookmark directly inside it.
    int depth = 0;
    bool rootSeen = false;
    bool inEntry = false;   // within the file's own bookmark
    bool entryDone = false; // the file's bookmark has been brought up to date
    bool applicationsSeen = false;
    bool ownUseSeen = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (reader.hasError())
            return std::nullopt;
        switch (token) {
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument();
            continue;
        case QXmlStreamReader::StartElement: {
            ++depth;
            const bool plain = reader.namespaceUri().isEmpty();
            const bool bookmarkTerm = reader.namespaceUri() == BookmarkNamespace;
            // A first element that is not an unnamespaced xbel means the document is not a list,
            // so nothing is written.
            if (depth == 1) {
                if (!plain || reader.name() != QLatin1String("xbel"))
                    return std::nullopt;
                rootSeen = true;
            } else if (depth == 2 && !entryDone && plain &&
                       reader.name() == QLatin1String("bookmark") &&
                       reader.attributes().value(QLatin1String("href")) == href) {
                // Only the first bookmark whose href matches is changed; entryDone makes any later
                // duplicate copy through unchanged. Its added attribute is kept, and continue
                // skips writeCurrentToken because writeStart has already written the element.
                inEntry = true;
                QXmlStreamAttributes attributes = reader.attributes();
                for (const char* name : {"modified", "visited"})
                    attributes = withAttribute(attributes, QLatin1String(name), stamp(entry.when));
                writeStart(reader, writer, attributes);
                continue;
            } else if (inEntry && bookmarkTerm && reader.name() == QLatin1String("applications")) {
                // Once an applications element is seen inside the entry, writeInfo is not called
                // when the bookmark closes.
                applicationsSeen = true;
            } else if (inEntry && !ownUseSeen && bookmarkTerm &&
                       reader.name() == QLatin1String("application") &&
                       reader.attributes().value(QLatin1String("name")) == entry.applicationName) {
                ownUseSeen = true;
                // A missing or unparsable count reads as 0, and qMax turns a negative one into 0.
                // So count="3" becomes "4", and a missing count or "-2" becomes "1".
                const int count = reader.attributes().value(QLatin1String("count")).toInt();
                QXmlStreamAttributes attributes = withAttribute(
                    reader.attributes(), QStringLiteral("modified"), stamp(entry.when));
                attributes = withAttribute(attributes, QStringLiteral("count"),
                                           QString::number(qMax(count, 0) + 1));
                writeStart(reader, writer, attributes);
                continue;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            // When an applications element closes without this program's application, a new one
            // with count 1 is written first, so it lands inside the element before
            // writeCurrentToken writes the close.
            if (inEntry && !ownUseSeen && reader.namespaceUri() == BookmarkNamespace &&
                reader.name() == QLatin1String("applications")) {
                writeApplication(writer, entry, 1);
                ownUseSeen = true;
            } else if (inEntry && depth == 2) {
                // A matched bookmark that had no applications element gets a whole info block just
                // before its end tag.
                if (!applicationsSeen)
                    writeInfo(writer, entry);
                inEntry = false;
                entryDone = true;
            } else if (depth == 1 && !entryDone) {
                writer.writeCharacters(QStringLiteral("  "));
                writeBookmark(writer, entry);
                writer.writeCharacters(QStringLiteral("\n"));
                entryDone = true;
            }
            // The depth is lowered only after the checks above, so they see the depth of the
            // element that is closing.
            --depth;
            break;
        default:
            break;
        }
        // Every token not handled above, including comments, whitespace and the end of the
        // document, is copied as it came.
        writer.writeCurrentToken(reader);
    }
    // A document that ends early, or has no root, cannot be written back whole.
    if (reader.hasError() || !rootSeen || !entryDone)
        return std::nullopt;
    return bytes;
}

QByteArray FileUri(const QString& path) {
    // The characters a file address may hold as they are, as GLib writes them, so that the
    // entry matches the one another program made for the same file.
    return "file://" + FileNames::ToNative(path).toPercentEncoding("/!$&'()*+,;=:@");
}

QString ListPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/recently-used.xbel");
}

bool Record(const QString& path, const QString& mimeType, QString* error) {
    const QString list = ListPath();
    // The folder is made first, so that a list that does not exist yet can still be written.
    if (!QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)))
        return fail(error, QStringLiteral("its folder cannot be made"));
    QByteArray existing;
    struct stat status {};
    // lstat does not follow a link, so a link placed at the list's name is seen as a link and
    // refused below.
    if (::lstat(FileNames::ToNative(list).constData(), &status) == 0) {
        // A link, a pipe or a folder there is somebody's doing: never written through.
        if (!S_ISREG(status.st_mode))
            return fail(error, QStringLiteral("it is %1, not a plain file; it was left alone")
                                   .arg(SafeFile::KindOf(status.st_mode)));
        const std::optional<SafeFile::Contents> contents =
            SafeFile::Read(list, MaxListBytes, error, SafeFile::Owner::UserOnly);
        if (!contents)
            return false;
        // A list cut off at MaxListBytes would lose its tail if rewritten, so it is refused
        // instead.
        if (contents->truncated)
            return fail(
                error,
                QStringLiteral("it is larger than %1 bytes; it was left alone").arg(MaxListBytes));
        existing = contents->bytes;
    } else if (errno != ENOENT) {
        return fail(error, SystemCalls::ErrorText(errno));
    }
    const Entry entry{FileUri(path), mimeType, QStringLiteral("Zenthari"),
                      QStringLiteral("'zenthari %u'"), QDateTime::currentDateTimeUtc()};
    const std::optional<QByteArray> bytes = WithEntry(existing, entry);
    if (!bytes)
        return fail(error, QStringLiteral("it is not a list of recently used files that can be "
                                          "read; it was left alone"));
    // userOnly makes AtomicFile refuse a list, or its folder, that belongs to another user.
    return AtomicFile::Replace(list, *bytes, error, {.userOnly = true});
}

} // namespace DesktopRecentFiles
