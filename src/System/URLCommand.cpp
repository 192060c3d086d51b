#include "System/URLCommand.h"

#include "Core/Clock.h"
#include "System/AppActions.h"
#include "System/WholeNumber.h"

#include <QCoreApplication>
#include <QTimeZone>
#include <QUrl>

namespace morvane {

Q_LOGGING_CATEGORY(commandsLog, "app.morvane.Morvane.commands")

namespace {

struct QueryItem
{
    QString name;
    std::optional<QString> value; // none for an item written without "="
};

// Read from the raw query: a generic parser cannot tell "min" (no value) from "min=" (empty).
QList<QueryItem> queryItems(const QUrl &url)
{
    QList<QueryItem> items;
    if (!url.hasQuery())
        return items;
    // The fully encoded query keeps "%26" and "%3D" escaped, so splitting on '&' and '=' splits
    // only at real separators; each part is decoded afterwards.
    const QString raw = url.query(QUrl::FullyEncoded);
    for (const QString &piece : raw.split(u'&')) {
        const qsizetype eq = piece.indexOf(u'=');
        const auto decode = [](const QString &s) { return QUrl::fromPercentEncoding(s.toUtf8()); };
        if (eq < 0)
            items.append({decode(piece), std::nullopt});
        else
            items.append({decode(piece.left(eq)), decode(piece.mid(eq + 1))});
    }
    return items;
}

// The first item whose name is one of names ends the search, with or without a value.
std::optional<QString> lookUp(const QList<QueryItem> &items, std::initializer_list<QStringView> names)
{
    for (const QueryItem &item : items) {
        // Names are compared in lower case, so "MIN=30" works; the wanted lists are written in
        // lower case, and values keep their case.
        const QString name = item.name.toLower();
        for (QStringView wanted : names) {
            // Example: for "?min&min=30" the first item wins and has no value, so parseStart
            // starts without a time limit.
            if (name == wanted)
                return item.value;
        }
    }
    return std::nullopt;
}

std::optional<URLCommand> parseStart(const QList<QueryItem> &items)
{
    // until is looked up before the minutes, so "until=17:30&min=5" starts until 17:30; a bare
    // "until" without "=" yields no value and falls through to the minutes.
    if (const std::optional<QString> until = lookUp(items, {u"until", u"bis"})) {
        QList<qint64> numbers;
        // Empty pieces and pieces that wholeNumber rejects are dropped, and only an exact count of
        // two is accepted; e.g. "17:30" gives 17 and 30, while "17:30:00" gives three numbers and
        // is refused.
        for (const QString &piece : until->split(u':', Qt::SkipEmptyParts)) {
            if (const auto n = wholeNumber(piece))
                numbers.append(*n);
        }
        if (numbers.size() != 2 || numbers[0] < 0 || numbers[0] > 23 || numbers[1] < 0 || numbers[1] > 59)
            return std::nullopt;
        return URLCommand::startUntil(TimeOfDay{numbers[0], numbers[1]});
    }
    const std::optional<QString> minutes = lookUp(items, {u"min", u"minutes", u"minuten"});
    if (!minutes)
        return URLCommand::start();
    const std::optional<qint64> n = wholeNumber(*minutes);
    // The same range as Intents::isValidMinutes: 1 to 1440.
    if (!n || *n < 1 || *n > 1440)
        return std::nullopt;
    return URLCommand::start(int(*n));
}

} // namespace

URLCommand URLCommand::start(std::optional<int> minutes)
{
    URLCommand command(Kind::start);
    command.m_minutes = minutes;
    return command;
}

URLCommand URLCommand::startUntil(TimeOfDay time)
{
    URLCommand command(Kind::startUntil);
    command.m_until = time;
    return command;
}

std::optional<URLCommand> URLCommand::fromText(const QString &text)
{
    // Checked before QUrl parses anything, so overlong text costs only a size comparison.
    if (text.size() > maximumLength) {
        qCInfo(commandsLog, "URL refused: %lld characters, longer than any command (at most %lld)",
               static_cast<long long>(text.size()), static_cast<long long>(maximumLength));
        return std::nullopt;
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return fromUrl(url);
}

std::optional<URLCommand> URLCommand::fromUrl(const QUrl &url)
{
    if (!url.isValid() || url.scheme().toLower() != u"morvane")
        return std::nullopt;

    QString word = url.host(QUrl::FullyDecoded);
    if (word.isEmpty()) {
        word = url.path(QUrl::FullyDecoded);
        qsizetype from = 0;
        qsizetype to = word.size();
        while (from < to && word[from] == u'/')
            ++from;
        while (to > from && word[to - 1] == u'/')
            --to;
        word = word.mid(from, to - from);
    }
    word = word.toLower();

    if (word == u"start" || word == u"on")
        return parseStart(queryItems(url));
    if (word == u"stop" || word == u"off")
        return stop();
    if (word == u"toggle")
        return toggle();
    if (word == u"open" || word.isEmpty())
        return open();
    if (word == u"settings" || word == u"preferences")
        return settings();
    return std::nullopt;
}

QString URLCommand::description() const
{
    switch (m_kind) {
    case Kind::start:
        // This text appears in the log line written by run.
        return m_minutes ? QStringLiteral("start(minutes: %1)").arg(*m_minutes)
                         : QStringLiteral("start(minutes: nil)");
    case Kind::startUntil:
        return QStringLiteral("startUntil(TimeOfDay(hour: %1, minute: %2))").arg(m_until.hour).arg(m_until.minute);
    case Kind::stop:
        return QStringLiteral("stop");
    case Kind::toggle:
        return QStringLiteral("toggle");
    case Kind::open:
        return QStringLiteral("open");
    case Kind::settings:
        return QStringLiteral("settings");
    }
    return {};
}

namespace {

// The same kind of clock as like (local, UTC, an offset or a zone).
QDateTime sameClockAs(const QDateTime &like, QDate date, QTime time)
{
    // The default case covers local time and UTC, which need nothing besides the spec.
    switch (like.timeSpec()) {
    case Qt::TimeZone:
        return QDateTime(date, time, like.timeZone());
    case Qt::OffsetFromUTC:
        return QDateTime(date, time, Qt::OffsetFromUTC, like.offsetFromUtc());
    default:
        return QDateTime(date, time, like.timeSpec());
    }
}

} // namespace

std::optional<QDateTime> nextOccurrence(TimeOfDay time, const QDateTime &now)
{
    const QDate today = now.date();
    const QTime wanted(int(time.hour), int(time.minute));
    // parseStart already limits hour and minute; this guards direct callers that pass something
    // like 24:00.
    if (!wanted.isValid())
        return std::nullopt;
    // A clock time skipped by a daylight-saving change becomes the first one after the gap.
    std::optional<QDateTime> moment;
    // Example: on a day when local clocks jump from 02:00 to 03:00, a wanted 02:30 yields no
    // candidate whose time reads 02:30 until t reaches 03:00. The loop stops once addSecs wraps t
    // past midnight, because t then falls below wanted.
    for (QTime t = wanted; t.isValid() && t >= wanted; t = t.addSecs(60)) {
        const QDateTime candidate = sameClockAs(now, today, t);
        if (candidate.isValid() && candidate.time() == t) {
            moment = candidate;
            break;
        }
    }
    if (!moment)
        return std::nullopt;
    // A moment equal to now counts as passed, so 17:30 asked for at 17:30:00 or later goes to the
    // next day.
    if (*moment > now)
        return moment;
    const QDateTime tomorrow = moment->addDays(1);
    return tomorrow.isValid() ? std::optional<QDateTime>(tomorrow) : std::nullopt;
}

void URLCommand::run(AppActions &actions, const Clock &clock) const
{
    qCInfo(commandsLog, "URL-Befehl: %s", qUtf8Printable(description()));
    switch (m_kind) {
    case Kind::start:
        // Minutes become seconds in 64 bits, just as Intents::start does.
        actions.start(m_minutes ? std::optional<qint64>(qint64(*m_minutes) * 60) : std::nullopt);
        break;
    case Kind::startUntil:
        // When no next moment can be found, the command does nothing.
        if (const auto until = nextOccurrence(m_until, clock.now()))
            actions.startUntil(*until);
        break;
    case Kind::stop:
        actions.stop();
        break;
    case Kind::toggle:
        actions.toggle();
        break;
    case Kind::open:
        // open toggles the popover, so running it while the popover is shown closes it.
        actions.togglePopover();
        break;
    case Kind::settings:
        actions.showSettings();
        break;
    }
}

QList<URLCommand::Example> URLCommand::examples()
{
    // Each example URL is parsed by fromText into the command its text describes.
    return {
        //: Example URL in the automation settings: switch on without a time limit
        {QStringLiteral("morvane://start"), QCoreApplication::translate("URLCommand", "Einschalten, ohne Zeitlimit")},
        //: Example URL in the automation settings: switch on for 30 minutes; the range is 1 to 1440
        {QStringLiteral("morvane://start?min=30"), QCoreApplication::translate("URLCommand", "Für 30 Minuten einschalten (1–1440)")},
        //: Example URL in the automation settings: switch on until a clock time
        {QStringLiteral("morvane://start?until=17:30"), QCoreApplication::translate("URLCommand", "Bis zu einer Uhrzeit einschalten")},
        //: Example URL in the automation settings: switch off
        {QStringLiteral("morvane://stop"), QCoreApplication::translate("URLCommand", "Ausschalten")},
        //: Example URL in the automation settings: switch on or off
        {QStringLiteral("morvane://toggle"), QCoreApplication::translate("URLCommand", "Ein- oder ausschalten")},
    };
}

} // namespace morvane
