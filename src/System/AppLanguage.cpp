/*
 * Handles the interface language. The chosen code is stored under one settings key as a
 * one-element list. At start-up the choice is recorded and the matching translation catalogues and
 * default locale are installed. A new choice takes effect by relaunching: the new instance is
 * passed the old one's process id and waits for it to exit.
 */
#include "System/AppLanguage.h"

#include "Model/UserDefaults.h"
#include "Platform/ProcessTable.h"
#include "System/AppEnvironment.h"
#include "System/QuitRequest.h"
#include "System/WholeNumber.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QTimer>
#include <QTranslator>
#include <QVariant>

#include <limits>

#include <unistd.h>

namespace morvane {

const QString AppLanguage::key = QStringLiteral("AppleLanguages");
const QString AppLanguage::relaunchArgument = QStringLiteral("-relaunchedFrom");

namespace {

// Unset until recordSelectionAtLaunch runs; later calls to setSelection leave it alone, so it
// keeps describing the current run.
std::optional<QString> atLaunch;

// A linear scan of all(), used so that only listed codes ever become part of a resource path.
bool isOffered(const QString &code)
{
    for (const AppLanguage::Language &language : AppLanguage::all()) {
        if (language.code == code)
            return true;
    }
    return false;
}

} // namespace

const QList<AppLanguage::Language> &AppLanguage::all()
{
    // Codes with a region or script use a hyphen; apply turns it into an underscore, so "pt-BR"
    // loads ":/i18n/morvane_pt_BR".
    static const QList<Language> languages = {
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("pt-BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("zh-Hans"), QStringLiteral("简体中文")},
        {QStringLiteral("zh-Hant"), QStringLiteral("繁體中文")},
    };
    return languages;
}

// An empty string, an empty list, a list whose first element is not text, or any other stored type
// all give none.
std::optional<QString> AppLanguage::selection()
{
    const QVariant value = UserDefaults::standard().value(key);
    // The settings file writes a one-element list as plain text, so text counts as that list.
    QString first;
    if (value.metaType() == QMetaType::fromType<QStringList>()) {
        const QStringList list = value.toStringList();
        if (!list.isEmpty())
            first = list.first();
    } else if (value.metaType() == QMetaType::fromType<QString>()) {
        first = value.toString();
    } else if (value.metaType() == QMetaType::fromType<QVariantList>()) {
        const QVariantList list = value.toList();
        if (!list.isEmpty() && list.first().metaType() == QMetaType::fromType<QString>())
            first = list.first().toString();
    }
    if (first.isEmpty())
        return std::nullopt;
    return first;
}

void AppLanguage::setSelection(const std::optional<QString> &code)
{
    // A missing code removes the key, so the next start follows the system's languages.
    if (code)
        UserDefaults::standard().setValue(key, QStringList{*code});
    else
        UserDefaults::standard().remove(key);
    // The relaunched instance reads it moments later.
    UserDefaults::standard().sync();
}

std::optional<QString> AppLanguage::selectionAtLaunch()
{
    return atLaunch;
}

void AppLanguage::recordSelectionAtLaunch()
{
    atLaunch = selection();
}

// Example: a system locale en_GB with an "en" catalogue keeps en_GB and its British dates, while
// fr_FR with an "en" catalogue gives plain English.
QLocale AppLanguage::interfaceLocale(const QLocale &system, const QString &catalogueLanguage)
{
    // Without a catalogue the German source texts show, so numbers and units are German too.
    const QLocale shown(catalogueLanguage.isEmpty() ? QStringLiteral("de") : catalogueLanguage);
    // The system's own locale keeps its region's conventions where it speaks the same language.
    if (system.language() == shown.language() && system.script() == shown.script())
        return system;
    return shown;
}

void AppLanguage::apply(QCoreApplication &app)
{
    // Parented to the application, which owns it whether or not it gets installed.
    auto *catalogue = new QTranslator(&app);
    const std::optional<QString> chosen = selection();
    // Only an offered code reaches the catalogue's file name.
    bool loaded = chosen && isOffered(*chosen)
        ? catalogue->load(QStringLiteral(":/i18n/morvane_") + QString(*chosen).replace(u'-', u'_'))
        : catalogue->load(QLocale::system(), QStringLiteral("morvane"), QStringLiteral("_"),
                          QStringLiteral(":/i18n"));
    // The C and POSIX locales name no language, and a system that speaks none of ours would
    // otherwise read the German source texts: both get the neutral English.
    if (!loaded)
        loaded = catalogue->load(QStringLiteral(":/i18n/morvane_en"));
    if (loaded)
        app.installTranslator(catalogue);
    // An empty language here means no catalogue was loaded, which interfaceLocale treats as the
    // German source texts.
    const QLocale locale = interfaceLocale(QLocale::system(), loaded ? catalogue->language() : QString());
    QLocale::setDefault(locale);
    // Qt's own dialogs and buttons in the same language.
    auto *qtCatalogue = new QTranslator(&app);
    if (loadQtCatalogue(*qtCatalogue, locale))
        app.installTranslator(qtCatalogue);
}

bool AppLanguage::loadQtCatalogue(QTranslator &translator, const QLocale &locale)
{
    // Looks for qtbase_ plus the locale's language names in Qt's installed translations folder.
    return translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool AppLanguage::relaunch(const QString &program, qint64 ownPid)
{
    // The new instance gets "-relaunchedFrom <pid>". If the start fails, this instance keeps
    // running and false is returned.
    if (!QProcess::startDetached(program, {relaunchArgument, QString::number(ownPid)}))
        return false;
    // Queued so that quitting happens once control returns to the event loop, after the caller has
    // finished.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    return true;
}

void AppLanguage::relaunch()
{
    // programPath lets a packaged run start the package file again.
    relaunch(AppEnvironment::programPath(), ::getpid());
}

std::optional<qint64> AppLanguage::previousInstance(const QStringList &arguments)
{
    // Example: {"prog", "-relaunchedFrom", "1234"} gives 1234, while a flag in last place, "0", or
    // "3000000000" (above the qint32 maximum) each give none.
    const qsizetype at = arguments.indexOf(relaunchArgument);
    if (at < 0 || at + 1 >= arguments.size())
        return std::nullopt;
    const std::optional<qint64> pid = wholeNumber(arguments[at + 1]);
    // 0 and negative numbers name process groups, not a process.
    if (!pid || *pid <= 0 || *pid > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return pid;
}

bool AppLanguage::wasRelaunched(const QStringList &arguments)
{
    // True even when the process id after the flag is missing or malformed, unlike
    // previousInstance.
    return arguments.contains(relaunchArgument);
}

void AppLanguage::waitForPreviousInstance(const QStringList &arguments, const ProcessTable &processes)
{
    const std::optional<qint64> pid = previousInstance(arguments);
    if (!pid)
        return;
    // Polls every 50 ms for at most 5000 ms. It returns at once without a valid process id, and
    // stops early when that process is gone or a quit is pending.
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired() && processes.isInstanceRunning(*pid) && !QuitRequest::isPending()) {
        // A short local event loop keeps timers and other events running during each 50 ms pause,
        // instead of blocking the thread.
        QEventLoop slice;
        QTimer::singleShot(50, &slice, &QEventLoop::quit);
        slice.exec();
    }
}

} // namespace morvane
