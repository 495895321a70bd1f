/*
 * Turns button presses on seven tabs into calls on a DebugBench, which handles motor, drawer,
 * heater and output levels, and shows the bench's state in three labels above the tabs.
 * Construction builds the form, fills it from settings and bench, and then connects the bench's
 * signals for later changes. One timer refreshes the temperatures and another drives the stopwatch
 * of the stop tab. Machine type and FPGA choice are held in the dialog and written to the settings
 * by exit, while the two levels have a save button of their own.
 */
#include "debugdialog.h"

#include "common/numberformat.h"
#include "config/devicesettingini.h"
#include "config/diagnostics.h"
#include "platform/clock.h"
#include "service/debugbench.h"
#include "service/engineeringdebug.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/vxlpushbutton.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

namespace {

const QString bkcolor_red = QStringLiteral("background-color: rgb(255, 0, 0);");
const QString bkcolor_green = QStringLiteral("background-color: rgb(0, 255, 0);");
const QString bkcolor_blue = QStringLiteral("background-color: rgb(0, 0, 255);");
// Picture names for a chosen and an unchosen option button, shared by the type and hardware tabs.
const QString kMarked = QStringLiteral(":/images_43/pushbuttonoption_ok");
const QString kUnmarked = QStringLiteral(":/images_43/pushbuttonoption");

constexpr int kTempMs = 1000;
// One stopwatch tick in nominal milliseconds; 200 ticks of 10 make a count of two seconds.
constexpr int kStopTickMs = 10;
constexpr int kStopTicks = 200;

// The screen's captions are Chinese in every language. Where the language's
// font has no Chinese face, the Chinese one is named after it, so that they
// look as on the Chinese screen; left to itself, Qt tried the installed
// families one after another, each looked up by fontconfig, until one had
// the characters (a few milliseconds of the first opening, again for every
// new size), and took a Japanese face.
QFont captionFont()
{
    return Fonts::font(Fonts::languageFamily() + QStringLiteral(",Noto Sans SC"),
                       DebugDialog::FONT_SIZE_SMALL);
}

// The parent owns the button, so a caller can connect the result in the same expression and keep
// no pointer to it.
QPushButton* addButton(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setFont(captionFont());
    return button;
}

QLabel* addLabel(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setFont(captionFont());
    return label;
}

// The entry fields show the application's font, not the tab's: a screen's
// numbers keep the size they had when a style sheet (whose widgets take no
// font from their parent) was over them.
void showsApplicationFont(QWidget* field)
{
    field->setFont(QApplication::font());
}

// The bold fields show Chinese and digits, all of them in the Chinese face:
// the Latin family the other fields name after it would never be drawn, yet
// a second family makes Qt rank every installed font as fallbacks when the
// font is first used (most of a first opening in a language other than
// Chinese).
QFont boldChineseFont(int size)
{
    QFont font = Fonts::font(QStringLiteral("Noto Sans SC"), size);
    font.setBold(true);
    return font;
}

} // namespace

DebugDialog::DebugDialog(QWidget* parent)
    : QDialog(parent), m_bench(new DebugBench(this)), m_tempTimer(new QTimer(this)),
      m_stopTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("Debug"));
    // Before the children: a change of window flags sets the dialog's parent
    // again, which under the style sheet polishes every child anew.
    setWindowFlags(Qt::FramelessWindowHint);
    // Everything below writes into widgets, so the form has to exist by now.
    buildForm();
    move(0, 0);
    Diagnostics::setOutputMsgType(0);
    m_mcuCfg = CfgSettingIni::Instance()->getMcucfg();
    // The box clamps to its range of 1 to 255, so a stored 0 would show as 1.
    spinBox_ir->setValue(m_mcuCfg.ir);
    spinBox_cuvt->setValue(m_mcuCfg.cuv_t);
    Get_MAC();
    connect(m_tempTimer, &QTimer::timeout, this, &DebugDialog::updateTime);
    // The first readings appear one interval after opening; until then the three labels are empty.
    m_tempTimer->start(kTempMs);
    // The bench gives the correction in hundredths: 125 shows as 1.25.
    doubleSpinBox_tempadjust->setValue(m_bench->temperatureCorrection() / 100.0);
    // The signals connected below bring later changes, so the present state is read and shown
    // directly once.
    showmotorsta(m_bench->speed() != 0);
    showchambersta(m_bench->chamberState());
    showhaspansta(m_bench->hasPanel());
    connect(m_bench, &DebugBench::chamberChanged, this, &DebugDialog::showchambersta);
    connect(m_bench, &DebugBench::panelChanged, this, &DebugDialog::showhaspansta);
    connect(m_bench, &DebugBench::rotorTurning, this, &DebugDialog::showmotorsta);
    m_stopTimer->setInterval(Clock::scaled(kStopTickMs));
    connect(m_stopTimer, &QTimer::timeout, this, &DebugDialog::updateTime1);
    // Marks the stored machine type and FPGA choice, which needs the option buttons from
    // buildForm.
    load();
}

// The background is painted rather than set by a style sheet: a sheet puts
// every child of the seven tabs under the style-sheet style, polished rule by
// rule at the first showing, a frame of its own on the device.
void DebugDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawTiledPixmap(
        rect(), VXLPushButton::picture(QStringLiteral(":/images_43/mainwindow_background.png")));
}

DebugDialog::~DebugDialog()
{
    m_tempTimer->stop();
    m_stopTimer->stop();
}

void DebugDialog::buildForm()
{
    setFixedSize(480, 272);
    const QFont statusFont = boldChineseFont(FONT_SIZE_TINY);
    label_motorState = addLabel(this, "label_motorState", tr("电机转"), {300, 0, 58, 20});
    label_chamberState = addLabel(this, "label_chamberState", tr("进出舱"), {360, 0, 58, 20});
    label_haspanelState = addLabel(this, "label_haspanelState", tr("有无盘"), {420, 0, 58, 20});
    for (QLabel* status : {label_motorState, label_chamberState, label_haspanelState}) {
        status->setFrameShape(QFrame::Box);
        status->setAlignment(Qt::AlignCenter);
        status->setFont(statusFont);
    }
    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setGeometry(0, 22, 480, 200);
    tabWidget->setFont(captionFont());
    tabWidget->addTab(motorTab(), tr("电机"));
    tabWidget->addTab(temperatureTab(), tr("温度"));
    tabWidget->addTab(positioningTab(), tr("定位"));
    tabWidget->addTab(macTab(), QStringLiteral("MAC"));
    tabWidget->addTab(stopTab(), tr("停止"));
    tabWidget->addTab(typeTab(), tr("类型"));
    tabWidget->addTab(hardwareTab(), tr("硬件"));
    tabWidget->setCurrentIndex(0);
    // The image buttons take their font when their page first shows: fitting
    // their captions to it loads a font of its own, a good part of the first
    // opening while neither page is seen.
    m_unfitted = {pushButton_VEXTAL, pushButton_OEM, pushButton_KEL, pushButton_new,
                  pushButton_old};
    // Connected after the first page was selected. That page has no image buttons, so the first
    // fitting waits until the type or hardware tab is opened.
    connect(tabWidget, &QTabWidget::currentChanged, this, &DebugDialog::fontShownButtons);
    // These three buttons belong to the dialog and sit below the tabs, so they can be reached from
    // each page.
    connect(addButton(this, "pushButton", tr("进舱"), {40, 228, 120, 38}), &QPushButton::clicked,
            this, &DebugDialog::Chamber_In);
    connect(addButton(this, "pushButton_2", tr("出舱"), {180, 228, 120, 38}), &QPushButton::clicked,
            this, &DebugDialog::Chamber_Out);
    connect(addButton(this, "pushButton_12", tr("退出"), {320, 228, 120, 38}),
            &QPushButton::clicked, this, &DebugDialog::exit);
}

QWidget* DebugDialog::motorTab()
{
    // Made without a parent; addTab takes the page over, as it does for the other six.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tab"));
    lcdNumber_2 = new QLCDNumber(5, page);
    lcdNumber_2->setObjectName(QStringLiteral("lcdNumber_2"));
    lcdNumber_2->setGeometry(20, 15, 140, 50);
    lcdNumber_2->display(0);
    connect(addButton(page, "pushButton_Run", tr("启动"), {180, 15, 90, 40}), &QPushButton::clicked,
            this, &DebugDialog::BLDC_Run);
    connect(addButton(page, "pushButton_Stop", tr("停止"), {280, 15, 90, 40}),
            &QPushButton::clicked, this, &DebugDialog::BLDC_Halt);
    connect(addButton(page, "pushButton_Clockwise", tr("正转"), {180, 65, 90, 40}),
            &QPushButton::clicked, this, &DebugDialog::BLDC_Rotate_Clockwise);
    connect(addButton(page, "pushButton_Unclockwise", tr("反转"), {280, 65, 90, 40}),
            &QPushButton::clicked, this, &DebugDialog::BLDC_Rotate_Unclockwise);
    const struct
    {
        const char* name;
        const char* text;
        void (DebugDialog::*slot)();
    } speeds[] = {{"pushButton_1200", "1200", &DebugDialog::BLDC_SetSpeed1K2},
                  {"pushButton_5000", "5000", &DebugDialog::BLDC_SetSpeed5K},
                  {"pushButton_5500", "5500", &DebugDialog::BLDC_SetSpeed5K5},
                  {"pushButton_6000", "6000", &DebugDialog::BLDC_SetSpeed6K}};
    // The buttons stand 110 pixels apart: the fourth begins at 20 + 330 = 350 and ends at 450,
    // inside the 480-pixel width.
    for (int i = 0; i < 4; ++i)
        connect(addButton(page, speeds[i].name, QString::fromLatin1(speeds[i].text),
                          {20 + 110 * i, 120, 100, 40}),
                &QPushButton::clicked, this, speeds[i].slot);
    return page;
}

QWidget* DebugDialog::temperatureTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tab_4"));
    const char* captions[] = {"label_p", "label_n1", "label_n2"};
    const char* texts[] = {"PT100", "NTC1", "NTC2"};
    const char* values[] = {"label_PT100", "label_ntc1", "label_ntc2"};
    QLabel* readings[3];
    // Each row holds a fixed caption and an empty value label 34 pixels below the row before, so
    // the third begins at y 76.
    for (int i = 0; i < 3; ++i) {
        QLabel* caption =
            addLabel(page, captions[i], QString::fromLatin1(texts[i]), {10, 8 + 34 * i, 60, 30});
        caption->setFont(Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_MIDDLE));
        readings[i] = addLabel(page, values[i], QString(), {72, 8 + 34 * i, 80, 30});
        readings[i]->setFont(boldChineseFont(FONT_SIZE_SMALL));
    }
    // The array order is PT100, NTC1, NTC2, the order in which updateTime fills the labels.
    label_PT100 = readings[0];
    label_ntc1 = readings[1];
    label_ntc2 = readings[2];
    auto* group = new QWidget(page);
    group->setObjectName(QStringLiteral("groupBox_12"));
    group->setGeometry(160, 0, 315, 170);
    addLabel(group, "label_tempcontrol", tr("温度控制"), {5, 2, 200, 24});
    doubleSpinBox_tempadjust = new QDoubleSpinBox(group);
    showsApplicationFont(doubleSpinBox_tempadjust);
    doubleSpinBox_tempadjust->setObjectName(QStringLiteral("doubleSpinBox_tempadjust"));
    // The range bounds what TempAdjust_hand can pass on, since the value is not tested again
    // there.
    doubleSpinBox_tempadjust->setRange(-5.0, 5.0);
    doubleSpinBox_tempadjust->setDecimals(2);
    doubleSpinBox_tempadjust->setGeometry(5, 30, 90, 36);
    connect(addButton(group, "pushButton_Tempadjust_hand", tr("温度手动校正"), {100, 30, 120, 36}),
            &QPushButton::clicked, this, &DebugDialog::TempAdjust_hand);
    lineEdit = new QLineEdit(group);
    showsApplicationFont(lineEdit);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    // Output only: it shows whether the last manual correction succeeded.
    lineEdit->setEnabled(false);
    lineEdit->setGeometry(225, 30, 85, 36);
    doubleSpinBox = new QDoubleSpinBox(group);
    showsApplicationFont(doubleSpinBox);
    doubleSpinBox->setObjectName(QStringLiteral("doubleSpinBox"));
    // SetTemp passes the value on untested, so this range is what limits the requested temperature
    // on this screen.
    doubleSpinBox->setRange(0.0, 40.0);
    doubleSpinBox->setDecimals(2);
    doubleSpinBox->setGeometry(5, 80, 90, 36);
    connect(addButton(group, "pushButton_38", tr("调温"), {100, 80, 100, 36}),
            &QPushButton::clicked, this, &DebugDialog::SetTemp);
    connect(addButton(group, "pushButton_43", tr("停止加热"), {205, 80, 105, 36}),
            &QPushButton::clicked, this, &DebugDialog::SetTempPowerOff);
    return page;
}

QWidget* DebugDialog::positioningTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tab_2"));
    addLabel(page, "label_5", tr("零点"), {10, 8, 50, 28});
    label_zero = addLabel(page, "label_zero", QString(), {60, 8, 70, 28});
    addLabel(page, "label_21", tr("非零"), {10, 40, 50, 28});
    label_nonzero = addLabel(page, "label_nonzero", QString(), {60, 40, 70, 28});
    label_correction = addLabel(page, "label_correction", QString(), {10, 72, 120, 28});
    connect(addButton(page, "pushButton_11", tr("读取定位"), {10, 110, 120, 40}),
            &QPushButton::clicked, this, &DebugDialog::Read_Correction);
    addLabel(page, "label_19", tr("IR电流"), {150, 8, 80, 36});
    spinBox_ir = new QSpinBox(page);
    showsApplicationFont(spinBox_ir);
    spinBox_ir->setObjectName(QStringLiteral("spinBox_ir"));
    // The range also keeps the value within the unsigned short that the setter and the save cast
    // it to.
    spinBox_ir->setRange(1, 255);
    spinBox_ir->setGeometry(235, 8, 80, 36);
    connect(addButton(page, "pushButton_32", tr("确定"), {325, 8, 80, 36}), &QPushButton::clicked,
            this, &DebugDialog::DA_IR_SetValue);
    addLabel(page, "label_20", QStringLiteral("CUV_T"), {150, 52, 80, 36});
    spinBox_cuvt = new QSpinBox(page);
    showsApplicationFont(spinBox_cuvt);
    spinBox_cuvt->setObjectName(QStringLiteral("spinBox_cuvt"));
    spinBox_cuvt->setRange(1, 255);
    spinBox_cuvt->setGeometry(235, 52, 80, 36);
    connect(addButton(page, "pushButton_33", tr("确定"), {325, 52, 80, 36}), &QPushButton::clicked,
            this, &DebugDialog::DA_CUV_T_SetValue);
    connect(addButton(page, "pushButton_13", tr("保存设置"), {235, 110, 170, 40}),
            &QPushButton::clicked, this, &DebugDialog::Save_Parameter);
    return page;
}

QWidget* DebugDialog::macTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tab_5"));
    label_2 = addLabel(page, "label_2", QString(), {90, 20, 300, 50});
    label_2->setAlignment(Qt::AlignCenter);
    connect(addButton(page, "pushButton_14", tr("设置"), {180, 100, 120, 40}),
            &QPushButton::clicked, this, &DebugDialog::Set_MAC);
    return page;
}

QWidget* DebugDialog::stopTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tab_6"));
    label_3 = addLabel(page, "label_3", QString(), {20, 20, 160, 50});
    label_3->setFont(boldChineseFont(FONT_SIZE_BIG));
    // Uses the same slot as the motor tab's 5500 button, so the speed display on that tab changes
    // with it.
    connect(addButton(page, "pushButton_5501", QStringLiteral("5500"), {200, 20, 100, 40}),
            &QPushButton::clicked, this, &DebugDialog::BLDC_SetSpeed5K5);
    connect(addButton(page, "pushButton_Run_2", tr("启动"), {200, 80, 100, 40}),
            &QPushButton::clicked, this, &DebugDialog::BLDC_run1);
    connect(addButton(page, "pushButton_Stop_2", tr("停止"), {320, 80, 100, 40}),
            &QPushButton::clicked, this, &DebugDialog::BLDC_halt1);
    return page;
}

QWidget* DebugDialog::typeTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tab_3"));
    // Addresses of the members, so that one loop can both create the buttons and store them. The
    // order of the rows is the machine type, 0 to 2, and has to agree with markType and the three
    // slots.
    VXLPushButton** buttons[] = {&pushButton_VEXTAL, &pushButton_OEM, &pushButton_KEL};
    const char* names[] = {"pushButton_VEXTAL", "pushButton_OEM", "pushButton_KEL"};
    const char* captions[] = {"Vextal", "OEM", "KEL"};
    void (DebugDialog::*actions[])() = {&DebugDialog::Set_VEXTAL, &DebugDialog::Set_OEM,
                                        &DebugDialog::Set_KEL};
    for (int i = 0; i < 3; ++i) {
        auto* button = new VXLPushButton(page);
        button->setObjectName(QString::fromLatin1(names[i]));
        button->setPicName(kUnmarked);
        button->setText(QString::fromLatin1(captions[i]));
        // Two buttons share the first row, at x 5 and 243; the third goes below the first at y 62.
        button->move(i < 2 ? 5 + 238 * i : 5, i < 2 ? 10 : 62);
        connect(button, &VXLPushButton::clicked, this, actions[i]);
        *buttons[i] = button;
    }
    return page;
}

QWidget* DebugDialog::hardwareTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tab_7"));
    pushButton_new = new VXLPushButton(page);
    pushButton_new->setObjectName(QStringLiteral("pushButton_new"));
    pushButton_old = new VXLPushButton(page);
    pushButton_old->setObjectName(QStringLiteral("pushButton_old"));
    // Both start unmarked; load marks one of them when the stored value is in range.
    pushButton_new->setPicName(kUnmarked);
    pushButton_old->setPicName(kUnmarked);
    pushButton_new->setText(QStringLiteral("Lattice"));
    pushButton_old->setText(QStringLiteral("Intel"));
    pushButton_new->move(5, 10);
    pushButton_old->move(243, 10);
    connect(pushButton_new, &VXLPushButton::clicked, this, &DebugDialog::Set_NewNOB);
    connect(pushButton_old, &VXLPushButton::clicked, this, &DebugDialog::Set_OldNOB);
    return page;
}

void DebugDialog::fontShownButtons()
{
    QWidget* page = tabWidget->currentWidget();
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    // Each button is fitted once and then leaves the list. Erasing returns the next position, so
    // the loop steps forward by itself only for buttons of other pages. After both option pages
    // were shown the list is empty and a tab change has nothing left to do here.
    for (auto button = m_unfitted.begin(); button != m_unfitted.end();) {
        // The image buttons are direct children of their page, so comparing the parent is enough
        // to find those now shown.
        if ((*button)->parentWidget() != page) {
            ++button;
            continue;
        }
        (*button)->setFont(font, false);
        button = m_unfitted.erase(button);
    }
}

void DebugDialog::chooseSpeed(int rpm)
{
    // Remembered as well as sent, because BLDC_run1 sends it again before each start.
    m_speed = rpm;
    lcdNumber_2->display(QString::number(rpm));
    BLDC_SetSpeed();
}

void DebugDialog::BLDC_SetSpeed()
{
    // The speed buttons offer at most 6000, which fits an unsigned short.
    m_bench->setSpeed(static_cast<unsigned short>(m_speed));
}

void DebugDialog::BLDC_SetSpeed1K2()
{
    chooseSpeed(1200);
}

void DebugDialog::BLDC_SetSpeed5K()
{
    chooseSpeed(5000);
}

void DebugDialog::BLDC_SetSpeed5K5()
{
    chooseSpeed(5500);
}

void DebugDialog::BLDC_SetSpeed6K()
{
    chooseSpeed(6000);
}

void DebugDialog::BLDC_Run()
{
    // The motor tab's start needs drawer state 0 and a panel. The stop tab's start button is
    // connected to BLDC_run1 and does not pass through this test.
    if (m_bench->chamberState() != 0 || !m_bench->hasPanel())
        return;
    BLDC_run1();
}

void DebugDialog::BLDC_run1()
{
    // The speed goes out before the start, so the motor runs at the last one chosen.
    BLDC_SetSpeed();
    m_bench->run();
}

void DebugDialog::BLDC_Halt()
{
    m_bench->halt();
}

void DebugDialog::BLDC_halt1()
{
    m_stopTimer->stop();
    m_stopTimer->start();
    // Back to zero, so a press while the stopwatch is running times anew instead of adding to the
    // old count.
    m_stopTicks = 0;
    m_bench->halt();
}

void DebugDialog::updateTime1()
{
    // The count ends by itself at 200, and that last value is still written below.
    if (++m_stopTicks >= kStopTicks)
        m_stopTimer->stop();
    label_3->setText(EngineeringDebug::stopwatchText(m_stopTicks));
    // Lets the new text be painted at once. It also delivers other waiting events, so another slot
    // can run before this one returns.
    QCoreApplication::processEvents();
}

void DebugDialog::BLDC_Rotate_Clockwise()
{
    m_bench->turnClockwise();
}

void DebugDialog::BLDC_Rotate_Unclockwise()
{
    m_bench->turnAnticlockwise();
}

void DebugDialog::Chamber_In()
{
    // The drawer must not move while the motor rotates. The press is dropped, not kept for later,
    // so it has to be repeated once the motor stands still.
    if (m_bench->rotating())
        return;
    m_bench->drawerIn();
}

void DebugDialog::Chamber_Out()
{
    // The same rule as for moving the drawer in.
    if (m_bench->rotating())
        return;
    m_bench->drawerOut();
}

void DebugDialog::updateTime()
{
    const TempValues temps = m_bench->temperatures();
    // Index 0 is the PT100 and 1 and 2 are the NTC sensors, in step with the labels below.
    m_temps[0] = temps.temp1;
    m_temps[1] = temps.temp2;
    m_temps[2] = temps.temp3;
    QLabel* labels[] = {label_PT100, label_ntc1, label_ntc2};
    for (int i = 0; i < 3; ++i)
        labels[i]->setText(NumberFormat::number(m_temps[i], 'g', 6));
}

void DebugDialog::SetTemp()
{
    m_bench->setTemperature(doubleSpinBox->value());
}

void DebugDialog::SetTempPowerOff()
{
    m_bench->heaterOff();
}

void DebugDialog::TempAdjust_hand()
{
    const QString number = QString::fromLatin1(EngineeringDebug::kConfirmation);
    myMessageBoxtwo box(QString(), 2, tr("请输入确认码“%1”").arg(number), tr("警告！该命令很危险"),
                        QString(), QString(), this);
    box.setLineEditVisible(true);
    // The correction goes ahead only if the box was confirmed and the typed text equals the code
    // shown in its prompt. A cancel or a mismatch leaves both the correction and the result field
    // as they were.
    if (box.exec() != 1 || box.lineEdit->text() != number)
        return;
    // The value goes out as the box shows it, while the constructor divides the bench's figure by
    // 100. The text depends on the returned success flag.
    lineEdit->setText(EngineeringDebug::correctTemperature(doubleSpinBox_tempadjust->value())
                          ? tr("校正成功")
                          : tr("校正失败"));
}

void DebugDialog::Read_Correction()
{
    const QVector<int> values = m_bench->readCorrection();
    // The ratio needs two values; with fewer, the message is shown and the labels keep what they
    // had.
    if (values.size() < 2) {
        myMessageBox box(tr("没有定位数据"), 1, QString(), this);
        box.exec();
        return;
    }
    label_zero->setText(QString::number(values.at(0)));
    label_nonzero->setText(QString::number(values.at(1)));
    // Both values become double before the division, so 30 and 120 give 0.25 where integers would
    // give 0.
    label_correction->setText(
        NumberFormat::number(double(values.at(0)) / double(values.at(1)), 'g', 6));
}

void DebugDialog::DA_IR_SetValue()
{
    // Sent to the bench at once but not stored; Save_Parameter does the storing.
    m_bench->setLevel(DebugBench::kIrChannel, static_cast<unsigned short>(spinBox_ir->value()));
}

void DebugDialog::DA_CUV_T_SetValue()
{
    // Like the IR level, this takes effect at once and is lost to the settings unless it is saved.
    m_bench->setLevel(DebugBench::kCuvtChannel, static_cast<unsigned short>(spinBox_cuvt->value()));
}

void DebugDialog::Save_Parameter()
{
    // Starts from the record held since opening, so that the fields without an entry box are
    // passed on unchanged.
    McuCfg cfg = m_mcuCfg;
    // Both values come from the boxes as they stand, whether or not they were sent with their own
    // buttons.
    cfg.ir = static_cast<unsigned short>(spinBox_ir->value());
    cfg.cuv_t = static_cast<unsigned short>(spinBox_cuvt->value());
    // The held record follows the save, so a later one builds on these values.
    m_mcuCfg = cfg;
    m_bench->saveParameters(cfg);
}

void DebugDialog::Get_MAC()
{
    m_eth0Mac = EngineeringDebug::interfaceMac(QStringLiteral("eth0"));
    // When either address cannot be read, the label stays blank. Without a wired address the
    // wireless one is not even asked for.
    if (m_eth0Mac.isEmpty())
        return;
    m_wlan0Mac = EngineeringDebug::interfaceMac(QStringLiteral("wlan0"));
    if (m_wlan0Mac.isEmpty())
        return;
    // Green needs two addresses that were both found and are equal, since empty ones have already
    // returned above.
    const bool same = m_eth0Mac == m_wlan0Mac;
    label_2->setStyleSheet(same ? QStringLiteral("background-color: green;")
                                : QStringLiteral("background-color: red;"));
    label_2->setText(same ? tr("MAC地址一致") : tr("MAC地址不一致"));
}

void DebugDialog::Set_MAC()
{
    switch (EngineeringDebug::setWiredMac(m_eth0Mac, m_wlan0Mac)) {
    case EngineeringDebug::MacResult::Set:
        // The wired address is now the wireless one, so the held copy follows and the next press
        // passes the current pair.
        m_eth0Mac = m_wlan0Mac;
        label_2->setStyleSheet(QStringLiteral("background-color: green;"));
        label_2->setText(tr("设置成功"));
        break;
    case EngineeringDebug::MacResult::NoWirelessAddress:
        label_2->setStyleSheet(QStringLiteral("background-color: red;"));
        label_2->setText(tr("设置失败"));
        break;
    // Any other result leaves the label as it was.
    default:
        break;
    }
}

void DebugDialog::markType(int type)
{
    VXLPushButton* buttons[] = {pushButton_VEXTAL, pushButton_OEM, pushButton_KEL};
    // Goes over all three, so the mark of the former choice is taken away in the same pass: type 1
    // marks OEM and clears the other two.
    for (int i = 0; i < 3; ++i)
        buttons[i]->setPicName(i == type ? kMarked : kUnmarked);
}

void DebugDialog::markFpga(int variant)
{
    // Variant 2 marks the new button and every other value the old one, so 0 looks the same as 1.
    pushButton_new->setPicName(variant == 2 ? kMarked : kUnmarked);
    pushButton_old->setPicName(variant == 2 ? kUnmarked : kMarked);
}

void DebugDialog::load()
{
    m_machineType = DeviceSettingIni::Instance()->getMachinetype();
    // A stored type outside 0 to 2 marks no button but stays in m_machineType, and exit writes it
    // back unless a button was pressed.
    if (m_machineType >= 0 && m_machineType <= 2)
        markType(m_machineType);
    m_fpgaType = DeviceSettingIni::Instance()->getFPGA();
    // As with the type, a value out of range leaves both buttons unmarked.
    if (m_fpgaType >= 0 && m_fpgaType <= 2)
        markFpga(m_fpgaType);
}

void DebugDialog::Set_VEXTAL()
{
    // Only held and shown here, like the other option buttons; the settings change in exit.
    m_machineType = 0;
    markType(0);
}

void DebugDialog::Set_OEM()
{
    m_machineType = 1;
    markType(1);
}

void DebugDialog::Set_KEL()
{
    m_machineType = 2;
    markType(2);
}

void DebugDialog::Set_NewNOB()
{
    // The new board is stored as 2 and the old one as 1, the values that markFpga tells apart.
    m_fpgaType = 2;
    markFpga(2);
}

void DebugDialog::Set_OldNOB()
{
    m_fpgaType = 1;
    markFpga(1);
}

void DebugDialog::showmotorsta(bool rotating)
{
    label_motorState->setStyleSheet(rotating ? bkcolor_green : bkcolor_red);
    // The panel is asked for again when the motor turns, so that its label is brought up to date
    // with the motor's.
    if (rotating)
        showhaspansta(m_bench->hasPanel());
}

void DebugDialog::showchambersta(unsigned char state)
{
    // Green is state 0, the one BLDC_Run asks for; blue is state 1, and any other value shows red.
    label_chamberState->setStyleSheet(state == 0   ? bkcolor_green
                                      : state == 1 ? bkcolor_blue
                                                   : bkcolor_red);
}

void DebugDialog::showhaspansta(bool present)
{
    label_haspanelState->setStyleSheet(present ? bkcolor_green : bkcolor_red);
}

void DebugDialog::exit()
{
    // A rotating motor is halted before the screen goes, as its stop buttons go with it.
    if (m_bench->rotating())
        m_bench->halt();
    // Both choices are written even when untouched, in which case the loaded values simply go
    // back.
    DeviceSettingIni::Instance()->setMachinetype(m_machineType);
    DeviceSettingIni::Instance()->setFPGA(m_fpgaType);
    // Ends the mode 0 set in the constructor; the aging screens also leave 2 behind when they
    // exit.
    Diagnostics::setOutputMsgType(2);
    close();
}
