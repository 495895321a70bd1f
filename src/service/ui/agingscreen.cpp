/*
 * Builds the widgets and behaviour that the aging screens share and leaves their placing and run
 * logic to subclasses. A one-second clock refreshes the temperature line and then passes control
 * to the subclass through tick. Log lines travel through the agingerrinfo signal into the text
 * pane, which the paging buttons scroll. Exit ends the clock, the run threads and the instrument
 * in that order and then closes the screen.
 */
#include "agingscreen.h"

#include "config/diagnostics.h"
#include "platform/clock.h"
#include "platform/systempaths.h"
#include "service/aginginstrument.h"
#include "service/servicerunthread.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/vxlpushbutton.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>

namespace {

// Nominal milliseconds; Clock::scaled turns them into the interval the timer gets.
constexpr int kClockMs = 1000;
// Scroll bar units moved by one press, not lines of text.
constexpr int kPageStep = 200;
const char kFace[] = "微软雅黑";

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, bool bold = false)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    QFont font = Fonts::font(QString::fromUtf8(kFace), 15);
    font.setBold(bold);
    button->setFont(font);
    // The top and bottom buttons are the ones made bold, so they alone give up keyboard focus.
    if (bold)
        button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

AgingScreen::AgingScreen(QWidget* parent)
    : QDialog(parent), m_clock(new QTimer(this)),
      // From the pixmap cache, where the picture was decoded while the program started.
      m_background(VXLPushButton::picture(QStringLiteral(":/images_43/mainwindow_background.png")))
{
    setWindowTitle(QStringLiteral("Dialog"));
    setFixedSize(480, 272);
    move(0, 0);
    setWindowFlags(Qt::FramelessWindowHint);

    label_AgingState = new QLabel(tr("老化状态"), this);
    label_AgingState->setObjectName(QStringLiteral("label_AgingState"));
    QFont stateFont = Fonts::font(QString::fromUtf8(kFace), 15);
    stateFont.setBold(true);
    label_AgingState->setFont(stateFont);
    label_AgingState->setAlignment(Qt::AlignCenter);
    label_AgingState->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 0);"));

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setFrameShape(QFrame::Box);
    label->setFont(Fonts::font(QString::fromUtf8(kFace), 16));
    label->setAlignment(Qt::AlignCenter);

    textBrowser_errinfo = new QTextBrowser(this);
    textBrowser_errinfo->setObjectName(QStringLiteral("textBrowser_errinfo"));
    textBrowser_errinfo->setFont(Fonts::font(QStringLiteral("Times New Roman"), 12));
    textBrowser_errinfo->clear();
    textBrowser_errinfo->setReadOnly(true);
    // Disabled, the pane takes no input of its own. Its vertical bar is hidden below but still
    // holds the position that the paging buttons move.
    textBrowser_errinfo->setEnabled(false);
    textBrowser_errinfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBrowser_errinfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    pushButton_Aging = makeButton(this, "pushButton_Aging", tr("开始老化检测"));
    pushButton_Exit = makeButton(this, "pushButton_Exit", tr("退出老化"));
    pushButton_deldata = makeButton(this, "pushButton_deldata", tr("删除数据"));
    pushButton_down = makeButton(this, "pushButton_down", tr("下"));
    pushButton_up = makeButton(this, "pushButton_up", tr("上"));
    pushButton_top = makeButton(this, "pushButton_top", tr("顶"), true);
    pushButton_bottom = makeButton(this, "pushButton_bottom", tr("尾"), true);
    // Sizes are settled here, so a subclass has only to move the buttons.
    for (QPushButton* b : {pushButton_Aging, pushButton_Exit, pushButton_deldata})
        b->resize(130, 30);
    for (QPushButton* b : {pushButton_down, pushButton_up, pushButton_top, pushButton_bottom})
        b->resize(40, 40);

    connect(pushButton_Aging, &QPushButton::clicked, this, &AgingScreen::startAging);
    connect(pushButton_Exit, &QPushButton::clicked, this, &AgingScreen::Exit);
    connect(pushButton_deldata, &QPushButton::clicked, this, &AgingScreen::DelAgingData);
    connect(pushButton_down, &QPushButton::clicked, this, &AgingScreen::down);
    connect(pushButton_up, &QPushButton::clicked, this, &AgingScreen::up);
    connect(pushButton_top, &QPushButton::clicked, this, &AgingScreen::top);
    connect(pushButton_bottom, &QPushButton::clicked, this, &AgingScreen::bottom);
    // Text goes in at the text cursor without a paragraph break, so each line has to bring its own
    // newline, as appendMessage does.
    connect(this, &AgingScreen::agingerrinfo, textBrowser_errinfo, &QTextBrowser::insertPlainText);

    // Holds while the screen is open; Exit switches it to 2.
    Diagnostics::setOutputMsgType(1);
    connect(m_clock, &QTimer::timeout, this, &AgingScreen::updatetime);
    m_clock->start(Clock::scaled(kClockMs));
}

// A screen destroyed while its run goes on stops the run and waits for it.
AgingScreen::~AgingScreen() = default;

void AgingScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background.width(), m_background.height(), m_background);
}

void AgingScreen::setRunning(bool running)
{
    m_running = running;
    label_AgingState->setStyleSheet(running ? QStringLiteral("background-color: green;")
                                            : QStringLiteral("background-color: red;"));
}

void AgingScreen::updatetime()
{
    label->setText(AgingInstrument::temperatureLine());
    tick();
}

void AgingScreen::Exit()
{
    // Exit may run more than once. The pointer is cleared because deleteLater frees the timer
    // later, from the event loop, and a second call must not touch it.
    if (m_clock) {
        m_clock->stop();
        m_clock->deleteLater();
        m_clock = nullptr;
    }
    // The run threads have ended before the instrument is halted, so none of them can set it going
    // again afterwards.
    stopThreads();
    AgingInstrument::halt();
    Diagnostics::setOutputMsgType(2);
    close();
}

void AgingScreen::appendMessage(const QString& text)
{
    // On 9 March at 14:05:07 the text "x" becomes "#03-09|14:05:07:x". Qt queues the signal when
    // the caller is on another thread, so the pane is still written on its own.
    emit agingerrinfo(Clock::now().toString(QStringLiteral("#MM-dd|HH:mm:ss")) + QLatin1Char(':') +
                      text + QLatin1Char('\n'));
}

void AgingScreen::up()
{
    QScrollBar* bar = textBrowser_errinfo->verticalScrollBar();
    // The bar clamps what it is given: from 150 a press asks for -50 and ends at 0.
    bar->setValue(bar->value() < 1 ? 0 : bar->value() - kPageStep);
}

void AgingScreen::down()
{
    QScrollBar* bar = textBrowser_errinfo->verticalScrollBar();
    // With a maximum of 500, a press at 400 asks for 600 and the bar stops at 500.
    bar->setValue(bar->value() < bar->maximum() ? bar->value() + kPageStep : bar->maximum());
}

void AgingScreen::top()
{
    textBrowser_errinfo->verticalScrollBar()->setValue(0);
}

void AgingScreen::bottom()
{
    QScrollBar* bar = textBrowser_errinfo->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void AgingScreen::DelAgingData()
{
    myMessageBox ask(tr("确定删除老化数据?"), 2, QString(), this);
    // The success box needs both a confirmed question and a folder that is gone.
    if (ask.exec() != 1 || !removeDirWithContent())
        return;
    myMessageBox done(tr("删除成功!"), 1, QString(), this);
    done.exec();
}

// The data folder of the working directory, removed in-process; the
// message log goes with it when there is one.
bool AgingScreen::removeDirWithContent()
{
    // The result is ignored because the log may not exist; the folder alone decides the return
    // value.
    QFile::remove(SystemPaths::map(QStringLiteral("./agingmsg.log")));
    QDir folder(SystemPaths::map(ServiceRunThread::kRunFilesRoot));
    // A folder that was never there counts as removed, so deleting twice reports success both
    // times.
    return !folder.exists() || folder.removeRecursively();
}
