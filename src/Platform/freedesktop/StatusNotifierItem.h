#pragma once

#include "Platform/StatusHostProgram.h"
#include "Platform/StatusItem.h"
#include "Platform/freedesktop/StatusHostHabits.h"
#include "Platform/freedesktop/StatusIconForm.h"
#include "Platform/freedesktop/WatcherRegistration.h"

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QHash>
#include <QImage>

#include <memory>

namespace morvane {

class DBusMenuExporter;
class PopupMenuWatcher;
class StatusIconForms;
class StatusNotifierItem;

// One drawn icon as the item hands it over: width, height and ARGB32 pixels in network order.
struct SniPixmap
{
    int width = 0;
    int height = 0;
    QByteArray bytes;

    bool operator==(const SniPixmap &) const = default;
};
using SniPixmaps = QList<SniPixmap>;

struct SniToolTip
{
    QString iconName;
    SniPixmaps icon;
    QString title;
    QString text;
};

QDBusArgument &operator<<(QDBusArgument &argument, const SniPixmap &pixmap);
const QDBusArgument &operator>>(const QDBusArgument &argument, SniPixmap &pixmap);
QDBusArgument &operator<<(QDBusArgument &argument, const SniToolTip &toolTip);
const QDBusArgument &operator>>(const QDBusArgument &argument, SniToolTip &toolTip);

// The pixmaps of an icon at the usual panel sizes.
SniPixmaps sniPixmaps(const QIcon &icon);
QImage sniImage(const SniPixmap &pixmap);

// org.kde.StatusNotifierItem on behalf of a StatusNotifierItem. The Ayatana label is always
// there, empty without a countdown: GNOME's AppIndicator extension reads the properties once,
// when the item registers, and afterwards follows only those it read. mate-panel sets any label,
// even an empty one, on its button, where GTK hides the icon only while button images are off
// (MATE's settings have them on).
class StatusNotifierItemAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ iconThemePath)
    Q_PROPERTY(QString IconName READ iconName)
    Q_PROPERTY(morvane::SniPixmaps IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ emptyName)
    Q_PROPERTY(morvane::SniPixmaps OverlayIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionIconName READ emptyName)
    Q_PROPERTY(morvane::SniPixmaps AttentionIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ emptyName)
    Q_PROPERTY(morvane::SniToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
    Q_PROPERTY(QString IconAccessibleDesc READ accessibleDesc)
    Q_PROPERTY(QString AttentionAccessibleDesc READ accessibleDesc)
    Q_PROPERTY(uint XAyatanaOrderingIndex READ orderingIndex)
    Q_PROPERTY(QString XAyatanaLabel READ label)
    Q_PROPERTY(QString XAyatanaLabelGuide READ labelGuide)

public:
    // Exported on `holder`, the object registered at the item's path.
    StatusNotifierItemAdaptor(QObject *holder, StatusNotifierItem *item);

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const;
    QString title() const;
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QString iconThemePath() const;
    QString iconName() const;
    SniPixmaps iconPixmap() const;
    QString emptyName() const { return {}; }
    SniPixmaps noPixmaps() const { return {}; }
    SniToolTip toolTip() const;
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menu() const;
    QString accessibleDesc() const;
    uint orderingIndex() const { return 0; }
    QString label() const;
    // The widest text of the label's shape, so the panel keeps its width as digits change.
    QString labelGuide() const;

public slots:
    void ContextMenu(int x, int y);
    void Activate(int x, int y);
    void SecondaryActivate(int x, int y);
    void XAyatanaSecondaryActivate(uint timestamp);
    void Scroll(int delta, const QString &orientation);
    // Sent before Activate by hosts on Wayland-capable desktops; nothing to do on X11.
    void ProvideXdgActivationToken(const QString &token);

signals:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString &status);
    void NewMenu();
    void XAyatanaNewLabel(const QString &label, const QString &guide);

private:
    StatusNotifierItem *m_item;
};

// The item for panels that speak the StatusNotifierItem protocol (KDE, XFCE, GNOME's
// AppIndicator extension, ...), with its menu exported over dbusmenu. While no watcher with a
// host keeps the item, the fallback (an XEmbed tray icon) stands in, and the item follows hosts
// appearing and going.
class StatusNotifierItem final : public StatusItem
{
    Q_OBJECT

public:
    static constexpr const char *watcherService = WatcherRegistration::watcherService;
    static constexpr const char *itemPath = "/StatusNotifierItem";
    static constexpr const char *menuPath = "/MenuBar";

    // Theme icon names are sent only when they are found in `iconThemePath` (the hicolor theme
    // there) and `host` (none: a panel like most) takes them as they are meant; pictures
    // otherwise. `menus` sees the panel's popup menu (may be null).
    StatusNotifierItem(QDBusConnection bus, QString iconThemePath,
                       std::unique_ptr<StatusItem> fallback,
                       std::unique_ptr<PopupMenuWatcher> menus,
                       WatcherRegistration::Timing registrationTiming = {},
                       std::unique_ptr<StatusHostProgram> host = nullptr, QObject *parent = nullptr);
    ~StatusNotifierItem() override;

    void show() override;
    void hide() override;
    void setIcon(const QString &themeName, const QIcon &pixmaps) override;
    void setToolTip(const QString &title, const QString &text) override;
    void setLabel(const QString &label) override;
    void setAccessibleName(const QString &name) override;
    void setMenu(std::unique_ptr<QMenu> menu) override;
    bool isInPanel() const override;
    bool readsMenuAhead() const override { return m_hostShowsItem; }
    bool menuMatchesPanel() const override;
    std::optional<QRect> geometry() const override;
    std::optional<QColor> panelColor() const override;
    // The popup is a window of the fallback's display either way.
    void preparePopup(QWindow &window) override;

    // Whether a host shows this item (rather than the fallback).
    bool isServedByHost() const { return m_hostShowsItem; }
    // The bus name hosts reach the item at: the connection's own, as the item registers by
    // its path.
    QString serviceName() const { return m_bus.baseService(); }
    StatusItem &fallback() const { return *m_fallback; }

    // The icon folder of an installed program: share/icons beside its bin folder; empty where
    // there is none, as in the build tree.
    static QString installedIconThemePath();
    // Where a panel finds a status icon of that name under an icon theme path.
    static QString themeIconFile(const QString &iconThemePath, const QString &name);

private:
    friend class StatusNotifierItemAdaptor;

    void setHostShowsItem(bool shows);
    StatusHostHabits hostHabits() const;
    // Hands the host the icon last set, in the form that host shows right.
    void applyIcon();
    StatusIconForm iconForm();
    // The pictures of `icon` as sent; each wiggle frame's are converted once.
    SniPixmaps pixmapsOf(const QIcon &icon);

    QDBusConnection m_bus;
    QString m_iconThemePath;
    std::unique_ptr<StatusItem> m_fallback;
    std::unique_ptr<StatusHostProgram> m_host;
    StatusIconForms *m_forms = nullptr;
    // Registered once for the item's life: Qt sends an adaptor's signals later, from the
    // event loop, to the path where the object is registered then.
    QObject *m_itemObject = nullptr;
    StatusNotifierItemAdaptor *m_adaptor = nullptr;
    DBusMenuExporter *m_menu = nullptr;
    WatcherRegistration *m_registration = nullptr;
    QString m_serviceName;
    bool m_shown = false;
    bool m_hostShowsItem = false;
    bool m_fallbackShown = false;

    QString m_themeName;
    QIcon m_pictures;
    QString m_iconName;
    QString m_sentIconThemePath;
    SniPixmaps m_pixmaps;
    // By QIcon::cacheKey(): the controller hands over the same icon for the same frame.
    QHash<qint64, SniPixmaps> m_convertedPixmaps;
    QString m_toolTipTitle;
    QString m_toolTipText;
    QString m_label;
    QString m_accessibleName;
};

} // namespace morvane

Q_DECLARE_METATYPE(morvane::SniPixmap)
Q_DECLARE_METATYPE(morvane::SniToolTip)
