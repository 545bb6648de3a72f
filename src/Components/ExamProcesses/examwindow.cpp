#include "examwindow.h"

UI_Exam::UI_Exam(QWidget *parent) : QWidget(parent) {}
