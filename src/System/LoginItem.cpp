#include "System/LoginItem.h"

#include "Platform/Autostart.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace morvane {

namespace {

Autostart *backend = nullptr;

} // namespace

void LoginItem::use(Autostart *autostart)
{
    backend = autostart;
}

void LoginItem::set(bool enabled)
{
    QString error;
    if (!backend) {
        //: Why launch at login could not be changed: the desktop offers no autostart
        error = QCoreApplication::translate("LoginItem", "Kein Autostart verfügbar.");
    } else if (backend->setEnabled(enabled, &error)) {
        return;
    }
    const QString line = QStringLiteral("Morvane: Anmeldeobjekt konnte nicht geändert werden: ") + error;
    qWarning("%s", qUtf8Printable(line));
}

bool LoginItem::isEnabled()
{
    return backend && backend->isEnabled();
}

} // namespace morvane
