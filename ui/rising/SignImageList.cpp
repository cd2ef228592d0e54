/*
 * Holds the sign picture keys in catalogue order and turns a 1-based position or a key into a
 * resource path.
 */
#include "ui/rising/SignImageList.h"

#include "core/RisingSignProfile.h"
#include "io/TextConversion.h"

SignImageList::SignImageList() {
    for (zenthari::SignIndex sign = 0; sign < zenthari::SignCount; ++sign)
        keys_.append(FromCore(zenthari::SignPictureKey(sign)));
}

QString SignImageList::path(int number) const {
    // With twelve keys, 0 or 13 gives an empty path.
    if (number < 1 || number > keys_.size())
        return {};
    return ResourcePath(keys_.at(number - 1));
}

QString SignImageList::ResourcePath(const QString& key) {
    return QStringLiteral(":/signs/") + key;
}
