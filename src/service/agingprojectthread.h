#pragma once

#include "service/servicerunthread.h"

// One burn-in run of the aging screen on the built-in aging panel: drawer
// cycle with the optical adjustment, disc check, mixing, the lamp and
// photometer check, the watchdogs and forty collection cycles whose
// results and absorbances go into the aging run files. Every path ends
// with finshed().
class AgingProjectThread : public ServiceRunThread
{
    Q_OBJECT

public:
    // The built-in aging panel.
    static const QString kPanelPath;
    static constexpr int kCycles = 40;

    AgingProjectThread(ProjectInfo* project, QObject* parent);
    // Stops the run and waits for its thread while this class's part, whose
    // functions the run calls, is still there.
    ~AgingProjectThread() override;

    // The forty collection cycles; false when stopped, late or behind.
    bool test();
    // The light check and the core collection before the plan goes out.
    bool XENONFlash_Start() override;

    QVector<int> waveList() const { return m_waveList; }
    QMap<int, QVector<int>> adMaxMap() const { return m_adMaxMap; }
    QVector<QPair<adgain, adgain>> adPairs() const { return m_adPairs; }
    QMap<QString, TestRes> resMap() const { return m_resMap; }

    static const QVector<HoleWaveInfo>& lightCheckPlan();
    static const QVector<HoleWaveInfo>& corePlan();

signals:
    void finshed();

protected:
    void execute() override;
    void refused() override;

private:
    bool completed();
    bool stopped();
    void collectorBehind(unsigned count, int cycle);
    bool lightCheck();
    bool coreCollection();
    void coreCollectionFault();

    QVector<int> m_waveList;
    QMap<int, QVector<int>> m_adMaxMap;
    QVector<HoleWaveInfo> m_flashPlan;
};
