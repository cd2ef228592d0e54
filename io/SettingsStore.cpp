#include "io/SettingsStore.h"

#include "common/Scramble.h"
#include "io/AtomicFile.h"
#include "io/SafeFile.h"
#include "io/SystemCalls.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QList>
#include <QStandardPaths>
#include <QStringDecoder>

#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString scrambled(const QString& text) {
    return QString::fromStdString(zenthari::ScrambleText(text.toStdString()));
}

QString unscrambled(const QString& text) {
    return QString::fromStdString(zenthari::UnscrambleText(text.toStdString()));
}

QString defaultApplicationName() {
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("zenthari") : name;
}

// --- The ini dialect of QSettings, as far as a store of text values needs it ---------------

constexpr char HexDigits[] = "0123456789ABCDEF";

// Keys: letters, digits, "_", "-" and "." as they are, "/" as "\", every other character as
// %XX (up to U+00FF) or %UXXXX.
QByteArray escapedKey(const QString& key) {
    QByteArray out;
    for (const QChar c : key) {
        const char16_t ch = c.unicode();
        if (ch == '/') {
            out += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                   (ch >= '0' && ch <= '9') || ch == '_' || ch == '-' || ch == '.') {
            out += char(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += HexDigits[ch / 16];
            out += HexDigits[ch % 16];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += HexDigits[(ch >> shift) & 0xF];
        }
    }
    return out;
}

int hexValue(QChar c) {
    const char16_t ch = c.unicode();
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// Reads `digits` hex digits at text[at]; -1 when they are not all there.
int hexNumber(const QString& text, qsizetype at, int digits) {
    if (at + digits > text.size())
        return -1;
    int value = 0;
    for (int i = 0; i < digits; ++i) {
        const int digit = hexValue(text[at + i]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

QString unescapedKey(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\')) {
            out += QLatin1Char('/');
        } else if (c == QLatin1Char('%') && i + 1 < text.size() &&
                   text[i + 1] == QLatin1Char('U') && hexNumber(text, i + 2, 4) >= 0) {
            out += QChar(char16_t(hexNumber(text, i + 2, 4)));
            i += 5;
        } else if (c == QLatin1Char('%') && hexNumber(text, i + 1, 2) >= 0) {
            out += QChar(char16_t(hexNumber(text, i + 1, 2)));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// Values: UTF-8, with C-like escapes for quotes, backslashes and control characters, quoted
// when they hold ";", "," or "=" or begin or end with a blank; a leading "@" doubled.
QByteArray escapedValue(const QString& value) {
    QByteArray out;
    bool needsQuotes = value.startsWith(QLatin1Char(' ')) || value.endsWith(QLatin1Char(' '));
    bool escapeNextIfDigit = false;
    if (value.startsWith(QLatin1Char('@')))
        out += '@';
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t ch = value[i].unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        if (escapeNextIfDigit && hexValue(QChar(ch)) >= 0) {
            out += "\\x";
            out += QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0':
            out += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (ch <= 0x1F) {
                out += "\\x";
                out += QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else if (QChar::isHighSurrogate(ch) && i + 1 < value.size()) {
                out += value.sliced(i, 2).toUtf8();
                ++i;
            } else {
                out += QString(QChar(ch)).toUtf8();
            }
        }
    }
    return needsQuotes ? '"' + out + '"' : out;
}

QString unescapedValue(const QString& raw) {
    const QString text = raw.trimmed();
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('"'))
            continue; // quotes only keep blanks and separators as they are
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text[++i];
        switch (next.unicode()) {
        case 'a':
            out += QLatin1Char('\a');
            break;
        case 'b':
            out += QLatin1Char('\b');
            break;
        case 'f':
            out += QLatin1Char('\f');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'v':
            out += QLatin1Char('\v');
            break;
        case 'x': {
            char32_t code = 0;
            while (i + 1 < text.size() && hexValue(text[i + 1]) >= 0 && code <= 0x10FFFF)
                code = code * 16 + char32_t(hexValue(text[++i]));
            if (code <= 0x10FFFF)
                out += QString::fromUcs4(&code, 1);
            break;
        }
        default:
            if (next >= QLatin1Char('0') && next <= QLatin1Char('7')) {
                char32_t code = char32_t(next.unicode() - '0');
                while (i + 1 < text.size() && text[i + 1] >= QLatin1Char('0') &&
                       text[i + 1] <= QLatin1Char('7') && code < 0x10000)
                    code = code * 8 + char32_t(text[++i].unicode() - '0');
                out += QString::fromUcs4(&code, 1);
            } else {
                out += next; // \" \' \? \\ and anything else stand for themselves
            }
        }
    }
    // A value that begins with "@" is a typed value in QSettings; "@@" is a plain "@".
    if (out.startsWith(QStringLiteral("@@")))
        out.remove(0, 1);
    return out;
}

// The lines of an ini file, each kept as it was; a line that is read or changed is understood
// through the rules above.
class IniFile {
public:
    // Nothing when the bytes are no ini file: a NUL, text that is not UTF-8, or a line that is
    // neither blank, a comment, a [section] nor key=value.
    static std::optional<IniFile> parse(const QByteArray& bytes) {
        IniFile ini;
        if (bytes.contains('\0'))
            return std::nullopt;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(bytes);
        if (decoder.hasError())
            return std::nullopt;
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        QStringList lines = text.split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        QString section = QStringLiteral("General");
        for (QString& line : lines) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            const QString trimmed = line.trimmed();
            Line entry{line, {}, {}, false, false};
            if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) ||
                trimmed.startsWith(QLatin1Char('#'))) {
                // blank or a comment
            } else if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
                section = unescapedKey(trimmed.sliced(1, trimmed.size() - 2).trimmed());
                entry.header = true;
            } else if (const qsizetype equals = line.indexOf(QLatin1Char('=')); equals > 0) {
                entry.key = unescapedKey(line.left(equals).trimmed());
                entry.isKey = !entry.key.isEmpty();
                if (!entry.isKey)
                    return std::nullopt;
            } else {
                return std::nullopt;
            }
            entry.section = section;
            ini.lines_.append(std::move(entry));
        }
        return ini;
    }

    // The value of key in section, or nothing when it is absent. The last one counts.
    std::optional<QString> value(const QString& section, const QString& key) const {
        for (qsizetype i = lines_.size() - 1; i >= 0; --i) {
            const Line& line = lines_[i];
            if (line.isKey && line.section == section && line.key == key)
                return unescapedValue(line.text.mid(line.text.indexOf(QLatin1Char('=')) + 1));
        }
        return std::nullopt;
    }

    void set(const QString& section, const QString& key, const QString& value) {
        const QString text =
            QString::fromUtf8(escapedKey(key) + QByteArrayLiteral("=") + escapedValue(value));
        qsizetype lastOfSection = -1;
        bool replaced = false;
        for (qsizetype i = 0; i < lines_.size(); ++i) {
            Line& line = lines_[i];
            if (line.section != section)
                continue;
            if (line.isKey && line.key == key) {
                if (replaced) {
                    lines_.remove(i--);
                    continue;
                }
                line.text = text;
                replaced = true;
            }
            if (line.header || line.isKey)
                lastOfSection = i;
        }
        if (replaced)
            return;
        Line entry{text, section, key, false, true};
        if (lastOfSection >= 0) {
            lines_.insert(lastOfSection + 1, std::move(entry));
            return;
        }
        if (!lines_.isEmpty() && !lines_.last().text.trimmed().isEmpty())
            lines_.append(Line{QString(), lines_.last().section, {}, false, false});
        lines_.append(
            Line{QLatin1Char('[') + QString::fromUtf8(escapedKey(section)) + QLatin1Char(']'),
                 section,
                 {},
                 true,
                 false});
        lines_.append(std::move(entry));
    }

    QByteArray bytes() const {
        QByteArray out;
        for (const Line& line : lines_)
            out += line.text.toUtf8() + '\n';
        return out;
    }

private:
    struct Line {
        QString text;
        QString section; // the section the line belongs to (its own, for a header)
        QString key;
        bool header;
        bool isKey;
    };
    QList<Line> lines_;
};

// --- The file on disk ---------------------------------------------------------------------

QString configFolder(const QString& applicationName) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + applicationName;
}

QByteArray iniName(const QString& applicationName) {
    return QFile::encodeName(applicationName + QStringLiteral(".ini"));
}

// The store's folder, opened so that everything after happens in that very folder. It must be
// a folder of this user's; a link to one is fine.
int openFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat status {};
    if (fd >= 0 && (::fstat(fd, &status) != 0 || status.st_uid != ::geteuid())) {
        ::close(fd);
        errno = EACCES;
        return -1;
    }
    return fd;
}

// Moves what is at `name` aside, beside it, without following a link and without replacing
// anything set aside before.
bool setAside(int folder, const QByteArray& name) {
    const QByteArray stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toLatin1();
    for (int attempt = 1; attempt <= 100; ++attempt) {
        QByteArray target = name + ".damaged-" + stamp;
        if (attempt > 1)
            target += '-' + QByteArray::number(attempt);
        if (::renameat2(folder, name.constData(), folder, target.constData(), RENAME_NOREPLACE) ==
            0)
            return true;
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS)
            return false;
        // A file system that cannot refuse to replace: look first.
        struct stat status {};
        if (::fstatat(folder, target.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        return ::renameat(folder, name.constData(), folder, target.constData()) == 0;
    }
    return false;
}

// The ini file at `name`: empty when there is none; nothing when what is there cannot be read
// and cannot be set aside either. Whatever cannot be a store of ours is set aside.
std::optional<IniFile> load(int folder, const QByteArray& name) {
    struct stat status {};
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? std::optional<IniFile>(IniFile()) : std::nullopt;
    QString why;
    const std::optional<SafeFile::Contents> contents = SafeFile::ReadAt(
        folder, name, SettingsStore::MaxFileBytes, &why, SafeFile::Owner::UserOnly);
    if (contents && !contents->truncated) {
        if (std::optional<IniFile> ini = IniFile::parse(contents->bytes))
            return ini;
    } else if (!contents && (why == QStringLiteral("permission denied"))) {
        // The user's own file that the user may not read: not ours to move.
        return std::nullopt;
    }
    if (!setAside(folder, name))
        return std::nullopt;
    return IniFile();
}

} // namespace

SettingsStore::SettingsStore() : applicationName_(defaultApplicationName()) {}

SettingsStore::SettingsStore(const QString& applicationName)
    : applicationName_(applicationName.isEmpty() ? defaultApplicationName() : applicationName) {}

QString SettingsStore::fileName() const {
    return configFolder(applicationName_) + QLatin1Char('/') +
           QFile::decodeName(iniName(applicationName_));
}

std::optional<QString> SettingsStore::read(const QString& key) const {
    const SystemCalls::Descriptor folder(openFolder(configFolder(applicationName_)));
    if (folder.get() < 0)
        return errno == ENOENT ? std::optional<QString>(QString()) : std::nullopt;
    const std::optional<IniFile> ini = load(folder.get(), iniName(applicationName_));
    if (!ini)
        return std::nullopt;
    const std::optional<QString> stored = ini->value(Section, scrambled(key));
    return stored ? unscrambled(*stored) : QString();
}

bool SettingsStore::write(const QString& key, const QString& value) {
    const QString folderPath = configFolder(applicationName_);
    // The folder is made private to the user; the folders above it as the system makes them.
    QDir().mkpath(QFileInfo(folderPath).absolutePath());
    ::mkdir(QFile::encodeName(folderPath).constData(), S_IRWXU);
    const SystemCalls::Descriptor folder(openFolder(folderPath));
    if (folder.get() < 0)
        return false;
    const QByteArray name = iniName(applicationName_);
    std::optional<IniFile> ini = load(folder.get(), name);
    if (!ini)
        return false;
    ini->set(Section, scrambled(key), scrambled(value));
    // A link, which load() found leading to a plain file of this user's, is kept and that file
    // replaced; a file of the user's alone, and never anything but a plain file.
    AtomicFile::Options options;
    options.newFileMode = S_IRUSR | S_IWUSR;
    options.userOnly = true;
    return AtomicFile::ReplaceAt(folder.get(), name, ini->bytes(), nullptr, options);
}
