#pragma once

#include <QString>
#include <QStringList>

// The value after `name` on the command line; `fallback` when it is not given.
inline QString commandLineOption(const QStringList &arguments, const char *name, const QString &fallback)
{
    const qsizetype i = arguments.indexOf(QString::fromLatin1(name));
    return i > 0 && i + 1 < arguments.size() ? arguments.at(i + 1) : fallback;
}
