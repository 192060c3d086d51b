/*
 * Runs qmllint over QML files and turns its JSON report into "member on type" strings, one for
 * each missing member whose type name ends in Store, Engine, Model, Frame or Recording. One test
 * lints a fixture of deliberate misspellings and requires each of them to be reported, which
 * proves the check can see them. The other lints every QML file of the module and requires the
 * list to be empty. Paths and the lint program come from the QMLLINT, QML_IMPORT_ROOT, FIXTURE_DIR
 * and QML_MODULE_DIR macros, which are defined outside this file.
 */
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

// The views hold their objects under declared types, so QML's type check knows every member
// they read or call: a misspelt one is reported before the program runs.
class TestQmlTypes : public QObject
{
    Q_OBJECT

    // "member on type" for each member qmllint could not find on a store, the engine or a view
    // model (its reports about drawn items are not reliable in Qt 6.4).
    static QStringList unknownMembers(const QStringList &files)
    {
        QProcess lint;
        // --json with - sends the report to standard output, which is read below. -I adds the
        // import root so the module's types resolve.
        lint.start(QStringLiteral(QMLLINT),
                   QStringList{QStringLiteral("-I"), QStringLiteral(QML_IMPORT_ROOT),
                               QStringLiteral("--json"), QStringLiteral("-")}
                       + files);
        // Waits up to 240000 ms. On a timeout, or when no JSON object comes back, a placeholder
        // entry is returned, and that fails both tests: it is not one of the expected names, and
        // it makes the list non-empty.
        if (!lint.waitForFinished(240000)) {
            qWarning("qmllint did not finish");
            return {QStringLiteral("(qmllint did not finish)")};
        }
        const QJsonDocument report = QJsonDocument::fromJson(lint.readAllStandardOutput());
        if (!report.isObject())
            return {QStringLiteral("(qmllint wrote no report)")};
        // Capture 1 is the member and capture 2 the type name with any morvane:: prefix removed.
        // Warnings about types with other endings do not match and are dropped.
        static const QRegularExpression missing(
            QStringLiteral("^(?:Property|Member) \"(\\w+)\" not found on type \"(?:morvane::)?(\\w+(?:Store|Engine|Model|Frame|Recording))\""));
        QStringList out;
        for (const QJsonValue &file : report[QStringLiteral("files")].toArray()) {
            for (const QJsonValue &warning : file[QStringLiteral("warnings")].toArray()) {
                const auto match = missing.match(warning[QStringLiteral("message")].toString());
                if (match.hasMatch())
                    out << match.captured(1) + QStringLiteral(" on ") + match.captured(2);
            }
        }
        return out;
    }

private slots:
    void misspeltMembersAreReported()
    {
        const QStringList found =
            unknownMembers({QStringLiteral(FIXTURE_DIR "/MisspeltMembers.qml")});
        const QStringList expected{
            QStringLiteral("isEnabeld on JiggleEngine"),
            QStringLiteral("confg on ConfigStore"),
            QStringLiteral("todya on StatsStore"),
            QStringLiteral("showMenuBarCountdwn on SettingsFrame"),
            QStringLiteral("titleOff on ChoiceModel"),
            QStringLiteral("setAnimateMenuIcn on SettingsFrame"),
            QStringLiteral("setHumanise on MotionTabModel"),
            QStringLiteral("configStor on MotionTabModel"),
        };
        for (const QString &member : expected)
            QVERIFY2(found.contains(member), qPrintable(member + QStringLiteral(" not reported")));
    }

    void viewsUseOnlyMembersTheirTypesHave()
    {
        const QDir module(QStringLiteral(QML_MODULE_DIR));
        QStringList files;
        for (const QString &name : module.entryList({QStringLiteral("*.qml")}, QDir::Files))
            files << module.filePath(name);
        // Guards against a wrong directory, where nothing would be linted and the empty result
        // would pass.
        QVERIFY(files.size() > 20);
        const QStringList found = unknownMembers(files);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(", "))));
    }
};

QTEST_GUILESS_MAIN(TestQmlTypes)
#include "test_qml_types.moc"
