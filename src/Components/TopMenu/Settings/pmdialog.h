#pragma once
// The package manager "Paket Yöneticisi": lists the packages that pip
// reports as installed, looks a package up in the package index's JSON
// interface, and installs, updates and removes packages through pip.
//
// Threads: the dialog, its handlers, the package index look-ups and the list
// refresh after a change run on the user-interface thread. The first listing
// and every install, update and removal run on worker threads of their own,
// which touch no widget: they get what they need as values when they start
// and report back only through the four signals and queued calls, delivered
// in the order the worker produced them. A worker's reports for a dialog that
// is gone are dropped; the process waits for running workers at its end
// (`waitForWorkers`, hooked to the application's quit and to exit).
//
// Package names are compared in their normalised form (trimmed, lower case,
// every run of "-", "_" and "." as one "-"), so "Typing_Extensions" finds
// the row "typing-extensions".
#include "configuration.h"
#include "dialog.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace pmdialog_detail {
struct Channel;
}

class PMDialog : public dialog::Dialog {
    Q_OBJECT
public:
    // One package of pip's listing.
    struct Installed {
        QString name;
        QString version;
    };
    // The installed-package table: the listing's packages (lower-case name
    // to version) apart from the entries about the package on show
    // ("isInstalled", "Json page", "PyPI page", "Author", "name", "version",
    // "details", "Homepage", "Requirements"), so that a package named like an
    // entry can never be taken for one.
    struct PackageTable {
        QMap<QString, QString> packages;
        nlohmann::ordered_json entries = nlohmann::ordered_json::object();
        // The installed version of `name`, compared in normalised form.
        std::optional<QString> versionOf(const QString &name) const;
    };

    explicit PMDialog(QWidget *parent = nullptr, QWidget *textPad = nullptr);
    ~PMDialog() override;

    void initUI();
    void _searcLineChange();
    void _btnVersion();
    void _btnClicked();
    void _btnChanged();
    // The listing run on this thread (the refresh after a change): fills the
    // list and returns the new table; throws when pip fails.
    PackageTable _setInstructıonPage(bool first = false);
    void _listItemClicked();
    bool _fetchPackageData();
    void _writeData(bool isInstalled);
    void _searchQuery(QLineEdit *query);
    void _downloadPackage();
    void _setDescText(const QString &text);
    void _updateList(const QString &text, bool isDwn);
    void _uninstallPackage();
    void _updatePackage();
    void block();
    void noneBlock();
    void _messages(int err, const QString &text);
    void _packageNotFound();
    void center();
    void close();

    // Helpers with rules of their own, public for their tests.
    // Lower case, trimmed, runs of "-", "_" and "." as one "-".
    static QString normalizedName(const QString &name);
    // A project name pip and the index accept: ASCII letters and digits,
    // with ".", "_" and "-" inside only (so never an option like "-r").
    static bool isValidPackageName(const QString &name);
    // The versions greatest first: runs of digits compared by value (of any
    // length), other runs by character codes, equal texts in reply order
    // reversed.
    static QStringList sortVersionsDescending(const QStringList &versions);
    // UTF-8 percent-encoding that keeps ASCII letters, digits and "_.-~/".
    static QString encodePath(const QString &name);
    // The packages in pip's JSON listing; throws with the reason.
    static QVector<Installed> parseListing(const QByteArray &output);

    // The work of the install and update worker (`update` false: install)
    // and of the removal worker, on their own threads. They are handed the
    // values read when the command started and report through `channel`.
    static void download_command(std::shared_ptr<pmdialog_detail::Channel> channel, bool update,
                                 const QString &name, const QString &version);
    static void uninstall_command(std::shared_ptr<pmdialog_detail::Channel> channel, const QString &name);

    // Blocks until every package worker of the process has ended.
    static void waitForWorkers();
    static int runningWorkers();

    QPointer<QWidget> parent;
    QPointer<QWidget> textPad;
    Configuration c;
    QString baseUrl;
    PackageTable dPackageDict;
    std::optional<PackageTable> prev_dPackageDict;
    bool btnIsUninstall = false;
    QString dwnVersion;

    QWidget *Package_manager = nullptr;
    QTextEdit *Description_line = nullptr;
    QLineEdit *Search_line = nullptr;
    QPushButton *Search_button = nullptr;
    QPushButton *Download_button = nullptr;
    QComboBox *Version_list = nullptr;
    QPushButton *Update_button = nullptr;
    QListWidget *List_line = nullptr;

signals:
    void outSignal(const QString &text);
    void okSignal(const QString &text, bool isDwn);
    void _messagesSignal(int err, const QString &text);
    void _updateSignal();

protected:
    // Return and Enter that no widget took are dropped here: the dialog's
    // default button would otherwise search again after the search field's
    // own look-up, and search from the list or the version box.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyListing(const QVector<Installed> &rows, PackageTable &table);
    void startCommand(int kind);
    void commandEnded();
    QString packageIndexAddress() const;
    static void startWorker(std::function<void()> work);

    std::shared_ptr<pmdialog_detail::Channel> m_channel;
    bool m_busy = false;      // an install, update or removal has not ended yet
    bool m_refreshed = false; // a refresh has applied a newer table than the first listing's
};
