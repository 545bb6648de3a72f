/*
 * Derives a number for this machine from the hardware address of one network interface. The
 * interfaces are ranked on first use and the winner is kept for the rest of the run. With no
 * usable address a random one steps in, so the number then differs between runs. A nonzero
 * override goes before both.
 */
#include "machineid.h"

#include <QNetworkInterface>
#include <QRandomGenerator>
#include <atomic>
#include <tuple>

namespace machineid {

static std::atomic<quint64> s_override{0};

static constexpr quint64 kAddressMask = 0xFFFFFFFFFFFFULL;
static constexpr quint64 kMulticastBit = 0x010000000000ULL;
static constexpr quint64 kLocalBit = 0x020000000000ULL;

// Six octets "AA:BB:CC:DD:EE:FF" as one number, first octet most
// significant; 0 for anything else.
static quint64 parseAddress(const QString &text)
{
    const QStringList octets = text.split(QLatin1Char(':'));
    if (octets.size() != 6)
        return 0;
    quint64 value = 0;
    for (const QString &octet : octets) {
        bool ok = false;
        const uint byte = octet.toUInt(&ok, 16);
        // The size test holds each octet to two characters; toUInt alone would also take "00a".
        if (!ok || octet.size() > 2 || byte > 0xff)
            return 0;
        value = (value << 8) | byte;
    }
    return value;
}

quint64 chooseAddress(const QVector<InterfaceInfo> &interfaces)
{
    quint64 best = 0;
    std::tuple<bool, bool, int> bestRank;
    for (const InterfaceInfo &i : interfaces) {
        if (i.loopback)
            continue;
        const quint64 address = parseAddress(i.hardwareAddress);
        if (address == 0)
            continue;
        // Smaller is better: universal first, up first, lowest index.
        const std::tuple<bool, bool, int> rank{(address & kLocalBit) != 0, !i.up, i.index};
        // Tuples compare left to right, with false before true: a universal address on a downed
        // interface (false, true, 2) beats a local one that is up (true, false, 1). On a tie the
        // earlier interface stays.
        if (best == 0 || rank < bestRank) {
            best = address;
            bestRank = rank;
        }
    }
    return best;
}

quint64 randomNodeAddress()
{
    // The multicast bit keeps the result nonzero and apart from a real card's own address, which
    // has it clear.
    return (QRandomGenerator::system()->generate64() & kAddressMask) | kMulticastBit;
}

static quint64 systemAddress()
{
    QVector<InterfaceInfo> infos;
    const auto all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &ni : all) {
        InterfaceInfo info;
        info.index = ni.index();
        info.loopback = ni.flags().testFlag(QNetworkInterface::IsLoopBack);
        info.up = ni.flags().testFlag(QNetworkInterface::IsUp);
        info.hardwareAddress = ni.hardwareAddress();
        infos << info;
    }
    const quint64 chosen = chooseAddress(infos);
    return chosen ? chosen : randomNodeAddress();
}

quint64 hardwareAddress()
{
    // Read on each call, so an override also works after the address below was computed; zero
    // turns it off.
    if (const quint64 o = s_override.load())
        return o & kAddressMask;
    // Computed on first use, once per run, thread-safely.
    static const quint64 address = systemAddress();
    return address;
}

// Keeps the low 40 bits, dropping the first octet: AA:BB:CC:DD:EE:FF gives 0xBBCCDDEEFF.
quint64 machineId() { return hardwareAddress() & 0xFFFFFFFFFFULL; }

QString macAddressText() { return QStringLiteral("0x") + QString::number(hardwareAddress(), 16); }

void setAddressOverride(quint64 address) { s_override.store(address); }

} // namespace machineid
