/*
 * Shows the program's message boxes through QMessageBox, or records and answers them without a
 * window while answering is automatic. show and showCopyable both go through showBox. The mode
 * flag, the queue of answers and the record of shown messages are shared file-level state.
 */
#include "ui/shared/MessageBox.h"

#include <QMessageBox>

namespace MessageBox {

namespace {
bool automatic = false;
// Answers are taken from the front, so setNextAnswer calls are used in the order they were made.
QList<Answer> queuedAnswers;
// Kept until clearShownMessages; switching the mode does not empty it.
QList<Shown> shown;

QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::None:
        break;
    }
    // Icon::None, and any value the switch does not list, becomes NoIcon.
    return QMessageBox::NoIcon;
}

Answer showBox(QWidget* parent, const QString& text, Icon icon, Buttons buttons,
               const QString& title, Text textKind) {
    if (automatic) {
        shown.append({text, icon, buttons, title, textKind});
        if (!queuedAnswers.isEmpty())
            return queuedAnswers.takeFirst();
        // With an empty queue an Ok box answers Ok and either Yes/No kind answers No.
        return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    }
    QMessageBox box(qtIcon(icon), title, text,
                    buttons == Buttons::Ok ? QMessageBox::Ok : QMessageBox::Yes | QMessageBox::No,
                    parent);
    // For YesNoDefaultNo both Enter and Escape give No; plain YesNo keeps Qt's own defaults.
    if (buttons == Buttons::YesNoDefaultNo) {
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    }
    // A screen reader reads the message as the box comes up.
    box.setAccessibleDescription(text);
    if (textKind == Text::Copyable)
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    const int pressed = box.exec();
    // An Ok box reports Ok however it was closed.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    // Anything but Yes, including closing the box, counts as No.
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}
} // namespace

Answer show(QWidget* parent, const QString& text, Icon icon, Buttons buttons,
            const QString& title) {
    return showBox(parent, text, icon, buttons, title, Text::Plain);
}

Answer showCopyable(QWidget* parent, const QString& text, Icon icon) {
    return showBox(parent, text, icon, Buttons::Ok, ApplicationTitle, Text::Copyable);
}

void setAutomaticAnswers(bool on) {
    automatic = on;
    // The queue is emptied on every switch, on or off, so no stale answer carries over.
    queuedAnswers.clear();
}

void setNextAnswer(Answer answer) {
    queuedAnswers.append(answer);
}

const QList<Shown>& shownMessages() {
    return shown;
}

void clearShownMessages() {
    shown.clear();
}

} // namespace MessageBox
