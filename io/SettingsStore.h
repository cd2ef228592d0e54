#pragma once

#include <QString>

#include <optional>

// The per-user store of the program's settings: an ini file named after the program, one section
// "Settings", in the user's configuration folder ($XDG_CONFIG_HOME/NAME/NAME.ini). Keys and
// values never reach the file as plain text; both are scrambled. The file is written in the
// ini dialect of Qt's QSettings, so that either can read what the other wrote.
//
// Nothing found at the file's name can hurt a start: the file is opened without blocking and
// read up to MaxFileBytes at most; a named pipe, a device, a folder, a file of another user or
// behind a link to one, a file larger than the bound or one that is no ini file is set aside
// (renamed beside it, NAME.ini.damaged-DATE) and the program goes on with fresh settings. A
// new file is written beside the old one and then put in its place, so a failed write leaves
// the old one whole; a link to the user's own file is kept and the file it leads to replaced.
class SettingsStore {
public:
    // The store of this program (named after the running executable).
    SettingsStore();
    // The store of another application name, for tools and tests.
    explicit SettingsStore(const QString& applicationName);
    virtual ~SettingsStore() = default;

    // The stored value of key: the empty text when the key is absent (or the store was just
    // set aside), nothing when the store cannot be read.
    virtual std::optional<QString> read(const QString& key) const;
    // Stores value under key and writes the file at once; false when it cannot be written.
    virtual bool write(const QString& key, const QString& value);

    // Where the store lives, for tests and people looking for it.
    QString fileName() const;

    static inline const QString Section = QStringLiteral("Settings");
    // The program keeps one date here; a file a hundred times that size is no store of ours.
    static constexpr qint64 MaxFileBytes = 64 * 1024;

private:
    QString applicationName_;
};
