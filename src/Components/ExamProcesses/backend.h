#pragma once
// The question page's way back to the application: published on the page's
// web channel as "backend". The page writes `value` (an image's key
// character and its data address) and every write is handed on through
// `valueChanged`, also when the text is the one already held.
#include <QObject>
#include <QString>

namespace examClassic {

class Backend : public QObject {
    Q_OBJECT
    // No notify signal: the page only writes the value, nothing is read back.
    Q_PROPERTY(QString value READ value WRITE setValue)
public:
    explicit Backend(QObject *parent = nullptr);

    QString value() const { return _value; }
    void setValue(const QString &value);

signals:
    void valueChanged(const QString &value);

private:
    QString _value = QStringLiteral("");
};

} // namespace examClassic
