#pragma once

#include <QObject>
#include <QString>

class ChildScreen;
class QWidget;

// A calculator that the main window offers. It owns its screens: it makes each one when it is
// first needed, forgets it once it has closed, and carries the reading from one screen to the
// next. Its screens only show values and say what the person asked for (calculate, back, save,
// open); none of them knows another.
class Calculator : public QObject {
    Q_OBJECT
public:
    // How the main window offers the calculator: the name on its welcome button and caption, the
    // picture beside the button, and the caption's tip.
    struct Offer {
        QString name;
        QString picture;
        QString tip;
    };

    using QObject::QObject;

    virtual Offer offer() const = 0;

    // Shows the input screen: the one that is open, or a fresh one that starts from its initial
    // state.
    virtual ChildScreen* ShowInput() = 0;
    // Closes whatever of the calculator is open, in its own order, each screen running its
    // closing steps.
    virtual void CloseScreens() = 0;

    // Whether the calculator opens saved readings (Open Reading, a file from outside).
    virtual bool OpensReadings() const { return false; }
    // Asks which saved reading to open; empty when the person cancels.
    virtual QString ChooseReadingFile(QWidget* parent) {
        (void)parent;
        return {};
    }
    // Opens a saved reading straight into its result, through the input screen, which keeps its
    // entries for the way back. A file that cannot be read is refused with a message over the
    // input screen.
    virtual void OpenReading(const QString& path) { (void)path; }
};
