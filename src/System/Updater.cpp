/*
 * Wraps the update framework for the rest of the program. A controller is made at construction
 * only when a factory is given. start() runs it once, subscribes to its change signals and mirrors
 * whether a check can run and the last check date into this object's properties. The automatic
 * preferences pass straight through to the controller. The delegate callbacks set and clear the
 * version on offer. Without a controller, the getters report false and state changes only through
 * the public setters.
 */
#include "System/Updater.h"

#include "Model/SharedInstance.h"
#include "Model/UserDefaults.h"
#include "System/Shell.h"

namespace morvane {

Updater::Updater(Shell &shell, const UpdateFrameworkFactory &factory, QObject *parent)
    : QObject(parent)
    , m_shell(shell)
{
    // An empty factory leaves m_controller null, and each use below tests for that. The factory is
    // handed this Updater.
    if (factory)
        m_controller = factory(*this);
}

Updater::~Updater() = default;

Updater &Updater::shared()
{
    return SharedInstance<Updater>::get();
}

void Updater::start()
{
    // A second call, or a call without a controller, returns here, so the connections are never
    // made twice.
    if (m_started || !m_controller)
        return;
    m_started = true;
    m_controller->startUpdater();

    // The framework outlives no Updater: it is owned here, so the connections die with us.
    UpdateFramework *framework = m_controller.get();
    // Each report reads the current value back from the framework, not from signal arguments.
    connect(framework, &UpdateFramework::canCheckForUpdatesChanged, this,
            [this, framework] { setCanCheck(framework->canCheckForUpdates()); });
    connect(framework, &UpdateFramework::lastUpdateCheckDateChanged, this,
            [this, framework] { setLastCheck(framework->lastUpdateCheckDate()); });
    // The initial report.
    setCanCheck(framework->canCheckForUpdates());
    setLastCheck(framework->lastUpdateCheckDate());
}

void Updater::checkNow()
{
    // False before start() and without a controller, unless a test has set it; then nothing
    // happens and no signal goes out.
    if (!m_canCheck)
        return;
    // The popover closes and the program comes forward first, so the check's window opens in
    // front.
    m_shell.closePopover();
    m_shell.activate();
    // Emitted even without a controller, so tests that set canCheck by hand still see the request.
    emit checkRequested();
    if (m_controller)
        m_controller->checkForUpdates();
}

QUrl Updater::defaultFeedUrl()
{
    return QUrl(QStringLiteral(MORVANE_UPDATE_FEED));
}

QString Updater::installedVersion()
{
    return QStringLiteral(MORVANE_VERSION);
}

QString Updater::serverHost()
{
    // Whitespace-only counts as unset. A configured text whose URL has no host falls back to the
    // built-in feed's host.
    const QString configured = UserDefaults::standard().value(QStringLiteral("updates.feedURL")).toString();
    const QUrl feed = configured.trimmed().isEmpty() ? defaultFeedUrl() : QUrl(configured.trimmed());
    return feed.host().isEmpty() ? defaultFeedUrl().host() : feed.host();
}

bool Updater::automaticallyChecks() const
{
    return m_controller && m_controller->automaticallyChecksForUpdates();
}

void Updater::setAutomaticallyChecks(bool on)
{
    // Stored first: whoever the signal wakes reads the new value back.
    if (m_controller)
        m_controller->setAutomaticallyChecksForUpdates(on);
    // Emitted even without a controller, in which case the getter still reads false.
    emit automaticallyChecksChanged();
}

bool Updater::automaticallyDownloads() const
{
    return m_controller && m_controller->automaticallyDownloadsUpdates();
}

void Updater::setAutomaticallyDownloads(bool on)
{
    if (m_controller)
        m_controller->setAutomaticallyDownloadsUpdates(on);
    emit automaticallyDownloadsChanged();
}

QVariant Updater::lastCheckValue() const
{
    // An invalid QVariant stands for "never checked", as the lastCheck property promises.
    return m_lastCheck ? QVariant(*m_lastCheck) : QVariant();
}

void Updater::setCanCheck(bool value)
{
    // Nothing is compared, so every call notifies, even when the value is unchanged.
    m_canCheck = value;
    emit canCheckChanged();
}

void Updater::setLastCheck(std::optional<QDateTime> value)
{
    m_lastCheck = std::move(value);
    emit lastCheckChanged();
}

void Updater::setPendingVersion(std::optional<QString> value)
{
    m_pendingVersion = std::move(value);
    emit pendingVersionChanged();
}

void Updater::willPresentUpdate(const UpdateItem &item, const UpdateState &state)
{
    setPendingVersion(item.displayVersion);
    // A scheduled check found it while the program was in the background: bring the window up.
    if (!state.userInitiated)
        m_shell.activate();
}

void Updater::didReceiveUserAttention(const UpdateItem &)
{
    // Once the user has attended to the offer, or the session ends, pendingVersion reads empty
    // again.
    setPendingVersion(std::nullopt);
}

void Updater::willEndUserSession()
{
    setPendingVersion(std::nullopt);
}

} // namespace morvane
