// Save and Save as PDF in the report window, with something at the chosen name that is not a
// plain file: a named pipe, a socket, a device, or a link to one. Each is refused with a message
// that says what it is and that it was left as it was; nothing is written and nothing left
// beside it. (zenthari-cli reading write, the same writer, is tested with the same targets in
// tests/scripts/test_cli_write_targets.sh.)
#include "app/frmMDI.h"
#include "common/Records.h"
#include "core/LagnaInformation.h"
#include "tests/support/TestSupport.h"
#include "ui/shared/ChildScreen.h"
#include "ui/shared/FileDialog.h"
#include "ui/shared/MessageBox.h"
#include "ui/vedic/frmVedicAscendantResult.h"
#include "ui/vedic/frmVedicAscendantSave.h"

#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace zenthari;

namespace {

// What is at the path, the link followed: kind and permissions, device numbers, inode.
QString look(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("nothing");
    return QStringLiteral("%1 %2 %3")
        .arg(status.st_mode, 0, 8)
        .arg(status.st_rdev)
        .arg(status.st_ino);
}

} // namespace

class SaveTargetsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        TestSupport::isolate();
        QVERIFY(dir_.isValid());
        main_ = new frmMDI;
        main_->resize(1100, 900);
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
    }

    void cleanupTestCase() { TestSupport::closeMainWindow(main_); }

    void init() {
        MessageBox::clearShownMessages();
        modLagnaInformation::FillLagnaInformation("Thula");
        main_->calculator<VedicCalculator>()->ShowResult(modLagnaInformation::LagnaInformation,
                                                         CurrentReading);
        result_ = TestSupport::vedicResult();
    }

    void cleanup() {
        while (FileDialog::hasQueuedFileName())
            FileDialog::getSaveFileName(nullptr, {});
        if (auto* report = TestSupport::vedicReport())
            report->close();
        if (result_)
            result_->unloadScreen();
        QTRY_VERIFY(!TestSupport::vedicReport());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void onlyAPlainFileIsReplaced_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("what"); // pipe, socket, device, link
        QTest::addColumn<QString>("kind");
        for (const char* button : {"cmdSave", "cmdSavePdf"}) {
            QTest::addRow("%s, named pipe", button) << button << "pipe"
                                                    << "a named pipe";
            QTest::addRow("%s, socket", button) << button << "socket"
                                                << "a socket";
            QTest::addRow("%s, device", button) << button << "device"
                                                << "a device";
            QTest::addRow("%s, link to a pipe", button) << button << "link"
                                                        << "a named pipe";
        }
    }
    void onlyAPlainFileIsReplaced() {
        QFETCH(QString, button);
        QFETCH(QString, what);
        QFETCH(QString, kind);
        QTemporaryDir folder(dir_.filePath(QStringLiteral("XXXXXX")));
        QVERIFY(folder.isValid());
        const bool pdf = button == QLatin1String("cmdSavePdf");
        const QString target =
            folder.filePath(pdf ? QStringLiteral("report.pdf") : QStringLiteral("reading.ved"));
        const QByteArray name = QFile::encodeName(target);
        int socketFd = -1;
        if (what == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else if (what == QLatin1String("socket")) {
            socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            QVERIFY(name.size() < qsizetype(sizeof address.sun_path));
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            QCOMPARE(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        } else if (what == QLatin1String("device")) {
            // A null device of its own where the system allows one, else a link to the system's
            // (which, were it replaced, only root could lose).
            if (::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                QVERIFY(QFile::link(QStringLiteral("/dev/null"), target));
        } else {
            const QString pipe = folder.filePath(QStringLiteral("pipe"));
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
            QVERIFY(QFile::link(pipe, target));
        }
        const QString before = look(target);
        const QStringList entries =
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);

        main_->calculator<VedicCalculator>()->OpenReport();
        QPointer<frmVedicAscendantSave> report = TestSupport::vedicReport();
        QVERIFY(report);
        auto* press = report->findChild<QPushButton*>(button);
        QVERIFY(press);
        FileDialog::setNextFileName(target);
        QTest::mouseClick(press, Qt::LeftButton);

        const QList<MessageBox::Shown>& shown = MessageBox::shownMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].icon, MessageBox::Icon::Critical);
        QCOMPARE(shown[0].text,
                 QStringLiteral("The %1 could not be saved to %2: it is %3, not a plain file, and "
                                "was left as it is")
                     .arg(pdf ? QStringLiteral("report") : QStringLiteral("reading"),
                          QDir::toNativeSeparators(target), kind));
        QCOMPARE(look(target), before);
        QCOMPARE(
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            entries);
        QVERIFY(report && report->isVisible());
        if (socketFd >= 0)
            ::close(socketFd);
    }

private:
    QTemporaryDir dir_;
    QPointer<frmMDI> main_;
    QPointer<ChildScreen> result_;
};

QTEST_MAIN(SaveTargetsTest)
#include "tst_save_targets.moc"
