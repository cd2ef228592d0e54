#pragma once

#include <QList>
#include <QString>

class QWidget;

// Every message the program shows goes through here, so that tests can read what was shown and
// answer it without a window.
namespace MessageBox {

enum class Icon { None, Information, Critical, Warning, Question };
// YesNoDefaultNo: a question whose safe answer is No, which Enter and Escape give.
enum class Buttons { Ok, YesNo, YesNoDefaultNo };
enum class Answer { Ok, Yes, No };
// Whether the text can be selected and copied, with the mouse and the keyboard: for a message
// that holds something the person may want to paste elsewhere, such as an address.
enum class Text { Plain, Copyable };

inline const QString ApplicationTitle = QStringLiteral("Zenthari");

// Shows a modal message box and returns the button pressed. The title is the application title
// unless another is given.
Answer show(QWidget* parent, const QString& text, Icon icon, Buttons buttons = Buttons::Ok,
            const QString& title = ApplicationTitle);
// The same with an OK button, the application title and a text that can be copied.
Answer showCopyable(QWidget* parent, const QString& text, Icon icon);

// What a message looked like, for tests.
struct Shown {
    QString text;
    Icon icon;
    Buttons buttons;
    QString title;
    Text textKind = Text::Plain;
};

// Test hooks. Once answering is automatic, no box appears: show() records the message and
// returns the next queued answer, or Ok (Yes/No boxes: No) when none is queued. Messages shown
// to a person are not recorded.
void setAutomaticAnswers(bool automatic);
void setNextAnswer(Answer answer);
const QList<Shown>& shownMessages();
void clearShownMessages();

} // namespace MessageBox
