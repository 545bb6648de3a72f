/*
 * Builds the panel that says no file is open: a picture with a text below it, held in the middle
 * of a frame. The constructor reads the editor font from the settings before it calls setupUi,
 * which hands that font to the text label. The texts are set last, once the labels exist.
 */
#include "emptyrecent.h"

#include "ui/pictures.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>

UcEmptyRecent::UcEmptyRecent(QWidget *parent) : QWidget(parent)
{
    mainWindow = parent;
    // A SettingsError from these reads is not caught here, so it reaches the code that creates the
    // panel.
    c = std::make_unique<Configuration>();
    font.setFamily(c->getEditorFont());
    font.setPointSize(c->getEditorFontSize());
    font.setBold(true);
    font.setWeight(75);
    setupUi(this);
}

void UcEmptyRecent::setupUi(QWidget *Form)
{
    Form->setObjectName(QStringLiteral("Form"));
    Form->resize(503, 658);
    Form->setLayoutDirection(Qt::LeftToRight);
    // No selector: the frame and both labels get the same light grey.
    Form->setStyleSheet(QStringLiteral("background-color: rgb(245, 245, 245);"));
    gridLayout = new QGridLayout(Form);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(0);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    frame = new QFrame(Form);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setObjectName(QStringLiteral("frame"));
    gridLayout_2 = new QGridLayout(frame);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));

    // The row numbers decide the places, not the order of the calls: stretching space in rows 0
    // and 3, the picture in row 1, the text in row 2.
    gridLayout_2->addItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0, 1, 1);

    lbl_info = new QLabel(frame);
    lbl_info->setWordWrap(true);
    QSizePolicy infoPolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    infoPolicy.setHorizontalStretch(0);
    infoPolicy.setVerticalStretch(0);
    infoPolicy.setHeightForWidth(lbl_info->sizePolicy().hasHeightForWidth());
    lbl_info->setSizePolicy(infoPolicy);
    lbl_info->setAlignment(Qt::AlignCenter);
    lbl_info->setFont(font);
    lbl_info->setStyleSheet(QStringLiteral("color:gray;"));
    // Plain text keeps the "\n" of the message as a line break; word wrap then splits whatever is
    // still wider than the label.
    lbl_info->setTextFormat(Qt::PlainText);
    lbl_info->setObjectName(QStringLiteral("label_2"));
    gridLayout_2->addWidget(lbl_info, 2, 0, 1, 1);

    lbl_image = new QLabel(frame);
    QSizePolicy imagePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    imagePolicy.setHorizontalStretch(0);
    imagePolicy.setVerticalStretch(0);
    imagePolicy.setHeightForWidth(lbl_image->sizePolicy().hasHeightForWidth());
    lbl_image->setSizePolicy(imagePolicy);
    // Only the height is limited, since the width is Qt's own maximum. The picture is not scaled
    // to the label, so one taller than 177 pixels would be cut.
    lbl_image->setMaximumSize(16777215, 177);
    lbl_image->setText(QString(""));
    lbl_image->setPixmap(pictures::pixmap(QStringLiteral(":/icon/images/empty_recent.png")));
    lbl_image->setAlignment(Qt::AlignCenter);
    lbl_image->setObjectName(QStringLiteral("label"));
    gridLayout_2->addWidget(lbl_image, 1, 0, 1, 1);

    gridLayout_2->addItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0, 1, 1);
    gridLayout->addWidget(frame, 0, 0, 1, 1);

    // Must come after lbl_info is created, because retranslateUi uses it without a check.
    retranslateUi(Form);
}

void UcEmptyRecent::retranslateUi(QWidget *Form)
{
    Form->setWindowTitle(QCoreApplication::translate("Form", "Form"));
    lbl_info->setText(QCoreApplication::translate(
        "Form", "Açık Dosya Bulunamadı! \n Yandaki menüden Yeni Proje oluşturabilir veya mevcut projenizi açabilirsiniz."));
}
