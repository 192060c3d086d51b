/*
 * Publishes the program's status icon on D-Bus as a StatusNotifierItem. An adaptor on a separate
 * holder object serves the item's properties and methods, a DBusMenuExporter serves the menu, and
 * WatcherRegistration reports whether a panel host holds the item. While no host holds it, a
 * fallback StatusItem is shown instead, and each setter feeds both so the fallback is current when
 * it appears. The icon goes out either as a theme name, decided per host by StatusIconForms, or as
 * ARGB pictures converted from a QIcon and cached by its cache key.
 */
#include "Platform/freedesktop/StatusNotifierItem.h"

#include "Platform/freedesktop/DBusMenuExporter.h"
#include "Platform/freedesktop/StatusIconForms.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QtEndian>

namespace morvane {

namespace {

// The sizes panels draw status icons at: each picture a panel rereads four times a second while
// the icon wiggles, so none larger.
constexpr int kPixmapSizes[] = {16, 22, 24, 32};
// The wiggle's frames in the colours of now and of before a change.
constexpr qsizetype kConvertedIcons = 16;

// A real click at (0, 0) is read as unknown too, so receivers get a null QPoint whenever the
// position cannot be told apart from "none".
QPoint reportedPoint(int x, int y)
{
    // Hosts that do not know where the click was send (0, 0).
    return x == 0 && y == 0 ? QPoint() : QPoint(x, y);
}

} // namespace

// Writes the (width, height, bytes) struct that the StatusNotifierItem spec uses for a pixmap; the
// field order must match operator>> below.
QDBusArgument &operator<<(QDBusArgument &argument, const SniPixmap &pixmap)
{
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.bytes;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, SniPixmap &pixmap)
{
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.bytes;
    argument.endStructure();
    return argument;
}

// Writes the tooltip as (icon name, pixmaps, title, text), in the order the spec lays it out.
QDBusArgument &operator<<(QDBusArgument &argument, const SniToolTip &toolTip)
{
    argument.beginStructure();
    argument << toolTip.iconName << toolTip.icon << toolTip.title << toolTip.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, SniToolTip &toolTip)
{
    argument.beginStructure();
    argument >> toolTip.iconName >> toolTip.icon >> toolTip.title >> toolTip.text;
    argument.endStructure();
    return argument;
}

// Returns an empty list for a null icon and skips any size whose rendering is null, so the list
// may hold fewer than four pictures.
SniPixmaps sniPixmaps(const QIcon &icon)
{
    SniPixmaps out;
    if (icon.isNull())
        return out;
    for (int size : kPixmapSizes) {
        // The image's own width and height are used from here on, since a QIcon may render a
        // pixmap smaller than the size asked for.
        const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull())
            continue;
        SniPixmap pixmap{image.width(), image.height(), {}};
        // Four bytes per pixel: a 22×22 picture takes 1936 bytes.
        pixmap.bytes.resize(qsizetype(image.width()) * image.height() * 4);
        auto *out32 = reinterpret_cast<quint32 *>(pixmap.bytes.data());
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                *out32++ = qToBigEndian(line[x]);
        }
        out << pixmap;
    }
    return out;
}

// Inverse of sniPixmaps. A picture with a non-positive size, or with a byte count other than
// width×height×4 (16×16 needs exactly 1024), yields a null QImage instead of being read.
QImage sniImage(const SniPixmap &pixmap)
{
    if (pixmap.width <= 0 || pixmap.height <= 0
        || pixmap.bytes.size() != qsizetype(pixmap.width) * pixmap.height * 4)
        return {};
    QImage image(pixmap.width, pixmap.height, QImage::Format_ARGB32);
    const auto *in = reinterpret_cast<const quint32 *>(pixmap.bytes.constData());
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qFromBigEndian(*in++);
    }
    return image;
}

// Reads the item's members directly; the holder object is a child of the item, so the adaptor
// never outlives it.
StatusNotifierItemAdaptor::StatusNotifierItemAdaptor(QObject *holder, StatusNotifierItem *item)
    : QDBusAbstractAdaptor(holder)
    , m_item(item)
{
}

QString StatusNotifierItemAdaptor::id() const
{
    return QStringLiteral("morvane");
}

QString StatusNotifierItemAdaptor::title() const
{
    return QStringLiteral("Morvane");
}

QString StatusNotifierItemAdaptor::iconThemePath() const
{
    // Empty when pictures are sent or the name is found among the desktop's installed icons.
    return m_item->m_sentIconThemePath;
}

QString StatusNotifierItemAdaptor::iconName() const
{
    return m_item->m_iconName;
}

SniPixmaps StatusNotifierItemAdaptor::iconPixmap() const
{
    return m_item->m_pixmaps;
}

SniToolTip StatusNotifierItemAdaptor::toolTip() const
{
    // The tooltip names the same icon as the item and carries no pictures of its own.
    return SniToolTip{m_item->m_iconName, {}, m_item->m_toolTipTitle, m_item->m_toolTipText};
}

QDBusObjectPath StatusNotifierItemAdaptor::menu() const
{
    return QDBusObjectPath(QString::fromLatin1(StatusNotifierItem::menuPath));
}

QString StatusNotifierItemAdaptor::accessibleDesc() const
{
    return m_item->m_accessibleName;
}

QString StatusNotifierItemAdaptor::label() const
{
    return m_item->m_label;
}

// Every digit becomes '8', so "12:05" gives "88:88": the guide keeps the label's length and shape
// whatever digits it shows.
QString StatusNotifierItemAdaptor::labelGuide() const
{
    QString guide = m_item->m_label;
    for (QChar &c : guide) {
        if (c.isDigit())
            c = u'8';
    }
    return guide;
}

void StatusNotifierItemAdaptor::ContextMenu(int x, int y)
{
    emit m_item->menuRequested(reportedPoint(x, y));
}

void StatusNotifierItemAdaptor::Activate(int x, int y)
{
    emit m_item->activated(reportedPoint(x, y));
}

// Secondary activation does nothing; the Ayatana variant is routed here so both paths share one
// handler.
void StatusNotifierItemAdaptor::SecondaryActivate(int, int)
{
}

void StatusNotifierItemAdaptor::XAyatanaSecondaryActivate(uint)
{
    SecondaryActivate(0, 0);
}

void StatusNotifierItemAdaptor::ProvideXdgActivationToken(const QString &)
{
}

void StatusNotifierItemAdaptor::Scroll(int, const QString &)
{
}

StatusNotifierItem::StatusNotifierItem(QDBusConnection bus, QString iconThemePath,
                                       std::unique_ptr<StatusItem> fallback,
                                       std::unique_ptr<PopupMenuWatcher> menus,
                                       WatcherRegistration::Timing registrationTiming,
                                       std::unique_ptr<StatusHostProgram> host, QObject *parent)
    : StatusItem(parent)
    , m_bus(std::move(bus))
    , m_iconThemePath(std::move(iconThemePath))
    , m_fallback(std::move(fallback))
    , m_host(std::move(host))
    , m_forms(new StatusIconForms(m_iconThemePath, this))
{
    // Registers the D-Bus types once per process, before any property using them can be read.
    static const bool registered = [] {
        qDBusRegisterMetaType<SniPixmap>();
        qDBusRegisterMetaType<SniPixmaps>();
        qDBusRegisterMetaType<SniToolTip>();
        return true;
    }();
    Q_UNUSED(registered);
    // The adaptor sits on its own holder object, because ExportAdaptors exports only the adaptors
    // of the object that is registered.
    m_itemObject = new QObject(this);
    m_adaptor = new StatusNotifierItemAdaptor(m_itemObject, this);
    m_menu = new DBusMenuExporter(std::move(menus), this);
    m_registration = new WatcherRegistration(m_bus, registrationTiming, this);
    // The registration's held state is what switches between the host and the fallback.
    connect(m_registration, &WatcherRegistration::heldChanged, this, &StatusNotifierItem::setHostShowsItem);
    connect(m_menu, &DBusMenuExporter::aboutToShow, this, &StatusItem::menuAboutToShow);

    connect(m_fallback.get(), &StatusItem::activated, this, &StatusItem::activated);
    connect(m_fallback.get(), &StatusItem::menuRequested, this, &StatusItem::menuRequested);
    connect(m_fallback.get(), &StatusItem::menuAboutToShow, this, &StatusItem::menuAboutToShow);
    connect(m_fallback.get(), &StatusItem::inPanelChanged, this, &StatusItem::inPanelChanged);
    if (m_host) {
        // Another panel program may have other habits: the icon form and the menu's recolouring
        // are decided again. While the host shows the item, inPanelChanged tells listeners to
        // reread what depends on the host, such as menuMatchesPanel.
        connect(m_host.get(), &StatusHostProgram::nameChanged, this, [this] {
            applyIcon();
            m_menu->setIconNamesRecoloured(hostHabits().recoloursMenuIconNames);
            if (m_hostShowsItem)
                emit inPanelChanged();
        });
        m_menu->setIconNamesRecoloured(hostHabits().recoloursMenuIconNames);
    }
    connect(m_forms, &StatusIconForms::foldersChanged, this, [this] {
        // Told again only when it would now get something else.
        const StatusIconForm form = iconForm();
        if (form.iconName != m_iconName || form.iconThemePath != m_sentIconThemePath)
            applyIcon();
    });
}

// Hiding first takes the objects and the bus name off the bus before the members go.
StatusNotifierItem::~StatusNotifierItem()
{
    hide();
}

void StatusNotifierItem::show()
{
    if (m_shown)
        return;
    m_shown = true;
    // The serial makes each show a fresh name: for pid 4242, the second show registers
    // "org.kde.StatusNotifierItem-4242-2".
    static int serial = 0;
    m_serviceName = QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                        .arg(QCoreApplication::applicationPid())
                        .arg(++serial);
    // Everything a host reads is in place before the name appears and the watcher hears of it.
    m_bus.registerObject(QString::fromLatin1(itemPath), m_itemObject, QDBusConnection::ExportAdaptors);
    m_bus.registerObject(QString::fromLatin1(menuPath), m_menu,
                         QDBusConnection::ExportScriptableContents
                             | QDBusConnection::ExportAllProperties);
    m_bus.registerService(m_serviceName);
    m_registration->start(m_serviceName);
}

// Undoes show: the registration is stopped before the objects and the name leave the bus, and the
// fallback is hidden too.
void StatusNotifierItem::hide()
{
    if (!m_shown)
        return;
    m_shown = false;
    m_registration->stop();
    m_bus.unregisterObject(QString::fromLatin1(menuPath));
    m_bus.unregisterObject(QString::fromLatin1(itemPath));
    m_bus.unregisterService(m_serviceName);
    m_hostShowsItem = false;
    if (m_fallbackShown) {
        m_fallbackShown = false;
        m_fallback->hide();
    }
}

// Ignored while hidden. The first report after show always settles the fallback: a report of false
// shows it with the current icon even though m_hostShowsItem was already false, and then no
// inPanelChanged is emitted.
void StatusNotifierItem::setHostShowsItem(bool shows)
{
    if (!m_shown)
        return;
    const bool changed = shows != m_hostShowsItem;
    m_hostShowsItem = shows;
    if (shows && m_fallbackShown) {
        m_fallbackShown = false;
        m_fallback->hide();
    } else if (!shows && !m_fallbackShown) {
        m_fallbackShown = true;
        m_fallback->setIcon(m_themeName, m_pictures);
        m_fallback->show();
    }
    if (changed)
        emit inPanelChanged();
}

QString StatusNotifierItem::installedIconThemePath()
{
    // An install outside the usual prefixes still finds its own theme icons.
    const QString icons = QDir(QCoreApplication::applicationDirPath())
                              .absoluteFilePath(QStringLiteral("../share/icons"));
    return QDir(icons).exists() ? QDir::cleanPath(icons) : QString();
}

// For "/usr/share/icons" and "a-symbolic" this gives
// "/usr/share/icons/hicolor/scalable/status/a-symbolic.svg"; empty when either input is empty.
QString StatusNotifierItem::themeIconFile(const QString &iconThemePath, const QString &name)
{
    if (iconThemePath.isEmpty() || name.isEmpty())
        return {};
    return iconThemePath + QStringLiteral("/hicolor/scalable/status/") + name + QStringLiteral(".svg");
}

// Stored even while the host shows the item, so a later fallback or a change of host uses the
// latest icon.
void StatusNotifierItem::setIcon(const QString &themeName, const QIcon &pixmaps)
{
    // A hidden fallback gets the icon of the moment when it is shown.
    if (m_fallbackShown)
        m_fallback->setIcon(themeName, pixmaps);
    m_themeName = themeName;
    m_pictures = pixmaps;
    applyIcon();
}

StatusIconForm StatusNotifierItem::iconForm()
{
    // Cached by StatusIconForms per name, and decided again when the host's habits change.
    return m_forms->of(hostHabits(), m_themeName);
}

// Converting is costly and the wiggle cycles through the same few icons. When 16 are cached, the
// whole cache is cleared rather than one entry evicted, so a cycle of at most 16 icons is
// converted once each.
SniPixmaps StatusNotifierItem::pixmapsOf(const QIcon &icon)
{
    const qint64 key = icon.cacheKey();
    if (const auto known = m_convertedPixmaps.constFind(key); known != m_convertedPixmaps.cend())
        return *known;
    if (m_convertedPixmaps.size() >= kConvertedIcons)
        m_convertedPixmaps.clear();
    return *m_convertedPixmaps.insert(key, sniPixmaps(icon));
}

void StatusNotifierItem::applyIcon()
{
    // Every picture in one form for a host: a name on some pictures only makes the icon jump
    // between two drawings.
    const StatusIconForm form = iconForm();
    if (!form.iconName.isEmpty()) {
        // The name path always emits NewIcon, even if the name is unchanged; the pictures are
        // dropped so the host gets the icon in one form only.
        m_iconName = form.iconName;
        m_sentIconThemePath = form.iconThemePath;
        m_pixmaps.clear();
    } else {
        SniPixmaps pixmaps = pixmapsOf(m_pictures);
        // A host draws pictures as they come: the same ones again would only cost it a read.
        if (m_iconName.isEmpty() && pixmaps == m_pixmaps)
            return;
        // Coming from a name, NewIcon is always emitted, even when the pictures match the last
        // ones sent.
        m_iconName.clear();
        m_sentIconThemePath.clear();
        m_pixmaps = std::move(pixmaps);
    }
    emit m_adaptor->NewIcon();
}

void StatusNotifierItem::setToolTip(const QString &title, const QString &text)
{
    // The fallback always receives the tooltip; the host hears NewToolTip only when the title or
    // text actually changed.
    m_fallback->setToolTip(title, text);
    if (title == m_toolTipTitle && text == m_toolTipText)
        return;
    m_toolTipTitle = title;
    m_toolTipText = text;
    emit m_adaptor->NewToolTip();
}

void StatusNotifierItem::setLabel(const QString &label)
{
    m_fallback->setLabel(label);
    if (label == m_label)
        return;
    m_label = label;
    // The guide is worked out from the new label, which is why m_label is assigned first.
    emit m_adaptor->XAyatanaNewLabel(label, m_adaptor->labelGuide());
}

void StatusNotifierItem::setAccessibleName(const QString &name)
{
    // No signal tells the host of the new name; it is read when the host next asks for
    // accessibleDesc.
    m_fallback->setAccessibleName(name);
    m_accessibleName = name;
}

void StatusNotifierItem::setMenu(std::unique_ptr<QMenu> menu)
{
    m_menu->setMenu(std::move(menu));
}

StatusHostHabits StatusNotifierItem::hostHabits() const
{
    // Without a host program the name is empty, which gives the habits of most panels.
    return StatusHostHabits::of(m_host ? m_host->name() : QString());
}

bool StatusNotifierItem::menuMatchesPanel() const
{
    // Only the host's panel can match its menus; the fallback never counts here.
    return m_hostShowsItem && hostHabits().menusLookLikeThePanel;
}

bool StatusNotifierItem::isInPanel() const
{
    return m_hostShowsItem || (m_fallbackShown && m_fallback->isInPanel());
}

std::optional<QRect> StatusNotifierItem::geometry() const
{
    // The host does not say where it draws the item, so a position is known only from the
    // fallback.
    return m_hostShowsItem ? std::nullopt : m_fallback->geometry();
}

std::optional<QColor> StatusNotifierItem::panelColor() const
{
    // The colour always comes from the fallback, whether or not it is shown.
    return m_fallback->panelColor();
}

void StatusNotifierItem::preparePopup(QWindow &window)
{
    m_fallback->preparePopup(window);
}

} // namespace morvane
