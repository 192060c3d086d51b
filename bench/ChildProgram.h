/*
 * Ties a child process to this object's lifetime: construction starts it or ends the whole run
 * with qFatal, and destruction asks it to terminate, allows ten seconds, then kills it; copying is
 * deleted so one owner ends it.
 */
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// A program the benchmark starts and ends: asked to quit, killed if it will not.
class ChildProgram
{
public:
    ChildProgram(const QString &binary, const QStringList &arguments,
                 const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(binary, arguments);
        if (!m_process.waitForStarted())
            qFatal("cannot start %s", qPrintable(binary));
    }
    ~ChildProgram()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        // Reaps the process after kill, which only sends the signal.
        m_process.waitForFinished();
    }
    ChildProgram(const ChildProgram &) = delete;
    ChildProgram &operator=(const ChildProgram &) = delete;

    qint64 pid() const { return m_process.processId(); }

private:
    QProcess m_process;
};
