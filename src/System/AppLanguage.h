#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;
class QTranslator;

namespace morvane {

class ProcessTable;

// The interface language: the system's, or one of twelve chosen for this program alone. A
// choice is read at start-up only, so it takes effect after a relaunch.
class AppLanguage
{
public:
    AppLanguage() = delete;

    struct Language
    {
        QString code; // as stored, e.g. "pt-BR"
        QString name; // in its own language, never translated
    };

    static const QString key; // "AppleLanguages"
    static const QString relaunchArgument; // "-relaunchedFrom"

    static const QList<Language> &all();

    // The chosen code, none for the system's languages.
    static std::optional<QString> selection();
    static void setSelection(const std::optional<QString> &code);

    // The choice in force for this run, recorded at start-up.
    static std::optional<QString> selectionAtLaunch();
    static void recordSelectionAtLaunch();

    // Installs the catalogue of the choice in force (or of the system's languages without one),
    // Qt's own catalogue, and the default locale of the language the interface then shows.
    // Call before any text is made.
    static void apply(QCoreApplication &app);
    // The locale for numbers, units and clock times beside a catalogue in that language
    // (empty: none loaded, the texts show in German).
    static QLocale interfaceLocale(const QLocale &system, const QString &catalogueLanguage);
    // Qt's own texts (dialog buttons, the file chooser) from the system's Qt translations.
    static bool loadQtCatalogue(QTranslator &translator, const QLocale &locale);

    // Starts a new instance that opens the settings window, then quits this one; a failed
    // start changes nothing.
    static void relaunch();
    static bool relaunch(const QString &program, qint64 ownPid);

    // In an instance started by relaunch(): waits up to 5 s for the one that started it to exit;
    // a quit request ends the wait at once.
    static void waitForPreviousInstance(const QStringList &arguments, const ProcessTable &processes);
    // The predecessor named in the arguments; none for a missing or malformed one.
    static std::optional<qint64> previousInstance(const QStringList &arguments);
    static bool wasRelaunched(const QStringList &arguments);
};

} // namespace morvane
