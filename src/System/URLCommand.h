#pragma once

#include "Model/Schedule.h"

#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <optional>

class QUrl;

namespace morvane {

class AppActions;
class Clock;

Q_DECLARE_LOGGING_CATEGORY(commandsLog)

// A command of the "morvane" URL scheme, e.g. morvane://start?min=30.
class URLCommand
{
public:
    enum class Kind { start, startUntil, stop, toggle, open, settings };

    struct Example
    {
        QString url;
        QString description;
    };

    static URLCommand start(std::optional<int> minutes = std::nullopt);
    static URLCommand startUntil(TimeOfDay time);
    static URLCommand stop() { return URLCommand(Kind::stop); }
    static URLCommand toggle() { return URLCommand(Kind::toggle); }
    static URLCommand open() { return URLCommand(Kind::open); }
    static URLCommand settings() { return URLCommand(Kind::settings); }

    // Nothing for a URL the scheme does not accept.
    static std::optional<URLCommand> fromUrl(const QUrl &url);
    // The same for a URL's text; a text longer than any command (maximumLength) is refused
    // unread, with a log line, so a huge one costs neither time nor memory.
    static std::optional<URLCommand> fromText(const QString &text);
    // Far above the longest useful command, whatever junk items it carries.
    static constexpr qsizetype maximumLength = 4096;

    // Logs the command, then performs it.
    void run(AppActions &actions, const Clock &clock) const;

    Kind kind() const { return m_kind; }
    std::optional<int> minutes() const { return m_minutes; }
    TimeOfDay until() const { return m_until; }
    // The case name with its values, as the log shows it.
    QString description() const;

    // Sample URLs with their (translated) descriptions, for the settings window.
    static QList<Example> examples();

    bool operator==(const URLCommand &) const = default;

private:
    explicit URLCommand(Kind kind) : m_kind(kind) {}

    Kind m_kind;
    std::optional<int> m_minutes;
    TimeOfDay m_until;
};

// The moment a clock time next comes after now: today, or tomorrow once it has passed.
// None when the calendar cannot form it.
std::optional<QDateTime> nextOccurrence(TimeOfDay time, const QDateTime &now);

} // namespace morvane
