#pragma once

#include <QString>
#include <QStringList>

// The twelve sign pictures in catalogue order, addressed by 1-based position or by key
// ("aries.jpg" ... "pisces.jpg"). Never shown itself; a picture is opened only when it is
// asked for, at the size and sharpness it is shown with. A missing picture reads as a null
// pixmap.
class SignImageList {
public:
    SignImageList();

    int count() const { return int(keys_.size()); }
    QStringList keys() const { return keys_; }
    // Where the picture at that position is kept, or an empty path when there is none.
    QString path(int number) const;

    // Where the picture with this key is kept among the program's resources.
    static QString ResourcePath(const QString& key);

private:
    QStringList keys_;
};
