/*
 * Gives Qt widgets their object names: one helper names the widget itself, and the scroll area and
 * tab helpers go through it before they name the bars that are installed at that moment.
 */
#include "widgets.h"

#include <QScrollBar>
#include <QTabBar>

namespace widgets {
namespace detail {

void nameWidget(QWidget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
}

void nameScrollArea(QAbstractScrollArea *area, const char *name, const char *vertical,
                    const char *horizontal)
{
    nameWidget(area, name);
    area->verticalScrollBar()->setObjectName(QString::fromLatin1(vertical));
    area->horizontalScrollBar()->setObjectName(QString::fromLatin1(horizontal));
}

void nameTabWidget(QTabWidget *tabs, const char *name, const char *tabBar)
{
    nameWidget(tabs, name);
    tabs->tabBar()->setObjectName(QString::fromLatin1(tabBar));
}

} // namespace detail
} // namespace widgets
