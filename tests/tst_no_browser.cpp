// Opening a web page where the desktop has no browser to take it: the Help items, the links and
// the place lookup each say so in one message with the address to copy, instead of doing
// nothing visible; with a browser they open the page and say nothing. The same message comes,
// later and without the window waiting for it, when the desktop's handler (xdg-open) fails.
#include "app/frmAbout.h"
#include "app/frmMDI.h"
#include "tests/support/TestSupport.h"
#include "ui/shared/MessageBox.h"
#include "ui/shared/modHelp.h"
#include "ui/vedic/PlaceLookupComponent.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The visible widget of that name under the main window or any other open window.
QWidget* visible(const QString& name) {
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    return nullptr;
}

void click(const QString& name) {
    QWidget* widget = visible(name);
    QVERIFY2(widget, qPrintable(name));
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, 4));
    settle();
}

void type(const QString& name, const QString& text) {
    auto* box = qobject_cast<QLineEdit*>(visible(name));
    QVERIFY2(box, qPrintable(name));
    box->setText(text);
}

using Step = std::function<void(frmMDI*)>;

} // namespace

class NoBrowserTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void openingSaysWhenNoBrowserTakesTheAddress_data();
    void openingSaysWhenNoBrowserTakesTheAddress();
    void aHandlerThatFailsSaysSoLater_data();
    void aHandlerThatFailsSaysSoLater();

private:
    QPointer<frmMDI> main_;
    QTemporaryDir emptyPath_;
};

void NoBrowserTest::initTestCase() {
    TestSupport::isolate();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // No browser to be found: no xdg-open on the search path and none named in the
    // environment. (The headless platform cannot open addresses either.)
    qputenv("PATH", emptyPath_.path().toLocal8Bit());
    for (const char* name : {"BROWSER", "DEFAULT_BROWSER"})
        qunsetenv(name);
}

void NoBrowserTest::init() {
    MessageBox::clearShownMessages();
    main_ = new frmMDI;
    main_->resize(1280, 1000);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
}

void NoBrowserTest::cleanup() {
    TestSupport::closeMainWindow(main_);
}

void NoBrowserTest::openingSaysWhenNoBrowserTakesTheAddress_data() {
    QTest::addColumn<Step>("open");
    QTest::addColumn<QString>("address");
    const auto menuItem = [](const char* name) {
        return Step([name](frmMDI* main) {
            QAction* action = main->findChild<QAction*>(QLatin1String(name));
            QVERIFY(action);
            action->trigger();
        });
    };
    QTest::newRow("Help > Online Help")
        << menuItem("mnuOnline") << TestSupport::pageAddress(QStringLiteral("help-web-page"));
    QTest::newRow("Help > Check for Software Update")
        << menuItem("mnuUpdate") << TestSupport::pageAddress(QStringLiteral("download-web-page"));
    QTest::newRow("forum banner") << Step([](frmMDI*) {
        click(QStringLiteral("lblQuorvelBanner"));
    }) << TestSupport::pageAddress(QStringLiteral("home-page"));
    QTest::newRow("co-branding offer of the ascendant input") << Step([](frmMDI* main) {
        main->OpenCalculator(*TestSupport::vedicCalculator());
        settle();
        click(QStringLiteral("lblCoBrand"));
    }) << TestSupport::pageAddress(QStringLiteral("co-brand"));
    QTest::newRow("Your Sun Sign on the rising result") << Step([](frmMDI* main) {
        main->OpenCalculator(*TestSupport::risingCalculator());
        settle();
        type(QStringLiteral("txtName"), QStringLiteral("ANN"));
        click(QStringLiteral("cmdProceed"));
        click(QStringLiteral("Label19"));
    }) << TestSupport::pageAddress(QStringLiteral("co-brand"));
    QTest::newRow("About box link") << Step([](frmMDI*) {
        ShowAboutBox(TestSupport::existingMainWindow());
        settle();
        click(QStringLiteral("lblHomePage"));
    }) << TestSupport::pageAddress(QStringLiteral("home-page"));
    QTest::newRow("place lookup") << Step([](frmMDI* main) {
        main->OpenCalculator(*TestSupport::vedicCalculator());
        settle();
        type(QStringLiteral("txtMCity"), QStringLiteral("Pune"));
        type(QStringLiteral("txtMState"), QStringLiteral("Maharashtra"));
        type(QStringLiteral("txtMCountry"), QStringLiteral("India"));
        click(QStringLiteral("cmdBrowser"));
    })
                                  << PlaceLookupComponent::SearchAddress(
                                         QStringLiteral(
                                             "Pune Maharashtra India Latitude Longitude"))
                                         .toString(QUrl::FullyEncoded);
}

void NoBrowserTest::openingSaysWhenNoBrowserTakesTheAddress() {
    QFETCH(Step, open);
    QFETCH(QString, address);
    open(main_);
    if (QTest::currentTestFailed())
        return;

    const QList<MessageBox::Shown>& shown = MessageBox::shownMessages();
    QCOMPARE(shown.size(), 1);
    const MessageBox::Shown& message = shown.constFirst();
    QCOMPARE(message.title, QStringLiteral("Zenthari"));
    QCOMPARE(message.icon, MessageBox::Icon::Warning);
    QCOMPARE(message.buttons, MessageBox::Buttons::Ok);
    // The address stands alone on its last line, where it can be selected and copied.
    QCOMPARE(message.textKind, MessageBox::Text::Copyable);
    QVERIFY2(message.text.startsWith(QStringLiteral("No web browser could be started")),
             qPrintable(message.text));
    QCOMPARE(message.text.section(QLatin1Char('\n'), -1), address);
    // What to do about it.
    QVERIFY2(message.text.contains(QStringLiteral("Set up a default web browser")),
             qPrintable(message.text));

    // Once a browser takes addresses, the same step opens the page without a word.
    cleanup();
    init();
    UrlRecorder browser;
    open(main_);
    QVERIFY(MessageBox::shownMessages().isEmpty());
    QCOMPARE(browser.urls.size(), 1);
    QCOMPARE(browser.urls.constFirst().toString(QUrl::FullyEncoded), address);
}

void NoBrowserTest::aHandlerThatFailsSaysSoLater_data() {
    QTest::addColumn<bool>("slow");      // whether the desktop's xdg-open takes a while
    QTest::addColumn<QString>("ending"); // how it ends
    QTest::addColumn<bool>("says");
    QTest::newRow("no method available") << false << "exit 3" << true;
    QTest::newRow("fails after a while") << true << "exit 4" << true;
    QTest::newRow("ends by a signal") << false << "kill -KILL $$" << true;
    QTest::newRow("opens the page") << false << "exit 0" << false;
    QTest::newRow("opens the page after a while") << true << "exit 0" << false;
}

void NoBrowserTest::aHandlerThatFailsSaysSoLater() {
    // The desktop has an xdg-open; how it does is known only once it has ended. The click
    // returns at once, and a failure is said when it comes, with the address to copy.
    QFETCH(bool, slow);
    QFETCH(QString, ending);
    QFETCH(bool, says);
    QTemporaryDir bin;
    const QString handler = bin.filePath(QStringLiteral("xdg-open"));
    {
        QFile file(handler);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.address'\n%2\n"
                                  ": > '%1.done'\n%3\n")
                       .arg(handler, slow ? QStringLiteral("/bin/sleep 1") : QString(), ending)
                       .toUtf8());
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    const QByteArray pathBefore = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()));
    modHelp::WatchDesktopHandler();

    QAction* help = main_->findChild<QAction*>(QStringLiteral("mnuOnline"));
    QVERIFY(help);
    help->trigger();
    qputenv("PATH", pathBefore);
    // Not waited for: the handler had not ended when the click was over.
    if (slow)
        QVERIFY(!QFile::exists(handler + QStringLiteral(".done")));
    QVERIFY(MessageBox::shownMessages().isEmpty());

    const QString address = TestSupport::pageAddress(QStringLiteral("help-web-page"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(handler + QStringLiteral(".address")), 10000);
    if (says) {
        QTRY_COMPARE_WITH_TIMEOUT(MessageBox::shownMessages().size(), 1, 10000);
        const MessageBox::Shown& message = MessageBox::shownMessages().constFirst();
        QCOMPARE(message.icon, MessageBox::Icon::Warning);
        QCOMPARE(message.textKind, MessageBox::Text::Copyable);
        QVERIFY2(message.text.startsWith(QStringLiteral("No web browser could be started")),
                 qPrintable(message.text));
        QCOMPARE(message.text.section(QLatin1Char('\n'), -1), address);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(handler + QStringLiteral(".done")), 10000);
        QTest::qWait(200);
        QVERIFY(MessageBox::shownMessages().isEmpty());
    }
    QFile recorded(handler + QStringLiteral(".address"));
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(recorded.readAll()), address);
}

QTEST_MAIN(NoBrowserTest)
#include "tst_no_browser.moc"
