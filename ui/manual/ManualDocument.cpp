/*
 * Takes the manual's HTML apart with regular expressions rather than a full HTML parser. The title
 * comes from <title> and the text from <body>, with every <nav> removed. Each h1 to h3 heading
 * then starts a Part whose body runs to the next heading. Parse stops at the first fault and
 * returns an empty Document with error set. Source reads the compiled-in file, and ResourcePath
 * names a picture in the same resource folder.
 */
#include "ui/manual/ManualDocument.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>

namespace ManualDocument {

namespace {

// Dot matches newlines, so a heading or body that spans lines is still found; tags match in any
// letter case.
constexpr auto Options =
    QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption;

// Only a double-quoted value is found; a single-quoted, unquoted or absent attribute gives an
// empty string.
QString attribute(const QString& attributes, const QString& name) {
    const QRegularExpression pattern(
        QStringLiteral("\\b%1\\s*=\\s*\"([^\"]*)\"").arg(QRegularExpression::escape(name)),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(attributes).captured(1);
}

// Tags and entities become plain text, and each run of white space becomes one space.
QString plainText(const QString& html) {
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

} // namespace

Document Parse(const QString& html, QString* error) {
    const auto fail = [error](const QString& what) {
        if (error)
            *error = what;
        return Document{};
    };
    static const QRegularExpression titlePattern(QStringLiteral("<title>(.*?)</title>"), Options);
    // Greedy: from the first body tag to the last </body>.
    static const QRegularExpression bodyPattern(QStringLiteral("<body[^>]*>(.*)</body>"), Options);
    static const QRegularExpression navPattern(QStringLiteral("<nav\\b.*?</nav\\s*>"), Options);
    static const QRegularExpression headingPattern(
        QStringLiteral("<h([1-3])\\b([^>]*)>(.*?)</h\\1\\s*>"), Options);
    static const QRegularExpression picturePattern(QStringLiteral("<img\\b([^>]*)>"), Options);

    Document document;
    document.title = plainText(titlePattern.match(html).captured(1));
    const QRegularExpressionMatch bodyMatch = bodyPattern.match(html);
    if (!bodyMatch.hasMatch())
        return fail(QStringLiteral("the manual has no body"));
    QString body = bodyMatch.captured(1);
    body.remove(navPattern);

    QSet<QString> ids;
    // Where the previous heading's tag ended; the text from there to the next heading is that
    // part's body.
    qsizetype end = 0;
    for (auto it = headingPattern.globalMatch(body); it.hasNext();) {
        const QRegularExpressionMatch heading = it.next();
        if (document.parts.isEmpty()) {
            // Only white space may come before the first heading.
            if (!body.left(heading.capturedStart()).trimmed().isEmpty())
                return fail(QStringLiteral("the manual has text before its first heading"));
        } else {
            document.parts.last().body = body.mid(end, heading.capturedStart() - end).trimmed();
        }
        Part part;
        part.level = heading.captured(1).toInt();
        part.id = attribute(heading.captured(2), QStringLiteral("id"));
        part.title = plainText(heading.captured(3));
        if (part.id.isEmpty())
            return fail(QStringLiteral("the heading \"%1\" has no id").arg(part.title));
        if (ids.contains(part.id))
            return fail(QStringLiteral("the id \"%1\" is given twice").arg(part.id));
        ids.insert(part.id);
        document.parts.append(part);
        end = heading.capturedEnd();
    }
    if (document.parts.isEmpty())
        return fail(QStringLiteral("the manual has no heading"));
    // The last part's body runs to the end of the body.
    document.parts.last().body = body.mid(end).trimmed();

    for (const Part& part : std::as_const(document.parts)) {
        for (auto it = picturePattern.globalMatch(part.body); it.hasNext();) {
            const QString attributes = it.next().captured(1);
            const QString source = attribute(attributes, QStringLiteral("src"));
            // A missing or non-numeric value gives 0, so width="640" without a height gives an
            // empty size and fails.
            const QSize size(attribute(attributes, QStringLiteral("width")).toInt(),
                             attribute(attributes, QStringLiteral("height")).toInt());
            // The page is laid out before the pictures are read: each says how large it is.
            if (source.isEmpty() || size.isEmpty())
                return fail(
                    QStringLiteral("a picture in \"%1\" has no source or no size").arg(part.title));
            // A source given twice keeps the size seen last.
            document.pictures.insert(source, size);
        }
    }
    // Cleared on success, so no message from an earlier call stays.
    if (error)
        error->clear();
    return document;
}

QString ResourcePath(const QString& name) {
    return QStringLiteral(":/manual/") + name;
}

QString Source() {
    // A file that cannot be opened gives an empty string, not an error.
    QFile file(QString::fromLatin1(SourcePath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace ManualDocument
