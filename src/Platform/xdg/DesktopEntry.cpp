/*
 * Parses desktop entry files line by line and keeps only the keys of the [Desktop Entry] group. It
 * derives the program an entry runs by splitting Exec into words and dropping a leading env
 * wrapper. desktopFileID turns a path below an applications folder into the ID under which entries
 * are looked up.
 */
#include "Platform/xdg/DesktopEntry.h"

#include <QFile>
#include <QRegularExpression>

namespace morvane {

namespace {

// String values escape \s \n \t \r and \\.
QString unescapeValue(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A lone backslash at the very end is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out.append(c);
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's': out.append(QLatin1Char(' ')); break;
        case 'n': out.append(QLatin1Char('\n')); break;
        case 't': out.append(QLatin1Char('\t')); break;
        case 'r': out.append(QLatin1Char('\r')); break;
        default: out.append(next); break;   // "\\" and any other escaped character
        }
    }
    return out;
}

bool isTrue(const QString &value)
{
    return value == QLatin1String("true");
}

} // namespace

// Splits on whitespace outside double quotes; inside quotes a backslash takes the next character
// literally. Example: a "b c" d gives a, b c and d. An empty pair of quotes still yields an empty
// word, because it sets inWord.
QStringList splitExec(const QString &exec)
{
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                word.append(exec.at(++i));
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                word.append(c);
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inWord = true;
        } else if (c.isSpace()) {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else {
            word.append(c);
            inWord = true;
        }
    }
    if (inWord)
        words.append(word);
    return words;
}

QString desktopFileID(const QString &relativePath)
{
    QString id = relativePath;
    id.replace(QLatin1Char('/'), QLatin1Char('-'));
    // Only a trailing .desktop is removed: a/b.desktop gives a-b.
    if (id.endsWith(QLatin1String(".desktop")))
        id.chop(8);
    return id;
}

std::optional<DesktopEntry> readDesktopEntry(const QString &file, const QString &id, const QLocale &locale)
{
    QFile f(file);
    // A desktop entry is a few kilobytes; refuse anything absurd rather than read it all.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text) || f.size() > 1024 * 1024)
        return std::nullopt;

    // For locale sv_SE both Name[sv] and Name[sv_SE] are recognised, and the country form wins
    // when both are present.
    const QString lang = locale.name().section(QLatin1Char('_'), 0, 0);
    const QString langCountry = locale.name();
    QString name, nameLang, nameLangCountry, type, exec, icon;
    DesktopEntry entry;
    bool noDisplay = false;
    bool inGroup = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Once inside the main group, any later group header ends it, so keys of action groups
        // after it are ignored; groups before it are skipped.
        if (line.startsWith(QLatin1Char('['))) {
            if (inGroup)
                break;   // the main group is over
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Lines without '=' or with an empty key before it are skipped.
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = unescapeValue(line.mid(eq + 1).trimmed());
        // A key repeated within the group keeps its last value.
        if (key == QLatin1String("Type"))
            type = value;
        else if (key == QLatin1String("Name"))
            name = value;
        else if (key == QStringLiteral("Name[%1]").arg(lang))
            nameLang = value;
        else if (key == QStringLiteral("Name[%1]").arg(langCountry))
            nameLangCountry = value;
        else if (key == QLatin1String("Exec"))
            exec = value;
        else if (key == QLatin1String("TryExec"))
            entry.tryExec = value;
        else if (key == QLatin1String("Icon"))
            icon = value;
        else if (key == QLatin1String("StartupWMClass"))
            entry.startupWMClass = value;
        else if (key == QLatin1String("NoDisplay"))
            noDisplay = isTrue(value);
        else if (key == QLatin1String("Hidden"))
            entry.hidden = isTrue(value);
    }
    // Hidden entries are returned whatever their Type, so the hidden flag reaches the caller; any
    // other entry that is not an Application is refused.
    if (!entry.hidden && type != QLatin1String("Application"))
        return std::nullopt;

    QStringList words = splitExec(exec);
    // For env FOO=1 -i firefox %u, the env word, the assignment and the option are dropped, which
    // leaves firefox as the program.
    if (!words.isEmpty() && words.first() == QLatin1String("env")) {
        words.removeFirst();
        static const QRegularExpression assignment(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*="));
        while (!words.isEmpty() && (assignment.match(words.first()).hasMatch() || words.first().startsWith(QLatin1Char('-'))))
            words.removeFirst();
    }
    // Empty when Exec is missing or holds nothing but env and its arguments.
    entry.program = words.value(0);

    entry.app.id = id;
    entry.app.name = !nameLangCountry.isEmpty() ? nameLangCountry : !nameLang.isEmpty() ? nameLang : name;
    // An entry without any Name falls back to its ID.
    if (entry.app.name.isEmpty())
        entry.app.name = id;
    entry.app.path = file;
    entry.app.iconName = icon;
    entry.app.regular = !noDisplay;
    return entry;
}

} // namespace morvane
