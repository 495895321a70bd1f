#pragma once

#include "agingscreen.h"
#include "widgets/basestyledialog.h"

#include <QPointer>
#include <QSharedPointer>

class DebugAgingProjectThread;
class VXLPushButton;

// The run screen of one staged aging kind (the kind the menu recorded):
// each start runs one staged aging thread, whose closing text it shows.
class DAgingDialog : public AgingScreen
{
    Q_OBJECT

public:
    explicit DAgingDialog(QWidget* parent = nullptr);
    ~DAgingDialog() override;

public slots:
    void startAging() override;
    void Exit() override;
    void AgingError(QString code);

protected:
    void tick() override;
    void stopThreads() override;

private:
    void startNewProject();

    QLabel* label_finsh;
    QSharedPointer<DebugAgingProjectThread> m_thread;
};

// The open staged-aging run screen; null when there is none.
extern QPointer<DAgingDialog> gs_dlg_debugaging;

// The staged-aging menu: one button per kind, each opening a run screen.
class DebugAgingDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    static constexpr int FONT_SIZE_MIDDLE = 19;

    explicit DebugAgingDialog(QWidget* parent = nullptr);
    ~DebugAgingDialog() override;

    DAgingDialog* runScreen() const { return m_runScreen.data(); }

public slots:
    void BLDC_Aging();
    void Chamer_Aging();
    void Test_Aging();
    void Hardware_Aging();
    void SPI_Aging();
    void Whole_Aging();

private:
    void InitDialog();
    void openKind(int kind, const char* logText);

    QSharedPointer<DAgingDialog> m_runScreen;
};
