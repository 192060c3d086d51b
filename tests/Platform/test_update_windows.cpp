#include "Platform/freedesktop/UpdateWindows.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace morvane;

namespace {

QDialog *updateWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible() && dialog->findChild<QDialogButtonBox *>())
            return dialog;
    }
    return nullptr;
}

QPushButton *button(QDialog *dialog, const QString &text)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

} // namespace

class TestUpdateWindows : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void dismissIsNoAnswer();
};

void TestUpdateWindows::answers_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("choice");
    QTest::newRow("install") << "Installieren" << int(UpdateUserDriver::Choice::install);
    QTest::newRow("later") << "Später" << int(UpdateUserDriver::Choice::later);
    QTest::newRow("window closed") << "" << int(UpdateUserDriver::Choice::later);
}

void TestUpdateWindows::answers()
{
    QFETCH(QString, action);
    QFETCH(int, choice);
    UpdateWindows windows;
    QList<int> replies;
    const UpdateItem item{QStringLiteral("2.1.0"), QStringLiteral("<b>Not bold</b>"), QUrl(), QByteArray()};
    windows.showUpdate(item, false, true, [&replies](UpdateUserDriver::Choice c) { replies << int(c); });
    QDialog *dialog = updateWindow();
    QVERIFY(dialog);
    // Notes from the network are shown as they stand, never as markup.
    QCOMPARE(dialog->findChild<QPlainTextEdit *>()->toPlainText(), QStringLiteral("<b>Not bold</b>"));

    if (action.isEmpty())
        dialog->close();
    else
        button(dialog, action)->click();
    QCOMPARE(replies, QList<int>{choice});
    QTRY_VERIFY(!updateWindow());
}

void TestUpdateWindows::dismissIsNoAnswer()
{
    UpdateWindows windows;
    int replies = 0;
    windows.showUpdate(UpdateItem{QStringLiteral("2.1.0"), QString(), QUrl(), QByteArray()}, true, false,
                       [&replies](UpdateUserDriver::Choice) { ++replies; });
    QVERIFY(updateWindow());
    windows.dismiss();
    QTRY_VERIFY(!updateWindow());
    QCOMPARE(replies, 0);
}

QTEST_MAIN(TestUpdateWindows)
#include "test_update_windows.moc"
