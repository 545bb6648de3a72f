/*
 * Runs a package manager window on top of pip and the package index's JSON pages. A click in the
 * list or a search puts the page addresses into dPackageDict, _fetchPackageData reads the reply
 * into the same table, and _writeData shows it and decides whether the main button installs or
 * removes. Commands run on detached worker threads that touch no widget: they report through a
 * shared Channel, whose events and signals are handled on the dialog's thread. The controls are
 * blocked and m_busy is set before a command starts, and its last reports undo both. A
 * process-wide count of workers lets the program wait for them before it ends.
 */
#include "Components/TopMenu/Settings/pmdialog.h"

#include "Components/MessageBox/messagebox.h"
#include "Components/TopMenu/Settings/pagefit.h"
#include "net/webclient.h"
#include "textrules.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace pmdialog_detail {

// What a worker holds of its dialog: the pointer is cleared, under the lock,
// when the dialog goes, so a late report is dropped instead of reaching a
// destroyed object. Reports only post events; nothing waits under the lock.
struct Channel {
    // Guards `dialog`; the destructor takes the same lock, so the pointer cannot go stale while a
    // report is using it.
    std::mutex mutex;
    PMDialog *dialog = nullptr;

    template <typename F> void send(F &&f)
    {
        // `f` runs with the lock held, and the mutex is not recursive: `f` must neither call send
        // again nor destroy the dialog. It runs before send returns, so it may capture the
        // caller's locals by reference.
        std::lock_guard<std::mutex> lock(mutex);
        if (dialog)
            f(dialog);
    }
    // Runs `f` later on the dialog's thread, in its place among the signals.
    template <typename F> void queue(F f)
    {
        // The event is posted to the dialog itself, so Qt discards it if the dialog is destroyed
        // before it is delivered; `d` is therefore still valid when `f` runs. `f` is copied into
        // the event, so what it captures must outlive the worker's locals.
        send([&f](PMDialog *d) { QMetaObject::invokeMethod(d, [d, f] { f(d); }, Qt::QueuedConnection); });
    }
};

} // namespace pmdialog_detail

using pmdialog_detail::Channel;

namespace {

void printLine(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Half of `v` rounded down for negative values too: -5 gives -((5 + 1) / 2) = -3, where plain
// division would give -2.
int floorHalf(int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

const char kButtonStyle[] =
    "QPushButton { color: white;padding: 5px;margin: 4px 2px;border-radius: 4px; background-color: rgb(0, "
    "170, 255);} QPushButton::hover{background-color:rgb(4, 124, 184)}";
const char kWhitePane[] = "background-color: rgb(255, 255, 255);";

// The kind picks the failure text and, in startCommand, the source of the package name and the
// worker function.
enum CommandKind { Install = 0, Update = 1, Removal = 2 };

QString failureText(int kind)
{
    switch (kind) {
    case Install:
        return QStringLiteral("Kurulum yapılırken bir hata oluştu.");
    case Update:
        return QStringLiteral("Güncelleme yapılırken bir hata oluştu.");
    default:
        return QStringLiteral("Kaldırma işlemi gerçekleştirilirken bir hata oluştu.");
    }
}

// ------------------------------------------------------------ worker registry

struct Registry {
    // Guards `running`; `ended` is notified under it whenever the count goes down.
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
};

Registry &registry()
{
    static Registry *r = new Registry(); // never destroyed: workers may end during exit
    return *r;
}

void waitAtExit() { PMDialog::waitForWorkers(); }

// ------------------------------------------------------------ pip runs

bool isAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Trims the raw bytes before decoding and ends the line with exactly one line feed: "  ok \r\n"
// becomes "ok\n", and a blank line becomes a bare line feed.
QString outputLine(const QByteArray &raw)
{
    int begin = 0;
    int end = raw.size();
    while (begin < end && isAsciiSpace(raw.at(begin)))
        ++begin;
    while (end > begin && isAsciiSpace(raw.at(end - 1)))
        --end;
    return QString::fromUtf8(raw.mid(begin, end - begin)) + QLatin1Char('\n');
}

// `started` has to be looked at first: when it is false, `error` tells why and `status` still
// holds 0, which would otherwise read as success.
struct PipRun {
    bool started = false;
    QString error;
    int status = 0; // exit status, or minus the signal number after a crash
};

// Runs "python3 <args>" without a shell; standard input and error stay the
// program's. Every line of standard output (the last one also without a
// line feed) goes to `onLine` as it comes; the exit status is taken only
// once the output has been read to its end.
PipRun runPython(const QStringList &args, const std::function<void(const QString &)> &onLine)
{
    PipRun run;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setInputChannelMode(QProcess::ForwardedInputChannel);
    p.start(QStringLiteral("python3"), args);
    // -1 means no time limit here and in the waits below. The blocking waits also do the process's
    // reading, so no event loop is needed on the worker's thread.
    if (!p.waitForStarted(-1)) {
        run.error = QStringLiteral("python3: ") + p.errorString();
        return run;
    }
    run.started = true;
    // Hands on the complete lines that have arrived, then sleeps until more output comes. A false
    // return means that no more is coming, and the loop ends.
    for (;;) {
        while (p.canReadLine())
            onLine(outputLine(p.readLine()));
        if (!p.waitForReadyRead(-1))
            break;
    }
    // What is left may hold several lines and an unfinished one: "a\nb" is cut at 2 into "a\n" and
    // then "b", which has no line feed of its own.
    const QByteArray rest = p.readAll();
    int from = 0;
    while (from < rest.size()) {
        int nl = rest.indexOf('\n', from);
        const int to = nl < 0 ? rest.size() : nl + 1;
        onLine(outputLine(rest.mid(from, to - from)));
        from = to;
    }
    p.waitForFinished(-1);
    // A process killed by signal 9 gives -9, so a crash can be mistaken for neither status 0 nor
    // status 1 by the command functions.
    run.status = p.exitStatus() == QProcess::CrashExit ? -p.exitCode() : p.exitCode();
    return run;
}

// Returns pip's package list as raw JSON bytes and blocks until pip has ended. Each failure (no
// start, a crash, a status other than 0) is thrown, so a caller never parses the output of a
// failed run.
QByteArray runListing(bool shell)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setInputChannelMode(QProcess::ForwardedInputChannel);
    // With the shell in between, a missing pip3 does not fail at the start: the shell starts and
    // ends with a nonzero status, which the last check below catches.
    if (shell)
        p.start(QStringLiteral("/bin/sh"),
                QStringList{QStringLiteral("-c"), QStringLiteral("pip3 list --format json --disable-pip-version-check")});
    else
        p.start(QStringLiteral("pip3"), QStringList{QStringLiteral("list"), QStringLiteral("--format"),
                                                    QStringLiteral("json"),
                                                    QStringLiteral("--disable-pip-version-check")});
    if (!p.waitForStarted(-1))
        throw std::runtime_error((QStringLiteral("pip3: ") + p.errorString()).toStdString());
    // QProcess buffers the output while it waits, so a long list cannot stall pip on a full pipe,
    // and reading it all afterwards is enough.
    p.waitForFinished(-1);
    const QByteArray out = p.readAllStandardOutput();
    if (p.exitStatus() == QProcess::CrashExit)
        throw std::runtime_error(QStringLiteral("pip3 list: sinyal %1 ile sonlandı").arg(p.exitCode()).toStdString());
    if (p.exitCode() != 0)
        throw std::runtime_error(QStringLiteral("pip3 list: çıkış durumu %1").arg(p.exitCode()).toStdString());
    return out;
}

// ------------------------------------------------------------ table values

QString asText(const nlohmann::ordered_json &v)
{
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    if (v.is_null())
        return QString();
    // A list becomes one line in brackets with ", " between the items, strings written through
    // pyRepr and other values as JSON; an empty list gives "[]".
    if (v.is_array()) {
        QStringList parts;
        for (const auto &item : v)
            parts << (item.is_string() ? textrules::pyRepr(QString::fromStdString(item.get<std::string>()))
                                       : QString::fromUtf8(textrules::jsonDumps(item, -1, textrules::JsonAscii::Raw)));
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    return QString::fromUtf8(textrules::jsonDumps(v, -1, textrules::JsonAscii::Raw));
}

// A missing key reads as an empty text, because `at` would throw for it.
QString entryText(const PMDialog::PackageTable &t, const char *key)
{
    return t.entries.contains(key) ? asText(t.entries.at(key)) : QString();
}

// Appends one paragraph of plain text, the way the pane's own append does
// for text that is not markup.
void appendParagraph(QTextEdit *pane, const QString &text)
{
    // This cursor is separate from the pane's visible one, which stays where it is.
    QTextCursor c(pane->document());
    c.movePosition(QTextCursor::End);
    // An empty document already has one empty block; inserting another would leave a blank line at
    // the top.
    if (!pane->document()->isEmpty())
        c.insertBlock();
    c.insertText(text);
}

// Text runs and digit runs, always starting with a (possibly empty) text run.
struct Runs {
    QVector<std::u32string> parts;
};

// Digit runs end up at the odd indexes, which versionLess relies on. "1.10rc2" becomes "", "1",
// ".", "10", "rc", "2": the leading digit closes the still empty text run first. An empty text
// gives one empty run.
Runs splitRuns(const QString &text)
{
    Runs r;
    std::u32string current;
    bool digits = false;
    for (const uint cp : text.toUcs4()) {
        const bool isDigit = cp >= '0' && cp <= '9';
        if (isDigit != digits) {
            r.parts << current;
            current.clear();
            digits = isDigit;
        }
        current += static_cast<char32_t>(cp);
    }
    r.parts << current;
    return r;
}

// A digit run by value, with no limit on its length.
int compareNumber(const std::u32string &a, const std::u32string &b)
{
    // Drops leading zeros but keeps the last digit: "007" becomes "7" and "000" becomes "0".
    // Without them the longer run is the larger number, and runs of equal length compare digit by
    // digit.
    auto strip = [](const std::u32string &s) {
        size_t i = 0;
        while (i + 1 < s.size() && s[i] == U'0')
            ++i;
        return s.substr(i);
    };
    const std::u32string x = strip(a);
    const std::u32string y = strip(b);
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    return x.compare(y) < 0 ? -1 : (x == y ? 0 : 1);
}

// The first differing run decides, digit runs by value and text runs by code point, so "1.9" comes
// before "1.10" because 9 is less than 10. If all shared runs are equal, the one with fewer runs
// is less: "1.0" before "1.0.1".
bool versionLess(const Runs &a, const Runs &b)
{
    const int n = std::min(a.parts.size(), b.parts.size());
    for (int i = 0; i < n; ++i) {
        const int c = (i % 2 == 1) ? compareNumber(a.parts[i], b.parts[i])
                                   : (a.parts[i] < b.parts[i] ? -1 : (a.parts[i] == b.parts[i] ? 0 : 1));
        if (c != 0)
            return c < 0;
    }
    return a.parts.size() < b.parts.size();
}

} // namespace

// ---------------------------------------------------------------- helpers

std::optional<QString> PMDialog::PackageTable::versionOf(const QString &name) const
{
    // The keys are the listing's names in lower case, not in normalised form, so each is
    // normalised and compared in turn. No value means the package is not in the table, which
    // differs from an empty version text.
    const QString wanted = normalizedName(name);
    for (auto it = packages.cbegin(); it != packages.cend(); ++it)
        if (normalizedName(it.key()) == wanted)
            return it.value();
    return std::nullopt;
}

// Brings the spellings of one package to a single form for comparing: "Typing_Extensions",
// "typing.extensions" and "typing--extensions" all give "typing-extensions". The result is for
// comparing, not for display.
QString PMDialog::normalizedName(const QString &name)
{
    static const QRegularExpression runs(QStringLiteral("[-_.]+"));
    QString n = textrules::strip(name).toLower();
    n.replace(runs, QStringLiteral("-"));
    return n;
}

// Accepts one letter or digit, or a longer name that also begins and ends with one: "a" and
// "scikit-learn" pass, while an empty text, "a/b" and "pip==1" do not. A leading "-" is refused
// too, so pip cannot read the name as an option.
bool PMDialog::isValidPackageName(const QString &name)
{
    static const QRegularExpression valid(
        QStringLiteral("^([A-Za-z0-9]|[A-Za-z0-9][A-Za-z0-9._-]*[A-Za-z0-9])$"));
    return valid.match(name).hasMatch();
}

// The versions are split once, sorted upwards and read out backwards: "1.9", "1.10", "1.2" come
// out as "1.10", "1.9", "1.2". Texts that compare equal, such as "1.0" and "1.00", come out in the
// reverse of their given order.
QStringList PMDialog::sortVersionsDescending(const QStringList &versions)
{
    QVector<QPair<Runs, QString>> keyed;
    for (const QString &v : versions)
        keyed.append(qMakePair(splitRuns(v), v));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto &a, const auto &b) { return versionLess(a.first, b.first); });
    QStringList out;
    for (auto it = keyed.crbegin(); it != keyed.crend(); ++it)
        out << it->second;
    return out;
}

// Percent-encodes the name's UTF-8 bytes for a URL path and leaves "/" as it is. A space becomes
// "%20"; "ş", the bytes C5 9F, becomes "%C5%9F".
QString PMDialog::encodePath(const QString &name)
{
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    for (const char ch : name.toUtf8()) {
        // `char` may be signed, and a negative value would index outside `hex`.
        const auto b = static_cast<unsigned char>(ch);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '_' || b == '.'
            || b == '-' || b == '~' || b == '/') {
            out += QLatin1Char(char(b));
        } else {
            out += QLatin1Char('%');
            out += QLatin1Char(hex[b >> 4]);
            out += QLatin1Char(hex[b & 15]);
        }
    }
    return out;
}

// Turns pip's JSON into rows. It touches no widget, since the first listing calls it on a worker
// thread. One malformed record rejects the whole listing with an exception; an empty array is a
// valid, empty listing.
QVector<PMDialog::Installed> PMDialog::parseListing(const QByteArray &output)
{
    QString error;
    const nlohmann::ordered_json doc = webclient::parseBody(output, &error);
    if (!error.isEmpty())
        throw std::runtime_error(("pip3 list: " + error).toStdString());
    if (!doc.is_array())
        throw std::runtime_error("pip3 list: bir liste beklenirdi");
    QVector<Installed> rows;
    for (const auto &item : doc) {
        if (!item.is_object() || !item.contains("name") || !item.contains("version") || !item["name"].is_string()
            || !item["version"].is_string())
            throw std::runtime_error("pip3 list: \"name\" ve \"version\" taşımayan bir kayıt");
        rows.append({QString::fromStdString(item["name"].get<std::string>()),
                     QString::fromStdString(item["version"].get<std::string>())});
    }
    return rows;
}

// Blocks until no worker is counted. Workers post their reports and never wait for the dialog's
// thread, so waiting on that thread does not lock up. A worker must not call it: it would wait for
// its own end.
void PMDialog::waitForWorkers()
{
    Registry &r = registry();
    std::unique_lock<std::mutex> lock(r.mutex);
    r.ended.wait(lock, [&r] { return r.running == 0; });
}

int PMDialog::runningWorkers()
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.running;
}

// Runs `work` on a detached thread that is counted until it ends. Failing to create the thread
// throws to the caller, while an exception inside `work` is ended on the worker.
void PMDialog::startWorker(std::function<void()> work)
{
    // The exit handler is registered once per process, however many workers are started.
    static std::once_flag atExit;
    std::call_once(atExit, [] { std::atexit(waitAtExit); });
    // The end of the event loop waits too, while the toolkit still stands.
    static QPointer<QCoreApplication> hooked;
    // `hooked` becomes null when its application object is destroyed, so a later application
    // object gets its own connection and the same one is not connected twice.
    if (QCoreApplication *app = QCoreApplication::instance(); app && hooked != app) {
        hooked = app;
        QObject::connect(app, &QCoreApplication::aboutToQuit, &PMDialog::waitForWorkers);
    }
    Registry &r = registry();
    {
        // Counted before the thread exists, so that a wait beginning right after this call already
        // includes the new worker.
        std::lock_guard<std::mutex> lock(r.mutex);
        ++r.running;
    }
    try {
        std::thread([work = std::move(work)]() mutable {
            // An exception that left the thread function would end the whole program.
            try {
                work();
            } catch (const std::exception &e) {
                std::fprintf(stderr, "%s\n", e.what());
            } catch (...) {
            }
            work = nullptr; // what it holds goes before the process may end
            Registry &reg = registry();
            // This is the worker's last step: once the count is 0, a waiting thread may let the
            // process end.
            std::lock_guard<std::mutex> lock(reg.mutex);
            --reg.running;
            reg.ended.notify_all();
        }).detach();
    } catch (...) {
        // No thread came into being to lower the count, and without this waitForWorkers would
        // block for good.
        std::lock_guard<std::mutex> lock(r.mutex);
        --r.running;
        r.ended.notify_all();
        throw;
    }
}

// ---------------------------------------------------------------- the dialog

PMDialog::PMDialog(QWidget *parent_, QWidget *textPad_)
    : dialog::Dialog(parent_, textPad_), parent(parent_), textPad(textPad_),
      m_channel(std::make_shared<Channel>())
{
    // Workers hold the channel through a shared pointer, so it outlives the dialog for as long as
    // one of them may still report.
    m_channel->dialog = this;
    setWindowTitle(QStringLiteral("Paket Yöneticisi"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/package.png")));
    setStyleSheet(QStringLiteral("background-color: #CAD7E0;"));
    setMinimumSize(620, 393);
    setMaximumSize(620, 393);
    // A package's JSON address is this, the encoded name and "/json".
    baseUrl = packageIndexAddress() + QStringLiteral("/pypi/");
    initUI();
}

PMDialog::~PMDialog()
{
    // Waits for a report that is being delivered at this moment; those sent later find a null
    // pointer and are dropped.
    std::lock_guard<std::mutex> lock(m_channel->mutex);
    m_channel->dialog = nullptr;
}

QString PMDialog::packageIndexAddress() const { return webclient::packageIndexBaseUrl(); }

// Builds the page at fixed positions, starts the first listing, connects the handlers and finally
// lets the layout adopt the page and fits the dialog to its texts.
void PMDialog::initUI()
{
    QFont font(c.getEditorFont());
    const int points = c.getEditorFontSize();
    // QFont refuses a point size of 0 or less, so the font's default size stays in that case.
    if (points > 0)
        font.setPointSize(points);

    Package_manager = new QWidget();
    // The page has no parent until the layout takes it near the end; the guard frees it and its
    // children if a step in between throws.
    std::unique_ptr<QWidget> pageGuard(Package_manager);
    Package_manager->setFont(font);
    Package_manager->setStyleSheet(QStringLiteral(" background-color: rgb(255, 255, 255);"));

    auto place = [&](QWidget *w, int x, int y, int width, int height, const char *name) {
        w->setGeometry(x, y, width, height);
        w->setFont(font);
        w->setObjectName(QLatin1String(name));
    };

    // The help text names the host of the configured index address, so it follows a change of that
    // address.
    const QString host = QUrl(packageIndexAddress()).host();
    Description_line = new QTextEdit(Package_manager);
    place(Description_line, 300, 70, 271, 231, "settingsTextEdit");
    Description_line->setPlainText(
        QStringLiteral("Paketler ") + host + QStringLiteral(" siyesinden indirilmektedir. Aradığınız paket ") + host
        + QStringLiteral(" sitesinde bulunduktan sonra paket bilgisi kısmında paketin bilgileri görüntülenir. "
                         "Aradığınız pakete ait son sürümü yerine farklı bir sürümünü indirmek istiyorsanız sürüm "
                         "numarası seç bölümünden paketinize ait tüm sürüm numaraları arasından seçiminizi "
                         "yapabilirsiniz."));
    Description_line->setReadOnly(true);
    Description_line->setStyleSheet(QStringLiteral("background-color: rgb(255, 203, 201);"));

    Search_line = new QLineEdit(Package_manager);
    place(Search_line, 10, 10, 390, 31, "settingsLine");
    Search_line->setPlaceholderText(QStringLiteral("Aradığınız paketin tam adını yazınız."));

    auto button = [&](const QString &text, int x, int y) {
        auto *b = new QPushButton(Package_manager);
        // The width is chosen by comparing the caption, so a new caption for the search button has
        // to be changed here as well, or the button falls back to 141.
        place(b, x, y, text == QLatin1String("PyPI'dan Paket Bul") ? 170 : 141, 41, "settingsMenu");
        b->setText(text);
        b->setStyleSheet(QString::fromLatin1(kButtonStyle));
        return b;
    };
    Search_button = button(QStringLiteral("PyPI'dan Paket Bul"), 410, 5);
    Download_button = button(QStringLiteral("Kur"), 440, 307);
    Download_button->setEnabled(false);

    Version_list = new QComboBox(Package_manager);
    place(Version_list, 176, 316, 115, 22, "settigsComboBox");
    Version_list->setStyleSheet(
        QStringLiteral("QComboBox { border : 1px solid gray; selection-background-color: blue;}"));

    Update_button = button(QStringLiteral("Güncelle"), 299, 307);
    Update_button->setEnabled(false);

    List_line = new QListWidget(Package_manager);
    place(List_line, 10, 70, 281, 231, "settingsList");

    auto label = [&](const QString &text, int x, int y, int width) {
        auto *l = new QLabel(Package_manager);
        place(l, x, y, width, 20, "settingsMenu");
        l->setText(text);
    };
    label(QStringLiteral("Sürüm Numarası Seç"), 10, 315, 165);
    label(QStringLiteral("Paket Bilgisi"), 300, 48, 261);
    label(QStringLiteral("Paket Listesi"), 10, 48, 261);

    Update_button->hide();
    dPackageDict = PackageTable();

    // The first listing runs beside the dialog, which opens at once; pip's
    // parsed output is applied here, on this thread, when it comes.
    bool shell = false;
    // If the shell setting cannot be read, the dialog still opens, with an empty list.
    bool canList = true;
    try {
        shell = c.getShell();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        canList = false;
    }
    if (canList) {
        // The worker holds the channel and a copy of the setting, not `this`, because the dialog
        // may be closed before pip answers.
        std::shared_ptr<Channel> channel = m_channel;
        startWorker([channel, shell] {
            QVector<Installed> rows;
            try {
                rows = parseListing(runListing(shell));
            } catch (const std::exception &e) {
                std::fprintf(stderr, "%s\n", e.what());
                return;
            }
            channel->queue([rows](PMDialog *d) {
                if (d->m_refreshed)
                    return; // a refresh after a change has already shown a newer list
                PackageTable table;
                d->applyListing(rows, table);
                d->dPackageDict = table;
            });
        });
    }

    // A handler's failure is printed, never let into the event loop.
    auto guarded = [](std::function<void()> f) {
        // The returned handler takes no arguments, so it fits signals with different parameters:
        // Qt leaves out the ones a slot does not take.
        return [f] {
            try {
                f();
            } catch (const std::exception &e) {
                printLine(QString::fromUtf8(e.what()));
            }
        };
    };
    connect(List_line, &QListWidget::itemClicked, this, guarded([this] { _listItemClicked(); }));
    connect(Search_line, &QLineEdit::returnPressed, this, guarded([this] { _searchQuery(Search_line); }));
    connect(Search_line, &QLineEdit::textChanged, this, guarded([this] { _searcLineChange(); }));
    connect(Search_button, &QPushButton::clicked, this, guarded([this] { _searchQuery(Search_line); }));
    connect(Download_button, &QPushButton::clicked, this, guarded([this] { _btnClicked(); }));
    // The signal also fires when code clears or fills the box, so _btnVersion runs in the middle
    // of _fetchPackageData and _writeData too.
    connect(Version_list, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            guarded([this] { _btnVersion(); }));
    connect(Update_button, &QPushButton::clicked, this, guarded([this] { _updatePackage(); }));

    // Workers emit these four signals from their own threads. With `this` as the receiver the
    // connection is queued, so the slots run on the dialog's thread, in the order of emission.
    connect(this, &PMDialog::outSignal, this, [this](const QString &text) { _setDescText(text); });
    connect(this, &PMDialog::okSignal, this, [this](const QString &text, bool isDwn) {
        try {
            _updateList(text, isDwn);
        } catch (const std::exception &e) {
            printLine(QString::fromUtf8(e.what()));
        }
    });
    connect(this, &PMDialog::_messagesSignal, this, [this](int err, const QString &text) { _messages(err, text); });
    connect(this, &PMDialog::_updateSignal, this, [this] {
        try {
            _listItemClicked();
        } catch (const std::exception &e) {
            printLine(QString::fromUtf8(e.what()));
        }
    });

    btnIsUninstall = false;
    dwnVersion = QString();

    auto *layout = new QVBoxLayout();
    layout->addWidget(pageGuard.release());
    setLayout(layout);
    // Called after the page is in the layout, because the layout's margins count towards the size.
    // 176 is the x of the version box: if the title to its left needs more room, everything from
    // that column on moves right.
    pagefit::fitDialog(this, Package_manager, 176, QSize(620, 393));

    // Comes last, since the position depends on the size that was just fixed.
    center();
}

// Replaces the visible list and resets `table` to the same packages under lower-case names,
// dropping the details of an earlier package. It works on widgets and so belongs on the dialog's
// thread.
void PMDialog::applyListing(const QVector<Installed> &rows, PackageTable &table)
{
    table = PackageTable();
    List_line->clear();
    for (const Installed &row : rows) {
        const QString name = row.name.toLower();
        List_line->addItem(name);
        table.packages.insert(name, row.version);
    }
    List_line->sortItems(Qt::AscendingOrder);
    table.entries["isInstalled"] = true;
}

// Lists the packages on the calling thread, which stands still until pip has ended. With `first`
// the table is stored here and an empty one returned; otherwise storing it is left to the caller.
PMDialog::PackageTable PMDialog::_setInstructıonPage(bool first)
{
    // Listing and parsing come before any change, so an exception leaves the old list on screen.
    const QVector<Installed> rows = parseListing(runListing(c.getShell()));
    PackageTable table;
    applyListing(rows, table);
    if (first) {
        dPackageDict = table;
        return PackageTable();
    }
    return table;
}

void PMDialog::_searcLineChange()
{
    if (List_line->selectedItems().isEmpty())
        Update_button->hide();
}

// For an installed package the update button is offered only for a version other than the
// installed one: with 2.0 installed, choosing 1.9 enables it and going back to 2.0 disables it.
void PMDialog::_btnVersion()
{
    if (!btnIsUninstall)
        return;
    if (dwnVersion == Version_list->currentText())
        Update_button->setEnabled(false);
    else if (!m_busy) // never offered while a command runs
        Update_button->setEnabled(true);
}

// One button serves both commands; _writeData sets the flag together with the caption.
void PMDialog::_btnClicked()
{
    if (btnIsUninstall)
        _uninstallPackage();
    else
        _downloadPackage();
}

// Puts the main button back to its install state, but disabled: _writeData enables it again once a
// package is shown.
void PMDialog::_btnChanged()
{
    Download_button->setEnabled(false);
    btnIsUninstall = false;
    Download_button->setText(QStringLiteral("Kur"));
    Update_button->hide();
}

// Shows the list's current package. Besides a click, _updateSignal leads here after an
// installation, when _updateList has chosen the row.
void PMDialog::_listItemClicked()
{
    Description_line->setStyleSheet(QString::fromLatin1(kWhitePane));
    Update_button->show();
    try {
        QListWidgetItem *item = List_line->currentItem();
        // After an installation there may be no current row, so this case is reported instead of
        // reading a null item.
        if (!item)
            throw std::runtime_error("listede seçili bir paket yok");
        const QString name = item->text();
        // The addresses go through the table: _fetchPackageData takes no arguments and reads "Json
        // page" from there.
        dPackageDict.entries["Json page"] = (baseUrl + encodePath(name) + QStringLiteral("/json")).toStdString();
        dPackageDict.entries["PyPI page"] =
            (packageIndexAddress() + QStringLiteral("/project/") + name + QStringLiteral("/")).toStdString();
        dPackageDict.entries["isInstalled"] = true;
        _fetchPackageData();
    } catch (const std::exception &e) {
        printLine(QString::fromUtf8(e.what()));
    }
}

// Needs "Json page" and "isInstalled" set by the caller. A failed request or a reply without a
// version list shows the not-found message and returns false; missing package details are thrown
// instead.
bool PMDialog::_fetchPackageData()
{
    nlohmann::ordered_json doc;
    try {
        const QString address = entryText(dPackageDict, "Json page");
        const webclient::Reply reply = webclient::get(QUrl(address, QUrl::StrictMode));
        if (!reply.ok)
            throw std::runtime_error(reply.errorText.toStdString());
        QString error;
        doc = webclient::parseBody(reply.body, &error);
        if (!error.isEmpty())
            throw std::runtime_error(error.toStdString());
        // Emptied only after a reply has been parsed, so a failed request leaves the previous
        // versions in the box.
        Version_list->clear();
        if (!doc.is_object() || !doc.contains("releases") || !doc["releases"].is_object())
            throw std::runtime_error("'releases'");
        QStringList versions;
        for (auto it = doc["releases"].begin(); it != doc["releases"].end(); ++it)
            versions << QString::fromStdString(it.key());
        // Adding the first item to an empty box makes it current, so the newest version is
        // preselected.
        for (const QString &v : sortVersionsDescending(versions))
            Version_list->addItem(v);
    } catch (const std::exception &e) {
        printLine(QString::fromUtf8(e.what()));
        _packageNotFound();
        return false;
    }

    // A reply without these members is a failure the caller reports.
    if (!doc.contains("info") || !doc["info"].is_object())
        throw std::runtime_error("'info'");
    const auto &info = doc["info"];
    auto take = [&info](const char *member) {
        // Reading an absent member of a const JSON object is undefined, so presence is checked
        // first. A member that is there but null passes and is emptied below.
        if (!info.contains(member))
            throw std::runtime_error(std::string("'") + member + "'");
        return info[member];
    };
    auto &e = dPackageDict.entries;
    e["Author"] = take("author");
    e["name"] = take("name");
    e["version"] = take("version");
    e["details"] = take("summary");
    e["Homepage"] = take("home_page");
    e["Requirements"] = take("requires_dist");
    // Null details become empty texts, so the pane shows a blank after the caption.
    for (auto it = e.begin(); it != e.end(); ++it)
        if (it.value().is_null())
            it.value() = "";

    // An absent flag is created here as null and, not being a boolean, counts as not installed.
    const auto &flag = e["isInstalled"];
    _writeData(flag.is_boolean() ? flag.get<bool>() : false);
    return true;
}

// Writes the fetched details into the pane and sets the button mode: remove and update for an
// installed package, install for another.
void PMDialog::_writeData(bool isInstalled)
{
    const PackageTable &t = dPackageDict;
    // The conditional yields a temporary in both cases, which the const reference keeps alive to
    // the end of the method; a missing name reads as null.
    const nlohmann::ordered_json &nameValue = t.entries.contains("name") ? t.entries.at("name") : nullptr;
    const QString name = asText(nameValue);
    // No value leaves the installed-version line out; an empty text keeps the line with nothing
    // after its caption.
    auto writePane = [&](const std::optional<QString> &installed) {
        Description_line->setPlainText(name.toUpper());
        appendParagraph(Description_line, QStringLiteral("\n"));
        if (installed) {
            appendParagraph(Description_line, QStringLiteral("İndirilen versiyon : ") + *installed);
            appendParagraph(Description_line, QStringLiteral("\n"));
        }
        appendParagraph(Description_line, QStringLiteral("Güncel versiyon : ") + entryText(t, "version") + QStringLiteral(" "));
        appendParagraph(Description_line, QStringLiteral("Açıklama :") + entryText(t, "details") + QStringLiteral(" "));
        appendParagraph(Description_line, QStringLiteral("Anasayfa : ") + entryText(t, "Homepage") + QStringLiteral("  "));
        appendParagraph(Description_line, QStringLiteral("PyPI sayfası :") + entryText(t, "PyPI page") + QStringLiteral(" "));
        appendParagraph(Description_line, QStringLiteral("Yazar : ") + entryText(t, "Author") + QStringLiteral(" "));
        appendParagraph(Description_line, QStringLiteral("Gerekli olanlar : ") + entryText(t, "Requirements"));
        // Brings the top of the text into view, however long the details are.
        QTextCursor cursor = Description_line->textCursor();
        cursor.movePosition(QTextCursor::Start);
        Description_line->setTextCursor(cursor);
        Description_line->ensureCursorVisible();
    };

    if (isInstalled) {
        if (!nameValue.is_string()) {
            printLine(QStringLiteral("paket adı bir metin değil"));
            return;
        }
        // Looked up in normalised form, so "typing_extensions" from the
        // index finds "typing-extensions" of the listing and the other way
        // round; a name the listing lacks shows an empty installed version.
        const QString installed = t.versionOf(name).value_or(QString());
        writePane(installed);
        // Both members are set before the box changes, because its signal runs _btnVersion, which
        // compares with them.
        dwnVersion = installed;
        btnIsUninstall = true;
        // If the index no longer offers the installed version, findText gives -1 and the box shows
        // no choice.
        Version_list->setCurrentIndex(Version_list->findText(installed, Qt::MatchExactly | Qt::MatchCaseSensitive));
        // Called directly as well, because an index that does not change sends no signal.
        _btnVersion();
        Download_button->setEnabled(true);
        Download_button->setText(QStringLiteral("Kaldır"));
    } else {
        writePane(std::nullopt);
        btnIsUninstall = false;
        Download_button->setEnabled(true);
        Update_button->setEnabled(false);
        Download_button->setText(QStringLiteral("Kur"));
    }
    Description_line->setStyleSheet(QString::fromLatin1(kWhitePane));
}

void PMDialog::keyPressEvent(QKeyEvent *event)
{
    // A line edit passes Return on to its dialog after reporting it, and the dialog would then
    // click a default button on top of the search.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    Dialog::keyPressEvent(event);
}

// Looks a typed name up in the index. An empty text only hides the update button; an ill-formed
// name is reported without a request.
void PMDialog::_searchQuery(QLineEdit *query)
{
    Update_button->hide();
    const QString text = textrules::strip(query->text());
    if (text.isEmpty())
        return;
    if (!isValidPackageName(text)) {
        _packageNotFound();
        return;
    }
    const QString packageName = text.toLower();
    const QString wanted = normalizedName(packageName);
    // Compared in normalised form, so typing "typing_extensions" finds the row
    // "typing-extensions".
    QList<QListWidgetItem *> findList;
    for (int i = 0; i < List_line->count(); ++i)
        if (normalizedName(List_line->item(i)->text()) == wanted)
            findList << List_line->item(i);

    dPackageDict.entries["PyPI page"] =
        (packageIndexAddress() + QStringLiteral("/project/") + packageName + QStringLiteral("/")).toStdString();
    dPackageDict.entries["Json page"] = (baseUrl + encodePath(packageName) + QStringLiteral("/json")).toStdString();
    // Has to be set before the fetch, which passes it on to _writeData.
    dPackageDict.entries["isInstalled"] = !findList.isEmpty();

    if (!_fetchPackageData())
        return;
    if (!findList.isEmpty()) {
        Update_button->show();
        // Changing the current item in code does not send itemClicked, so the details are not
        // fetched a second time.
        List_line->setCurrentItem(findList.first());
    } else {
        // -1 takes the selection away, since the package shown is not in the list; index 0 is its
        // newest version.
        List_line->setCurrentRow(-1);
        Version_list->setCurrentIndex(0);
    }
}

// Checks the name again, because the search line can be edited between the search and this press.
void PMDialog::_downloadPackage()
{
    if (m_busy)
        return;
    if (!isValidPackageName(textrules::strip(Search_line->text()))) {
        _packageNotFound();
        return;
    }
    block();
    List_line->setCurrentRow(0);
    Description_line->clear();
    startCommand(Install);
}

void PMDialog::_updatePackage()
{
    // startCommand reads the current item's name without a check of its own, so a missing item has
    // to be stopped here; the same holds for _uninstallPackage.
    if (m_busy || !List_line->currentItem())
        return;
    block();
    Description_line->clear();
    startCommand(Update);
}

void PMDialog::_uninstallPackage()
{
    if (m_busy || !List_line->currentItem())
        return;
    block();
    Description_line->clear();
    startCommand(Removal);
}

// Starts the worker for a command. The caller has already checked m_busy, blocked the controls
// and, for an update or a removal, made sure that a row is current.
void PMDialog::startCommand(int kind)
{
    // The values the worker needs, read here and handed over.
    const QString name = kind == Install ? Search_line->text() : List_line->currentItem()->text();
    const QString version = Version_list->currentText();
    // Set before the worker exists, so that its queued commandEnded cannot come first.
    m_busy = true;
    std::shared_ptr<Channel> channel = m_channel;
    try {
        if (kind == Removal)
            startWorker([channel, name] { uninstall_command(channel, name); });
        else
            startWorker([channel, name, version, kind] { download_command(channel, kind == Update, name, version); });
    } catch (const std::exception &e) {
        // No worker is there to report, so its closing steps are done here: end the busy state,
        // show the failure, which unblocks the controls, and reset the button after a removal.
        printLine(QString::fromUtf8(e.what()));
        commandEnded();
        _messages(1, failureText(kind));
        if (kind == Removal)
            _btnChanged();
    }
}

void PMDialog::commandEnded() { m_busy = false; }

void PMDialog::download_command(std::shared_ptr<Channel> channel, bool update, const QString &name,
                                const QString &version)
{
    // Installs exactly the chosen version, for example "requests==2.0"; for an update pip replaces
    // the installed one, older or newer.
    const PipRun run = runPython(
        QStringList{QStringLiteral("-m"), QStringLiteral("pip"), QStringLiteral("install"),
                    name + QStringLiteral("==") + version, QStringLiteral("--disable-pip-version-check")},
        [&channel](const QString &line) { channel->send([&line](PMDialog *d) { emit d->outSignal(line); }); });
    const int kind = update ? Update : Install;
    if (!run.started) {
        printLine(run.error);
        // Queued ahead of the message, so the busy state is over before _messages gives the
        // controls back.
        channel->queue([](PMDialog *d) { d->commandEnded(); });
        channel->send([kind](PMDialog *d) { emit d->_messagesSignal(1, failureText(kind)); });
        return;
    }
    if (run.status == 1) {
        channel->queue([](PMDialog *d) { d->commandEnded(); });
        channel->send([kind](PMDialog *d) { emit d->_messagesSignal(1, failureText(kind)); });
    } else if (run.status == 0) {
        // The order matters: with m_busy cleared first, _btnVersion can offer the update button
        // again; okSignal then refreshes the list and chooses the row, _updateSignal fetches that
        // row's details, and the message comes last.
        channel->queue([](PMDialog *d) { d->commandEnded(); });
        channel->send([&name, update](PMDialog *d) {
            emit d->okSignal(name, true);
            emit d->_updateSignal();
            emit d->_messagesSignal(0, update ? QStringLiteral("Güncelleme Başarı ile Tamamlandı.")
                                              : QStringLiteral("Kurulum Başarı ile Tamamlandı."));
        });
    } else {
        // Other statuses, including the negative ones of a crash, are printed without a message
        // box, so the controls have to be unblocked here instead of by _messages.
        printLine(QString::number(run.status));
        channel->queue([](PMDialog *d) {
            d->commandEnded();
            d->noneBlock();
        });
    }
}

void PMDialog::uninstall_command(std::shared_ptr<Channel> channel, const QString &name)
{
    // "-y" answers pip's confirmation question in advance; pip would otherwise wait for an answer
    // on the program's standard input.
    const PipRun run = runPython(
        QStringList{QStringLiteral("-m"), QStringLiteral("pip"), QStringLiteral("uninstall"), QStringLiteral("-y"), name,
                    QStringLiteral("--disable-pip-version-check")},
        [&channel](const QString &line) { channel->send([&line](PMDialog *d) { emit d->outSignal(line); }); });
    if (!run.started) {
        printLine(run.error);
        channel->queue([](PMDialog *d) { d->commandEnded(); });
        channel->send([](PMDialog *d) { emit d->_messagesSignal(1, failureText(Removal)); });
    } else if (run.status == 1) {
        channel->queue([](PMDialog *d) { d->commandEnded(); });
        channel->send([](PMDialog *d) { emit d->_messagesSignal(1, failureText(Removal)); });
    } else if (run.status == 0) {
        channel->queue([](PMDialog *d) { d->commandEnded(); });
        // With false, _updateList refreshes the list and chooses no row, so the name can be empty.
        channel->send([](PMDialog *d) { emit d->okSignal(QString(), false); });
        // Queued between the two signals: the versions go after the list has been refreshed and
        // before the success message is handled.
        channel->queue([](PMDialog *d) { d->Version_list->clear(); });
        channel->send([](PMDialog *d) {
            emit d->_messagesSignal(0, QStringLiteral("Paket Başarılı Bir Şekilde Kaldırıldı."));
        });
    } else {
        printLine(QString::number(run.status));
        channel->queue([](PMDialog *d) {
            d->commandEnded();
            d->noneBlock();
        });
    }
    // Sent after every outcome, so the button goes back to its disabled install state even when
    // the removal failed.
    channel->queue([](PMDialog *d) { d->_btnChanged(); });
}

void PMDialog::_setDescText(const QString &text)
{
    // The text goes in at the pane's cursor and brings its own line feed from outputLine. Moving
    // the cursor to the end afterwards makes the next line follow this one and keeps the newest
    // output in view.
    Description_line->insertPlainText(text);
    QTextCursor cursor = Description_line->textCursor();
    cursor.movePosition(QTextCursor::End);
    Description_line->setTextCursor(cursor);
    Description_line->ensureCursorVisible();
}

void PMDialog::_updateList(const QString &text, bool isDwn)
{
    // Kept for telling which packages are new after the installation.
    prev_dPackageDict = dPackageDict;
    PackageTable fresh;
    try {
        fresh = _setInstructıonPage(false);
    } catch (const std::exception &e) {
        // pip could not list: the previous list and table stay.
        printLine(QString::fromUtf8(e.what()));
        return;
    }
    dPackageDict = fresh;
    // From now on a first listing that arrives late is ignored.
    m_refreshed = true;
    if (!isDwn)
        return;

    // Finds a row by normalised name, because the typed spelling and pip's may differ; null when
    // the list has no such row.
    auto rowOf = [this](const QString &name) -> QListWidgetItem * {
        const QString wanted = normalizedName(name);
        for (int i = 0; i < List_line->count(); ++i)
            if (normalizedName(List_line->item(i)->text()) == wanted)
                return List_line->item(i);
        return nullptr;
    };
    if (QListWidgetItem *row = rowOf(text)) {
        List_line->setCurrentItem(row);
        return;
    }
    // An install may list the package under another name, or bring others
    // along: show one of the names that are new since the last table.
    for (auto it = fresh.packages.cbegin(); it != fresh.packages.cend(); ++it) {
        // Packages that the table held before the command are passed over.
        if (prev_dPackageDict->versionOf(it.key()))
            continue;
        if (QListWidgetItem *row = rowOf(it.key())) {
            List_line->setCurrentItem(row);
            break;
        }
    }
    printLine(QStringLiteral("listede bulunamadı: ") + text);
}

// Locks the controls that could start a search or another command; the version box stays usable,
// as startCommand has copied its value by the time the worker runs.
void PMDialog::block()
{
    Search_button->setEnabled(false);
    Search_line->setEnabled(false);
    List_line->setEnabled(false);
    Download_button->setEnabled(false);
    Update_button->setEnabled(false);
}

// Leaves the install and update buttons alone: their state depends on the package shown and is set
// by _writeData and _btnVersion.
void PMDialog::noneBlock()
{
    Search_button->setEnabled(true);
    Search_line->setEnabled(true);
    List_line->setEnabled(true);
}

void PMDialog::_messages(int err, const QString &text)
{
    try {
        CustomizeMessageBox_Ok(text, err == 1 ? QMessageBox::Critical : QMessageBox::Information);
    } catch (const std::exception &e) {
        printLine(QString::fromUtf8(e.what()));
    }
    // Stands outside the try, so the controls come back even when the message box throws.
    noneBlock();
}

void PMDialog::_packageNotFound()
{
    try {
        CustomizeMessageBox_Ok(QStringLiteral("Paket Bulunamadı!"), QMessageBox::Critical);
    } catch (const std::exception &e) {
        printLine(QString::fromUtf8(e.what()));
    }
    noneBlock();
}

// Centres the dialog by the primary screen's size: 620 x 393 on 1920 x 1080 goes to 1300 / 2 = 650
// and 687 / 2 = 343. A dialog larger than the screen gets a negative position, rounded down.
void PMDialog::center()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect s = screen->geometry();
    const QRect g = geometry();
    move(floorHalf(s.width() - g.width()), floorHalf(s.height() - g.height()));
}

// Ends the dialog with result 1, which is QDialog's accepted code.
void PMDialog::close() { done(1); }
