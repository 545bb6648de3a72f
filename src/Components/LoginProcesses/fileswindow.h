#pragma once
// The cloud file list "Bulut Yöneticisi": the learner's cloud files, one row
// each, to download one into the user folder or delete it from the cloud.
//
// The user panel builds it with the names the service listed, runs it
// modally and then reads `fullpath`: the file this window has written, for
// the main window to open, or a null text when nothing was downloaded. The
// window never opens a file itself.
#include "configuration.h"
#include "net/webclient.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QHBoxLayout;
class QListWidget;
class QPushButton;
class QWidget;

class FilesWindow : public QDialog {
    Q_OBJECT
public:
    // `files` none: the list stays empty, with no current row.
    explicit FilesWindow(const QString &name, const std::optional<QStringList> &files = std::nullopt,
                         const QString &token = QString());
    ~FilesWindow() override;

    // Downloads the file of the current row ("Dosyayı Aç").
    void open() override;
    // The "Evet" and "Hayır" of the overwrite question.
    void downSuccess();
    void downCancel();
    // Asks the delete question ("Dosyayı Sil"); "Evet" runs deleteProcess.
    void delete_();
    void deleteProcess();
    // Accepts the dialog, which ends the modal run ("Çıkış", and a written
    // download).
    void close();

    QString name;
    QString directoryPath;
    QString authToken;
    QString fullpath;
    std::unique_ptr<Configuration> c;
    QHBoxLayout *hbox = nullptr;
    QWidget *groupBox = nullptr;
    QListWidget *list = nullptr;
    QPushButton *buttonOpen = nullptr;
    QPushButton *buttonDel = nullptr;
    QPushButton *buttonClose = nullptr;
    // The last download's reply, kept for the answer to the overwrite question.
    webclient::Reply res;

private:
    // Writes the kept reply to the local path, then the success message,
    // `fullpath` and the close; the failure message when it cannot write.
    void writeDownload();
    QString m_cloudName; // the name the kept reply belongs to
    QString m_localPath; // where that reply goes
};
