// "./CfgSetting.ini": first-run values, the dark-current list form, the
// factory-group fix-up and files of older installations.

#include "config/cfgsettingini.h"
#include "testroot.h"
#include "tooling.h"

#include <QDir>
#include <QtTest>

#include <memory>

namespace {

// Exercises CfgSettingIni, which keeps a working record in the group mcucfg and a factory record
// in facinf of CfgSetting.ini. The tests write through the setters or lay out the file by hand,
// then compare the records with the raw file as parseIni() sees it. fresh() discards the shared
// instance so that the next one must load from disk. cfgPath() follows the current folder, so it
// is worked out at each call, after init() has set up the test's TestRoot.
QString cfgPath()
{
    return QDir::current().filePath("CfgSetting.ini");
}

// The first-run file as the key table gives it.
const QMap<QString, QString> kFirstRun = {
    {"mcucfg/wl340", "32"},
    {"mcucfg/wl405", "32"},
    {"mcucfg/wl450", "32"},
    {"mcucfg/wl505", "32"},
    {"mcucfg/wl546", "32"},
    {"mcucfg/wl600", "32"},
    {"mcucfg/wl630", "32"},
    {"mcucfg/wl700", "32"},
    {"mcucfg/wl800", "32"},
    {"mcucfg/wht", "32"},
    {"mcucfg/ir", "128"},
    {"mcucfg/cuv_t", "60"},
    {"mcucfg/xdelay", "510"},
    {"mcucfg/xdelay_600", "1000"},
    {"mcucfg/zero_600", "1000"},
    {"mcucfg/zero_1200", "550"},
    {"mcucfg/wl1id", "0##0#0#0#0#0#0#0#0#0#"},
    {"mcucfg/wl2id", "1##0#0#0#0#0#0#0#0#0#"},
    {"facinf/wl340", "0"},
    {"facinf/wl405", "0"},
    {"facinf/wl450", "0"},
    {"facinf/wl505", "0"},
    {"facinf/wl546", "0"},
    {"facinf/wl600", "0"},
    {"facinf/wl630", "0"},
    {"facinf/wl700", "0"},
    {"facinf/wl800", "0"},
    {"facinf/p12V_threshold", "0"},
    {"facinf/n12V_threshold", "0"},
    {"facinf/IR_threshold", "0"},
    {"facinf/ir", "0"},
    {"facinf/cuv_t", "0"},
    {"facinf/xdelay", "0"},
    {"facinf/xdelay_600", "1000"},
    {"facinf/zero_600", "1000"},
    {"facinf/zero_1200", "550"},
};

} // namespace

class TestPhotometerParams : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestRoot> root;
    CfgSettingIni* fresh()
    {
        CfgSettingIni::resetInstanceForTest();
        return CfgSettingIni::Instance();
    }

private slots:
    void init() { root = std::make_unique<TestRoot>(); }
    void cleanup() { root.reset(); }

    void firstRunFile();
    void existingFileIsNotTouched();
    void factoryFixUpCopiesWorkingValues();
    void storedRecordsAreNotWrittenAgain();
    void listDecoding_data();
    void listDecoding();
    void recordsRoundTripAndNarrow();
    void olderFileLoads();
};

void TestPhotometerParams::firstRunFile()
{
    CfgSettingIni::Instance();
    QCOMPARE(parseIni(cfgPath()), kFirstRun);
    const McuCfg cfg = CfgSettingIni::Instance()->getMcucfg();
    // In the stored form 0##0#0#... the number before the double # is a tag and not a value, which
    // leaves nine entries.
    QCOMPARE(cfg.wl1id, QList<quint8>(9, 0));
    QCOMPARE(cfg.ir, quint16(128));
}

void TestPhotometerParams::existingFileIsNotTouched()
{
    QVERIFY(TestRoot::writeFile(cfgPath(), "[mcucfg]\nwl340=40\n"));
    CfgSettingIni* s = fresh();
    // First-run values are written only when there is no file. A file with a single key is not
    // filled up.
    QCOMPARE(parseIni(cfgPath()), (QMap<QString, QString>{{"mcucfg/wl340", "40"}}));
    const McuCfg cfg = s->getMcucfg();
    QCOMPARE(cfg.wl340, quint8(40));
    // A key missing from an existing file does not get its first-run value here: wl405 reads as 0
    // and not 32. zero_1200 and xdelay_600 do have read defaults, 550 and 1000.
    QCOMPARE(cfg.wl405, quint8(0));
    QCOMPARE(cfg.zero_1200, quint16(550));
    QCOMPARE(cfg.xdelay_600, quint16(1000));
    QVERIFY(cfg.wl1id.isEmpty());
    const FacInf inf = s->getFacInf();
    QCOMPARE(inf.zero_600, quint16(1000));
}

void TestPhotometerParams::factoryFixUpCopiesWorkingValues()
{
    const FacInf inf = CfgSettingIni::Instance()->getFacInf();
    // The file holds 0 for these three. getFacInf() replaces the zeros with the working values,
    // but in memory only.
    QCOMPARE(inf.ir, quint16(128));
    QCOMPARE(inf.cuv_t, quint16(60));
    QCOMPARE(inf.xdelay, quint16(510));
    QVERIFY(inf.wl1id.isEmpty());
    // The copies reach the file with the next write.
    McuCfg cfg = CfgSettingIni::Instance()->getMcucfg();
    // A changed value forces a write. The factory ir still arrives as 128, since the copy was
    // taken before this change.
    cfg.ir = 200;
    QVERIFY(CfgSettingIni::Instance()->setMcucfg(cfg));
    const QMap<QString, QString> file = parseIni(cfgPath());
    QCOMPARE(file.value("facinf/ir"), QString("128"));
    QCOMPARE(file.value("facinf/xdelay"), QString("510"));
    // Once stored they are kept, whatever the working values become.
    QCOMPARE(fresh()->getFacInf().ir, quint16(128));
}

// The self-check stores the same parameters start after start: a record the
// file holds already is not written again, unless a fix-up waits for a write.
void TestPhotometerParams::storedRecordsAreNotWrittenAgain()
{
    CfgSettingIni::Instance();
    QFile file(cfgPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The comment line shows whether the file was written: as long as the bytes are the same, the
    // store has left the file alone.
    const QByteArray handWritten = "; kept as written\n" + file.readAll();
    file.close();
    QVERIFY(TestRoot::writeFile(cfgPath(), handWritten));
    const auto bytes = [] {
        QFile f(cfgPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    CfgSettingIni* s = fresh();
    QVERIFY(s->setMcucfg(s->getMcucfg()));
    QCOMPARE(bytes(), handWritten);
    // Reading and storing the working record does not start the factory fix-up, so the zero is
    // still in the file.
    QCOMPARE(parseIni(cfgPath()).value("facinf/ir"), QString("0"));

    // The fix-up of the factory group waits in memory: the same record now
    // takes it to the file.
    QCOMPARE(s->getFacInf().ir, quint16(128));
    QVERIFY(s->setMcucfg(s->getMcucfg()));
    QVERIFY(bytes() != handWritten);
    QCOMPARE(parseIni(cfgPath()).value("facinf/ir"), QString("128"));

    McuCfg changed = s->getMcucfg();
    // Index 8 is the last of the nine entries that the first-run file provides.
    changed.wl1id[8] = 3;
    const QByteArray before = "; again\n" + bytes();
    QVERIFY(TestRoot::writeFile(cfgPath(), before));
    // The new instance has no fix-up waiting, so the write that follows is due to the changed
    // entry alone.
    s = fresh();
    QVERIFY(s->setMcucfg(changed));
    QCOMPARE(parseIni(cfgPath()).value("mcucfg/wl1id"), QString("0##0#0#0#0#0#0#0#0#3#"));
}

void TestPhotometerParams::listDecoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<quint8>>("values");
    QTest::newRow("no separator") << "7" << QList<quint8>{};
    QTest::newRow("tag only") << "0##" << QList<quint8>{};
    // An entry keeps its low byte: 300 - 256 = 44.
    QTest::newRow("low byte") << "0##300#" << QList<quint8>{44};
    QTest::newRow("no final #") << "1##5#6" << QList<quint8>{5, 6};
    // An empty piece ends the list, so the 6 behind it is not read.
    QTest::newRow("empty inner piece") << "0##5##6#" << QList<quint8>{5};
    // Text gives 0 and so does 70000, which is not cut to its low byte 112 as 300 is cut to 44.
    // Such entries keep their place, so the 9 stays third.
    QTest::newRow("not a number") << "0##x#70000#9#" << QList<quint8>{0, 0, 9};
    QTest::newRow("empty") << "" << QList<quint8>{};
}

void TestPhotometerParams::listDecoding()
{
    QFETCH(QString, text);
    QFETCH(QList<quint8>, values);
    QCOMPARE(CfgSettingIni::decodeList(text), values);
}

void TestPhotometerParams::recordsRoundTripAndNarrow()
{
    CfgSettingIni* s = CfgSettingIni::Instance();
    McuCfg cfg = s->getMcucfg();
    cfg.wl546 = 201;
    cfg.zero_600 = 65535;
    cfg.wl1id = {5, 6, 7, 8, 9, 10, 11, 12, 129};
    cfg.wl2id = {};
    // Three rounds of storing and loading show that the list form is stable and that neither the
    // tag nor a separator turns into an extra entry.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(s->setMcucfg(cfg));
        cfg = fresh()->getMcucfg();
        s = CfgSettingIni::Instance();
    }
    QCOMPARE(cfg.wl1id, (QList<quint8>{5, 6, 7, 8, 9, 10, 11, 12, 129}));
    QVERIFY(cfg.wl2id.isEmpty());
    QCOMPARE(cfg.wl546, quint8(201));
    QCOMPARE(parseIni(cfgPath()).value("mcucfg/wl1id"), QString("0##5#6#7#8#9#10#11#12#129#"));
    // An empty list is stored as its tag alone and is read back as empty. The tag is 0 for wl1id
    // and 1 for wl2id.
    QCOMPARE(parseIni(cfgPath()).value("mcucfg/wl2id"), QString("1##"));

    FacInf inf = s->getFacInf();
    inf.IR_threshold = 3000;
    inf.wl2id = {1, 2};
    QVERIFY(s->setFacInf(inf));
    QCOMPARE(parseIni(cfgPath()).value("facinf/wl2id"), QString("1##1#2#"));
    QCOMPARE(fresh()->getFacInf().IR_threshold, quint16(3000));
}

// Values as the old program left them, some out of range or not numbers.
void TestPhotometerParams::olderFileLoads()
{
    QVERIFY(TestRoot::writeFile(cfgPath(), "[mcucfg]\r\nwl340=300\r\nwl405=abc\r\nir=70000\r\n"
                                           "wl1id=0##100#101#102#103#104#105#106#107#108#\r\n"
                                           "[facinf]\r\nir=90\r\ncuv_t=61\r\nxdelay=505\r\n"
                                           "p12V_threshold=2048\r\nwl2id=7\r\n"));
    CfgSettingIni* s = fresh();
    const McuCfg cfg = s->getMcucfg();
    QCOMPARE(cfg.wl340, quint8(44));
    QCOMPARE(cfg.wl405, quint8(0));
    // Single values are cut to the width of their field, here 70000 - 65536 = 4464, while a list
    // entry of 70000 becomes 0.
    QCOMPARE(cfg.ir, quint16(70000 & 0xffff));
    QCOMPARE(cfg.wl1id.size(), 9);
    QCOMPARE(cfg.wl1id.last(), quint8(108));
    const FacInf inf = s->getFacInf();
    // Factory values other than zero are kept, although they differ from the working ones.
    QCOMPARE(inf.ir, quint16(90));
    QCOMPARE(inf.xdelay, quint16(505));
    QCOMPARE(inf.p12V_threshold, quint16(2048));
    // The stored 7 has no double #, so it decodes to an empty list.
    QVERIFY(inf.wl2id.isEmpty());
}

QTEST_GUILESS_MAIN(TestPhotometerParams)
#include "tst_photometerparams.moc"
