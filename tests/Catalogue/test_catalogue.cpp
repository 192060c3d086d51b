/*
 * Checks the translation catalogues and the views that show their texts. The tests confirm that
 * every offered language loads from the resources and that English reaches each layer of code that
 * produces text. They also require finished translations to keep the placeholders of their German
 * keys, the build's catalogues to have every text translated and every count in all plural forms,
 * and views in every language to show no untranslated key and no text running out of its card.
 * currentEntries reads a .ts file into Entry records, and finishedEntries narrows them to finished
 * ones. Catalogue installs a translator and default locale for its lifetime and restores the old
 * locale when destroyed, so the view tests create one before building views.
 */
#include "Engine/JiggleEngine.h"
#include "Model/ConfigEnums.h"
#include "Model/UserDefaults.h"
#include "System/AppLanguage.h"
#include "System/URLCommand.h"
#include "UI/HeroCard.h"
#include "UI/RootViewLayout.h"
#include "UI/ViewEngine.h"
#include "UI/ViewFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QJSValue>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

using namespace morvane;

namespace {

// The offered language codes; each also forms the catalogue file names morvane_<code>.ts and
// morvane_<code>.qm.
const char *const languages[] = {"de", "en", "fr", "es", "it", "nl", "pt_BR", "pl", "ja", "ko", "zh_Hans", "zh_Hant"};

// %1 … %99, their %L forms, and the count markers %n / %Ln.
QStringList markers(const QString &text)
{
    // A marker is % with an optional L, then a number from 1 to 99 or n. In "%L1 von %2, %n× und
    // 100 %" it finds %L1, %2 and %n; the lone "%" matches nothing, and "%100" would be read as
    // %10.
    static const QRegularExpression marker(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    // Sorting and dropping duplicates make the comparison ignore order and repetition, so "%2 %1
    // %1" and "%1 %2" give the same list.
    found.sort();
    found.removeDuplicates();
    return found;
}

struct Entry
{
    QString context;
    QString source;
    QString comment;
    QStringList forms; // one, or one per count form
    // Set from the message's numerus="yes" attribute.
    bool plural = false;
    // True only when the translation element carries no type attribute at all.
    bool finished = false;
};

// The entries of a catalogue file that the sources still use (vanished ones left out).
QList<Entry> currentEntries(const QString &path, QString *error)
{
    QFile file(path);
    // On a file that cannot be opened, the error is set and the list is empty; callers check error
    // before trusting the entries.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    // The context name persists across messages until the next name element, so each message takes
    // the context it sits in.
    QString context;
    Entry entry;
    bool plural = false;
    // The type attribute of the last translation read; it decides at the message's end whether the
    // entry is kept.
    QString state;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"name") {
                context = xml.readElementText();
            } else if (name == u"message") {
                // Remembered separately from the entry, because the translation branch below needs
                // it to decide whether to read the text directly.
                plural = xml.attributes().value(QLatin1StringView("numerus")) == u"yes";
                // A new message starts a fresh Entry with the current context; the positional
                // initialiser sets plural and leaves finished false.
                entry = Entry{context, {}, {}, {}, plural};
            } else if (name == u"source") {
                entry.source = xml.readElementText();
            } else if (name == u"comment") {
                entry.comment = xml.readElementText();
            } else if (name == u"translation") {
                state = xml.attributes().value(QLatin1StringView("type")).toString();
                // Any type counts as not finished, whether unfinished, vanished or obsolete.
                entry.finished = state.isEmpty();
                // For a plural message the text is not read here, so the reader moves on into the
                // translation's numerusform children and appends one form for each.
                if (!plural)
                    entry.forms.append(xml.readElementText());
            } else if (name == u"numerusform") {
                entry.forms.append(xml.readElementText());
            }
        } else if (xml.isEndElement() && xml.name() == u"message" && state != u"vanished"
                   && state != u"obsolete") {
            // Appended at the message's end so that source, comment and all forms have been
            // gathered first; vanished and obsolete messages are dropped here.
            entries.append(entry);
        }
    }
    // A parse error is reported through error, while the entries read before it are still
    // returned.
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

// The finished entries; unfinished ones never reach the program.
QList<Entry> finishedEntries(const QString &path, QString *error)
{
    QList<Entry> entries = currentEntries(path, error);
    // Keeps only entries whose translation has no type, for example dropping the unfinished
    // "Offen" entry of the reader test.
    entries.removeIf([](const Entry &entry) { return !entry.finished; });
    return entries;
}

// The build's copy of a catalogue, brought up to date with every text in the sources.
QString builtFile(const QString &code)
{
    // Built from the MORVANE_BINARY_DIR environment variable; if it is unset, the path starts at
    // "/translations".
    return qEnvironmentVariable("MORVANE_BINARY_DIR") + QStringLiteral("/translations/morvane_%1.ts").arg(code);
}

QString sourceFile(const QString &code)
{
    return qEnvironmentVariable("MORVANE_SOURCE_DIR") + QStringLiteral("/translations/morvane_%1.ts").arg(code);
}

// The interface in one language, as the program sets it up: its catalogue and its locale.
class Catalogue
{
public:
    // English by default. The previous default locale is captured before anything changes, so the
    // destructor can put it back.
    explicit Catalogue(const QString &code = QStringLiteral("en"))
        : previousLocale(QLocale())
    {
        // Loads the compiled catalogue from the resources. If loading fails, neither the
        // translator nor the locale is touched and loaded stays false, which every user checks.
        loaded = translator.load(QStringLiteral(":/i18n/morvane_%1.qm").arg(code));
        if (loaded) {
            QCoreApplication::installTranslator(&translator);
            // The default locale is derived from the C locale and the language the loaded
            // catalogue declares, so numbers and dates follow the interface language.
            QLocale::setDefault(AppLanguage::interfaceLocale(QLocale::c(), translator.language()));
        }
    }
    // Undoes the constructor, so a later test without a Catalogue sees the untranslated German
    // keys and the old locale again.
    ~Catalogue()
    {
        QCoreApplication::removeTranslator(&translator);
        QLocale::setDefault(previousLocale);
    }
    QTranslator translator;
    QLocale previousLocale;
    bool loaded = false;
};

// How many count forms Qt's plural rules give each language.
int countForms(const QString &code)
{
    static const QHash<QString, int> forms = {
        {"de", 2}, {"en", 2}, {"fr", 2}, {"es", 2}, {"it", 2}, {"nl", 2}, {"pt_BR", 2},
        {"pl", 3}, {"ja", 1}, {"ko", 1}, {"zh_Hans", 1}, {"zh_Hant", 1}};
    // An unknown code gives 0, so a language missing from this table fails the count-form
    // comparison instead of passing silently.
    return forms.value(code);
}

// A German key as it may be shown: whole, or with its placeholders filled in.
QRegularExpression shownForm(const QString &source)
{
    static const QRegularExpression marker(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QString pattern;
    qsizetype at = 0;
    for (auto it = marker.globalMatch(source); it.hasNext();) {
        const auto match = it.next();
        // Literal text between markers is escaped, and each marker becomes ".+". For "Noch %1
        // Minuten" the pattern is "Noch " then ".+" then " Minuten".
        pattern += QRegularExpression::escape(source.mid(at, match.capturedStart() - at)) + QStringLiteral(".+");
        at = match.capturedEnd();
    }
    pattern += QRegularExpression::escape(source.mid(at));
    // The pattern is anchored to the whole text, so the example matches "Noch 5 Minuten" and the
    // key itself, but not a longer text that merely contains it. A filled-in value may span lines;
    // a key without markers must match exactly.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

// Texts whose painted line runs past the card (or view) they sit in.
void overflowing(QQuickItem *item, QQuickItem *frame, const QString &where, QStringList &found)
{
    // Hidden or fully transparent items are skipped together with their whole subtree.
    if (!item->isVisible() || item->opacity() == 0)
        return;
    const QByteArray type = item->metaObject()->className();
    // Class names are compared by prefix, and an item of one of these card types becomes the frame
    // for itself and everything below it.
    for (const char *card : {"Card_QMLTYPE", "HeroCard_QMLTYPE", "FormSection_QMLTYPE", "PermissionBanner_QMLTYPE"}) {
        if (type.startsWith(card))
            frame = item;
    }
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
        const qreal contentWidth = item->property("contentWidth").toReal();
        const int alignment = item->property("horizontalAlignment").toInt();
        // Finds where the painted line starts inside the item. With width 200 and contentWidth
        // 120, centred text starts at 40, right-aligned text at 80 and left-aligned text at 0.
        const qreal offset = alignment & Qt::AlignRight ? item->width() - contentWidth
                             : alignment & Qt::AlignHCenter ? (item->width() - contentWidth) / 2
                                                            : 0;
        // That start is mapped into the frame's coordinates, so nesting and margins between the
        // text and its card are taken into account.
        const qreal left = item->mapToItem(frame, QPointF(offset, 0)).x();
        // One pixel of slack on each side: in a frame 200 wide, a line from -0.5 to 200.8 passes,
        // while one ending at 201.5 is reported.
        if (left < -1 || left + contentWidth > frame->width() + 1)
            found.append(where + QStringLiteral(": runs out of its card: ") + item->property("text").toString()
                         + QStringLiteral(" (%1 to %2 of %3)").arg(left).arg(left + contentWidth).arg(frame->width()));
    }
    // The frame is passed down, so every text is measured against the innermost card above it, or
    // against the root when there is none.
    for (QQuickItem *child : item->childItems())
        overflowing(child, frame, where, found);
}

// Every text a view holds: the text properties of its items, their attached tool tips and
// accessible names, and the properties of the components that carry titles and help texts.
void collectTexts(QObject *object, QSet<QString> &texts)
{
    const QMetaObject *meta = object->metaObject();
    // Every readable property of type QString counts, whatever its name, so titles and help texts
    // of custom components are collected too.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.metaType() != QMetaType::fromType<QString>() || !property.isReadable())
            continue;
        const QString value = property.read(object).toString();
        if (!value.isEmpty())
            texts.insert(value);
    }
    // QObject children include attached objects such as tool tips and accessible names.
    for (QObject *child : object->children())
        collectTexts(child, texts);
    // Visual children whose QObject parent is some other object are missed by the walk above, so
    // they are visited here. Children that are also QObject children were already visited and are
    // skipped.
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        for (QQuickItem *child : item->childItems()) {
            if (child->parent() != item)
                collectTexts(child, texts);
        }
    }
}

// The item of that name in an item's tree, by visual children (a repeater's items are not
// QObject children of the item they show in).
QQuickItem *itemNamed(QQuickItem *item, const QString &name)
{
    // Depth-first in visual order; the first item with that name wins.
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

    static void languageRows(bool withGerman)
    {
        QTest::addColumn<QString>("code");
        // When withGerman is false, "de" is left out, since the German keys need no translation.
        for (const char *code : languages) {
            if (withGerman || qstrcmp(code, "de") != 0)
                QTest::newRow(code) << QString::fromLatin1(code);
        }
    }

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
        // Each offered code must have a compiled catalogue among the resources.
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
        QTest::newRow("status card in C++")
            << std::function<QString()>([] { return HeroCardTexts::title(JiggleEngine::Phase::off()); })
            << QStringLiteral("Off");
        QTest::newRow("key shown as it stands")
            << std::function<QString()>([] { return title(KeyChoice::f18); })
            << QStringLiteral("F18");
    }

    void englishReachesEveryLayer()
    {
        QFETCH(std::function<QString()>, text);
        QFETCH(QString, english);
        // The default English catalogue; the expected strings are English.
        Catalogue catalogue;
        QVERIFY(catalogue.loaded);
        QCOMPARE(text(), english);
    }

    void germanShowsWithoutCatalogue()
    {
        // Runs with no Catalogue alive, and earlier tests' catalogues have been removed on
        // destruction, so these titles come back as the German keys.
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
        // The same file as sourceFile(code): the catalogue kept with the sources.
        const QString path = qEnvironmentVariable("MORVANE_SOURCE_DIR") + QStringLiteral("/translations/morvane_%1.ts").arg(code);
        QString error;
        const QList<Entry> entries = finishedEntries(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const Entry &entry : entries) {
            const QString where = entry.context + QStringLiteral(" / ") + entry.source;
            QVERIFY2(!entry.forms.isEmpty(), qPrintable(where + QStringLiteral(": empty translation")));
            for (const QString &form : entry.forms) {
                QVERIFY2(!form.isEmpty(), qPrintable(where + QStringLiteral(": empty form")));
                // For example, "Noch %1" translated as "Jeszcze %2" fails, because the marker
                // lists [%1] and [%2] differ.
                QVERIFY2(markers(form) == markers(entry.source),
                         qPrintable(where + QStringLiteral(" -> ") + form));
            }
        }
    }

    // Every text in the sources, in every language but the German of the keys themselves.
    void everyTextIsTranslated_data() { languageRows(false); }

    void everyTextIsTranslated()
    {
        QFETCH(QString, code);
        QString error;
        // The build's copy holds every text currently in the sources, so any entry there that is
        // not finished is a text still missing its translation.
        const QList<Entry> entries = currentEntries(builtFile(code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // An empty catalogue would otherwise pass with nothing missing.
        QVERIFY(!entries.isEmpty());
        QStringList missing;
        for (const Entry &entry : entries) {
            if (!entry.finished)
                missing.append(entry.context + QStringLiteral(" / ") + entry.source);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    }

    // A count goes through %n with all of the language's count forms, German included, and one
    // is not shown like many (no "1 Tage").
    void countsHaveEveryPluralForm_data() { languageRows(true); }

    void countsHaveEveryPluralForm()
    {
        QFETCH(QString, code);
        QString error;
        const QList<Entry> entries = currentEntries(builtFile(code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        Catalogue catalogue(code);
        QVERIFY(catalogue.loaded);
        int plurals = 0;
        for (const Entry &entry : entries) {
            const QString where = entry.context + QStringLiteral(" / ") + entry.source;
            // An entry must be plural exactly when its key contains %n, so a count without plural
            // forms fails here, and so does plural marking without a count.
            QVERIFY2(entry.plural == entry.source.contains(QLatin1StringView("%n")),
                     qPrintable(where + QStringLiteral(": a count needs %n and plural forms")));
            if (!entry.plural)
                continue;
            ++plurals;
            QVERIFY2(entry.finished, qPrintable(where + QStringLiteral(": plural forms missing")));
            // Compared with the table above: Polish needs 3 forms, Japanese 1.
            QCOMPARE(entry.forms.size(), countForms(code));
            const QByteArray context = entry.context.toUtf8();
            const QByteArray source = entry.source.toUtf8();
            const QByteArray comment = entry.comment.toUtf8();
            // Looks the message up under its context, key and comment as the catalogue stores
            // them, with the count selecting the form; an empty comment is passed as null.
            const auto shown = [&](int n) {
                return QCoreApplication::translate(context, source, comment.isEmpty() ? nullptr : comment.constData(), n);
            };
            // The singular text must show the count itself.
            QVERIFY2(shown(1).contains(u'1'), qPrintable(shown(1)));
            // With only one form, German "%n Tage" gives "1 Tage" for 1, and "5 Tage" with 5
            // replaced by 1 gives the same, so the check fails. With the forms "%n Tag" and "%n
            // Tage", the two texts differ. Languages with a single form skip this check.
            if (countForms(code) > 1)
                QVERIFY2(shown(1) != shown(5).replace(u'5', u'1'), qPrintable(where + QStringLiteral(": ") + shown(1)));
        }
        // Makes sure the loop checked at least one plural entry rather than none.
        QVERIFY(plurals > 0);
    }

    // Each root view in each of its states, built with the interface in one language: no text it
    // holds may still be a German key that this language translates, and none may leave its card.
    void viewsInEveryLanguage_data() { languageRows(true); }

    void viewsInEveryLanguage()
    {
        QFETCH(QString, code);
        QString error;
        const QList<Entry> entries = finishedEntries(sourceFile(code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QList<std::pair<QString, QRegularExpression>> keys;
        for (const Entry &entry : entries) {
            // Keys whose translation equals the key are left out, since showing them as they stand
            // is correct; plural keys are left out too.
            if (!entry.plural && !entry.forms.contains(entry.source))
                keys.append({entry.source, shownForm(entry.source)});
        }
        // Only German may end up with no keys to look for.
        QVERIFY(code == QLatin1StringView("de") || !keys.isEmpty());

        Catalogue catalogue(code);
        QVERIFY(catalogue.loaded);
        test::ViewFixture fixture;
        QQmlEngine &engine = fixture.viewEngine();
        // Positioners and layouts place their items only in a window's polish step.
        QQuickWindow window;
        // Each check then resizes the window to fit the view it shows.
        window.resize(400, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList found;
        const auto check = [&](const QString &view, const QString &where) {
            fixture.advance(2);
            QVariantMap properties{{QStringLiteral("configStore"), QVariant::fromValue(fixture.configStoreObject())},
                                   {QStringLiteral("engine"), QVariant::fromValue(fixture.engineObject())},
                                   {QStringLiteral("host"), QVariant::fromValue(fixture.hostObject())}};
            // Only PopoverView receives the stats object.
            if (view == QLatin1StringView("PopoverView"))
                properties.insert(QStringLiteral("stats"), QVariant::fromValue(fixture.statsObject()));
            // The view is owned here and deleted at the end of each check, so views do not pile up
            // in the window.
            std::unique_ptr<QQuickItem> root(createRootView(engine, view, properties));
            QVERIFY2(root, qPrintable(where));
            // Calls the root's appeared method as the program would when it shows the view; the
            // return value is not checked.
            QMetaObject::invokeMethod(root.get(), "appeared");
            root->setParentItem(window.contentItem());
            root->setSize({root->implicitWidth(), root->implicitHeight()});
            window.resize(int(root->implicitWidth()), int(root->implicitHeight()));
            // The wait gives the window time to lay out the resized view before it is measured.
            QTest::qWait(100);
            overflowing(root.get(), root.get(), where, found);
            QSet<QString> texts;
            collectTexts(root.get(), texts);
            // More than 10 texts shows the view really was built and filled, so an empty view
            // cannot pass.
            QVERIFY2(texts.size() > 10, qPrintable(where));
            for (const QString &text : std::as_const(texts)) {
                // Every text is matched against every key's shown form, so a key displayed with
                // its placeholders filled in is also caught.
                for (const auto &[source, form] : keys) {
                    if (form.match(text).hasMatch())
                        found.append(where + QStringLiteral(": ") + text);
                }
            }
        };
        const char *const states[] = {"off", "waiting", "activeWithDeadline", "noPermission", "screenLocked",
                                      "systemAsleep", "appCondition", "offWithoutPermission", "offAfterTimer"};
        // The popover opens on the motion tab while each engine state is shown.
        UserDefaults().setValue(RootViewLayout::popover().key, QStringLiteral("motion"));
        for (const char *state : states) {
            fixture.enterState(QString::fromLatin1(state));
            fixture.setConfigValue(QStringLiteral("scheduleEnabled"), true);
            check(QStringLiteral("PopoverView"), QString::fromLatin1(state));
        }
        // One waiting state is then filled with moves, awake time, a running app and every rule
        // switched on, so each tab shows as much text as it can.
        fixture.enterState(QStringLiteral("waiting"));
        fixture.recordMoves(3);
        fixture.addAwake(4000, 1);
        fixture.launchApp(QStringLiteral("org.example.Editor"), QStringLiteral("Editor"));
        fixture.setConfigValue(QStringLiteral("appRuleEnabled"), true);
        fixture.setConfigValue(QStringLiteral("batteryRuleEnabled"), true);
        fixture.setConfigValue(QStringLiteral("autoStopEnabled"), true);
        fixture.setConfigValue(QStringLiteral("keyPressEnabled"), true);
        for (const char *tab : {"motion", "schedule", "rules", "stats"}) {
            UserDefaults().setValue(RootViewLayout::popover().key, QString::fromLatin1(tab));
            check(QStringLiteral("PopoverView"), QString::fromLatin1(tab));
        }
        // The settings views are built without permission, so any text that depends on permission
        // appears.
        fixture.setPermission(false);
        for (const char *tab : {"general", "menuBar", "automation", "about"}) {
            UserDefaults().setValue(RootViewLayout::settings().key, QString::fromLatin1(tab));
            check(QStringLiteral("SettingsView"), QStringLiteral("settings ") + QString::fromLatin1(tab));
        }
        // The same text can turn up in several states or tabs, so duplicates are removed before
        // the report.
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The icon sits in the desktop's panel, and programs are installed, not dropped into an
    // applications folder: no text names the Mac's menu bar or its Applications folder.
    void noTextNamesTheMacsPlaces_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("words");
        // The name is looked for only inside each language's quotation marks, such as
        // “Applications” in English or «Applications» in Spanish.
        const QString folder = QStringLiteral("Applications");
        QTest::newRow("de") << "de" << QStringList{"Menüleiste", "„" + folder + "“", "Anwendungsordner", "Programme-Ordner"};
        QTest::newRow("en") << "en" << QStringList{"menu bar", "“" + folder + "”", "applications folder"};
        // In French the name is looked for followed by a no-break space and ».
        QTest::newRow("fr") << "fr" << QStringList{"barre des menus", folder + "\u00a0»", "dossier des applications"};
        QTest::newRow("es") << "es" << QStringList{"barra de menús", "«" + folder + "»", "carpeta de aplicaciones"};
        QTest::newRow("it") << "it" << QStringList{"barra dei menu", "«" + folder + "»", "cartella delle applicazioni"};
        QTest::newRow("nl") << "nl" << QStringList{"menubalk", "‘" + folder + "’", "programmamap"};
        QTest::newRow("pt_BR") << "pt_BR" << QStringList{"barra de menus", "“" + folder + "”", "pasta de aplicativos"};
        QTest::newRow("pl") << "pl" << QStringList{"pasek menu", "pasku menu", "paska menu", "„" + folder + "”", "folderu aplikacji"};
        QTest::newRow("ja") << "ja" << QStringList{"メニューバー", "「" + folder + "」", "アプリケーションフォルダ"};
        QTest::newRow("ko") << "ko" << QStringList{"메뉴 막대", "'" + folder + "'", "응용 프로그램 폴더"};
        QTest::newRow("zh_Hans") << "zh_Hans" << QStringList{"菜单栏", "“" + folder + "”", "应用程序文件夹"};
        QTest::newRow("zh_Hant") << "zh_Hant" << QStringList{"選單列", "「" + folder + "」", "應用程式檔案夾"};
    }

    void noTextNamesTheMacsPlaces()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, words);
        QString error;
        const QList<Entry> entries = currentEntries(sourceFile(code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList found;
        for (const Entry &entry : entries) {
            // German shows its keys; the others their translations.
            const QStringList shown = code == QLatin1StringView("de") ? QStringList{entry.source} : entry.forms;
            for (const QString &text : shown) {
                for (const QString &word : words) {
                    // Found as a substring, ignoring case, anywhere in the shown text.
                    if (text.contains(word, Qt::CaseInsensitive))
                        found.append(entry.context + QStringLiteral(" / ") + text);
                }
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The rules tab's app-condition segments keep every title whole and at its full size, also
    // where one title is far longer than the others (Polish "Na pierwszym planie").
    void segmentTitlesKeepTheirNaturalSize_data() { languageRows(true); }

    void segmentTitlesKeepTheirNaturalSize()
    {
        QFETCH(QString, code);
        Catalogue catalogue(code);
        QVERIFY(catalogue.loaded);
        test::ViewFixture fixture;
        fixture.setConfigValue(QStringLiteral("appRuleEnabled"), true);
        // The popover opens on the rules tab with the app rule on, so the condition picker is
        // visible.
        UserDefaults().setValue(RootViewLayout::popover().key, QStringLiteral("rules"));
        QQuickWindow window;
        window.resize(400, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QVariantMap properties{{QStringLiteral("configStore"), QVariant::fromValue(fixture.configStoreObject())},
                                     {QStringLiteral("engine"), QVariant::fromValue(fixture.engineObject())},
                                     {QStringLiteral("host"), QVariant::fromValue(fixture.hostObject())},
                                     {QStringLiteral("stats"), QVariant::fromValue(fixture.statsObject())}};
        std::unique_ptr<QQuickItem> root(createRootView(fixture.viewEngine(), QStringLiteral("PopoverView"), properties));
        QVERIFY(root);
        root->setParentItem(window.contentItem());
        root->setSize({root->implicitWidth(), root->implicitHeight()});
        window.resize(int(root->implicitWidth()), int(root->implicitHeight()));
        QTest::qWait(100);
        // The picker is named "condition"; its three segments are named pill0 to pill2 and are
        // found through visual children.
        QQuickItem *picker = itemNamed(root.get(), QStringLiteral("condition"));
        QVERIFY(picker);
        QVERIFY(picker->isVisible());
        for (int i = 0; i < 3; ++i) {
            QQuickItem *pill = itemNamed(picker, QStringLiteral("pill%1").arg(i));
            QVERIFY(pill);
            QQuickItem *text = nullptr;
            // The last text item found among the pill's descendants is taken as its title.
            for (auto *item : pill->findChildren<QQuickItem *>()) {
                if (item->inherits("QQuickText"))
                    text = item;
            }
            QVERIFY(text);
            const QString title = text->property("text").toString();
            const QFont font = text->property("font").value<QFont>();
            // The width the title needs at the font the item asks for.
            const qreal natural = QFontMetricsF(font).horizontalAdvance(title);
            // The pixel size actually used for painting, read from fontInfo, which differs from
            // the requested size when the text is shrunk to fit.
            const int shownSize = text->property("fontInfo").value<QJSValue>().property(QStringLiteral("pixelSize")).toInt();
            const QString where = code + QStringLiteral(": ") + title;
            // The painted width may fall short of the natural width by at most one pixel.
            QCOMPARE_GE(text->property("contentWidth").toReal(), natural - 1);
            QVERIFY2(!text->property("truncated").toBool(), qPrintable(where));
            // The size painted must equal the size asked for, so shrinking a long title to fit
            // fails here.
            QVERIFY2(shownSize == font.pixelSize(), qPrintable(where + QStringLiteral(" shown at %1 px").arg(shownSize)));
            // Inside its pill, and the pills inside the picker.
            QCOMPARE_LE(text->mapToItem(pill, QPointF(text->width(), 0)).x(), pill->width());
            // The pill must end within the picker's width.
            QCOMPARE_LE(pill->x() + pill->width(), picker->width());
        }
    }

    // The reader above must see what it checks, or the placeholder test passes on nothing.
    void readerSeesFinishedEntriesOnly()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        // The sample holds a finished message with a wrong marker, a finished three-form plural
        // whose last form drops %n, an unfinished message and a vanished one.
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
        // Only the first two survive: the unfinished entry is not finished, and the vanished one
        // is never appended.
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0].context, QStringLiteral("Ctx"));
        QCOMPARE(entries[0].forms, QStringList{QStringLiteral("Jeszcze %2")});
        // Reading "Jeszcze %2" must produce a marker difference, which proves the placeholder test
        // can fail on what this reader returns.
        QVERIFY(markers(entries[0].forms[0]) != markers(entries[0].source));
        QCOMPARE(entries[1].forms.size(), 3);
        QVERIFY(markers(entries[1].forms[2]) != markers(entries[1].source));
        // A worked case for markers: the sorted result is %2, %L1, %n, and "100 %" contributes
        // nothing.
        QCOMPARE(markers(QStringLiteral("%L1 von %2, %n× und 100 %")), (QStringList{"%2", "%L1", "%n"}));
    }
};

QTEST_MAIN(TestCatalogue)
#include "test_catalogue.moc"
