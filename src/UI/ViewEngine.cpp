#include "UI/ViewEngine.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

Q_LOGGING_CATEGORY(lcViews, "app.morvane.Morvane.views")

namespace morvane {

void prepareViewEngine(QQmlEngine &engine)
{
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
    component.setData(QStringLiteral("import Morvane.UI\n%1 {}\n").arg(typeName).toUtf8(),
                      QUrl(QStringLiteral("qrc:/morvane/%1Host.qml").arg(typeName)));
    QObject *object = component.isReady() ? component.createWithInitialProperties(properties)
                                          : nullptr;
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        delete object;
        for (const QQmlError &error : component.errors())
            qCWarning(lcViews) << error.toString();
        return nullptr;
    }
    return item;
}

} // namespace morvane
