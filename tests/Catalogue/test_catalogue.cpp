#include "Engine/JiggleEngine.h"
#include "Model/ConfigEnums.h"
#include "System/URLCommand.h"
#include "UI/HeroCard.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>

using namespace morvane;

namespace {

const char *const languages[] = {"de", "en", "fr", "es", "it", "nl", "pt_BR", "pl", "ja", "ko", "zh_Hans", "zh_Hant"};

// %1 … %99, their %L forms, and the count markers %n / %Ln.
QStringList markers(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    found.removeDuplicates();
    return found;
}

struct Entry
{
    QString context;
    QString source;
    QStringList forms; // one, or one per count form
};

// The finished entries of a catalogue file; vanished and unfinished ones never reach the program.
QList<Entry> finishedEntries(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    bool plural = false;
    bool finished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"name") {
                context = xml.readElementText();
            } else if (name == u"message") {
                entry = Entry{context, {}, {}};
                plural = xml.attributes().value(QLatin1StringView("numerus")) == u"yes";
            } else if (name == u"source") {
                entry.source = xml.readElementText();
            } else if (name == u"translation") {
                finished = xml.attributes().value(QLatin1StringView("type")).isEmpty();
                if (!plural)
                    entry.forms.append(xml.readElementText());
            } else if (name == u"numerusform") {
                entry.forms.append(xml.readElementText());
            }
        } else if (xml.isEndElement() && xml.name() == u"message" && finished) {
            entries.append(entry);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

class EnglishCatalogue
{
public:
    EnglishCatalogue()
    {
        loaded = translator.load(QStringLiteral(":/i18n/morvane_en.qm"));
        if (loaded)
            QCoreApplication::installTranslator(&translator);
    }
    ~EnglishCatalogue() { QCoreApplication::removeTranslator(&translator); }
    QTranslator translator;
    bool loaded = false;
};

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void everyOfferedLanguageIsBuiltIn_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : languages)
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void everyOfferedLanguageIsBuiltIn()
    {
        QFETCH(QString, code);
        QTranslator translator;
        QVERIFY2(translator.load(QStringLiteral(":/i18n/morvane_%1.qm").arg(code)), qPrintable(code));
    }

    // Through the code that shows them, so a context the catalogue does not know shows up here.
    void englishReachesEveryLayer_data()
    {
        QTest::addColumn<std::function<QString()>>("text");
        QTest::addColumn<QString>("english");
        QTest::newRow("engine pause title")
            << std::function<QString()>([] { return JiggleEngine::title(JiggleEngine::PauseReason::screenLocked); })
            << QStringLiteral("Paused");
        QTest::newRow("engine stop note")
            << std::function<QString()>([] { return JiggleEngine::StopReason(JiggleEngine::StopReason::timer).note().value_or(QString()); })
            << QStringLiteral("Timer expired.");
        QTest::newRow("setting enum")
            << std::function<QString()>([] { return title(MovementMode::natural); })
            << QStringLiteral("Natural");
        QTest::newRow("text with a key of its own")
            << std::function<QString()>([] { return title(ScrollMode::off); })
            << QStringLiteral("Off");
        QTest::newRow("shell example")
            << std::function<QString()>([] { return URLCommand::examples().value(0).description; })
            << QStringLiteral("Switch on, no time limit");
        QTest::newRow("status card")
            << std::function<QString()>([] { return HeroCardTexts::title(JiggleEngine::Phase::waiting()); })
            << QStringLiteral("Ready");
        QTest::newRow("key shown as it stands")
            << std::function<QString()>([] { return title(KeyChoice::f18); })
            << QStringLiteral("F18");
    }

    void englishReachesEveryLayer()
    {
        QFETCH(std::function<QString()>, text);
        QFETCH(QString, english);
        EnglishCatalogue catalogue;
        QVERIFY(catalogue.loaded);
        QCOMPARE(text(), english);
    }

    void germanShowsWithoutCatalogue()
    {
        QCOMPARE(title(ScrollMode::off), QStringLiteral("Aus"));
        QCOMPARE(title(MovementMode::natural), QStringLiteral("Natürlich"));
    }

    void translationsKeepTheirPlaceholders_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : languages)
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void translationsKeepTheirPlaceholders()
    {
        QFETCH(QString, code);
        const QString path = qEnvironmentVariable("MORVANE_SOURCE_DIR") + QStringLiteral("/translations/morvane_%1.ts").arg(code);
        QString error;
        const QList<Entry> entries = finishedEntries(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const Entry &entry : entries) {
            const QString where = entry.context + QStringLiteral(" / ") + entry.source;
            QVERIFY2(!entry.forms.isEmpty(), qPrintable(where + QStringLiteral(": empty translation")));
            for (const QString &form : entry.forms) {
                QVERIFY2(!form.isEmpty(), qPrintable(where + QStringLiteral(": empty form")));
                QVERIFY2(markers(form) == markers(entry.source),
                         qPrintable(where + QStringLiteral(" -> ") + form));
            }
        }
    }

    // The reader above must see what it checks, or the placeholder test passes on nothing.
    void readerSeesFinishedEntriesOnly()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>Ctx</name>
    <message>
        <source>Noch %1</source>
        <translation>Jeszcze %2</translation>
    </message>
    <message numerus="yes">
        <source>%n Minuten</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>minut</numerusform>
        </translation>
    </message>
    <message>
        <source>Offen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt</source>
        <translation type="vanished">Stary</translation>
    </message>
</context>
</TS>
)");
        file.close();
        QString error;
        const QList<Entry> entries = finishedEntries(file.fileName(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0].context, QStringLiteral("Ctx"));
        QCOMPARE(entries[0].forms, QStringList{QStringLiteral("Jeszcze %2")});
        QVERIFY(markers(entries[0].forms[0]) != markers(entries[0].source));
        QCOMPARE(entries[1].forms.size(), 3);
        QVERIFY(markers(entries[1].forms[2]) != markers(entries[1].source));
        QCOMPARE(markers(QStringLiteral("%L1 von %2, %n× und 100 %")), (QStringList{"%2", "%L1", "%n"}));
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
