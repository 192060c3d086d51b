// The program ends only when asked to: not when the install notice, its only window, closes
// with "Trotzdem hier starten", nor when work that held the event loop open ends afterwards
// with no window on screen (as Qt's own quit lock would have it).
#include "App/Application.h"
#include "System/QuitRequest.h"

#include <QApplication>
#include <QEventLoopLocker>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace morvane;

class TestApplicationLifetime : public QObject
{
    Q_OBJECT

private slots:
    void runningHereAfterTheNoticeKeepsTheLoopRunning()
    {
        Application::keepRunningWithoutWindows();
        QuitRequest::watch(*QCoreApplication::instance());
        bool answered = false;
        QTimer::singleShot(0, this, [&answered] {
            // The notice as start-up shows it, answered with its escape button.
            QMessageBox box;
            box.addButton(QStringLiteral("Open"), QMessageBox::AcceptRole);
            QPushButton *here = box.addButton(QStringLiteral("Run here"), QMessageBox::RejectRole);
            QTimer::singleShot(100, here, &QPushButton::click);
            box.exec();
            answered = box.clickedButton() == here;
            // Work that held the loop open ends now, with no window on screen.
            { QEventLoopLocker busy; }
        });
        QTimer::singleShot(1000, this, [] { QCoreApplication::exit(7); });
        // Only the loop's own run knows of quits that nothing asked for.
        QCOMPARE(QCoreApplication::exec(), 7);
        QVERIFY(answered);
        QVERIFY(!QuitRequest::isPending());
    }
};

QTEST_MAIN(TestApplicationLifetime)
#include "test_application_lifetime.moc"
