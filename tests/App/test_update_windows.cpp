/*
 * Tests the update dialogs that UpdateWindows shows. Each test drives it through showUpdate,
 * dismiss or openPackage, then finds the open dialog by scanning the top-level widgets. The
 * answers test checks four things: a click or a closed window gives exactly one reply to the
 * callback, the notes appear as literal text, and the install button is missing when only a
 * website can be offered. The package test replaces the desktop's handler for file URLs with a
 * recording object, so an open can be seen without starting anything. The last test serves a feed
 * from a loopback server, runs a background check while another window holds the focus, and
 * expects the dialog to become the active window.
 */
#include "App/UpdateWindows.h"
#include "App/WindowActivation.h"
#include "Model/UserDefaults.h"
#include "System/Updater.h"
#include "support/FakeClock.h"
#include "support/LoopbackHttpServer.h"
#include "support/fakes/FakeShell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace morvane;

namespace {

// Takes the first visible top-level dialog that holds a QDialogButtonBox to be the update window,
// and returns null when there is none. The tests read null as "no update window open", so any
// other visible dialog with a button box would be mistaken for it.
QDialog *updateWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible() && dialog->findChild<QDialogButtonBox *>())
            return dialog;
    }
    return nullptr;
}

// Matches the visible label exactly and returns null when no button carries it; answers relies on
// that null to see that the install button is absent.
QPushButton *button(QDialog *dialog, const QString &text)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Stands in for the desktop's file opener.
class OpenedFiles : public QObject
{
    Q_OBJECT
public:
    // URLs passed to open, in call order; opensOnlyPackages counts them to tell whether a package
    // was handed to the desktop.
    QList<QUrl> urls;
public slots:
    // Reached through QDesktopServices::setUrlHandler by its slot name "open", so it must stay a
    // slot taking a QUrl.
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class TestUpdateWindows : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void dismissIsNoAnswer();
    void opensOnlyPackages_data();
    void opensOnlyPackages();
    void scheduledFindComesToTheFront();
};

// Each row gives the offer shown, the label of the button to click and the single choice the
// callback must receive; an empty label means the window is closed instead. Closing the window
// counts as later, and the website button of an announce-only offer reports install.
void TestUpdateWindows::answers_data()
{
    QTest::addColumn<int>("offer");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("choice");
    const int download = int(UpdateUserDriver::Offer::download);
    QTest::newRow("install") << download << "Installieren" << int(UpdateUserDriver::Choice::install);
    QTest::newRow("later") << download << "Später" << int(UpdateUserDriver::Choice::later);
    QTest::newRow("window closed") << download << "" << int(UpdateUserDriver::Choice::later);
    QTest::newRow("announced only: website")
        << int(UpdateUserDriver::Offer::visitWebsite) << "Website öffnen" << int(UpdateUserDriver::Choice::install);
}

void TestUpdateWindows::answers()
{
    QFETCH(int, offer);
    QFETCH(QString, action);
    QFETCH(int, choice);
    UpdateWindows windows;
    QList<int> replies;
    // The notes contain markup so that the plain-text check below can tell literal display from
    // rendering.
    const UpdateItem item{QStringLiteral("2.1.0"), QStringLiteral("<b>Not bold</b>"), QUrl(), QByteArray(), QByteArray()};
    // The callback appends each choice it gets, so a missing reply or a second one shows up as a
    // mismatch against the one-element list at the end.
    windows.showUpdate(item, UpdateUserDriver::Offer(offer), true, [&replies](UpdateUserDriver::Choice c) { replies << int(c); });
    QDialog *dialog = updateWindow();
    QVERIFY(dialog);
    // Notes from the network are shown as they stand, never as markup.
    QCOMPARE(dialog->findChild<QPlainTextEdit *>()->toPlainText(), QStringLiteral("<b>Not bold</b>"));
    // An update that cannot be checked is never offered for installing.
    QCOMPARE(button(dialog, QStringLiteral("Installieren")) != nullptr, offer != int(UpdateUserDriver::Offer::visitWebsite));

    // An empty action closes the window through its frame instead of a button, which must still
    // produce exactly one reply.
    if (action.isEmpty())
        dialog->close();
    else
        button(dialog, action)->click();
    // Exactly one entry: a dialog that reported both the click and its own closing would leave
    // two.
    QCOMPARE(replies, QList<int>{choice});
    // Polled, because the dialog may disappear only after queued events have been processed.
    QTRY_VERIFY(!updateWindow());
}

void TestUpdateWindows::dismissIsNoAnswer()
{
    UpdateWindows windows;
    int replies = 0;
    // Shown with an installDownloaded offer and false, unlike the rows of answers.
    windows.showUpdate(UpdateItem{QStringLiteral("2.1.0"), QString(), QUrl(), QByteArray(), QByteArray()},
                       UpdateUserDriver::Offer::installDownloaded, false, [&replies](UpdateUserDriver::Choice) { ++replies; });
    QVERIFY(updateWindow());
    // Dismissing closes the window from the program's side; the test then requires that the
    // callback was never called.
    windows.dismiss();
    QTRY_VERIFY(!updateWindow());
    QCOMPARE(replies, 0);
}

// Only the final suffix may decide: "evil.deb.sh" carries a package type in the middle but ends in
// a script, and must not be opened.
void TestUpdateWindows::opensOnlyPackages_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("opened");
    QTest::newRow("deb") << "morvane_2.0.0_amd64.deb" << true;
    QTest::newRow("rpm") << "morvane-2.0.0.x86_64.rpm" << true;
    QTest::newRow("desktop entry") << "evil.desktop" << false;
    QTest::newRow("java archive") << "evil.jar" << false;
    QTest::newRow("package type in the middle") << "evil.deb.sh" << false;
}

void TestUpdateWindows::opensOnlyPackages()
{
    QFETCH(QString, fileName);
    QFETCH(bool, opened);
    OpenedFiles desktop;
    // From here on, every file URL opened through QDesktopServices lands in desktop.open. The
    // handler is removed right after the call, so later tests get the default opener back.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    UpdateWindows windows;
    windows.openPackage(QStringLiteral("/tmp/cache/") + fileName);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(desktop.urls.size(), opened ? 1 : 0);
    // Opening a package, accepted or refused, must not bring up a dialog.
    QCOMPARE(updateWindow(), nullptr);
}

void TestUpdateWindows::scheduledFindComesToTheFront()
{
    QTemporaryDir dir;
    UserDefaults settings(dir.filePath(QStringLiteral("Morvane.conf")));
    test::LoopbackHttpServer server;
    test::FakeClock clock;
    server.serve(QStringLiteral("/feed.json"),
                 QStringLiteral(R"({"version": "2.0.0", "url": "m.deb", "sha256": "%1", "signature": "%2"})")
                     .arg(QString(64, u'0'), QString::fromLatin1(QByteArray(64, 's').toBase64()))
                     .toUtf8());
    // Points the updater at the local server's feed through the stored setting that FeedUpdater
    // reads.
    settings.setValue(QStringLiteral("updates.feedURL"), server.url(QStringLiteral("/feed.json")).toString());

    // The program works in the background: another window has the focus.
    QWidget elsewhere;
    elsewhere.setWindowTitle(QStringLiteral("elsewhere"));
    elsewhere.show();
    elsewhere.activateWindow();
    // Waits until the other window really has the focus, so the final check shows that the update
    // dialog took it over rather than found it free.
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));

    FeedUpdater *framework = nullptr;
    test::FakeShell shell;
    // When the updater asks the shell to activate the program, the fake passes the request on to
    // activateVisibleWindows.
    shell.onActivate = activateVisibleWindows;
    // The factory receives the delegate from Updater and builds the FeedUpdater with real
    // UpdateWindows. It also keeps a raw pointer so the test can start a check directly; ownership
    // passes to Updater through the returned unique_ptr.
    Updater updater(shell, [&](UpdateUserDriverDelegate &delegate) {
        auto made = std::make_unique<FeedUpdater>(settings, clock, std::make_unique<UpdateWindows>(), delegate,
                                                  FeedUpdaterOptions{QStringLiteral("1.0.0"), QUrl(), dir.filePath(QStringLiteral("cache")),
                                                                     QUrl(QStringLiteral("https://morvane.example/"))});
        framework = made.get();
        return made;
    });
    updater.start();
    // framework is set only inside the factory, so this call relies on start having already
    // invoked it.
    framework->checkInBackground();
    QTRY_VERIFY(updateWindow());
    // Checked separately from the dialog appearing, since the window can be visible before it is
    // activated.
    QTRY_VERIFY(updateWindow()->isActiveWindow());
    // Closed so it does not linger and get picked up by updateWindow in a later test.
    updateWindow()->close();
}

QTEST_MAIN(TestUpdateWindows)
#include "test_update_windows.moc"
