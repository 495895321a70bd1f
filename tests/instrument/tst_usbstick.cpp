// The USB stick's folder from the partition nodes present.

#include "instrument/usbctl.h"
#include "platform/systempaths.h"
#include "testroot.h"

#include <QtTest>

// Creates the nodes each row names under the mapped /dev, then checks that USBCtl returns the
// media folder of the partition first in name order, or an empty string if none qualifies.
class TestUsbStick : public QObject
{
    Q_OBJECT

private slots:
    void folderOfTheFirstPartition_data();
    void folderOfTheFirstPartition();
};

void TestUsbStick::folderOfTheFirstPartition_data()
{
    QTest::addColumn<QStringList>("nodes");
    QTest::addColumn<QString>("folder");
    QTest::newRow("two partitions") << QStringList{"sda1", "sda2"} << "/media/sda1/";
    // sda5 is created second but sorts before sdb1, so creation order must not decide.
    QTest::newRow("sorted, not listed order") << QStringList{"sdb1", "sda5"} << "/media/sda5/";
    QTest::newRow("third drive") << QStringList{"sdc1"} << "/media/sdc1/";
    QTest::newRow("no partition table") << QStringList{"sda"} << "";
    QTest::newRow("nothing") << QStringList{} << "";
    // Near misses: partition number 0, two digits, an upper-case drive letter and names without
    // the sd prefix must each be passed over.
    QTest::newRow("other nodes") << QStringList{"sda0", "sda10", "sdA1", "mmcblk0p1", "ttyACM0"}
                                 << "";
}

void TestUsbStick::folderOfTheFirstPartition()
{
    QFETCH(QStringList, nodes);
    QFETCH(QString, folder);
    TestRoot root;
    // The nodes are empty plain files, so the expected folder can follow only from their names.
    for (const QString& node : nodes)
        QVERIFY(TestRoot::writeFile(SystemPaths::map("/dev/" + node), QByteArray()));
    QCOMPARE(USBCtl::Instance()->USBname(), folder);
}

QTEST_MAIN(TestUsbStick)
#include "tst_usbstick.moc"
