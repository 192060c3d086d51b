#pragma once

#include <QFile>
#include <QString>

namespace morvane::test {

// Writes an executable /bin/sh script running `body`: a stand-in for a program a script calls.
inline bool writeShellScript(const QString &path, const QString &body)
{
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write(QStringLiteral("#!/bin/sh\n%1\n").arg(body).toUtf8());
    script.close();
    return script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
}

} // namespace morvane::test
