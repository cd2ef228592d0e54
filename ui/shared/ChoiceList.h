#pragma once

#include <QComboBox>

// A choose-only list (no typing) that a screen reader speaks with its captions and the entry
// chosen. Its own caption is its accessible name ("Month"); a label whose buddy it is gives the
// caption of its row ("Date of Birth").
class ChoiceList : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceList(QWidget* parent = nullptr);
};
