#pragma once
// Styled widgets: thin subclasses of Qt widgets that carry fixed object names
// (on the widget and on its scroll bars or tab bar), so that the application
// style sheet can select them. Each is built exactly as its Qt base is built:
// every constructor form of the base is accepted and passed on unchanged.
// The names are set once, at construction; a scroll bar or tab bar installed
// later carries no name from here.
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <utility>

namespace widgets {

namespace detail {
// Names the widget, then its vertical and horizontal scroll bars (when the
// widget is a scroll area and the names are given).
void nameScrollArea(QAbstractScrollArea *area, const char *name, const char *vertical,
                    const char *horizontal);
void nameWidget(QWidget *widget, const char *name);
void nameTabWidget(QTabWidget *tabs, const char *name, const char *tabBar);
} // namespace detail

class MessageBox : public QMessageBox {
    Q_OBJECT
public:
    template <typename... Args>
    explicit MessageBox(Args &&...args) : QMessageBox(std::forward<Args>(args)...)
    {
        detail::nameWidget(this, "widgetMessageBox");
    }
};

class Label : public QLabel {
    Q_OBJECT
public:
    template <typename... Args>
    explicit Label(Args &&...args) : QLabel(std::forward<Args>(args)...)
    {
        detail::nameWidget(this, "widgetLabel");
    }
};

class WhiteLabel : public QLabel {
    Q_OBJECT
public:
    template <typename... Args>
    explicit WhiteLabel(Args &&...args) : QLabel(std::forward<Args>(args)...)
    {
        detail::nameWidget(this, "widgetWhiteLabel");
    }
};

class PushButton : public QPushButton {
    Q_OBJECT
public:
    template <typename... Args>
    explicit PushButton(Args &&...args) : QPushButton(std::forward<Args>(args)...)
    {
        detail::nameWidget(this, "widgetPushButton");
    }
};

class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    template <typename... Args>
    explicit RadioButton(Args &&...args) : QRadioButton(std::forward<Args>(args)...)
    {
        detail::nameWidget(this, "widgetRadioButton");
    }
};

class ListWidget : public QListWidget {
    Q_OBJECT
public:
    template <typename... Args>
    explicit ListWidget(Args &&...args) : QListWidget(std::forward<Args>(args)...)
    {
        detail::nameScrollArea(this, "widgetListWidget", "widgetVerticalScrollBar",
                               "widgetHorizontalScrollBar");
    }
};

class TabWidget : public QTabWidget {
    Q_OBJECT
public:
    template <typename... Args>
    explicit TabWidget(Args &&...args) : QTabWidget(std::forward<Args>(args)...)
    {
        detail::nameTabWidget(this, "widgetTabWidget", "widgetTabBar");
    }
};

class TextEdit : public QTextEdit {
    Q_OBJECT
public:
    template <typename... Args>
    explicit TextEdit(Args &&...args) : QTextEdit(std::forward<Args>(args)...)
    {
        detail::nameScrollArea(this, "widgetTextEdit", "widgetTextEditScrollBarV",
                               "widgetTextEditScrollBarH");
    }
};

} // namespace widgets
