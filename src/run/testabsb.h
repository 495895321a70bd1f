#pragma once

#include "calc/testres.h"
#include "config/cfgsettingini.h"
#include "disc/ads_hole.h"
#include "disc/holewaveinfo.h"
#include "run/projectinfo.h"

#include <QMap>
#include <QString>
#include <QThread>
#include <QVector>

#include <atomic>

// The absorbance collector of a disc run: reads one collection cycle's AD
// values back from the FPGA's sample memory in plan order, hands each
// test's measuring and control reading to its result record, keeps the
// first cycles' measuring readings and the early TP and ALB estimates for
// the disc checks, and after the final cycle judges whether end-point
// curves settled and rate curves are straight. Never started as a thread:
// Start() runs one cycle in the caller's thread.
class TestAbsb : public QThread
{
    Q_OBJECT

public:
    // Settling thresholds of the end-point tests judged after the final cycle.
    struct EndThreshold
    {
        const char* name;
        double threshold;
    };
    static const QVector<EndThreshold>& endThresholds();
    // Rate curves whose R² lies below this are reported.
    static constexpr double kMinR2 = 0.9;

    TestAbsb(int planSize, ProjectInfo* panel, QMap<QString, TestRes>& results,
             QMap<QString, double>& estimates, QMap<HoleWaveInfo, QVector<ads_hole>>& holeSeries);

    // Collects the cycle whose values follow AD memory address `base`.
    void Start(int base);
    void Stop();
    void Pause();
    void Restart(int base);
    int cycleCount() const { return m_cycle.load(); }
    // The running disc's panel, which sets the cycle limit.
    void setPanelId(int id) { m_panelId = id; }
    // The run folder its per-test files go to; set before the first cycle.
    void setDataFolder(const QString& folder) { m_dataFolder = folder; }
    QString dataFolder() const { return m_dataFolder; }
    // The cycle limit of the panel being run (the final cycle's number).
    int cycleLimit() const;
    // Appends a line to the test's run-data file (plain while an aging
    // screen is open or in project-test mode).
    bool savetoTmpData(QString name, QString line);

signals:
    void absbchked(QString name);
    void unnormalR2(QString name, double r2);
    void unnormalend(QString name);

protected:
    void run() override;

private:
    // One plan entry at the next address of the cycle.
    ads_hole readEntry();
    int walkedTests() const;
    void controlPass(int tests);
    void measuringPass(int tests);
    void earlyEstimate(TestRes& record, const QString& name);
    void judgeCurves();

    bool m_stop = false;
    bool m_pause = false;
    int m_base = 0;
    McuCfg m_mcucfg;
    // Counted by the collecting thread; read by any (the run's watchers).
    std::atomic<int> m_cycle{0};
    int m_planSize = 0;
    int m_panelId = 0;
    QString m_dataFolder;
    ProjectInfo* m_panel;
    QMap<QString, TestRes>& m_results;
    QMap<QString, double>& m_estimates;
    QMap<HoleWaveInfo, ads_hole> m_cycleReadings;
    QMap<HoleWaveInfo, ads_hole> m_firstReadings;
    QMap<HoleWaveInfo, QVector<ads_hole>>& m_holeSeries;
    int m_index = 0;
};
