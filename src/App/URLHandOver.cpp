#include "App/URLHandOver.h"

#include <algorithm>

namespace morvane {

URLHandOver::Result URLHandOver::deliver(const QStringList &urls, qsizetype perCall, const Send &send)
{
    Result result;
    perCall = std::max<qsizetype>(perCall, 1);
    for (qsizetype from = 0; from < urls.size(); from += perCall) {
        const QStringList call = urls.mid(from, perCall);
        const Answer answer = send(call);
        if (answer == Answer::taken)
            continue;
        if (answer == Answer::unanswered)
            result.unconfirmed = call;
        else
            result.notRun = call;
        // The calls after a failed one are not sent: the order of the URLs is kept.
        result.notRun.append(urls.mid(from + call.size()));
        break;
    }
    return result;
}

QString URLHandOver::report(const Result &result)
{
    QString text;
    if (!result.unconfirmed.isEmpty()) {
        text += QStringLiteral("morvane: the running instance did not answer in time; it may or may not have run: %1\n")
                    .arg(result.unconfirmed.join(u' '));
    }
    if (!result.notRun.isEmpty()) {
        text += QStringLiteral("morvane: the running instance did not take the URLs over the session bus; not run: %1\n")
                    .arg(result.notRun.join(u' '));
    }
    return text;
}

} // namespace morvane
