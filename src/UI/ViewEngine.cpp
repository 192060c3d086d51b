/*
 * Sets up QML engines for the program's views and creates root views in them. prepareViewEngine()
 * registers the module's C++ types once per process, and adds the symbol image provider and the
 * qrc root import path to each engine. createRootView() calls it, then compiles a one-line
 * component that imports the module and instantiates the named type with initial properties.
 * provideViewContext() attaches a ViewContext to an engine as a named child object. viewContext()
 * and viewClock() find that object again from the engine, or from any object the engine made;
 * without one they give null or the system clock.
 */
#include "UI/ViewEngine.h"

#include "Core/Clock.h"
#include "Core/Symbols.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>

// The category under which view-creation failures are logged.
Q_LOGGING_CATEGORY(lcViews, "app.morvane.Morvane.views")

// Generated with the "Morvane.UI" module: registers its C++ types.
void qml_register_types_Morvane_UI();

namespace morvane {

namespace {

// Carries the context on the engine, which owns it.
class ViewContextHolder final : public QObject
{
public:
    // Parented to the engine, so it is destroyed with the engine. The context is copied, but the
    // objects its pointers name are not owned.
    ViewContextHolder(const ViewContext &context, QQmlEngine &engine)
        : QObject(&engine)
        , context(context)
    {
        // The object name is the key viewContext() looks up.
        setObjectName(objectNameOnEngine());
    }
    static QString objectNameOnEngine() { return QStringLiteral("morvane.viewContext"); }

    const ViewContext context;
};

// Symbols of the one symbol table, tinted; the id is "<name>/<colour as hex>".
class SymbolImageProvider final : public QQuickImageProvider
{
public:
    SymbolImageProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {
    }

    // The id is split at its last slash: "name/ff0000" gives the name "name" and the colour
    // #ff0000. An id without a slash is all name and is tinted black.
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        const qsizetype slash = id.lastIndexOf(u'/');
        const QString name = slash < 0 ? id : id.left(slash);
        const QColor tint = slash < 0 ? QColor(Qt::black)
                                      : QColor(QLatin1Char('#') + id.mid(slash + 1));
        // The image is a square whose edge is the larger requested side, but at least 16: a
        // request of 24×32 gives 32, and no requested size gives 16.
        const int edge = std::max({requestedSize.width(), requestedSize.height(), 16});
        // A colour text that does not parse gives an invalid colour, which falls back to black.
        QImage image = Symbols::image(name, edge, tint.isValid() ? tint : QColor(Qt::black));
        // An unknown name gives a transparent square rather than a null image.
        if (image.isNull()) {
            image = QImage(edge, edge, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
        }
        if (size)
            *size = image.size();
        return image;
    }
};

} // namespace

const ViewContext *viewContext(const QQmlEngine *engine)
{
    if (!engine)
        return nullptr;
    // Only direct children of the engine are searched, by this name and this type.
    const auto *holder = engine->findChild<ViewContextHolder *>(ViewContextHolder::objectNameOnEngine(),
                                                                 Qt::FindDirectChildrenOnly);
    return holder ? &holder->context : nullptr;
}

const ViewContext *viewContext(const QObject *viewObject)
{
    // qmlEngine() gives null for an object no engine made, which yields nullptr here.
    return viewContext(qmlEngine(viewObject));
}

const Clock &viewClock(const QQmlEngine *engine)
{
    // The fallback used when there is no context, or the context has no clock.
    static const SystemClock systemClock;
    const ViewContext *context = viewContext(engine);
    return context && context->clock ? *context->clock : systemClock;
}

const Clock &viewClock(const QObject *viewObject)
{
    return viewClock(qmlEngine(viewObject));
}

void provideViewContext(QQmlEngine &engine, const ViewContext &context)
{
    // The first context given to an engine stays; later calls are ignored.
    if (!viewContext(&engine))
        new ViewContextHolder(context, engine);
}

void prepareViewEngine(QQmlEngine &engine)
{
    // The static initialiser runs the registration only once per process, however many engines are
    // prepared.
    static const bool registered = [] {
        qml_register_types_Morvane_UI();
        return true;
    }();
    Q_UNUSED(registered);
    // The provider is added once per engine, and the engine takes ownership of it.
    if (!engine.imageProvider(QStringLiteral("symbol")))
        engine.addImageProvider(QStringLiteral("symbol"), new SymbolImageProvider);
    // Qt 6.4 places module files under qrc:/<URI path> without adding that root to the imports.
    const QString root = QStringLiteral("qrc:/");
    if (!engine.importPathList().contains(root))
        engine.addImportPath(root);
}

QQuickItem *createRootView(QQmlEngine &engine, const QString &typeName,
                           const QVariantMap &properties)
{
    prepareViewEngine(engine);
    QQmlComponent component(&engine);
    // The source is "import Morvane.UI" followed by "<typeName> {}"; the URL names the component
    // in error messages.
    component.setData(QStringLiteral("import Morvane.UI\n%1 {}\n").arg(typeName).toUtf8(),
                      QUrl(QStringLiteral("qrc:/morvane/%1Host.qml").arg(typeName)));
    // A component that fails to compile is not ready, so nothing is created and its errors are
    // logged below.
    QObject *object = component.isReady() ? component.createWithInitialProperties(properties)
                                          : nullptr;
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        // An object that is not a QQuickItem is deleted here, and the component's errors are
        // logged.
        delete object;
        for (const QQmlError &error : component.errors())
            qCWarning(lcViews) << error.toString();
        return nullptr;
    }
    // QML leaves a typed property empty when handed an object of another type.
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        // Only object-valued properties are checked, by reading each one back and comparing
        // pointers. A read-back that differs from the object given means the view rejected it, so
        // the item is deleted and null is returned.
        QObject *given = it.value().value<QObject *>();
        if (given && item->property(it.key().toUtf8().constData()).value<QObject *>() != given) {
            qCWarning(lcViews).noquote() << typeName << "cannot take" << given->metaObject()->className()
                                         << "as" << it.key();
            delete item;
            return nullptr;
        }
    }
    return item;
}

} // namespace morvane
