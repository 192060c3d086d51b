/*
 * Backs the settings frame in QML: config switches, menu icon and language choices, launch at
 * login, clipboard helpers, example commands and the text for the last update check. Config fields
 * go through write(). The launch-at-login state is cached and read back from the login item after
 * each change, and the language choice is kept locally and compared with the one at launch to tell
 * whether a restart is pending.
 */
#include "UI/SettingsFrame.h"

#include "Model/ConfigStore.h"
#include "System/AppEnvironment.h"
#include "System/AppLanguage.h"
#include "System/Intents.h"
#include "System/LoginItem.h"
#include "UI/SpaceWrap.h"
#include "UI/ViewEngine.h"
#include "System/URLCommand.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QUrl>
#include <QVariantMap>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>

namespace morvane {

TimeOfDay workdayEndFrom(int hour, int minute)
{
    // The time wraps within one day: 25:00 gives 01:00, and hour -1 gives -60, then 1380, which is
    // 23:00.
    int total = (hour * 60 + minute) % 1440;
    if (total < 0)
        total += 1440;
    return TimeOfDay(total / 60, total % 60);
}

bool languageRestartPending(const QString &picked, const std::optional<QString> &atLaunch)
{
    // No selection at launch counts as an empty code, so picking back the launch language clears
    // the pending restart.
    return picked != atLaunch.value_or(QString());
}

QString lastCheckText(const std::optional<QDateTime> &lastCheck, const QLocale &locale)
{
    if (!lastCheck || !lastCheck->isValid()) {
        return QCoreApplication::translate("SettingsView", "Noch nie",
                                           "Updates: noch nie nach Updates gesucht");
    }
    UErrorCode status = U_ZERO_ERROR;
    // A tag ICU cannot read falls back to the root locale, and the status is reset so the
    // formatter can still be created.
    icu::Locale icuLocale = icu::Locale::forLanguageTag(locale.bcp47Name().toStdString(), status);
    if (U_FAILURE(status)) {
        icuLocale = icu::Locale::getRoot();
        status = U_ZERO_ERROR;
    }
    // Day, abbreviated month, year, then the locale's own hour (with its AM/PM) and minute.
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createInstanceForSkeleton(u"yMMMdjmm", icuLocale, status));
    if (U_FAILURE(status) || !format)
        return locale.toString(lastCheck->toLocalTime(), QLocale::ShortFormat);
    // The formatter shows the time in the process's default time zone.
    format->adoptTimeZone(icu::TimeZone::createDefault());
    icu::UnicodeString text;
    format->format(UDate(lastCheck->toMSecsSinceEpoch()), text);
    // ICU's UTF-16 buffer is read as QChar units, whose sizes match.
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

namespace {

QList<Choice> menuIconChoices()
{
    QList<Choice> out;
    // Choices follow the order of allCases and carry a value and a symbol but no title.
    for (MenuIcon icon : allCases<MenuIcon>()) {
        Choice choice;
        choice.value = rawValue(icon);
        choice.symbol = symbol(icon, true);
        out.append(choice);
    }
    return out;
}

QList<Choice> languageChoices()
{
    QList<Choice> out;
    for (const AppLanguage::Language &language : AppLanguage::all()) {
        Choice choice;
        choice.value = language.code;
        choice.title = language.name;
        out.append(choice);
    }
    return out;
}

} // namespace

SettingsFrame::SettingsFrame(QObject *parent)
    : ViewModel(parent)
    , m_menuIcons(menuIconChoices())
    , m_languages(languageChoices())
    , m_language(AppLanguage::selection().value_or(QString()))
{
}

bool SettingsFrame::restartPending() const
{
    return languageRestartPending(m_language, AppLanguage::selectionAtLaunch());
}

QString SettingsFrame::busExample()
{
    return Intents::commandLine(QStringLiteral("Start"), QStringLiteral("30"));
}

QString SettingsFrame::filterExample()
{
    return Intents::commandLine(QStringLiteral("SetFocusFilter"), QStringLiteral("true"));
}

QVariantList SettingsFrame::urlExamples() const
{
    QVariantList out;
    for (const URLCommand::Example &example : URLCommand::examples())
        out.append(QVariantMap{{QStringLiteral("url"), example.url},
                               {QStringLiteral("description"), example.description}});
    return out;
}

QString SettingsFrame::version() const
{
    return AppEnvironment::version();
}

QString SettingsFrame::website() const
{
    return AppEnvironment::website().toString();
}

QString SettingsFrame::websiteLabel() const
{
    return AppEnvironment::website().host();
}

QString SettingsFrame::supportMail() const
{
    return AppEnvironment::supportMail().toString();
}

QString SettingsFrame::supportLabel() const
{
    return AppEnvironment::supportMail().path();
}

void SettingsFrame::setActivateOnLaunch(bool on)
{
    write([&](Config &c) { c.activateOnLaunch = on; });
}

void SettingsFrame::setHotKeyEnabled(bool on)
{
    write([&](Config &c) { c.hotKeyEnabled = on; });
}

void SettingsFrame::setShowMenuBarCountdown(bool on)
{
    write([&](Config &c) { c.showMenuBarCountdown = on; });
}

void SettingsFrame::setAnimateMenuIcon(bool on)
{
    write([&](Config &c) { c.animateMenuIcon = on; });
}

void SettingsFrame::setMenuIcon(const QString &raw)
{
    if (const auto icon = fromRawValue<MenuIcon>(raw))
        write([&](Config &c) { c.menuIcon = *icon; });
}

void SettingsFrame::setWorkdayEnd(int hour, int minute)
{
    write([&](Config &c) { c.workdayEnd = workdayEndFrom(hour, minute); });
}

void SettingsFrame::resetConfig()
{
    write([](Config &c) { c = Config(); });
}

LoginItem &SettingsFrame::loginItem() const
{
    // Outside a view engine with a login item: none, which is never on and refuses changes.
    static LoginItem none(nullptr);
    const ViewContext *context = viewContext(this);
    return context && context->loginItem ? *context->loginItem : none;
}

bool SettingsFrame::launchAtLogin() const
{
    // Read when the view first asks: the login item comes with the engine that made the frame.
    if (!m_launchAtLogin)
        m_launchAtLogin = loginItem().isEnabled();
    return *m_launchAtLogin;
}

void SettingsFrame::refreshLaunchAtLogin()
{
    const bool enabled = loginItem().isEnabled();
    // A cache that was never filled compares unequal to any bool, so the first refresh always
    // stores the value and notifies.
    if (enabled == m_launchAtLogin)
        return;
    m_launchAtLogin = enabled;
    emit launchAtLoginChanged();
}

void SettingsFrame::setLaunchAtLogin(bool on)
{
    // A refusal is logged by the login item; the switch then shows what the desktop kept.
    LoginItem &item = loginItem();
    item.set(on);
    // The state is read back after set() and the change signal is sent even when nothing changed,
    // so a refused switch springs back in the view.
    m_launchAtLogin = item.isEnabled();
    emit launchAtLoginChanged();
}

void SettingsFrame::setLanguage(const QString &code)
{
    // Choosing the same code again writes nothing and sends no signal.
    if (code == m_language)
        return;
    m_language = code;
    // An empty code clears the stored selection.
    AppLanguage::setSelection(code.isEmpty() ? std::nullopt : std::optional<QString>(code));
    emit languageChanged();
}

void SettingsFrame::relaunch()
{
    AppLanguage::relaunch();
}

void SettingsFrame::copyToClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // The clipboard is cleared before the new text is set.
    clipboard->clear();
    clipboard->setText(text);
}

void SettingsFrame::offerSelection(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Only platforms with a primary selection take the text; elsewhere nothing happens.
    if (clipboard->supportsSelection())
        clipboard->setText(text, QClipboard::Selection);
}

QString SettingsFrame::wrapAtSpaces(const QString &text, const QFont &font, qreal width)
{
    return morvane::wrapAtSpaces(text, QFontMetricsF(font), width);
}

bool SettingsFrame::openUrl(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    // Text without a scheme, such as a bare host name, is refused before the desktop is asked.
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

QString SettingsFrame::lastCheckText(const QDateTime &lastCheck)
{
    // An invalid time takes the never-checked text, and the default QLocale sets the format.
    return morvane::lastCheckText(lastCheck.isValid() ? std::optional<QDateTime>(lastCheck)
                                                      : std::nullopt,
                                  QLocale());
}

} // namespace morvane
