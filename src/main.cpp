#include "Components/DetectOs/detectos.h"
#include "configuration.h"
#include "resources.h"

#include <QApplication>
#include <QMainWindow>
#include <cstdio>

int main(int argc, char **argv)
{
    kivraInitResources();
    detectos::rescueUnreadableSettings();
    detectos().writeIni();
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("KiVra Kod Editörü"));
    w.resize(1200, 800);
    w.show();
    return app.exec();
}
