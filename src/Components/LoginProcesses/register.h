#pragma once
// The sign-up dialog: a new student account from five fields. A sign-up only
// creates the account; the learner signs in afterwards.
#include "configuration.h"

#include <QDialog>
#include <QPair>
#include <QString>
#include <QVector>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Register : public QDialog {
    Q_OBJECT
public:
    Register();
    ~Register() override;

    void setUI();
    void center();
    // The sign-up, run by the button.
    void register_();

    // The form sent to the service, in its order.
    static QVector<QPair<QString, QString>> signupFields(const QString &firstName, const QString &surname,
                                                         const QString &mail, const QString &password);

    std::unique_ptr<Configuration> c;
    QGroupBox *groupBox = nullptr;
    QLabel *ad = nullptr;
    QLabel *soyad = nullptr;
    QLabel *email = nullptr;
    QLabel *sifre = nullptr;
    QLabel *sifre_r = nullptr;
    QLineEdit *input_ad = nullptr;
    QLineEdit *input_soyad = nullptr;
    QLineEdit *input_email = nullptr;
    QLineEdit *input_sifre = nullptr;
    QLineEdit *input_sifre_r = nullptr;
    QPushButton *button = nullptr;
};
