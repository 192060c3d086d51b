#include <QTest>
#include <QTranslator>

class TestCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void everyOfferedLanguageIsBuiltIn_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"de", "en", "fr", "es", "it", "nl", "pt_BR", "pl", "ja", "ko", "zh_Hans", "zh_Hant"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void everyOfferedLanguageIsBuiltIn()
    {
        QFETCH(QString, code);
        QTranslator translator;
        QVERIFY2(translator.load(QStringLiteral(":/i18n/morvane_%1.qm").arg(code)), qPrintable(code));
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
