/*
 * Offers a menu of six staged aging kinds and runs the chosen one on a screen of its own. The menu
 * records the kind in Diagnostics and opens the run screen, whose start button loads the panel
 * project and starts a worker thread on it. The worker's closing text arrives by signal, but the
 * buttons are restored by the once-a-second tick, which polls for the thread's end.
 */
#include "debugagingdialog.h"

#include "config/diagnostics.h"
#include "disc/dravikcode.h"
#include "service/agingprojectthread.h"
#include "service/debugagingprojectthread.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

QPointer<DAgingDialog> gs_dlg_debugaging;

DAgingDialog::DAgingDialog(QWidget* parent) : AgingScreen(parent), label_finsh(new QLabel(this))
{
    label_AgingState->setGeometry(30, 2, 130, 26);
    label_finsh->setObjectName(QStringLiteral("label_finsh"));
    label_finsh->setGeometry(10, 30, 181, 20);
    label_finsh->setAlignment(Qt::AlignCenter);
    label_finsh->setFont(Fonts::languageFont(12));
    label->setGeometry(200, 5, 251, 41);
    textBrowser_errinfo->setGeometry(200, 48, 251, 221);
    pushButton_Aging->move(30, 60);
    pushButton_Exit->move(30, 100);
    pushButton_deldata->move(30, 140);
    pushButton_up->move(50, 175);
    pushButton_down->move(105, 175);
    pushButton_top->move(50, 220);
    pushButton_bottom->move(105, 220);
}

DAgingDialog::~DAgingDialog()
{
    // The thread works with m_panel, a member of the base class, so it has to end before the
    // screen is taken apart.
    stopThreads();
    if (gs_dlg_debugaging == this)
        gs_dlg_debugaging = nullptr;
}

void DAgingDialog::startAging()
{
    if (!isRunning()) {
        setRunning(true);
        startNewProject();
        return;
    }
    // The thread has ended when this returns, but the run flag and the caption change only when
    // the next tick sees it.
    stopThreads();
}

void DAgingDialog::startNewProject()
{
    label_finsh->clear();
    DravikCode::clearCurrentDisc();
    QString path = AgingProjectThread::kPanelPath;
    if (!m_panel.loadFile(path))
        return;
    // The thread is given the address of the screen's own project, so the screen must outlive the
    // run. The reset also drops the finished thread of the run before.
    m_thread.reset(new DebugAgingProjectThread(&m_panel, nullptr));
    connect(m_thread.data(), &DebugAgingProjectThread::daagingfinsh, label_finsh, &QLabel::setText);
    m_thread->Start();
    pushButton_deldata->setEnabled(false);
    pushButton_Aging->setText(tr("停止检测"));
}

void DAgingDialog::tick()
{
    // Acts once per run: the finished thread stays held until the next start, but the cleared run
    // flag ends the later ticks here.
    if (!m_thread || !m_thread->isFinished() || !isRunning())
        return;
    setRunning(false);
    pushButton_deldata->setEnabled(true);
    pushButton_Aging->setText(tr("开始老化检测"));
}

void DAgingDialog::stopThreads()
{
    if (m_thread && m_thread->isRunning()) {
        m_thread->Stop();
        // Blocks the calling thread until the run is over, so callers can rely on nothing running
        // afterwards.
        m_thread->wait();
    }
}

void DAgingDialog::Exit()
{
    AgingScreen::Exit();
    // Cleared here as well as in the destructor, because a closed screen lives on in the menu's
    // m_runScreen until the next one replaces it.
    if (gs_dlg_debugaging == this)
        gs_dlg_debugaging = nullptr;
}

void DAgingDialog::AgingError(QString)
{
    setRunning(false);
}

DebugAgingDialog::DebugAgingDialog(QWidget* parent) : BaseStyleDialog(parent)
{
    InitDialog();
}

// The run screen is both a child of the menu and held by its shared pointer. The member goes first
// and takes the screen out of the child list, so it is deleted once.
DebugAgingDialog::~DebugAgingDialog() = default;

void DebugAgingDialog::InitDialog()
{
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    auto* back = new VXLPushButton(this);
    back->setObjectName(QStringLiteral("pushButton_Back"));
    back->setPicName(QStringLiteral(":/images_43/menu"));
    back->setText(tr("返 回"));
    back->setFont(font, false);
    back->move(7, 4);
    connect(back, &VXLPushButton::clicked, this, &QDialog::close);
    struct Kind
    {
        const char* name;
        const char* caption;
        void (DebugAgingDialog::*slot)();
    };
    // The table is built once, so the captions are only marked for translation here and looked up
    // when a button is made.
    static const Kind kinds[] = {
        {"pushButton_bldc", QT_TR_NOOP("电机老化"), &DebugAgingDialog::BLDC_Aging},
        {"pushButton_chamer", QT_TR_NOOP("进出舱老化"), &DebugAgingDialog::Chamer_Aging},
        {"pushButton_test", QT_TR_NOOP("曝光老化"), &DebugAgingDialog::Test_Aging},
        {"pushButton_hardware", QT_TR_NOOP("下位机重启"), &DebugAgingDialog::Hardware_Aging},
        {"pushButton_spi", QT_TR_NOOP("SPI老化"), &DebugAgingDialog::SPI_Aging},
        {"pushButton_whole", QT_TR_NOOP("整体老化"), &DebugAgingDialog::Whole_Aging}};
    // The bound has to match the number of rows in the table.
    for (int i = 0; i < 6; ++i) {
        auto* button = new VXLPushButton(this);
        button->setObjectName(QString::fromLatin1(kinds[i].name));
        button->setPicName(QStringLiteral(":/images_43/button"));
        button->setText(tr(kinds[i].caption));
        button->setFont(font, false);
        // Two columns and three rows: i = 3 gives x 243 and y 105 + 47 * 1 = 152.
        button->move(i % 2 == 0 ? 7 : 243, 105 + 47 * (i / 2));
        connect(button, &VXLPushButton::clicked, this, kinds[i].slot);
    }
}

void DebugAgingDialog::openKind(int kind, const char* logText)
{
    // Recorded before the screen exists, since the screen is not told the kind as an argument.
    Diagnostics::setDebugAgingType(kind);
    // The new screen is built first; then the reset destroys the one before, whose destructor
    // waits for its thread.
    m_runScreen.reset(new DAgingDialog(this));
    gs_dlg_debugaging = m_runScreen.data();
    qDebug() << logText;
    m_runScreen->show();
}

void DebugAgingDialog::BLDC_Aging()
{
    openKind(DebugAgingProjectThread::KindMotor, "BLDC Aging");
}

void DebugAgingDialog::Chamer_Aging()
{
    openKind(DebugAgingProjectThread::KindDrawer, "Chamer Aging");
}

void DebugAgingDialog::Test_Aging()
{
    openKind(DebugAgingProjectThread::KindExposure, "Test Aging");
}

void DebugAgingDialog::Hardware_Aging()
{
    openKind(DebugAgingProjectThread::KindBoardRestart, "Hardware Aging");
}

void DebugAgingDialog::SPI_Aging()
{
    openKind(DebugAgingProjectThread::KindSpi, "SPI Aging");
}

void DebugAgingDialog::Whole_Aging()
{
    openKind(DebugAgingProjectThread::KindAll, "Whole Aging");
}
