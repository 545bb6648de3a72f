#pragma once
// The recent-files store: "Data/recents.json" (the JsonFiles setting) below
// the program folder, newest first. The manager keeps no copy of the list:
// every operation reads the file and every change rewrites it whole.
#include "configuration.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

class RecentManager {
public:
    // Throws SettingsError when the settings lack JsonFiles/recentjson.
    RecentManager();

    int limit = 10;
    std::unique_ptr<Configuration> c;
    QString jsonFile;
    QString datetime;

    // Throws std::runtime_error when the file cannot be written.
    void createRecentJson();
    void addItem(const QString &pFileName, const QString &pFilePath);
    bool removeItem(const QString &pFilePath);
    void removeAllItemNotExist();

    // The "opendate" form: "%d/%m/%Y %H:%M:%S".
    static QString formatOpenDate(const QDateTime &t);
    // Tests fix the clock; an empty function restores the real one.
    static void setClock(std::function<QDateTime()> clock);
};
