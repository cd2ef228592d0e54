// A saved reading opened from outside (the command line, or handed over by a later start): the
// same steps and messages as "Open Previously Saved Reading" once its dialog has given a file,
// waiting for a modal window to close, bringing the main window to the front, and the
// hand-over socket of the running copy. Real processes: tests/scripts/test_shell_open_reading.sh.
#include "tests/tst_vedic_support.h"

#include "app/StartUp.h"
#include "io/ReadingFileIO.h"
#include "io/ReadingHandOver.h"
#include "io/SingleInstance.h"
#include "ui/rising/frmRisingSignMain.h"
#include "ui/shared/FileDialog.h"

#include "common/ReadingFile.h"
#include "common/Records.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QMenu>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace VedicTest;

namespace {

// What the user sees after a file has been opened.
struct Outcome {
    QStringList messages;
    bool inputShown = false;
    bool resultShown = false;
    QString sign;
    QString name;

    bool operator==(const Outcome&) const = default;
};

} // namespace

Q_DECLARE_METATYPE(Outcome)

namespace {

QDebug operator<<(QDebug debug, const Outcome& o) {
    return debug << o.messages << "input" << o.inputShown << "result" << o.resultShown << o.sign
                 << o.name;
}

char* toString(const Outcome& o) {
    QString text;
    QDebug(&text) << o;
    return qstrdup(text.toUtf8().constData());
}

Outcome outcome() {
    Outcome o;
    for (const MessageBox::Shown& m : MessageBox::shownMessages())
        o.messages << m.text + (m.icon == MessageBox::Icon::Critical ? " (critical)" : "");
    if (frmVedicAscendantMain* input = TestSupport::vedicInput()) {
        o.inputShown = input->isScreenVisible();
        o.name = control<QLineEdit>(input, "txtName")->text();
    }
    if (frmVedicAscendantResult* result = TestSupport::vedicResult()) {
        o.resultShown = result->isScreenVisible();
        o.sign = control<QLabel>(result, "lblVedicName")->text();
    }
    return o;
}

} // namespace

class tst_shell_open_reading : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    QTemporaryDir runtime;
    QStringList opened;

    QString at(const QString& name) const { return dir.filePath(name); }
    void write(const QString& name, const zenthari::ReadingRecord& r) {
        QString error;
        QVERIFY2(ReadingFileIO::WriteReadingFile(at(name), r, &error), qPrintable(error));
    }
    // Opens as a reading from outside and waits until it has been opened.
    void openFromOutside(const QString& path) {
        const qsizetype before = opened.size();
        mainWindow()->OpenReading(path);
        QTRY_COMPARE(opened.size(), before + 1);
        QCOMPARE(opened.last(), path);
        settle();
    }
    QString shownSign() const {
        frmVedicAscendantResult* result = TestSupport::vedicResult();
        return result && result->isScreenVisible() ? control<QLabel>(result, "lblVedicName")->text()
                                                   : QString();
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        QVERIFY(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        TestSupport::isolate();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        connect(mainWindow(), &frmMDI::readingOpened, this,
                [this](const QString& path) { opened << path; });

        write("x.ved", reading("Asha", "March", "15", "10"));     // Vrishabha
        write("y.ved", reading("Ravi", "July", "4", "18"));       // Dhanus
        write("upper.VED", reading("Asha", "March", "15", "10")); // the ending is wrong
        QFile notes(at("notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write(QByteArray::fromStdString(
            zenthari::EncodeReadingFile(reading("Asha", "March", "15", "10"))));
        notes.close();
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder.ved")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("readings")));
        // Only the first three lines: name, month and day.
        const QByteArray whole = QByteArray::fromStdString(
            zenthari::EncodeReadingFile(reading("Asha", "March", "15", "10")));
        qsizetype end = 0;
        for (int line = 0; line < 3; ++line)
            end = whole.indexOf("\r\n", end) + 2;
        QFile three(at("three.ved"));
        QVERIFY(three.open(QIODevice::WriteOnly));
        three.write(whole.left(end));
        three.close();
        QCOMPARE(mkfifo(QFile::encodeName(at("pipe.ved")).constData(), 0600), 0);
    }

    void init() { MessageBox::clearShownMessages(); }

    void cleanup() {
        TestSupport::existingMainWindow()->CloseCalculatorScreens();
        settle();
    }

    void sameAsTheOpenButton_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Outcome>("expected");
        QTest::newRow("a reading") << "x.ved" << Outcome{{}, false, true, "Vrishabha", "Asha"};
        QTest::newRow("upper-case ending")
            << "upper.VED" << Outcome{{"Please Check The File. (critical)"}, true, false, {}, {}};
        QTest::newRow("not a .ved name")
            << "notes.txt" << Outcome{{"Please Check The File. (critical)"}, true, false, {}, {}};
        QTest::newRow("a folder")
            << "readings" << Outcome{{"Please Check The File. (critical)"}, true, false, {}, {}};
        // Not a reading: refused, with the file and the reason.
        const auto refused = [this](const QString& name, const QString& why) {
            return Outcome{{at(name) + QStringLiteral(" could not be opened as a saved reading: ") +
                            why +
                            QStringLiteral(". The entries on the screen are as they were. "
                                           "(critical)")},
                           true,
                           false,
                           {},
                           {}};
        };
        QTest::newRow("a folder named .ved")
            << "folder.ved" << refused("folder.ved", "it is a folder, not a plain file");
        QTest::newRow("a named pipe named .ved")
            << "pipe.ved" << refused("pipe.ved", "it is a named pipe, not a plain file");
        QTest::newRow("three lines")
            << "three.ved"
            << Outcome{{"Please Enter Degree of Longitude (critical)"}, true, false, {}, "Asha"};
    }
    void sameAsTheOpenButton() {
        QFETCH(QString, name);
        QFETCH(Outcome, expected);
        const QString path = at(name);

        // The button, a file chosen in its dialog.
        frmVedicAscendantMain* input = openCalculator();
        QVERIFY(input);
        MessageBox::clearShownMessages();
        FileDialog::setNextFileName(path);
        QTest::mouseClick(control<QPushButton>(input, "cmdOpen"), Qt::LeftButton);
        settle();
        const Outcome byButton = outcome();
        QCOMPARE(byButton, expected);

        // From outside, while the other calculator is open with the user's entries.
        TestSupport::existingMainWindow()->CloseCalculatorScreens();
        settle();
        QTest::mouseClick(
            control<QPushButton>(TestSupport::existingMainWindow(), "cmdSelectOption_0"),
            Qt::LeftButton);
        settle();
        QVERIFY(TestSupport::risingInput());
        MessageBox::clearShownMessages();
        openFromOutside(path);
        QCOMPARE(outcome(), byButton);
        QVERIFY(!TestSupport::risingInput());
        QVERIFY(!TestSupport::existingMainWindow()->isWelcomePanelVisible());
    }

    void aReadingWaitsForAModalWindow() {
        openFromOutside(at("x.ved"));
        QCOMPARE(shownSign(), QStringLiteral("Vrishabha"));

        QDialog question(TestSupport::existingMainWindow());
        question.setModal(true);
        question.show();
        QTRY_COMPARE(QApplication::activeModalWidget(), &question);
        const qsizetype before = opened.size();
        // Readings that come meanwhile wait in turn; none replaces another.
        mainWindow()->OpenReading(at("notes.txt"));
        mainWindow()->OpenReading(at("x.ved"));
        mainWindow()->OpenReading(at("y.ved"));
        QTest::qWait(300);
        QCOMPARE(opened.size(), before);
        QCOMPARE(shownSign(), QStringLiteral("Vrishabha"));
        QVERIFY(question.isVisible());

        // Once it closes they are opened in the order they came, the message included.
        question.close();
        QTRY_COMPARE(opened.size(), before + 3);
        QCOMPARE(opened.mid(before), QStringList({at("notes.txt"), at("x.ved"), at("y.ved")}));
        settle();
        QCOMPARE(shownSign(), QStringLiteral("Dhanus"));
        QCOMPARE(outcome().messages, QStringList{"Please Check The File. (critical)"});
    }

    // An open menu, or a main window not yet on the screen (a reading handed over while the
    // start's reminder asks its question), keeps a reading waiting; it is opened as soon as the
    // menu closes or the window shows, without anything else happening in between.
    void aReadingWaitsForAMenuOrTheWindow() {
        frmMDI* main = mainWindow();
        const qsizetype before = opened.size();
        QMenu menu(main);
        menu.addAction(QStringLiteral("Item"));
        menu.popup(main->mapToGlobal(main->rect().center()));
        QTRY_COMPARE(QApplication::activePopupWidget(), &menu);
        main->OpenReading(at("x.ved"));
        QTest::qWait(300);
        QCOMPARE(opened.size(), before);
        menu.close();
        QTRY_COMPARE(opened.size(), before + 1);
        settle();
        QCOMPARE(shownSign(), QStringLiteral("Vrishabha"));

        main->hide();
        main->OpenReading(at("y.ved"));
        QTest::qWait(300);
        QCOMPARE(opened.size(), before + 1);
        main->show();
        QTRY_COMPARE(opened.size(), before + 2);
        settle();
        QCOMPARE(shownSign(), QStringLiteral("Dhanus"));
    }

    void theMainWindowComesToTheFront() {
        frmMDI* main = TestSupport::existingMainWindow();
        QWidget other;
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &other);
        main->showMinimized();
        QTRY_VERIFY(main->isMinimized());

        openFromOutside(at("x.ved"));
        QTRY_VERIFY(!main->isMinimized());
        QTRY_COMPARE(QApplication::activeWindow(), main);
        QCOMPARE(shownSign(), QStringLiteral("Vrishabha"));
    }

    void theRunningCopyTakesReadingsOnItsSocket() {
        QVERIFY(CheckSingleInstance());
        ReadingHandOver::Receiver* receiver = StartUp::ListenForReadings(*mainWindow());
        QVERIFY(receiver && receiver->isListening());
        const QString socket = SingleInstance::SocketPath();
        QCOMPARE(QFileInfo(socket).absolutePath(), QFileInfo(runtime.path()).absoluteFilePath());

        openFromOutside(at("x.ved"));
        QCOMPARE(shownSign(), QStringLiteral("Vrishabha"));
        MessageBox::clearShownMessages();
        const Outcome before = outcome();

        // send: the bytes go out; returns what came back once the connection closed.
        const auto send = [&](const QByteArray& bytes) {
            QLocalSocket client;
            client.connectToServer(socket);
            if (!client.waitForConnected(5000))
                return QByteArray("not connected");
            client.write(bytes);
            QByteArray answer;
            QElapsedTimer timer;
            timer.start();
            while (client.state() != QLocalSocket::UnconnectedState && timer.elapsed() < 10000) {
                QTest::qWait(10);
                answer += client.readAll();
            }
            return answer + client.readAll();
        };
        QCOMPARE(send("garbage, and more garbage"), QByteArray());
        QCOMPARE(send(QByteArray(2 << 20, 'Z')), QByteArray());
        QCOMPARE(send(ReadingHandOver::FrameRequest(at("y.ved")).left(10)), QByteArray());
        QTest::qWait(100);
        QCOMPARE(outcome(), before);
        QCOMPARE(opened.last(), at("x.ved"));

        const qsizetype count = opened.size();
        QCOMPARE(send(ReadingHandOver::FrameRequest(at("y.ved"))),
                 ReadingHandOver::Answer(ReadingHandOver::AnswerCode::Taken));
        QTRY_COMPARE(opened.size(), count + 1);
        settle();
        QCOMPARE(shownSign(), QStringLiteral("Dhanus"));

        // A bad file handed over gets the open button's message there.
        QCOMPARE(send(ReadingHandOver::FrameRequest(at("upper.VED"))),
                 ReadingHandOver::Answer(ReadingHandOver::AnswerCode::Taken));
        QTRY_COMPARE(opened.size(), count + 2);
        settle();
        QCOMPARE(outcome().messages, QStringList{"Please Check The File. (critical)"});
        MessageBox::clearShownMessages();

        // A reading that must wait for a dialog brings that dialog to the front, with the
        // desktop's activation token when the start had one; the token is not left behind for
        // programs started later.
        QDialog question(mainWindow());
        question.setWindowModality(Qt::WindowModal);
        question.show();
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &other);
        QCOMPARE(send(ReadingHandOver::FrameRequest(at("y.ved"), "wayland-token-1")),
                 ReadingHandOver::Answer(ReadingHandOver::AnswerCode::Taken));
        QTRY_COMPARE(QApplication::activeWindow(), &question);
        QVERIFY(qEnvironmentVariableIsEmpty("XDG_ACTIVATION_TOKEN"));
        QCOMPARE(opened.size(), count + 2);
        question.close();
        QTRY_COMPARE(opened.size(), count + 3);
        settle();
        QCOMPARE(shownSign(), QStringLiteral("Dhanus"));

        SingleInstance::Release();
        receiver->close();
        QVERIFY(!QFile::exists(socket));
    }
};

QTEST_MAIN(tst_shell_open_reading)
#include "tst_shell_open_reading.moc"
