#pragma once
// Shown in place of an empty recent-file list: an outline picture of a sheet
// under a magnifying glass, above a grey message. The caller puts it alone
// into a new vertical layout on the widget that would show the list.
#include "configuration.h"

#include <QFont>
#include <QWidget>
#include <memory>

class QFrame;
class QGridLayout;
class QLabel;

class UcEmptyRecent : public QWidget {
    Q_OBJECT
public:
    // Throws SettingsError when the settings lack the interface font or its
    // size.
    explicit UcEmptyRecent(QWidget *parent = nullptr);

    void setupUi(QWidget *Form);
    void retranslateUi(QWidget *Form);

    QWidget *mainWindow = nullptr;
    std::unique_ptr<Configuration> c;
    // The message font. It hides QWidget::font(); the placeholder's own font
    // stays the inherited one.
    QFont font;
    QGridLayout *gridLayout = nullptr;
    QFrame *frame = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QLabel *lbl_info = nullptr;
    QLabel *lbl_image = nullptr;
};
