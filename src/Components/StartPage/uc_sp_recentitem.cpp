/*
 * Builds the row from nested Qt layouts and fills it with text. The constructor creates the
 * settings object first, because setupUi takes the font family and size of the three text labels
 * from it. setupUi ends by calling retranslateUi, which writes placeholder texts, and setValue
 * then replaces them with the real file data. Calling retranslateUi again after setValue brings
 * the placeholders back.
 */
#include "uc_sp_recentitem.h"

#include "ui/pictures.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QTextDocument>
#include <QVBoxLayout>

namespace uc_sp_recentitem {

UcSpRecentItem::UcSpRecentItem(QWidget *parent) : QWidget(parent)
{
    // Keeps the constructor argument as it was; nothing here updates it if the widget is given
    // another parent later.
    mainWindow = parent;
    c = std::make_unique<Configuration>();
    // Without a selector the rule also reaches the child widgets, so the frame and the labels lose
    // their borders too.
    setStyleSheet(QStringLiteral("border: 0px solid black;"));
    setupUi(this);
}

void UcSpRecentItem::setupUi(QWidget *uc_sp_recentitem)
{
    uc_sp_recentitem->setObjectName(QStringLiteral("ucSpRecentItem"));
    uc_sp_recentitem->resize(430, 110);
    // A layout constructed with a widget installs itself there, and a widget accepts only one, so
    // setupUi is meant to run once per widget.
    gridLayout_2 = new QGridLayout(uc_sp_recentitem);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    frame = new QFrame(uc_sp_recentitem);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    gridLayout = new QGridLayout(frame);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    lbl_icon = new QLabel(frame);
    lbl_icon->setMaximumSize(35, 35);
    lbl_icon->setText(QString(""));
    lbl_icon->setPixmap(pictures::pixmap(QStringLiteral(":/icon/images/pythonstart.png")));
    lbl_icon->setScaledContents(true);
    lbl_icon->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    lbl_icon->setObjectName(QStringLiteral("lblIcon"));
    gridLayout->addWidget(lbl_icon, 0, 0, 1, 1);

    // Owned by the grid at once: the settings read below may throw.
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    gridLayout->addLayout(verticalLayout, 0, 1, 1, 1);
    lbl_title = new QLabel(frame);
    QFont titleFont;
    titleFont.setFamily(c->getEditorFont());
    // The title is two points larger than the other texts: a setting of 10 gives 12 here and 10
    // for path and date.
    titleFont.setPointSize(c->getEditorFontSize() + 2);
    titleFont.setBold(true);
    lbl_title->setFont(titleFont);
    lbl_title->setObjectName(QStringLiteral("lblTitleRecent"));
    lbl_title->setTextFormat(Qt::PlainText);
    verticalLayout->addWidget(lbl_title);

    lbl_description = new QLabel(frame);
    // Together with the word wrap below, this cap makes a long path grow downwards instead of
    // pushing the date column aside.
    lbl_description->setMaximumWidth(245);
    QFont descFont;
    descFont.setFamily(c->getEditorFont());
    descFont.setPointSize(c->getEditorFontSize());
    descFont.setBold(false);
    lbl_description->setFont(descFont);
    lbl_description->setWhatsThis(QString(""));
    lbl_description->setWordWrap(true);
    lbl_description->setObjectName(QStringLiteral("lblDescriptionRecent"));
    lbl_description->setTextFormat(Qt::PlainText);
    verticalLayout->addWidget(lbl_description);

    lbl_date = new QLabel(frame);
    lbl_date->setMinimumSize(152, 30);
    // Minimum and maximum width are equal, which fixes the column at 152 pixels, while the height
    // may grow from 30 upwards.
    lbl_date->setMaximumSize(152, 16777215);
    QFont dateFont;
    dateFont.setFamily(c->getEditorFont());
    dateFont.setPointSize(c->getEditorFontSize());
    lbl_date->setFont(dateFont);
    lbl_date->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    lbl_date->setObjectName(QStringLiteral("lblDateRecent"));
    lbl_date->setTextFormat(Qt::PlainText);
    gridLayout->addWidget(lbl_date, 0, 2, 1, 1);
    gridLayout_2->addWidget(frame, 0, 0, 1, 1);

    retranslateUi(uc_sp_recentitem);
}

void UcSpRecentItem::retranslateUi(QWidget *uc_sp_recentitem)
{
    uc_sp_recentitem->setWindowTitle(QCoreApplication::translate("UcSpRecentItem", "Form"));
    lbl_title->setText(QCoreApplication::translate("UcSpRecentItem", "Title"));
    lbl_description->setText(QCoreApplication::translate("UcSpRecentItem", "Desc"));
    lbl_date->setText(QCoreApplication::translate("UcSpRecentItem", "09.09.9999 00:00:00"));
}

void UcSpRecentItem::setValue(const QString &filename, const QString &filepath, const QString &opendate)
{
    lbl_title->setText(filename);
    lbl_description->setText(filepath);
    // A tool tip is read as markup when it looks like markup; such a path
    // (say "<b>.py") goes in escaped, so that it shows as it is.
    lbl_description->setToolTip(Qt::mightBeRichText(filepath) ? filepath.toHtmlEscaped() : filepath);
    lbl_date->setText(opendate);
}

} // namespace uc_sp_recentitem
