/*
 * Answers fixed facts about the running build: the path to start it again, the version text, and
 * the website and support mail addresses.
 */
#include "System/AppEnvironment.h"

#include <QCoreApplication>

namespace morvane {

QString AppEnvironment::programPath()
{
    const QString appImage = qEnvironmentVariable("APPIMAGE");
    return appImage.isEmpty() ? QCoreApplication::applicationFilePath() : appImage;
}

QString AppEnvironment::versionText(const std::optional<QString> &shortVersion, const std::optional<QString> &build)
{
    // Example: versionText(std::nullopt, "42") gives "1.0 (42)", and empty strings for both give
    // "1.0 (1)".
    const QString version = shortVersion && !shortVersion->isEmpty() ? *shortVersion : QStringLiteral("1.0");
    const QString number = build && !build->isEmpty() ? *build : QStringLiteral("1");
    return version + QStringLiteral(" (") + number + u')';
}

QString AppEnvironment::version()
{
    return versionText(QStringLiteral(MORVANE_VERSION), QStringLiteral(MORVANE_BUILD_NUMBER));
}

const QUrl &AppEnvironment::website()
{
    // Built on the first call and kept for the whole run, so handing out a reference stays valid.
    static const QUrl url(QStringLiteral(MORVANE_WEBSITE));
    return url;
}

const QUrl &AppEnvironment::supportMail()
{
    static const QUrl url(QStringLiteral("mailto:") + QStringLiteral(MORVANE_SUPPORT_MAIL));
    return url;
}

} // namespace morvane
