#pragma once

#include "common/shared.h"
#include "config/cfgsettingini.h"
#include "disc/ads_hole.h"
#include "disc/correctinfo.h"
#include "disc/testinfo.h"

#include <QMap>
#include <QString>
#include <QVector>

#include <optional>

// Slope and intercept of a result line.
struct kb
{
    double k = 0;
    double b = 0;
};

// The working record of one test of a running biochemistry disc: the run
// hands it each cycle's samples of the measuring and the control hole and
// calls calc(), which keeps the absorbance series and, once the run has
// set calc_ready, computes the result A * k + b by the test's method (rate,
// end point, two-phase HDL-C, or a clotting time for the coagulation tests).
// A value type: the report works on a copy of the run's records. It reads
// no store: the run hands it the lot's calibration and stores what it chose.
class TestRes : public TestInfo
{
public:
    // Result markers the report recognises.
    static constexpr double kNoClottingPoint = -200.0;
    static constexpr double kTooFewPoints = -100000.0;
    static constexpr double kOverRange = 100000.0;
    static constexpr double kR2NotComputed = 255.0;

    TestRes() = default;
    // Takes the dark values per wavelength from the photometer parameters.
    // `panel`: the name of the panel the record is measured for.
    TestRes(TestInfo& definition, const McuCfg& photometer, const QString& panel);

    QVector<ads_ad> Getad() const { return ad; }
    void saveMhole(ads_hole sample);
    void saveChole(ads_hole sample);
    void calc();
    void getk_b();
    void CREchange(double& k, double& b, bool calibrated);
    bool getspecialInfection(double firstAbsb);
    // Replaces the disc-code correction table; the first entry of a name wins.
    static void setCorrectInfo(const QVector<CorrectInfo>& list);
    // The table of `list` by test name, the first entry of a name winning.
    static QMap<QString, kb> correctionTable(const QVector<CorrectInfo>& list);

    double absb = 0;
    unsigned short mhole_i = 0;
    unsigned short mhole_i0 = 0;
    unsigned short chole_i = 0;
    unsigned short chole_i0 = 0;
    double mhole_absb = 0;
    double chole_absb = 0;
    QString absb_info;
    QString result_str;
    double result = 0;
    QVector<double> absbs;
    double calc_absb = 0;
    QVector<unsigned char> dark1;
    QVector<unsigned char> dark2;
    bool calc_ready = false;
    int lot = 0;
    double k = 0;
    double b = 0;
    unsigned char flex_count = 0;
    bool few_points = false;
    QVector<double> tbil_absbs;
    QVector<double> dbil_absbs;
    bool hdl_second = false;
    QVector<ads_ad> ad;
    ads_ad cur_ad;
    double r2 = kR2NotComputed;
    bool special = false;
    int source = 0; // 2 selects the coagulation detections on the stored absorbances
    bool aptt_v3 = false;
    // "yyMMdd" of the run's own copy of the disc code (the CRE age factor).
    QString discDate;
    // The store's calibration of the panel, test and lot, as the run took it
    // before the computation; none when the lot has none.
    std::optional<kb> lotLine;
    // The disc code's pair, set when getk_b() fell back to it: the run
    // stores it as the lot's calibration.
    std::optional<kb> newLotLine;
    // The disc code's correction of this test as its run took it when it
    // started; without it the process-wide table below is read. A run
    // hands it, so that a table rewritten meanwhile (another start, the
    // engineering link's run) cannot change the run's results.
    std::optional<kb> discLine;

    // The panel being run: the first key of the calibration store. Each
    // record carries it from its run's start, whatever panel runs next.
    QString m_pname;
    // The disc code's corrections by test name.
    static Shared<QMap<QString, kb>> m_CorrectInfo;

private:
    kb discCorrection() const;
    // The absorbance of a sample; 4.0 (unreadable) when the photometer
    // parameters hold no dark value for the test's wavelengths.
    double absorbance(const ads_hole& sample) const;
    // Stores a sample's absorbance and intensities; false (nothing stored)
    // when a gain is 0.
    bool takeSample(const ads_hole& sample, double& absorbanceOut, unsigned short& i,
                    unsigned short& i0) const;
    void renewResultText();
    void rateResult();
    void endPointResult();
    void hdlResult();
    void coagulationResult();
    // The clotting index of one fit degree (0 none, -1 no downward bend).
    int clottingIndex(const QVector<double>& x, const QVector<double>& series, int degree) const;
};
