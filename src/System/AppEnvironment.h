#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace morvane {

// Facts about this build shown in the about tab.
class AppEnvironment
{
public:
    AppEnvironment() = delete;

    // "1.0.0 (1)": the version, then the build number in parentheses.
    static QString version();
    static const QUrl &website();
    static const QUrl &supportMail();

    // The file the user started: the AppImage file when run as one, else this executable.
    static QString programPath();

    // Missing parts read as "1.0" and "1".
    static QString versionText(const std::optional<QString> &shortVersion, const std::optional<QString> &build);
};

} // namespace morvane
