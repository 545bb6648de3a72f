#pragma once
// The ribbon frame in its least form: the four ribbon pages "Dosya",
// "Ayarlar", "Bulut" and "Yardım" in a tab widget. The ribbon module
// replaces it.
#include <QTabWidget>
#include <QWidget>

class TabMenu : public QWidget {
    Q_OBJECT
public:
    explicit TabMenu(QWidget *parent = nullptr);

    QTabWidget *KivraTabs;
    QWidget *tabDosya;
    QWidget *tabAyarlar;
    QWidget *tabBulut;
    QWidget *tabYardim;
};
