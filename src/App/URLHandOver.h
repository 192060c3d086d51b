#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace morvane {

// A newcomer's URLs handed to the running instance in calls of a bounded size, in order. The
// first call that is not taken ends the hand-over, so the caller can be told exactly which URLs
// did not run.
class URLHandOver
{
public:
    enum class Answer {
        taken,      // the instance ran the call's URLs
        refused,    // it did not run them (or the call never reached it)
        unanswered, // no answer in time: they may or may not have run
    };

    struct Result
    {
        QStringList notRun;
        QStringList unconfirmed;
        bool complete() const { return notRun.isEmpty() && unconfirmed.isEmpty(); }
    };

    using Send = std::function<Answer(const QStringList &urls)>;

    static Result deliver(const QStringList &urls, qsizetype perCall, const Send &send);
    // What the caller (a script, the desktop) is told when not everything was taken; one line
    // per kind, naming the URLs. Empty when everything was.
    static QString report(const Result &result);
};

} // namespace morvane
