#pragma once
// The machine's identity, computed once: the first non-zero hardware address
// of a network interface, or, without one, a random 48-bit number with the
// multicast bit set, drawn once per run.
#include <QString>
#include <QtGlobal>

namespace machineid {
// The full 48-bit address.
quint64 hardwareAddress();
// The low 40 bits of the address (the action log and error database use it).
quint64 machineId();
// "0x" and the address in lower-case hexadecimal without leading zeros.
QString macAddressText();
// Tests fix the address; 0 restores the real one.
void setAddressOverride(quint64 address);
} // namespace machineid
