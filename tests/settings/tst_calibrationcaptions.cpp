// The calibration chooser's panel captions in the interface language: the
// store's display names, and the chooser's own text for the two panels it
// names its own way, each translated in the catalogue that holds it.
#include "testroot.h"
#include "uitest.h"

#include "settings/calibrationrecords.h"

#include <QtTest>

class TestCalibrationCaptions : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_root.reset(new TestRoot); }
    void cleanup() { m_root.reset(); }

    void captions_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("caption");
        QTest::newRow("source, store's name") << 1 << 72 << "血气检测盘片";
        QTest::newRow("source, own 110") << 1 << 110 << "手术前检查盘片(7+3)";
        QTest::newRow("source, internal disc") << 1 << 999 << "电解质内部检测盘片";
        QTest::newRow("English, store's name") << 2 << 72 << "Blood Gas Profile";
        QTest::newRow("English, shared name") << 2 << 82 << "Comprehensive Profile(24)";
        QTest::newRow("English, untranslated") << 2 << 64 << "复查两项盘片";
        QTest::newRow("English, own 110") << 2 << 110 << "Preanesthetic Profile (7+3)";
        QTest::newRow("English, internal disc") << 2 << 999 << "Electrolyte Internal Disc";
        QTest::newRow("not listed") << 2 << 53 << "";
    }
    void captions()
    {
        QFETCH(int, language);
        QFETCH(int, id);
        QFETCH(QString, caption);
        UiTest::setLanguage(language);
        QCOMPARE(CalibrationRecords::caption(id), caption);
    }

private:
    std::unique_ptr<TestRoot> m_root;
};

QTEST_MAIN(TestCalibrationCaptions)
#include "tst_calibrationcaptions.moc"
