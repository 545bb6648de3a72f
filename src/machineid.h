#pragma once
// The machine's identity, computed once: the first non-zero hardware address
// of a network interface, or, without one, a random 48-bit number with the
// multicast bit set, drawn once per run.
#include <QString>
#include <QVector>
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

// One network interface as the choice below sees it.
struct InterfaceInfo {
    int index = 0;           // the system's interface index
    bool loopback = false;
    bool up = false;
    QString hardwareAddress; // "AA:BB:CC:DD:EE:FF" as the system reports it
};
// The address chosen among `interfaces`, 0 when none qualifies. Loopback
// interfaces, addresses that are not six octets and the all-zero address are
// skipped. Of the rest, an address assigned by its maker (universally
// administered) comes before a locally administered one (virtual devices,
// randomised addresses), an interface that is up before one that is down,
// and then the lower interface index wins: so the choice stays the same from
// start to start although the system lists interfaces in any order.
quint64 chooseAddress(const QVector<InterfaceInfo> &interfaces);
// A fresh random 48-bit number with the multicast bit (0x010000000000) set,
// the stand-in for a machine without a hardware address.
quint64 randomNodeAddress();
} // namespace machineid
