/*
 * Follows the desktop's colour scheme through the settings portal. Three Read calls go out at
 * construction, and SettingChanged signals arrive later; both pass through unwrapped() into
 * store(), which keeps the three values. Each stored value, and each change of the optional
 * desktop theme, reruns update(). It picks the first source with an opinion and emits
 * schemeChanged only when the result differs. The GTK settings file and GTK_THEME are read afresh
 * on each update but not watched, so a change there shows only when another source triggers one.
 */
#include "Platform/freedesktop/PortalColorScheme.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QSettings>

namespace morvane {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kGnome = QStringLiteral("org.gnome.desktop.interface");

// Older portals wrap the value in a second variant.
QVariant unwrapped(QVariant value)
{
    // At most four layers are peeled; a uint wrapped twice, say, takes two turns and leaves as the
    // plain uint.
    for (int depth = 0; depth < 4; ++depth) {
        if (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
            value = value.value<QDBusVariant>().variant();
        else if (value.userType() == qMetaTypeId<QDBusArgument>()
                 && value.value<QDBusArgument>().currentType() == QDBusArgument::VariantType)
            value = value.value<QDBusArgument>().asVariant();
        else
            break;
    }
    return value;
}

} // namespace

PortalColorScheme::PortalColorScheme(QDBusConnection sessionBus, QString gtkSettingsFile,
                                     std::unique_ptr<ColorSchemePreference> desktopTheme,
                                     QObject *parent)
    : ColorSchemePreference(parent)
    , m_bus(std::move(sessionBus))
    , m_gtkSettingsFile(std::move(gtkSettingsFile))
    , m_desktopTheme(std::move(desktopTheme))
{
    if (m_desktopTheme)
        connect(m_desktopTheme.get(), &ColorSchemePreference::schemeChanged, this, &PortalColorScheme::update);
    // From whichever process serves the portal: it may start, or restart, after us.
    m_bus.connect(QString(), kPath, kInterface, QStringLiteral("SettingChanged"), this,
                  SLOT(settingChanged(QDBusMessage)));
    update(); // GTK's own settings, until the portal answers
    // The three reads go out together and may be answered in any order; each answer stores and
    // updates, so the scheme can change more than once before all are in.
    read(kAppearance, QStringLiteral("color-scheme"));
    read(kGnome, QStringLiteral("color-scheme"));
    read(kGnome, QStringLiteral("gtk-theme"));
}

void PortalColorScheme::read(const QString &nameSpace, const QString &key)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    message << nameSpace << key;
    // Parented to this object, so a call still pending dies with it; after an answer it is freed
    // with deleteLater.
    auto *call = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, nameSpace, key](QDBusPendingCallWatcher *done) {
        done->deleteLater();
        const QDBusMessage reply = done->reply();
        // An error, such as a portal that lacks the key, stores nothing: the setting keeps its
        // value and decide() falls through it.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return;
        store(nameSpace, key, unwrapped(reply.arguments().first()));
    });
}

void PortalColorScheme::settingChanged(const QDBusMessage &message)
{
    const QVariantList arguments = message.arguments();
    // The signal carries namespace, key and value; a message of any other shape is ignored.
    if (arguments.size() != 3)
        return;
    store(arguments.at(0).toString(), arguments.at(1).toString(), unwrapped(arguments.at(2)));
}

void PortalColorScheme::store(const QString &nameSpace, const QString &key, const QVariant &value)
{
    // Other settings return before update(), so they never cause a recomputation.
    if (nameSpace == kAppearance && key == QLatin1String("color-scheme")) {
        bool ok = false;
        const uint scheme = value.toUInt(&ok);
        // A value toUInt cannot read clears the setting instead of keeping the old one, leaving
        // decide() to the later sources.
        m_appearance = ok ? std::optional(scheme) : std::nullopt;
    } else if (nameSpace == kGnome && key == QLatin1String("color-scheme")) {
        m_gnomeScheme = value.toString();
    } else if (nameSpace == kGnome && key == QLatin1String("gtk-theme")) {
        m_gtkTheme = value.toString();
    } else {
        return;
    }
    update();
}

void PortalColorScheme::update()
{
    Scheme scheme = decide(m_appearance, m_gnomeScheme, m_gtkTheme);
    // The portal of a desktop without a colour scheme of its own (XFCE) knows nothing of the
    // theme its settings daemon switches.
    if (scheme == Scheme::noPreference && m_desktopTheme)
        scheme = m_desktopTheme->scheme();
    if (scheme == Scheme::noPreference)
        scheme = fromGtkSettings(m_gtkSettingsFile, qEnvironmentVariable("GTK_THEME"));
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    emit schemeChanged();
}

PortalColorScheme::Scheme PortalColorScheme::decide(std::optional<uint> appearance,
                                                    const QString &gnomeScheme,
                                                    const QString &gtkTheme)
{
    // The appearance values: 1 prefers dark, 2 prefers light; 0, any other number or no answer yet
    // falls through to GNOME's setting.
    if (appearance == 1u)
        return Scheme::dark;
    if (appearance == 2u)
        return Scheme::light;
    if (gnomeScheme == QLatin1String("prefer-dark"))
        return Scheme::dark;
    if (gnomeScheme == QLatin1String("prefer-light"))
        return Scheme::light;
    // The theme name can only vote dark; any other name leaves no preference.
    if (isDarkThemeName(gtkTheme))
        return Scheme::dark;
    return Scheme::noPreference;
}

PortalColorScheme::Scheme PortalColorScheme::fromGtkSettings(const QString &settingsFile,
                                                             const QString &gtkThemeVariable)
{
    // GTK_THEME is asked before the file and, like the theme name there, can only vote dark.
    if (isDarkThemeName(gtkThemeVariable))
        return Scheme::dark;
    if (settingsFile.isEmpty())
        return Scheme::noPreference;
    const QSettings gtk(settingsFile, QSettings::IniFormat);
    const QVariant prefersDark = gtk.value(QStringLiteral("Settings/gtk-application-prefer-dark-theme"));
    // Trimmed and lower-cased, so " TRUE" and "1" both count as dark.
    const QString flag = prefersDark.toString().trimmed().toLower();
    if (flag == QLatin1String("1") || flag == QLatin1String("true"))
        return Scheme::dark;
    if (isDarkThemeName(gtk.value(QStringLiteral("Settings/gtk-theme-name")).toString().trimmed()))
        return Scheme::dark;
    return Scheme::noPreference;
}

} // namespace morvane
