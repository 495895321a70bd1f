/*
 * Runs the drawer endurance test from one button whose caption doubles as the state: the start
 * caption creates a worker, the stop caption tells it to stop. The worker's count goes straight to
 * a label, and its finished signal leads to ThreadFinished, which reads the fault code, restores
 * the buttons and drops the worker. A new run can begin only after that signal was handled.
 */
#include "chamberinoutagingdialog.h"

#include "service/chamberinout.h"
#include "widgets/fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

QFont boldFont(int size)
{
    QFont font = Fonts::languageFont(size);
    font.setBold(true);
    return font;
}

} // namespace

ChamberInOutAgingDialog::ChamberInOutAgingDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Dialog"));
    setFixedSize(480, 272);
    setStyleSheet(QStringLiteral("background-color: rgb(223, 223, 223);"));
    move(0, 0);
    setWindowFlags(Qt::FramelessWindowHint);

    groupBox_ChamberInOut = new QGroupBox(tr("进出仓"), this);
    groupBox_ChamberInOut->setObjectName(QStringLiteral("groupBox_ChamberInOut"));
    groupBox_ChamberInOut->setGeometry(0, 0, 480, 200);
    groupBox_ChamberInOut->setFont(boldFont(12));

    label_ChamberInOutState = new QLabel(tr("进出仓状态"), groupBox_ChamberInOut);
    label_ChamberInOutState->setObjectName(QStringLiteral("label_ChamberInOutState"));
    label_ChamberInOutState->setGeometry(165, 25, 150, 30);
    label_ChamberInOutState->setAlignment(Qt::AlignCenter);
    label_ChamberInOutState->setFont(boldFont(12));
    // Red stands for idle or stopping, green for running and yellow for a run that ended with a
    // fault code.
    label_ChamberInOutState->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 0);"));

    pushButton = new QPushButton(tr("开始检测"), groupBox_ChamberInOut);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setGeometry(175, 65, 130, 40);
    pushButton->setFont(boldFont(12));
    pushButton->setFocusPolicy(Qt::NoFocus);

    label_ChamberInOutWarning = new QLabel(groupBox_ChamberInOut);
    label_ChamberInOutWarning->setObjectName(QStringLiteral("label_ChamberInOutWarning"));
    label_ChamberInOutWarning->setGeometry(0, 112, 480, 38);
    label_ChamberInOutWarning->setAlignment(Qt::AlignCenter);
    label_ChamberInOutWarning->setFont(boldFont(20));

    label_Count = new QLabel(groupBox_ChamberInOut);
    label_Count->setObjectName(QStringLiteral("label_Count"));
    label_Count->setGeometry(0, 155, 480, 38);
    label_Count->setAlignment(Qt::AlignCenter);
    label_Count->setFont(boldFont(20));

    pushButton_exit = new QPushButton(tr("退出"), this);
    pushButton_exit->setObjectName(QStringLiteral("pushButton_exit"));
    pushButton_exit->setGeometry(175, 216, 130, 40);
    pushButton_exit->setFont(boldFont(12));
    pushButton_exit->setFocusPolicy(Qt::NoFocus);

    connect(pushButton, &QPushButton::clicked, this, &ChamberInOutAgingDialog::startChamberInOut);
    connect(pushButton_exit, &QPushButton::clicked, this, &ChamberInOutAgingDialog::Exit);
}

// The worker's destructor stops it and waits for the cycle in progress.
ChamberInOutAgingDialog::~ChamberInOutAgingDialog() = default;

void ChamberInOutAgingDialog::startChamberInOut()
{
    // The caption is the state, so each place that sets it has to use the same source text as
    // these comparisons.
    if (pushButton->text() == tr("开始检测")) {
        // A worker still held here means that its end has not been handled yet.
        if (m_thread)
            return;
        m_thread.reset(new ChamberInOut(nullptr));
        // Connected before Start, so that the end of even a very short run is noticed.
        connect(m_thread.data(), &QThread::finished, this,
                &ChamberInOutAgingDialog::ThreadFinished);
        connect(m_thread.data(), &ChamberInOut::ChamberInOutCount, label_Count, &QLabel::setText);
        m_thread->Start();
        // Keeps the exit button from closing the screen during a run; ThreadFinished enables it
        // again.
        pushButton_exit->setEnabled(false);
        pushButton->setText(tr("停止检测"));
        label_ChamberInOutState->setStyleSheet(QStringLiteral("background-color: green;"));
        label_ChamberInOutWarning->clear();
        label_Count->clear();
    } else if (pushButton->text() == tr("停止检测")) {
        // The stop caption is shown only while a worker is held. Caption and exit button stay as
        // they are until ThreadFinished.
        m_thread->Stop();
        label_ChamberInOutState->setStyleSheet(QStringLiteral("background-color: red;"));
    }
}

void ChamberInOutAgingDialog::ThreadFinished()
{
    if (!m_thread)
        return;
    // Cuts the worker off from the screen before it is released.
    disconnect(m_thread.data(), nullptr, this, nullptr);
    disconnect(m_thread.data(), nullptr, label_Count, nullptr);
    pushButton_exit->setEnabled(true);
    // Read now, because the reset below may destroy the worker.
    const QString code = m_thread->errorCode();
    label_ChamberInOutWarning->setText(code);
    pushButton->setText(tr("开始检测"));
    // Without a code the colour stays as it was, which is red after a stop.
    if (!code.isEmpty())
        label_ChamberInOutState->setStyleSheet(QStringLiteral("background-color: yellow;"));
    // Leaves the pointer null, which lets the next start pass its check.
    m_thread.reset();
}

void ChamberInOutAgingDialog::Exit()
{
    close();
}
