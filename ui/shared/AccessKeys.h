#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QWidget;

// While the user works in a calculator screen, that screen's access keys go before the main
// window's: an Alt+letter that a shown, enabled button of the screen claims presses that button,
// even where a control of the main window (its "&Exit") claims the same letter. Qt alone would
// find the key ambiguous and only move the focus between the two.
class AccessKeys : public QObject {
    Q_OBJECT
public:
    // Watches the keys typed in window; currentScreen names the screen whose keys win, or null.
    AccessKeys(QWidget* window, std::function<QWidget*()> currentScreen);

    // The button of screen that the access key Alt+key presses, or null.
    static QAbstractButton* ButtonForKey(const QWidget* screen, int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    std::function<QWidget*()> currentScreen_;
};
