#include "machineid.h"

// Stand-in implementation; the machine-id helper replaces it.
namespace machineid {
static quint64 s_override = 0;
quint64 hardwareAddress() { return s_override ? s_override : 0x0242ac110002ULL; }
quint64 machineId() { return hardwareAddress() & 0xFFFFFFFFFFULL; }
QString macAddressText() { return QStringLiteral("0x") + QString::number(hardwareAddress(), 16); }
void setAddressOverride(quint64 address) { s_override = address; }
} // namespace machineid
