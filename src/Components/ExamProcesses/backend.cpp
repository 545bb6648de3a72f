/*
 * Stores the written text first, then emits it, so value() already matches.
 */
#include "Components/ExamProcesses/backend.h"

namespace examClassic {

Backend::Backend(QObject *parent) : QObject(parent) {}

void Backend::setValue(const QString &value)
{
    _value = value;
    emit valueChanged(value);
}

} // namespace examClassic
