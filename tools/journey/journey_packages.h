#pragma once
// The Python packages of an online journey: a fresh virtual environment
// first on the program's PATH and a folder of wheels written here, which pip
// installs from without an index or a configuration file; the stand-in's
// package index describes the package.
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace journey {

// Writes kivraornek-<v>-py3-none-any.whl for each version: a zip with the
// module, METADATA, WHEEL and a RECORD with the files' hashes.
inline const char *wheelWriterScript()
{
    return R"PY(
import base64, hashlib, sys, zipfile
folder = sys.argv[1]
for version in sys.argv[2:]:
    info = "kivraornek-%s.dist-info" % version
    files = {
        "kivraornek/__init__.py": "SURUM = %r\n" % version,
        info + "/METADATA": "Metadata-Version: 2.1\nName: kivraornek\nVersion: %s\nSummary: Deneme paketi\n" % version,
        info + "/WHEEL": "Wheel-Version: 1.0\nGenerator: kivra-tests\nRoot-Is-Purelib: true\nTag: py3-none-any\n",
    }
    record = []
    for name, text in files.items():
        data = text.encode()
        digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
        record.append("%s,sha256=%s,%d" % (name, digest, len(data)))
    record.append(info + "/RECORD,,")
    files[info + "/RECORD"] = "\n".join(record) + "\n"
    with zipfile.ZipFile("%s/kivraornek-%s-py3-none-any.whl" % (folder, version), "w") as z:
        for name, text in files.items():
            z.writestr(name, text)
)PY";
}

// The package index's reply for the package.
inline QByteArray packageIndexReply()
{
    return R"({"info": {"author": "KiVra", "name": "kivraornek", "version": "1.0",
        "summary": "Deneme paketi", "home_page": "", "requires_dist": []},
        "releases": {"1.0": []}})";
}

// Makes <folder>/venv and <folder>/wheels and puts them into `env`; returns
// the reason when something could not be made, else an empty text.
inline QString preparePackages(const QString &folder, QProcessEnvironment *env)
{
    const QString venv = folder + QStringLiteral("/venv");
    const QString wheels = folder + QStringLiteral("/wheels");
    if (!QDir().mkpath(wheels))
        return QStringLiteral("klasör oluşturulamadı: ") + wheels;
    const QList<QStringList> commands = {
        {QStringLiteral("-m"), QStringLiteral("venv"), venv},
        {QStringLiteral("-c"), QString::fromLatin1(wheelWriterScript()), wheels, QStringLiteral("1.0")},
    };
    for (const QStringList &args : commands) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("/usr/bin/python3"), args);
        if (!p.waitForFinished(180000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QStringLiteral("python3 %1: %2").arg(args.first(), QString::fromUtf8(p.readAll()));
    }
    env->insert(QStringLiteral("PATH"), venv + QStringLiteral("/bin:/usr/bin:/bin"));
    env->insert(QStringLiteral("PIP_NO_INDEX"), QStringLiteral("1"));
    env->insert(QStringLiteral("PIP_FIND_LINKS"), wheels);
    env->insert(QStringLiteral("PIP_CONFIG_FILE"), QStringLiteral("/dev/null"));
    env->insert(QStringLiteral("PIP_DISABLE_PIP_VERSION_CHECK"), QStringLiteral("1"));
    return QString();
}

} // namespace journey
