/*
 * Builds one exam row from nested layouts: an outer grid holds a frame, and the frame's grid has
 * the picture in column 0 and a vertical stack of name over description in column 1. The
 * constructor runs setupUi, which reads the font settings, makes the labels and fills them with
 * placeholder texts through retranslateUi. The row shows those placeholders until its owner calls
 * setValue.
 */
#include "Components/TopMenu/uc_sp_examitem.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPixmap>
#include <QTextDocument>
#include <QVBoxLayout>

namespace topmenu {

UcSpExamItem::UcSpExamItem(QWidget *parent) : QWidget(parent), mainWindow(parent)
{
    // The rule has no selector, so it reaches the child widgets too: neither the frame nor the
    // labels draw a border.
    setStyleSheet(QStringLiteral("border: 0px solid black;"));
    setupUi(this);
}

void UcSpExamItem::setupUi(QWidget *w)
{
    // A missing font setting gives the shipped look, never a lost row.
    QString family = QStringLiteral("Segoe UI");
    try {
        // The default family survives a throw because the assignment happens only after the getter
        // has returned.
        family = c.getEditorFont();
    } catch (const SettingsError &) {
    }
    // The title is drawn at size + 5 and the description at size + 3, so a size of 10 gives 15 and
    // 13 points.
    const int size = historyMenuFontSizeOr(10);

    w->setObjectName(QStringLiteral("ucSpExamItem"));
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
    lbl_icon->setMaximumSize(60, 65);
    lbl_icon->setPixmap(QPixmap(QStringLiteral(":/icon/images/quiz.png")));
    // The picture is stretched to the label's own size, at most 60 by 65, without keeping its
    // proportions.
    lbl_icon->setScaledContents(true);
    lbl_icon->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    gridLayout->addWidget(lbl_icon, 0, 0, 1, 1);

    // Made without a parent; addLayout below hands it to the frame's grid, which then owns it.
    verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    lbl_title = new QLabel(frame);
    lbl_title->setObjectName(QStringLiteral("lblTitleExam"));
    QFont titleFont(family, size + 5);
    titleFont.setBold(true);
    lbl_title->setFont(titleFont);
    lbl_title->setStyleSheet(QStringLiteral("color:#0070ba;"));
    // Names and dates come from the web service: shown as plain text.
    lbl_title->setTextFormat(Qt::PlainText);
    verticalLayout->addWidget(lbl_title);

    lbl_description = new QLabel(frame);
    lbl_description->setObjectName(QStringLiteral("lblDescriptionExam"));
    lbl_description->setFixedWidth(205);
    lbl_description->setWordWrap(true);
    QFont descriptionFont(family, size + 3);
    descriptionFont.setBold(false);
    lbl_description->setFont(descriptionFont);
    lbl_description->setStyleSheet(QStringLiteral("color:#394b58;"));
    lbl_description->setWhatsThis(QString());
    lbl_description->setTextFormat(Qt::PlainText);
    verticalLayout->addWidget(lbl_description);
    gridLayout->addLayout(verticalLayout, 0, 1, 1, 1);

    retranslateUi(w);
    QMetaObject::connectSlotsByName(w);
}

// Writes through the label members, so it can run only after setupUi has made them. Run on a
// filled row, it puts the placeholders back.
void UcSpExamItem::retranslateUi(QWidget *w)
{
    w->setWindowTitle(QCoreApplication::translate("UcSpExamItem", "Form"));
    lbl_title->setText(QCoreApplication::translate("UcSpExamItem", "Title"));
    lbl_description->setText(QCoreApplication::translate("UcSpExamItem", "Desc"));
}

void UcSpExamItem::setValue(const QString &filename, const QString &filepath, const QString &)
{
    lbl_title->setText(filename);
    lbl_description->setText(filepath);
    // A tool tip that looks like markup is read as such: escaped, it shows
    // as it is.
    lbl_description->setToolTip(Qt::mightBeRichText(filepath) ? filepath.toHtmlEscaped() : filepath);
}

} // namespace topmenu
