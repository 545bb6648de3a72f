#pragma once
// The left help menu in its least form: the strip that the main window puts
// at the left of the editor area, with the members the main window and its
// editor read. The help-menu module replaces it with the category strip and
// the topic tree.
#include <QMap>
#include <QToolButton>
#include <QWidget>
#include <optional>

namespace leftmenu {

class UcLMMenus : public QWidget {
    Q_OBJECT
public:
    explicit UcLMMenus(QWidget *parent = nullptr);

    // Activates a help category: keeps its new-page flag, loads its topics.
    virtual void MenuActionClick(const QString &jsonFile, int index, bool forceNewPage);
    // The widget whose fixed width follows the topic tree (427 open, 115 closed).
    void solGenislik(QWidget *solmenu);

    // The new-page flag of the category activated last; none before the first.
    std::optional<bool> forceNewPage;
    // The category buttons by their position in the strip.
    QMap<int, QToolButton *> toolButtons;
    QWidget *parentWidget_ = nullptr;
    QWidget *solmenu = nullptr;
};

} // namespace leftmenu
