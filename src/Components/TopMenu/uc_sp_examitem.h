#pragma once
// The row widget of the main window's exam popup: the exam picture, the
// exam's name in bold blue and, below it, a grey wrapped description of its
// length, start and due time, repeated as the description's tool tip.
#include "configuration.h"

#include <QWidget>

class QFrame;
class QGridLayout;
class QLabel;
class QVBoxLayout;

namespace topmenu {

class UcSpExamItem : public QWidget {
    Q_OBJECT
public:
    explicit UcSpExamItem(QWidget *parent = nullptr);

    void setupUi(QWidget *ucSpExamItem);
    void retranslateUi(QWidget *ucSpExamItem);
    // The name and the description, unchanged; the third text is not shown.
    void setValue(const QString &filename, const QString &filepath, const QString &opendate);

    QWidget *mainWindow;
    Configuration c;
    QGridLayout *gridLayout_2 = nullptr;
    QFrame *frame = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *lbl_icon = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *lbl_title = nullptr;
    QLabel *lbl_description = nullptr;
};

} // namespace topmenu
