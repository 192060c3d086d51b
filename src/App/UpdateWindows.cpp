#include "App/UpdateWindows.h"

#include "System/UpdateFeed.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace morvane {

namespace {

QString windowTitle()
{
    //: Title of the updater's windows
    return QCoreApplication::translate("Updates", "Softwareupdate");
}

void bringUp(QWidget *window, bool toFront = true)
{
    window->show();
    if (toFront) {
        window->raise();
        window->activateWindow();
    }
}

void showMessage(QMessageBox::Icon icon, const QString &text, const QString &detail)
{
    auto *box = new QMessageBox(icon, windowTitle(), text, QMessageBox::Ok);
    box->setInformativeText(detail);
    box->setAttribute(Qt::WA_DeleteOnClose);
    bringUp(box);
}

} // namespace

UpdateWindows::~UpdateWindows()
{
    dismiss();
}

void UpdateWindows::showUpToDate(const QString &installedVersion)
{
    showMessage(QMessageBox::Information,
                //: The update check found nothing newer
                QCoreApplication::translate("Updates", "Morvane ist auf dem neuesten Stand."),
                //: %1 is the installed version, e.g. 1.0.0
                QCoreApplication::translate("Updates", "Version %1 ist die neueste verfügbare Version.").arg(installedVersion));
}

void UpdateWindows::showError(const QString &message)
{
    //: Heading of the updater's error window; the reason follows below it
    showMessage(QMessageBox::Warning, QCoreApplication::translate("Updates", "Beim Update ist ein Fehler aufgetreten."), message);
}

void UpdateWindows::showUpdate(const UpdateItem &item, Offer offer, bool bringToFront,
                               std::function<void(Choice)> reply)
{
    dismiss();
    auto *dialog = new QDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(windowTitle());
    dialog->setMinimumWidth(420);
    auto *layout = new QVBoxLayout(dialog);

    QString headingText;
    if (offer == Offer::installDownloaded) {
        //: %1 is the new version, already downloaded and checked
        headingText = QCoreApplication::translate("Updates", "Morvane %1 ist geladen und bereit zur Installation.");
    } else {
        //: %1 is the new version
        headingText = QCoreApplication::translate("Updates", "Morvane %1 ist verfügbar.");
    }
    auto *heading = new QLabel(headingText.arg(item.displayVersion));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setWordWrap(true);
    layout->addWidget(heading);

    if (!item.releaseNotes.trimmed().isEmpty()) {
        // Plain text: the notes come from the network and are shown, never interpreted.
        auto *notes = new QPlainTextEdit(item.releaseNotes);
        notes->setReadOnly(true);
        layout->addWidget(notes);
    }
    const bool announceOnly = offer == Offer::visitWebsite;
    QString hintText;
    QString installText;
    if (announceOnly) {
        //: Below the release notes when no key to check update packages is set up
        hintText = QCoreApplication::translate("Updates", "Es ist kein Schlüssel zum Prüfen von Updates eingerichtet, daher lädt Morvane dieses Update nicht selbst. Du findest es auf der Website.");
        //: Button of the update window when the update is only announced
        installText = QCoreApplication::translate("Updates", "Website öffnen");
    } else {
        //: Below the release notes: what "Installieren" does
        hintText = QCoreApplication::translate("Updates", "Die geprüfte Datei wird an die Paketverwaltung deines Systems übergeben, die vor der Installation nachfragt.");
        //: Button of the update window
        installText = QCoreApplication::translate("Updates", "Installieren");
    }
    auto *hint = new QLabel(hintText);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    auto *buttons = new QDialogButtonBox;
    QPushButton *install = buttons->addButton(installText, QDialogButtonBox::AcceptRole);
    //: Button of the update window
    buttons->addButton(QCoreApplication::translate("Updates", "Später"), QDialogButtonBox::RejectRole);
    install->setDefault(true);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    // Closing the window answers "later".
    auto answered = std::make_shared<bool>(false);
    QObject::connect(dialog, &QDialog::finished, dialog, [reply, answered](int result) {
        if (std::exchange(*answered, true))
            return;
        reply(result == QDialog::Accepted ? Choice::install : Choice::later);
    });
    m_update = dialog;
    bringUp(dialog, bringToFront);
}

void UpdateWindows::showDownloadProgress(qint64 received, qint64 total)
{
    if (!m_progress) {
        //: Progress window while the update package downloads
        m_progress = new QProgressDialog(QCoreApplication::translate("Updates", "Das Update wird geladen …"), QString(), 0, 0);
        m_progress->setWindowTitle(windowTitle());
        m_progress->setAttribute(Qt::WA_DeleteOnClose);
        m_progress->setCancelButton(nullptr);
        m_progress->setMinimumDuration(0);
        m_progress->setAutoClose(false);
        bringUp(m_progress);
    }
    // Sizes beyond int count in kilobytes.
    const int scale = total > (1 << 30) ? 1024 : 1;
    m_progress->setMaximum(total > 0 ? int(total / scale) : 0);
    m_progress->setValue(total > 0 ? int(received / scale) : 0);
}

void UpdateWindows::openPackage(const QString &filePath)
{
    if (m_progress)
        m_progress->close();
    const QUrl url = QUrl::fromLocalFile(filePath);
    // Only what the desktop hands to its package installer is ever opened.
    if (packageSuffix(url).isEmpty())
        return;
    if (!QDesktopServices::openUrl(url)) {
        //: %1 is the path of the downloaded, checked package
        showMessage(QMessageBox::Information, QCoreApplication::translate("Updates", "Das Update liegt bereit."),
                    QCoreApplication::translate("Updates", "Öffne %1 mit der Paketverwaltung deines Systems.").arg(filePath));
    }
}

void UpdateWindows::openWebsite(const QUrl &url)
{
    if (url.scheme() == QLatin1String("https"))
        QDesktopServices::openUrl(url);
}

void UpdateWindows::dismiss()
{
    if (m_update) {
        QDialog *dialog = m_update;
        m_update = nullptr;
        // Closing from here is not the user's answer.
        QObject::disconnect(dialog, &QDialog::finished, nullptr, nullptr);
        dialog->close();
    }
    if (m_progress)
        m_progress->close();
}

} // namespace morvane
