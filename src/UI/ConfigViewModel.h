#pragma once

#include "Model/Config.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace morvane {

class ConfigStore;
class JiggleEngine;

// The base of a popover tab's state: it reads the settings and the engine, announces changed()
// whenever either does, and writes one field at a time into a copy that it assigns whole.
class ConfigViewModel : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QObject *store READ storeObject WRITE setStoreObject NOTIFY storeChanged)
    Q_PROPERTY(QObject *engine READ engineObject WRITE setEngineObject NOTIFY engineChanged)

public:
    explicit ConfigViewModel(QObject *parent = nullptr);

    QObject *storeObject() const;
    void setStoreObject(QObject *store);
    QObject *engineObject() const;
    void setEngineObject(QObject *engine);

signals:
    void storeChanged();
    void engineChanged();
    void changed();

protected:
    // The current settings; factory settings without a store.
    Config config() const;
    const JiggleEngine *engine() const;
    bool hasStore() const;

    template <typename Edit>
    void write(Edit edit)
    {
        if (!hasStore())
            return;
        Config copy = config();
        edit(copy);
        assign(copy);
    }

private:
    void assign(const Config &config);

    QPointer<ConfigStore> m_store;
    QPointer<JiggleEngine> m_engine;
    QMetaObject::Connection m_storeConnection;
    QMetaObject::Connection m_engineConnection;
};

} // namespace morvane
