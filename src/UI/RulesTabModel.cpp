/*
 * Backs the rules tab in QML. RulesLogic holds the pure steps: it filters and sorts running
 * applications, adds or removes watched entries by id, reads picked desktop files and formats the
 * battery texts. RulesTabModel reads its fields from the config and changes each one through
 * write(). Every application entry becomes a map whose icon URL is served by AppIconProvider,
 * which classBegin must register with the engine before any image asks for it. pickApp opens a
 * chooser whose selected files go through addDesktopFiles and then the private add.
 */
#include "UI/RulesTabModel.h"

#include "Core/Fmt.h"
#include "Engine/JiggleEngine.h"
#include "Model/ConfigStore.h"
#include "Core/Symbols.h"
#include "UI/ViewEngine.h"

#include <QApplication>
#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QStandardPaths>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>

Q_LOGGING_CATEGORY(lcRulesTab, "app.morvane.Morvane.views")

namespace morvane {

namespace {

// The same id names the provider in the URLs built by iconSource and in its registration in
// classBegin, so the two always match.
const QString iconProviderID = QStringLiteral("appicon");

// "image://appicon/<id>/<path>", both parts percent-encoded.
QString iconSource(const WatchedApp &app)
{
    return QStringLiteral("image://%1/%2/%3")
        .arg(iconProviderID, QString::fromLatin1(QUrl::toPercentEncoding(app.bundleID)),
             QString::fromLatin1(QUrl::toPercentEncoding(app.path)));
}

// The watched list and the running list both use these keys, so QML can show either with one
// delegate.
QVariantMap entryMap(const WatchedApp &app)
{
    return {{QStringLiteral("bundleID"), app.bundleID},
            {QStringLiteral("name"), app.name},
            {QStringLiteral("path"), app.path},
            {QStringLiteral("icon"), iconSource(app)}};
}

// An application's icon: by its id where the desktop knows it, else from its stored entry,
// else the generic program icon. Read afresh for each request.
class AppIconProvider final : public QQuickImageProvider
{
public:
    // The engine owns the provider.
    explicit AppIconProvider(const QQmlEngine &engine)
        : QQuickImageProvider(QQuickImageProvider::Image)
        , m_engine(engine)
    {
    }

    // Qt passes only the part after the provider name, here the encoded id, a slash and the
    // encoded path.
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        // With no slash, left(-1) keeps the whole id and the path stays empty.
        const qsizetype slash = id.indexOf(u'/');
        const QString bundleID = QUrl::fromPercentEncoding(id.left(slash).toLatin1());
        const QString path = slash < 0 ? QString()
                                       : QUrl::fromPercentEncoding(id.mid(slash + 1).toLatin1());
        QIcon icon;
        // Outside a view engine there are no running applications, so the icon stays null and the
        // fallbacks below apply.
        const ViewContext *context = viewContext(&m_engine);
        if (RunningApplications *apps = context ? context->applications : nullptr) {
            DesktopApplication app;
            // The id is looked up first and the stored path second; with neither, a default
            // DesktopApplication goes to icon(), which may give a null icon.
            if (auto known = apps->application(bundleID))
                app = *known;
            else if (!path.isEmpty())
                app = apps->applicationAt(path).value_or(DesktopApplication{});
            icon = apps->icon(app);
        }
        // The edge is never below 16: an unset requested size of (-1, -1) gives 16, and 48×32
        // gives 48.
        const int edge = std::max({requestedSize.width(), requestedSize.height(), 16});
        QImage image = icon.isNull() ? QImage() : icon.pixmap(edge, edge).toImage();
        // Without an icon theme: a plain application glyph of our own symbol set.
        if (image.isNull())
            image = Symbols::image(u"app.badge.checkmark", edge, QColor(128, 128, 128));
        // As a last resort a transparent square is used, so the engine never gets a null image.
        if (image.isNull()) {
            image = QImage(edge, edge, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
        }
        if (size)
            *size = image.size();
        return image;
    }

private:
    const QQmlEngine &m_engine;
};

} // namespace

RunningApplications *RulesTabModel::applications() const
{
    const ViewContext *context = viewContext(this);
    return context ? context->applications : nullptr;
}

QList<WatchedApp> RulesLogic::runningApps(const QList<DesktopApplication> &running)
{
    QList<WatchedApp> apps;
    for (const DesktopApplication &app : running) {
        // Non-regular applications, entries without an id and this program's own id are left out.
        // A missing name falls back to the id.
        if (!app.regular || app.id.isEmpty() || app.id == ownID)
            continue;
        apps.append({app.id, app.name.isEmpty() ? app.id : app.name, app.path});
    }
    // The collator uses the default locale. The stable sort keeps the running order for names that
    // compare equal.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(apps.begin(), apps.end(), [&](const WatchedApp &a, const WatchedApp &b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return apps;
}

std::optional<QList<WatchedApp>> RulesLogic::added(const QList<WatchedApp> &apps,
                                                   const WatchedApp &app)
{
    // Duplicates are judged by id alone, so a second entry with another name or path is still
    // refused.
    const bool listed = std::any_of(apps.begin(), apps.end(), [&](const WatchedApp &a) {
        return a.bundleID == app.bundleID;
    });
    if (listed)
        return std::nullopt;
    QList<WatchedApp> out = apps;
    out.append(app);
    return out;
}

QList<WatchedApp> RulesLogic::removed(const QList<WatchedApp> &apps, const QString &bundleID)
{
    // Every entry with that id is dropped; an id that is not listed gives an unchanged copy.
    QList<WatchedApp> out;
    for (const WatchedApp &app : apps) {
        if (app.bundleID != bundleID)
            out.append(app);
    }
    return out;
}

std::optional<WatchedApp> RulesLogic::fromDesktopFile(const RunningApplications &apps,
                                                      const QString &file)
{
    // Files that are not application entries, or that have no id, give nothing.
    const auto app = apps.applicationAt(file);
    if (!app || app->id.isEmpty())
        return std::nullopt;
    QString name = app->name;
    if (name.isEmpty())
        name = QFileInfo(file).fileName();
    // Every occurrence of the suffix is removed, so a fallback from /x/foo.desktop becomes foo.
    name.remove(QStringLiteral(".desktop"));
    return WatchedApp{app->id, name, file};
}

QString RulesLogic::batteryText(const std::optional<BatteryStatus> &battery)
{
    if (!battery)
        return tr("Kein Akku erkannt – die Regel greift nur auf Laptops.");
    QString state;
    // Running on battery is checked before charging. The integer level is turned into a fraction
    // for Fmt::percent, so 73 reads as 0.73.
    if (battery->onBattery)
        //: Rechner läuft über den Akku
        state = tr("Akkubetrieb");
    else if (battery->isCharging)
        state = tr("lädt", "Akku wird geladen");
    else
        state = tr("Netzteil", "Computer hängt am Stromnetz");
    //: Akkustand in Prozent und Stromquelle
    return tr("Akku jetzt: %1 · %2").arg(Fmt::percent(double(battery->level) / 100.0), state);
}

QString RulesLogic::thresholdText(qint64 percent)
{
    //: Schwelle des Akku-Schutzes
    return tr("unter %1").arg(Fmt::percent(double(percent) / 100.0));
}

// One choice is built for each AppCondition case, and each carries its own explanation as help
// text.
RulesTabModel::RulesTabModel(QObject *parent)
    : ViewModel(parent)
    , m_appConditions(caseChoices<AppCondition>(
          [](AppCondition condition, Choice &choice) { choice.help = explanation(condition); }))
{
}

void RulesTabModel::classBegin()
{
    QQmlEngine *engine = qmlEngine(this);
    // Several models may share one engine, so the provider is added only once. The engine takes
    // ownership of the new provider.
    if (engine && !engine->imageProvider(iconProviderID))
        engine->addImageProvider(iconProviderID, new AppIconProvider(*engine));
}

QVariantList RulesTabModel::apps() const
{
    QVariantList out;
    for (const WatchedApp &app : config().appRuleApps)
        out.append(entryMap(app));
    return out;
}

QString RulesTabModel::batteryText() const
{
    // Without an engine the text is the no-battery one.
    return RulesLogic::batteryText(engine() ? engine()->battery() : std::nullopt);
}

void RulesTabModel::setAppRuleEnabled(bool on)
{
    write([&](Config &c) { c.appRuleEnabled = on; });
}

void RulesTabModel::setAppCondition(const QString &condition)
{
    const auto parsed = fromRawValue<AppCondition>(condition);
    // Strings that name no AppCondition are ignored and nothing is written.
    if (parsed)
        write([&](Config &c) { c.appRuleCondition = *parsed; });
}

void RulesTabModel::setPreventSleep(bool on)
{
    write([&](Config &c) { c.preventSleep = on; });
}

void RulesTabModel::setPauseOnLock(bool on)
{
    write([&](Config &c) { c.pauseOnLock = on; });
}

void RulesTabModel::setBatteryRuleEnabled(bool on)
{
    write([&](Config &c) { c.batteryRuleEnabled = on; });
}

void RulesTabModel::setBatteryThreshold(double percent)
{
    // The conversion to qint64 drops the fraction, so 19.8 is stored as 19.
    write([&](Config &c) { c.batteryThreshold = qint64(percent); });
}

QVariantList RulesTabModel::runningApps() const
{
    QVariantList out;
    if (RunningApplications *apps = applications()) {
        for (const WatchedApp &app : RulesLogic::runningApps(apps->running()))
            out.append(entryMap(app));
    }
    return out;
}

void RulesTabModel::add(const QString &bundleID, const QString &name, const QString &path)
{
    add(WatchedApp{bundleID, name, path});
}

void RulesTabModel::add(const WatchedApp &app)
{
    // Without a config store nothing is written, and the rule is not switched on either.
    if (!configStore())
        return;
    const auto list = RulesLogic::added(config().appRuleApps, app);
    // An id that is already listed leaves both the list and the rule switch as they are.
    if (!list)
        return;
    write([&](Config &c) { c.appRuleApps = *list; });
    // A second assignment, saved only when the rule was off.
    write([](Config &c) { c.appRuleEnabled = true; });
}

void RulesTabModel::remove(const QString &bundleID)
{
    // The list is filtered inside the write, so it is the current one. The rule stays on even when
    // the list becomes empty.
    write([&](Config &c) { c.appRuleApps = RulesLogic::removed(c.appRuleApps, bundleID); });
}

void RulesTabModel::addDesktopFiles(const QStringList &files)
{
    RunningApplications *apps = applications();
    // Without running applications no desktop file can be read, so the whole batch is skipped.
    if (!apps)
        return;
    for (const QString &file : files) {
        if (const auto app = RulesLogic::fromDesktopFile(*apps, file))
            add(*app);
    }
}

void RulesTabModel::pickApp()
{
    // The chooser is a widget dialog: only where the program runs as a widget application.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        qCWarning(lcRulesTab) << "no widget application for the application chooser";
        return;
    }
    QStringList folders;
    QList<QUrl> places;
    for (const QString &folder :
         QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        // Only folders that exist become starting points and sidebar places.
        if (QFileInfo(folder).isDir()) {
            folders.append(folder);
            places.append(QUrl::fromLocalFile(folder));
        }
    }
    // The dialog has no parent and deletes itself once closed.
    auto *dialog = new QFileDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    //: Dateiauswahl: nur Programmeinträge
    dialog->setNameFilter(tr("Programme (*.desktop)"));
    // The system's folder first, as the place most applications are installed.
    dialog->setDirectory(folders.isEmpty() ? QDir::rootPath() : folders.constLast());
    dialog->setSidebarUrls(places);
    dialog->setLabelText(QFileDialog::Accept, tr("Hinzufügen"));
    // The QPointer lets a selection made after the model is gone do nothing. The connection lives
    // only as long as the dialog.
    QPointer<RulesTabModel> self(this);
    connect(dialog, &QFileDialog::filesSelected, dialog, [self](const QStringList &files) {
        if (self)
            self->addDesktopFiles(files);
    });
    // open() shows the dialog without blocking, so pickApp returns before any choice is made.
    dialog->open();
    dialog->raise();
    dialog->activateWindow();
}

} // namespace morvane
