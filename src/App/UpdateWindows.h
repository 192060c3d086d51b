#pragma once

#include "System/FeedUpdater.h"

#include <QPointer>

class QDialog;
class QProgressDialog;

namespace morvane {

// The updater's own small windows, made only when a check has something to say.
class UpdateWindows final : public UpdateUserDriver
{
public:
    UpdateWindows() = default;
    ~UpdateWindows() override;

    void showUpToDate(const QString &installedVersion) override;
    void showError(const QString &message) override;
    void showUpdate(const UpdateItem &item, Offer offer, bool bringToFront,
                    std::function<void(Choice)> reply) override;
    void showDownloadProgress(qint64 received, qint64 total) override;
    void openPackage(const QString &filePath) override;
    void openWebsite(const QUrl &url) override;
    void dismiss() override;

private:
    QPointer<QDialog> m_update;
    QPointer<QProgressDialog> m_progress;
};

} // namespace morvane
