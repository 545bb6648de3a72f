#pragma once
// The chat-bot panel in the least form the main window needs until the
// panel is built: the side panel with its inner form, which the robot strip
// opens and closes.
#include <QWidget>

namespace kivra {
class MainWindow;
}

class UcChatBotView : public QWidget {
    Q_OBJECT
public:
    explicit UcChatBotView(kivra::MainWindow *parent);

    // Hides a visible form (the robot strip comes back, false) or shows a
    // hidden one (true).
    bool closeForm();

    kivra::MainWindow *mainWindow;
    QWidget *form;
};
