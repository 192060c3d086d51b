/*
 * Tests URLHandOver::deliver and URLHandOver::report. deliver sends a list of URLs to a callback
 * in batches of at most a given size and sorts them by the callback's answers into taken,
 * unconfirmed and not run; report turns such a result into a message. A data table supplies the
 * answer for each call and checks the batch sizes, that batches arrive in order without repeats,
 * and which URLs end up in each group. A second test checks that the report names exactly the URLs
 * that did not run.
 */
#include "App/URLHandOver.h"

#include <QTest>

using namespace morvane;

using Answer = URLHandOver::Answer;
// Registers the list type so it can serve as a column in the data table.
Q_DECLARE_METATYPE(QList<URLHandOver::Answer>)

namespace {

// Returns count distinct URLs numbered from 1, so their positions can be traced in the result; a
// count of 0 gives an empty list.
QStringList numberedURLs(int count)
{
    QStringList urls;
    for (int i = 1; i <= count; ++i)
        urls.append(QStringLiteral("morvane://start?min=%1").arg(i));
    return urls;
}

} // namespace

class TestURLHandOver : public QObject
{
    Q_OBJECT

private slots:
    // 151 URLs, 100 per call; the answers are those of the calls in turn.
    void deliver_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QList<int>>("callSizes");
        QTest::addColumn<int>("taken");      // the first this many were taken
        QTest::addColumn<int>("unconfirmed"); // then this many may have run; the rest did not
        QTest::newRow("all taken") << 151 << QList<Answer>{Answer::taken, Answer::taken} << QList<int>{100, 51} << 151 << 0;
        QTest::newRow("exactly one call") << 100 << QList<Answer>{Answer::taken} << QList<int>{100} << 100 << 0;
        QTest::newRow("one call more") << 101 << QList<Answer>{Answer::taken, Answer::taken} << QList<int>{100, 1} << 101 << 0;
        QTest::newRow("nothing to hand over") << 0 << QList<Answer>{} << QList<int>{} << 0 << 0;
        QTest::newRow("the second call refused")
            << 151 << QList<Answer>{Answer::taken, Answer::refused} << QList<int>{100, 51} << 100 << 0;
        QTest::newRow("the first call refused: the second is not sent")
            << 151 << QList<Answer>{Answer::refused} << QList<int>{100} << 0 << 0;
        // An unanswered call leaves its 100 URLs unconfirmed, since they may have run, and no
        // further call is made, so the remaining 51 are not run.
        QTest::newRow("the first call unanswered")
            << 151 << QList<Answer>{Answer::unanswered} << QList<int>{100} << 0 << 100;
        QTest::newRow("three calls, the last unanswered")
            << 250 << QList<Answer>{Answer::taken, Answer::taken, Answer::unanswered} << QList<int>{100, 100, 50} << 200 << 50;
    }

    void deliver()
    {
        QFETCH(int, count);
        QFETCH(QList<Answer>, answers);
        QFETCH(QList<int>, callSizes);
        QFETCH(int, taken);
        QFETCH(int, unconfirmed);
        const QStringList urls = numberedURLs(count);
        QStringList sent;
        QList<int> sizes;
        // The callback records each batch and answers from the row's list by call index. Any call
        // beyond that list is answered refused, so an unexpected extra call also shows up in
        // sizes.
        const URLHandOver::Result result = URLHandOver::deliver(urls, 100, [&](const QStringList &call) {
            sent += call;
            sizes.append(int(call.size()));
            return answers.value(sizes.size() - 1, Answer::refused);
        });
        QCOMPARE(sizes, callSizes);
        // Compares against a prefix of the input, so reordering, skipping or sending a URL twice
        // all fail.
        QCOMPARE(sent, urls.first(sent.size())); // in order, none twice
        // For "the second call refused", taken is 100 and unconfirmed 0: unconfirmed is then empty
        // and notRun is urls.mid(100), the 51 URLs of the refused call.
        QCOMPARE(result.unconfirmed, urls.mid(taken, unconfirmed));
        QCOMPARE(result.notRun, urls.mid(taken + unconfirmed));
        // complete() must hold exactly when every URL was taken, so both unconfirmed and refused
        // URLs make it false.
        QCOMPARE(result.complete(), taken == count);
    }

    // The report names exactly the URLs that did not run, and none that did.
    void reportNamesExactlyWhatDidNotRun()
    {
        const QStringList urls = numberedURLs(151);
        // Only the first batch starts with URL number 1, so the first call is taken and the second
        // refused, leaving URLs 101 to 151 not run.
        const URLHandOver::Result result = URLHandOver::deliver(urls, 100, [](const QStringList &call) {
            return call.first() == u"morvane://start?min=1" ? Answer::taken : Answer::refused;
        });
        const QString report = URLHandOver::report(result);
        // The report has a single line break; the text after "not run: ", split at spaces, must be
        // those 51 URLs in order.
        QCOMPARE(report.count(u'\n'), 1);
        const QString named = report.section(QStringLiteral("not run: "), 1).trimmed();
        QCOMPARE(named.split(u' '), urls.mid(100));
        // When every call is taken, the report is the empty string.
        QCOMPARE(URLHandOver::report(URLHandOver::deliver(urls, 100, [](const QStringList &) { return Answer::taken; })),
                 QString());
    }
};

QTEST_GUILESS_MAIN(TestURLHandOver)
#include "test_url_hand_over.moc"
