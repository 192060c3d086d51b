#include "System/LoginItem.h"

#include "Platform/Autostart.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace morvane {

LoginItem::LoginItem(Autostart *autostart)
    : m_autostart(autostart)
{
}

void LoginItem::set(bool enabled)
{
    QString error;
    if (!m_autostart) {
        //: Why launch at login could not be changed: the desktop offers no autostart
        error = QCoreApplication::translate("LoginItem", "Kein Autostart verfügbar.");
    } else if (m_autostart->setEnabled(enabled, &error)) {
        return;
    }
    const QString line = QStringLiteral("Morvane: Anmeldeobjekt konnte nicht geändert werden: ") + error;
    qWarning("%s", qUtf8Printable(line));
}

bool LoginItem::isEnabled() const
{
    return m_autostart && m_autostart->isEnabled();
}

} // namespace morvane
