/*
 * Keeps the recent-file list as a JSON document on disk and orders it by the open time stored with
 * each record. A change takes one path: read and check the document, alter its "files" array,
 * write the whole document back. The text in "filepath" identifies a record. The helpers report
 * failure by throwing; adding prints the error, removing shows a message box and returns false,
 * and creating the file passes the exception on. The clock is one function shared by every manager
 * in the process.
 */
#include "recentmanager.h"

#include "Components/MessageBox/messagebox.h"
#include "textrules.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

using json = nlohmann::ordered_json;

namespace {
// Returned by reference so that setClock() can replace the function that now() calls. Being a
// local static, it is built on first use.
std::function<QDateTime()> &clockFn()
{
    static std::function<QDateTime()> c;
    return c;
}

QDateTime now()
{
    return clockFn() ? clockFn()() : QDateTime::currentDateTime();
}

// Callers index doc["files"] as an array without testing again, so the shape is checked here. A
// missing file, unreadable JSON or a wrong shape ends in an exception before anything is written.
json readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, f.errorString()).toStdString());
    const QByteArray bytes = f.readAll();
    json doc = textrules::parseJson(bytes);
    if (!doc.is_object() || !doc.contains("files") || !doc["files"].is_array())
        throw std::runtime_error("the recent-file list holds no \"files\" list");
    return doc;
}

void writeFile(const QString &path, const json &doc)
{
    // Replaced as a whole, so a failed write never leaves half a list.
    QSaveFile f(path);
    // Written in place when only the file, not its folder, is writable.
    f.setDirectWriteFallback(true);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, f.errorString()).toStdString());
    const QByteArray bytes = textrules::jsonDumps(doc, -1, textrules::JsonAscii::Escape);
    // A short write counts as a failure too. The new content takes the file's place only in
    // commit(), so its result has to be tested as well.
    if (f.write(bytes) != bytes.size() || !f.commit())
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, f.errorString()).toStdString());
}

// The time an "opendate" denotes, as a plain calendar date and time of day
// (no time zone: a record written in the hour a clock change repeats or
// skips still sorts by its fields). A text that does not read as one counts
// as the oldest possible, so hand-edited entries sink to the end.
QDateTime openDateOf(const json &record)
{
    // On a record that is not an object, find() yields end(), so such a record throws as if the
    // key were missing. That stops the whole operation, while an unreadable date only sinks its
    // record.
    const auto it = record.find("opendate");
    if (it == record.end())
        throw std::runtime_error("a record holds no \"opendate\"");
    if (!it->is_string())
        return QDateTime();
    static const QRegularExpression form(
        QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4}) ([0-9]{1,2}):([0-9]{1,2}):([0-9]{1,2})$"));
    const QRegularExpressionMatch m = form.match(QString::fromStdString(it->get<std::string>()));
    if (!m.hasMatch())
        return QDateTime();
    // The text is day first: "05/03/2024 09:07:00" gives QDate(2024, 3, 5). The pattern checks
    // digits only, so "31/02/2024 10:00:00" matches and is turned away by isValid() below.
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

void sortNewestFirst(json &files)
{
    std::vector<std::pair<QDateTime, json>> keyed;
    for (auto &r : files)
        keyed.emplace_back(openDateOf(r), r);
    // An invalid date is never before another, and a valid one is before any invalid one; this
    // keeps the comparison a strict ordering, as the sort requires. Being stable, the sort leaves
    // records with equal or unreadable times in their existing order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        if (!a.first.isValid())
            return false;
        if (!b.first.isValid())
            return true;
        return a.first > b.first;
    });
    json sorted = json::array();
    for (auto &k : keyed)
        sorted.push_back(std::move(k.second));
    files = std::move(sorted);
}
} // namespace

RecentManager::RecentManager() : c(std::make_unique<Configuration>())
{
    jsonFile = Configuration::getHomeDir() + c->getJsonPath(QStringLiteral("recentJson"));
}

QString RecentManager::formatOpenDate(const QDateTime &t)
{
    return textrules::cDateTimeText(t, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

void RecentManager::setClock(std::function<QDateTime()> c)
{
    clockFn() = std::move(c);
}

void RecentManager::createRecentJson()
{
    // A braced list holding one key and value pair becomes an object, so the file holds {"files":
    // []}, the shape readFile() demands.
    writeFile(jsonFile, json{{"files", json::array()}});
}

// Either refreshes the date of the record with this exact path or adds a new record. Failures are
// printed and go no further, so the caller cannot tell that the list was left unchanged.
void RecentManager::addItem(const QString &pFileName, const QString &pFilePath)
{
    try {
        if (!QFile::exists(jsonFile))
            createRecentJson();
        json doc = readFile(jsonFile);
        datetime = formatOpenDate(now());
        const std::string path = pFilePath.toStdString();
        const std::string stamp = datetime.toStdString();
        json &files = doc["files"];
        bool found = false;
        for (auto &r : files) {
            const auto fp = r.find("filepath");
            if (fp == r.end())
                throw std::runtime_error("a record holds no \"filepath\"");
            if (fp->is_string() && fp->get<std::string>() == path) {
                r["opendate"] = stamp;
                found = true;
                break;
            }
        }
        // Sorted before the length check so that the last record is the oldest one, which is the
        // one to drop. For a path already listed this sort also moves its record to its new place.
        sortNewestFirst(files);
        if (!found) {
            // With limit 10 and ten records, index 9 goes and the new record makes ten again. One
            // record at most is dropped per call, so a list of twelve stays at twelve.
            if (int(files.size()) >= limit)
                files.erase(files.size() - 1);
            json record;
            record["filename"] = pFileName.toStdString();
            record["filepath"] = path;
            record["opendate"] = stamp;
            files.push_back(std::move(record));
            sortNewestFirst(files);
        }
        writeFile(jsonFile, doc);
    } catch (const std::exception &e) {
        std::printf("error: %s\n", e.what());
        std::fflush(stdout);
    }
}

bool RecentManager::removeItem(const QString &pFilePath)
{
    try {
        json doc = readFile(jsonFile);
        json &files = doc["files"];
        const std::string path = pFilePath.toStdString();
        // A path that is not listed is no failure: the loop runs out, the file is rewritten with
        // the same records and the result is true. The break matters, since erasing shifts the
        // later indexes.
        for (size_t i = 0; i < files.size(); ++i) {
            const auto fp = files[i].find("filepath");
            if (fp == files[i].end())
                throw std::runtime_error("a record holds no \"filepath\"");
            if (fp->is_string() && fp->get<std::string>() == path) {
                files.erase(i);
                break;
            }
        }
        writeFile(jsonFile, doc);
        return true;
    } catch (const std::exception &) {
        CustomizeMessageBox_Ok(QStringLiteral("Listeden çıkarma işlemi gerçekleştirilemedi!"),
                               QMessageBox::Critical);
        return false;
    }
}

void RecentManager::removeAllItemNotExist()
{
    // Decided on the file as it stands now, not on this manager's snapshot:
    // a manager made before another one finished the reset must neither empty
    // the list again nor write its older settings back.
    Configuration fresh;
    if (fresh.config.get(QStringLiteral("PreferenceRecent"), QStringLiteral("prefrecent")) !=
        QLatin1String("first"))
        return;
    try {
        // The list is emptied before the setting changes to "second". If creating the file throws,
        // the setting still reads "first" and the next call tries again.
        createRecentJson();
        fresh.updateConfig(QStringLiteral("PreferenceRecent"), QStringLiteral("prefrecent"),
                           QStringLiteral("second"));
        // Brings this manager's own settings object in line with what was just stored through the
        // fresh one.
        c->config.set(QStringLiteral("PreferenceRecent"), QStringLiteral("prefrecent"),
                      QStringLiteral("second"));
    } catch (const std::exception &e) {
        std::printf("error: %s\n", e.what());
        std::fflush(stdout);
    }
}
