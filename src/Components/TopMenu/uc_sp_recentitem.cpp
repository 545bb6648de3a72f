/*
 * Builds one recent-file row: inside a frame, a grid places the icon in column 0, the name above
 * the path in column 1 and the open date in column 2. The constructor calls setupUi, which first
 * gets its fonts from readFonts, then makes the labels and lets retranslateUi fill them with
 * placeholders. setValue replaces those texts and can be called again to reuse the row for another
 * file.
 */
#include "Components/TopMenu/uc_sp_recentitem.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cstdio>

namespace topmenu {

namespace {
// The popup's fonts: a missing or broken setting falls back to the shipped
// values (one printed line), so a popup row is never lost to it.
struct Fonts {
    QString family = QStringLiteral("Segoe UI");
    int size = 10;
};

// Starts from the shipped values and overwrites each one only when its getter returns, so the
// result is usable whatever fails.
Fonts readFonts(const Configuration &c)
{
    Fonts f;
    // Each setting has its own try block: a broken family still lets the size be read, and a
    // broken size leaves the family as read.
    try {
        f.family = c.getEditorFont();
    } catch (const SettingsError &e) {
        std::printf("recent item font: %s\n", e.what());
    }
    try {
        f.size = c.getHistoryMenuFontSize();
    } catch (const SettingsError &e) {
        std::printf("recent item font size: %s\n", e.what());
    }
    // Standard output is buffered when it goes to a pipe or a file; the flush makes a printed line
    // show up at once.
    std::fflush(stdout);
    return f;
}
} // namespace

UcSpRecentItem::UcSpRecentItem(QWidget *parent) : QWidget(parent)
{
    setStyleSheet(QStringLiteral("border: 0px solid black;"));
    setupUi(this);
}

void UcSpRecentItem::setupUi(QWidget *w)
{
    // The configuration member is built before the constructor body runs, so it can be read here.
    const Fonts fonts = readFonts(c);
    w->setObjectName(QStringLiteral("ucSpRecentItem"));
    w->resize(430, 110);

    gridLayout_2 = new QGridLayout(w);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    frame = new QFrame(w);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    gridLayout_2->addWidget(frame, 0, 0, 1, 1);

    gridLayout = new QGridLayout(frame);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    lbl_icon = new QLabel(frame);
    lbl_icon->setObjectName(QStringLiteral("lblIcon"));
    // A ceiling, not a fixed size: with scaled contents the icon is stretched to whatever the
    // label gets, up to 35 by 35.
    lbl_icon->setMaximumSize(35, 35);
    lbl_icon->setPixmap(QPixmap(QStringLiteral(":/icon/images/pythonstart.png")));
    lbl_icon->setScaledContents(true);
    lbl_icon->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    gridLayout->addWidget(lbl_icon, 0, 0, 1, 1);

    verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    lbl_title = new QLabel(frame);
    lbl_title->setObjectName(QStringLiteral("lblTitleRecent"));
    // The sizes hang together: with the default of 10 the name is drawn at 15 points, the path and
    // the date at 13.
    QFont titleFont(fonts.family, fonts.size + 5);
    titleFont.setBold(true);
    lbl_title->setFont(titleFont);
    lbl_title->setStyleSheet(QStringLiteral("color:#0070ba;"));
    lbl_title->setTextFormat(Qt::PlainText);
    verticalLayout->addWidget(lbl_title);

    lbl_description = new QLabel(frame);
    lbl_description->setObjectName(QStringLiteral("lblDescriptionRecent"));
    // The fixed width is what makes a long path wrap downwards; the row grows in height and the
    // date column stays in place.
    lbl_description->setFixedWidth(205);
    lbl_description->setWordWrap(true);
    lbl_description->setFont(QFont(fonts.family, fonts.size + 3));
    lbl_description->setStyleSheet(QStringLiteral("color:#394b58;"));
    lbl_description->setTextFormat(Qt::PlainText);
    verticalLayout->addWidget(lbl_description);
    gridLayout->addLayout(verticalLayout, 0, 1, 1, 1);

    lbl_date = new QLabel(frame);
    lbl_date->setObjectName(QStringLiteral("lblDateRecent"));
    lbl_date->setFixedWidth(110);
    lbl_date->setStyleSheet(QStringLiteral("color:#394b58;"));
    lbl_date->setFont(QFont(fonts.family, fonts.size + 3));
    lbl_date->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    lbl_date->setTextFormat(Qt::PlainText);
    gridLayout->addWidget(lbl_date, 0, 2, 1, 1);

    retranslateUi(w);
}

// Works through the members and leaves its argument unused, so the labels must exist before it is
// called.
void UcSpRecentItem::retranslateUi(QWidget *)
{
    lbl_title->setText(QCoreApplication::translate("UcSpRecentItem", "Title"));
    lbl_description->setText(QCoreApplication::translate("UcSpRecentItem", "Desc"));
    lbl_date->setText(QCoreApplication::translate("UcSpRecentItem", "09.09.9999 00:00:00"));
}

void UcSpRecentItem::setValue(const QString &filename, const QString &filepath, const QString &opendate)
{
    lbl_title->setText(filename);
    lbl_description->setText(filepath);
    // A tool tip is read as rich text when it looks like it; such a path
    // (say "<b>.py") is escaped so it shows as it is.
    lbl_description->setToolTip(Qt::mightBeRichText(filepath) ? filepath.toHtmlEscaped() : filepath);
    lbl_date->setText(opendate);
}

} // namespace topmenu
