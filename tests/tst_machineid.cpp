// The machine id: the choice among interfaces, the two text forms, the
// stand-in random address and the address of this very machine as the
// kernel lists it under /sys/class/net.
#include "machineid.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// Checks the machineid functions against fixed tables and against the kernel's own interface list.
// Table rows either force an address through setAddressOverride or hand a list of InterfaceInfo to
// chooseAddress, and compare the numbers that come back. The override is shared by the whole
// process, so it is set back to 0 after each test function and row. The last test works with the
// machine's real address, rebuilds the interface list from text files and puts it through the same
// chooseAddress.
Q_DECLARE_METATYPE(QVector<machineid::InterfaceInfo>)

namespace {
// Trims the newline that ends a sysfs value, which would otherwise stay in the address. A file
// that can't be opened gives a null string, which the caller turns into 0 for numbers and an empty
// address.
QString readSys(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(f.readAll()).trimmed();
}
} // namespace

class TestMachineId : public QObject {
    Q_OBJECT
private slots:
    // 0 means "no override", so the address 0 itself can't be forced and no row tries it.
    void cleanup() { machineid::setAddressOverride(0); }
    void textForms_data();
    void textForms();
    void choice_data();
    void choice();
    void randomStandIn();
    void realAddressIsStableAndMatchesKernel();
};

void TestMachineId::textForms_data()
{
    QTest::addColumn<quint64>("address");
    QTest::addColumn<quint64>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("ten loses leading zero octets") << quint64(10) << quint64(10) << "0xa";
    // The id keeps the low 40 bits: 0xAB0000001234 loses its first octet AB and leaves 0x1234,
    // which is 4660. The text form keeps 48 bits.
    QTest::newRow("low 40 bits 0x1234") << quint64(0xAB0000001234ULL) << quint64(4660) << "0xab0000001234";
    QTest::newRow("all bits") << quint64(0xFFFFFFFFFFFFULL) << quint64(1099511627775ULL) << "0xffffffffffff";
    QTest::newRow("docker-like") << quint64(0x0242AC110002ULL) << quint64(0x42AC110002ULL) << "0x242ac110002";
    // The low 48 bits of 0x1230000000000001 are just 1, so both forms see 1.
    QTest::newRow("wider than 48 bits is cut") << quint64(0x1230000000000001ULL) << quint64(1) << "0x1";
}

void TestMachineId::textForms()
{
    QFETCH(quint64, address);
    QFETCH(quint64, id);
    QFETCH(QString, text);
    machineid::setAddressOverride(address);
    QCOMPARE(machineid::machineId(), id);
    QCOMPARE(machineid::macAddressText(), text);
    QCOMPARE(machineid::hardwareAddress(), address & 0xFFFFFFFFFFFFULL);
}

void TestMachineId::choice_data()
{
    using machineid::InterfaceInfo;
    QTest::addColumn<QVector<InterfaceInfo>>("interfaces");
    QTest::addColumn<quint64>("expected");
    const InterfaceInfo lo{1, true, true, QStringLiteral("00:00:00:00:00:00")};
    const InterfaceInfo loWithMac{1, true, true, QStringLiteral("00:11:22:33:44:55")};
    const InterfaceInfo zero{2, false, true, QStringLiteral("00:00:00:00:00:00")};
    const InterfaceInfo none{3, false, true, QString()};
    // Nine octets instead of six, so it is no 48-bit address.
    const InterfaceInfo tunnel{4, false, true, QStringLiteral("00:00:00:00:00:00:00:00:01")};
    const InterfaceInfo eth{5, false, true, QStringLiteral("00:1A:2B:3C:4D:5E")};
    const InterfaceInfo wifi{6, false, true, QStringLiteral("a4:5e:60:01:02:03")};
    const InterfaceInfo ethDown{5, false, false, QStringLiteral("00:1A:2B:3C:4D:5E")};
    // The first octet 02 has bit 0x02 set, the mark of a locally administered address. So does ba
    // below, while 00 and a4 have it clear.
    const InterfaceInfo bridge{3, false, true, QStringLiteral("02:42:AC:11:00:02")};
    const InterfaceInfo ifbDown{2, false, false, QStringLiteral("ba:77:d2:f1:e3:9f")};
    const InterfaceInfo garbage{2, false, true, QStringLiteral("zz:1A:2B:3C:4D:5E")};

    QTest::newRow("nothing") << QVector<InterfaceInfo>{} << quint64(0);
    QTest::newRow("only loopback and zero") << QVector<InterfaceInfo>{lo, loWithMac, zero, none, tunnel} << quint64(0);
    QTest::newRow("skips loopback, zero, odd lengths")
        << QVector<InterfaceInfo>{lo, loWithMac, zero, none, tunnel, wifi} << quint64(0xA45E60010203ULL);
    // wifi has index 6 and eth index 5, so eth wins although it is listed second.
    QTest::newRow("lower index wins, whatever the listing order")
        << QVector<InterfaceInfo>{wifi, eth} << quint64(0x001A2B3C4D5EULL);
    QTest::newRow("maker's address before a virtual one")
        << QVector<InterfaceInfo>{bridge, wifi} << quint64(0xA45E60010203ULL);
    QTest::newRow("maker's address even when its interface is down")
        << QVector<InterfaceInfo>{bridge, ethDown} << quint64(0x001A2B3C4D5EULL);
    QTest::newRow("among virtual ones an interface that is up")
        << QVector<InterfaceInfo>{ifbDown, bridge} << quint64(0x0242AC110002ULL);
    QTest::newRow("only a virtual one that is down")
        << QVector<InterfaceInfo>{lo, ifbDown} << quint64(0xBA77D2F1E39FULL);
    QTest::newRow("unreadable address skipped") << QVector<InterfaceInfo>{garbage, bridge} << quint64(0x0242AC110002ULL);
}

void TestMachineId::choice()
{
    QFETCH(QVector<machineid::InterfaceInfo>, interfaces);
    QFETCH(quint64, expected);
    QCOMPARE(machineid::chooseAddress(interfaces), expected);
}

void TestMachineId::randomStandIn()
{
    QSet<quint64> seen;
    for (int i = 0; i < 64; ++i) {
        const quint64 a = machineid::randomNodeAddress();
        QVERIFY(a <= 0xFFFFFFFFFFFFULL);
        // Bit 40 is the lowest bit of the first octet, the multicast bit. A card's own address has
        // it clear, so the two kinds can't be mixed up.
        QVERIFY(a & 0x010000000000ULL);
        seen.insert(a);
    }
    // With up to 47 free bits a repeat among 64 draws is very unlikely; the bound still allows
    // three.
    QVERIFY(seen.size() > 60);
}

void TestMachineId::realAddressIsStableAndMatchesKernel()
{
    const quint64 first = machineid::hardwareAddress();
    QVERIFY(first != 0);
    QVERIFY(first <= 0xFFFFFFFFFFFFULL);
    QCOMPARE(machineid::hardwareAddress(), first);
    QCOMPARE(machineid::machineId(), first & 0xFFFFFFFFFFULL);
    QCOMPARE(machineid::macAddressText(), QStringLiteral("0x") + QString::number(first, 16));

    // An override does not disturb the address computed once.
    machineid::setAddressOverride(0x123);
    QCOMPARE(machineid::hardwareAddress(), quint64(0x123));
    machineid::setAddressOverride(0);
    QCOMPARE(machineid::hardwareAddress(), first);

    // The kernel's own list, read without Qt, gives the same choice; with no
    // usable address the run holds one random address with the multicast bit.
    QVector<machineid::InterfaceInfo> sys;
    const QDir net(QStringLiteral("/sys/class/net"));
    for (const QString &name : net.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString dir = net.filePath(name);
        // The kernel writes the flags in hex with a prefix, such as 0x1003, which toUInt accepts
        // in base 16. 0x1003 has 0x1 set and 0x8 clear: up and not loopback.
        const uint flags = readSys(dir + QStringLiteral("/flags")).toUInt(nullptr, 16);
        machineid::InterfaceInfo info;
        info.index = readSys(dir + QStringLiteral("/ifindex")).toInt();
        info.loopback = flags & 0x8; // IFF_LOOPBACK
        info.up = flags & 0x1;       // IFF_UP
        info.hardwareAddress = readSys(dir + QStringLiteral("/address"));
        sys << info;
    }
    // 0 means that no interface qualified; only then may the address be the random one.
    const quint64 expected = machineid::chooseAddress(sys);
    if (expected)
        QCOMPARE(first, expected);
    else
        QVERIFY(first & 0x010000000000ULL);
}

QTEST_GUILESS_MAIN(TestMachineId)
#include "tst_machineid.moc"
