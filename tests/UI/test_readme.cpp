// The README shows the settings window as a new user sees it in English: each table of it heads
// its columns with the tabs' titles, and each picture it links is there, named after its tab.
#include "UI/RootViewLayout.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

using namespace morvane;

namespace {

// Splits a Markdown table row into trimmed cells, dropping whatever lies before the first pipe and
// after the last one. For example, "| a | b |" splits into four parts, which become [a, b]. A line
// with fewer than two pipes gives an empty list, which the caller treats as not a row.
QStringList cells(const QString &row)
{
    QStringList out = row.split(u'|');
    if (out.size() < 3)
        return {};
    out = out.mid(1, out.size() - 2);
    for (QString &cell : out)
        cell = cell.trimmed();
    return out;
}

} // namespace

class TestReadme : public QObject
{
    Q_OBJECT

    QTranslator m_english;
    QString m_root;
    QStringList m_lines;

private slots:
    void initTestCase()
    {
        // The English translator is installed before any title is read, so RootViewLayout::title
        // returns the English text the README uses.
        QVERIFY(m_english.load(QStringLiteral(":/i18n/morvane_en.qm")));
        QVERIFY(QCoreApplication::installTranslator(&m_english));
        m_root = qEnvironmentVariable("MORVANE_SOURCE_DIR");
        QFile readme(m_root + QStringLiteral("/README.md"));
        QVERIFY2(readme.open(QIODevice::ReadOnly), qPrintable(readme.fileName()));
        m_lines = QString::fromUtf8(readme.readAll()).split(u'\n');
    }

    void settingsTablesNameTheTabsShown()
    {
        const RootViewLayout &settings = RootViewLayout::settings();
        QStringList titles;
        for (qsizetype i = 0; i < settings.tabs.size(); ++i)
            titles.append(settings.title(i));
        static const QRegularExpression picture(QStringLiteral("^!\\[(.*)\\]\\((docs/screenshots/(?:\\w+/)?settings-[^)]*)\\)$"));

        int tables = 0;
        // Starts at the third line because a picture row's header sits two lines above it, beyond
        // the separator row.
        for (qsizetype i = 2; i < m_lines.size(); ++i) {
            const QStringList row = cells(m_lines[i]);
            // Only rows whose first cell links a settings screenshot start a table to check.
            if (row.isEmpty() || !picture.match(row.first()).hasMatch())
                continue;
            ++tables;
            QCOMPARE(cells(m_lines[i - 2]), titles);
            for (qsizetype column = 0; column < row.size(); ++column) {
                const QRegularExpressionMatch match = picture.match(row[column]);
                QVERIFY2(match.hasMatch(), qPrintable(row[column]));
                QCOMPARE(match.captured(1), titles[column]);
                const QString file = match.captured(2);
                // The file name must be the lower-cased title, so a column titled About would need
                // settings-about.png.
                QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("settings-%1.png").arg(titles[column].toLower()));
                QVERIFY2(QFile::exists(m_root + u'/' + file), qPrintable(file));
            }
        }
        // Fails when no screenshot table was found, so a README without one cannot pass.
        QVERIFY(tables > 0);
    }
};

QTEST_GUILESS_MAIN(TestReadme)
#include "test_readme.moc"
