#pragma once
// Start-up detection of the desktop and the settings bootstrap.
#include "configuration.h"

#include <memory>
#include <optional>

class detectos {
public:
    // Records the detected system name in the settings file, or writes the
    // file anew from the defaults when the stored name cannot be read.
    void writeIni();
    // The system name for XDG_MENU_PREFIX, or none.
    std::optional<QString> osEnvironment() const;
    // Writes the defaults with the detected name; an existing file is first
    // kept beside as the next free "kivra.ini[.N].bad" (throws
    // SettingsWriteError, leaving the file as it is, when no copy can be made).
    void standartWrite();

    // Run before any settings object exists: a settings file that cannot be
    // parsed is kept beside as "kivra.ini.bad" (or the next free
    // "kivra.ini.N.bad") and written anew from the
    // defaults with the detected name. Returns true when it replaced the file.
    static bool rescueUnreadableSettings();

    static const QStringList &systemNames();

    std::unique_ptr<Configuration> c;
    std::optional<QString> systemName;

private:
    // The name to record: the detected one, else a stored valid name, else "xterm".
    QString nameToRecord(const std::optional<QString> &stored) const;
};
