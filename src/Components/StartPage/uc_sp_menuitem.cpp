/*
 * Draws one menu row: an icon on the left, a bold title and a description stacked on its right,
 * all inside one frame. Construction reads the fonts from the settings and fills in placeholder
 * texts; setValue() then supplies the real content, so it is called after construction. The frame
 * is open to the owner, which can style it and watch it for clicks, as the start page does for its
 * help entry.
 */
#include "uc_sp_menuitem.h"

#include "ui/pictures.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

UcSpMenuItem::UcSpMenuItem(QWidget *parent) : QWidget(parent)
{
    // Must exist before setupUi(), which reads the fonts through it. An exception from either
    // leaves the constructor, and the children made so far are deleted with the QWidget base.
    c = std::make_unique<Configuration>();
    // No selector: it reaches every child, so neither the frame nor the
    // labels draw a border.
    setStyleSheet(QStringLiteral("border: 0px solid black;"));
    setupUi(this);
}

void UcSpMenuItem::setupUi(QWidget *uc_sp_menuitem)
{
    uc_sp_menuitem->setObjectName(QStringLiteral("ucSpMenuItem"));
    uc_sp_menuitem->resize(400, 100);
    horizontalLayout = new QHBoxLayout(uc_sp_menuitem);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    frame = new QFrame(uc_sp_menuitem);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    gridLayout = new QGridLayout(frame);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(12);
    lbl_icon = new QLabel(frame);
    lbl_icon->setObjectName(QStringLiteral("lblIcon"));
    lbl_icon->setMaximumSize(45, 45);
    gridLayout->addWidget(lbl_icon, 0, 0, 1, 1);
    // Owned by the grid at once: the settings read below may throw.
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    gridLayout->addLayout(verticalLayout, 0, 1, 1, 1);

    lbl_title = new QLabel(frame);
    QFont titleFont;
    titleFont.setFamily(c->getEditorFont());
    // Four points above the description, so a configured size of 10 gives a title of 14.
    titleFont.setPointSize(c->getEditorFontSize() + 4);
    titleFont.setBold(true);
    titleFont.setWeight(75);
    lbl_title->setFont(titleFont);
    lbl_title->setObjectName(QStringLiteral("lblTitleMenu"));
    // Plain text shows characters such as "<" as they are; the label's default would guess whether
    // a text is rich text.
    lbl_title->setTextFormat(Qt::PlainText);
    verticalLayout->addWidget(lbl_title);

    lbl_description = new QLabel(frame);
    QFont descFont;
    descFont.setFamily(c->getEditorFont());
    descFont.setPointSize(c->getEditorFontSize());
    descFont.setBold(false);
    lbl_description->setFont(descFont);
    lbl_description->setWhatsThis(QString(""));
    lbl_description->setObjectName(QStringLiteral("lblDescriptionMenu"));
    lbl_description->setTextFormat(Qt::PlainText);
    verticalLayout->addWidget(lbl_description);
    horizontalLayout->addWidget(frame);

    retranslateUi(uc_sp_menuitem);
}

void UcSpMenuItem::retranslateUi(QWidget *uc_sp_menuitem)
{
    uc_sp_menuitem->setWindowTitle(QCoreApplication::translate("UcSpMenuItem", "Form"));
    // These texts stand only until setValue() replaces them.
    lbl_icon->setText(QCoreApplication::translate("UcSpMenuItem", "icon"));
    lbl_title->setText(QCoreApplication::translate("UcSpMenuItem", "Title"));
    lbl_description->setText(QCoreApplication::translate("UcSpMenuItem", "Desc"));
}

void UcSpMenuItem::setValue(const QString &menuName, const QString &description, const QString &icon)
{
    // Setting a pixmap also clears the label's placeholder text. With scaled contents the picture
    // fills the label, whose maximum is 45 by 45, so a larger image is shrunk and not cropped.
    lbl_icon->setPixmap(pictures::pixmap(icon));
    lbl_icon->setScaledContents(true);
    lbl_title->setText(menuName);
    lbl_description->setText(description);
}
