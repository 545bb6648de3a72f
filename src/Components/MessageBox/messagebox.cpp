#include "messagebox.h"

#include "configuration.h"

#include <QAbstractButton>
#include <QFile>
#include <QFont>
#include <QIcon>

namespace {

const char *const boxTitle = "Kivra Mesaj Kutusu";
const char *const boxIcon = ":/icon/images/headerLogo1.png";
// Used when the settings hold no usable size: what the default file has.
const int fallbackSize = 10;

// A box is how failures reach the learner, so it must come up whatever state
// the settings file is in: an unreadable file, a missing key or a malformed
// size each fall back on their own, and the rest of the look still applies.
QFont boxFont(const QFont &base)
{
    QFont font = base;
    try {
        const QString family = Configuration().getEditorFont();
        if (!family.isEmpty())
            font.setFamily(family);
    } catch (const SettingsError &) {
    }
    int size = historyMenuFontSizeOr(fallbackSize) + 6;
    if (size <= 0)
        size = fallbackSize + 6;
    font.setPointSize(size);
    return font;
}

// The sheet is read at every call, so an edited file applies to the next box.
// A missing or unreadable sheet leaves the box unstyled.
QString boxStyleSheet()
{
    QFile file(Configuration::getHomeDir() + QStringLiteral("qssfiles/qmessagebox.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void setFrameless(QMessageBox &box)
{
    box.setWindowFlags(box.windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
}

} // namespace

void CustomizeMessageBox_Ok(const QString &message, QMessageBox::Icon icon, Qt::TextFormat format)
{
    QMessageBox box;
    box.setIcon(icon);
    box.setTextFormat(format);
    box.setText(message);
    box.setCursor(Qt::PointingHandCursor);
    box.setWindowTitle(QString::fromUtf8(boxTitle));
    box.setWindowIcon(QIcon(QString::fromLatin1(boxIcon)));
    setFrameless(box);
    box.setStandardButtons(QMessageBox::Ok);
    box.setFont(boxFont(box.font()));
    box.setStyleSheet(boxStyleSheet());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    box.exec();
}

void CustomizeMessageBox_Yes_No(const QString &message, std::function<void()> clickAccept,
                                std::function<void()> clickCancel, Qt::TextFormat format)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(QString::fromUtf8(boxTitle));
    box.setWindowIcon(QIcon(QString::fromLatin1(boxIcon)));
    box.setTextFormat(format);
    box.setText(message);
    setFrameless(box);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setFont(boxFont(box.font()));
    box.setStyleSheet(boxStyleSheet());
    box.setCursor(Qt::PointingHandCursor);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Evet"));
    if (clickAccept)
        QObject::connect(&box, &QMessageBox::accepted, &box, clickAccept);
    if (clickCancel)
        QObject::connect(&box, &QMessageBox::rejected, &box, clickCancel);
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Hayır"));
    box.exec();
}
