/*
 * Builds a paged engineering dialog and turns its buttons into calls on one DebugBench, which does
 * the hardware work, while stored values go through the CfgSettingIni and DeviceSettingIni
 * singletons. A one-second timer keeps temperature and speed current, and the manual buttons check
 * drawer, disc or rotor before acting. The longest path is the automatic coagulation adjustment:
 * version checks, disc in, IR tuning at 1200 rpm, zero and delay at 600 rpm, verification,
 * storing, disc out. Its steps share m_waitWidget, and a helper that returns false has already
 * shown its message and closed that widget or run the stop sequence, so callers simply return.
 */
#include "setdebugdialog.h"

#include "common/numberformat.h"
#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "platform/clock.h"
#include "service/coagulationadjust.h"
#include "service/debugbench.h"
#include "service/engineeringdebug.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/vxlpushbutton.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>

namespace {

constexpr int kRefreshMs = 1000;
// Pause in exchangeDisc() before the drawer is sent out.
constexpr int kBeforeDrawerOutMs = 300;
constexpr int kLedPauseMs = 3000;
// Upper limit for waiting until the rotor stands, shared by the LED check and the coagulation stop
// sequence.
constexpr int kRotorStandMs = 60000;
// Wait after each speed change in the automatic adjustment, so that position readings are not
// taken during acceleration.
constexpr int kSpinUpMs = 10000;
constexpr int kVerifyRounds = 3;
// Used for both directions. It is never entered as a target speed, so Read_Correction() does not
// expect it.
constexpr unsigned short kDirectionSpeed = 5000;
const QString kBoxStyle = QStringLiteral("border-radius: 5px;  border: 1px solid gray;");

// One fixed font family for numbers and values; captions and buttons take Fonts::languageFont()
// instead.
QFont valueFont(int size = SetDebugDialog::FONT_SIZE_MIDDLE)
{
    return Fonts::font(QStringLiteral("Noto Sans"), size);
}

} // namespace

// InitDialog() has to run before any value is set, because it creates the fields, and before the
// timer starts, because updateTime() writes to labels made there. The three button captions are
// initialised earlier still, since InitDialog() reads them.
SetDebugDialog::SetDebugDialog(QWidget* parent)
    : BaseStyleDialog(parent, Background::Painted), m_bench(new DebugBench(this)),
      m_timer(new QTimer(this)), m_strBack(tr("返 回")), m_strPageUp(tr("上 一 页")),
      m_strPageNext(tr("下 一 页"))
{
    setWindowTitle(tr("Dialog"));
    InitDialog();
    m_mcuCfg = CfgSettingIni::Instance()->getMcucfg();
    // The spin box range of 1 to 255 applies here too: a stored level of 0 would show as 1.
    spinBox_ir->setValue(m_mcuCfg.ir);
    // The stored delay and zero appear twice, in the disabled fields of the automatic page and in
    // the editable ones of the manual page.
    lineEdit_delay->setText(QString::number(m_mcuCfg.xdelay_600));
    lineEdit_delay1->setText(QString::number(m_mcuCfg.xdelay_600));
    lineEdit_zero->setText(QString::number(m_mcuCfg.zero_600));
    lineEdit_zero1->setText(QString::number(m_mcuCfg.zero_600));
    connect(m_timer, &QTimer::timeout, this, &SetDebugDialog::updateTime);
    m_timer->start(kRefreshMs);
    // The correction is held in hundredths: 125 shows as 1.25.
    doubleSpinBox_tempadjust->setValue(m_bench->temperatureCorrection() / 100.0);
}

// Takes down a wait widget that is still up when the dialog goes; without one the call returns at
// once.
SetDebugDialog::~SetDebugDialog()
{
    closeWaitWidget();
}

// The slot is passed as a member pointer of this class, so every page button is wired here and the
// same slot can serve buttons on several pages. The page owns the button.
VXLPushButton* SetDebugDialog::addButton(QWidget* page, const char* name, const QString& caption,
                                         void (SetDebugDialog::*slot)(), int x, int y)
{
    auto* button = new VXLPushButton(page);
    button->setObjectName(QString::fromLatin1(name));
    button->setPicName(QStringLiteral(":/images_43/button"));
    button->setText(caption);
    button->setFont(Fonts::languageFont(FONT_SIZE_MIDDLE), false);
    button->move(x, y);
    connect(button, &VXLPushButton::clicked, this, slot);
    return button;
}

QLabel* SetDebugDialog::addCaption(QWidget* page, const char* name, const QString& text,
                                   const QRect& place)
{
    auto* label = new QLabel(text, page);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setFont(Fonts::languageFont(FONT_SIZE_MIDDLE));
    return label;
}

// A caption with empty text and the value font; the text is filled in later by updateTime() or
// LEDChk().
QLabel* SetDebugDialog::addValue(QWidget* page, const char* name, const QRect& place)
{
    QLabel* label = addCaption(page, name, QString(), place);
    label->setFont(valueFont());
    return label;
}

QLineEdit* SetDebugDialog::addLine(QWidget* page, const char* name, bool editable,
                                   const QRect& place)
{
    auto* line = new QLineEdit(page);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(place);
    line->setEnabled(editable);
    line->setFont(valueFont());
    return line;
}

// The order of calls fixes the page index that pageup() and pagenext() step through, whatever the
// object name says. The page has no parent at first; addWidget() hands it to the stack, which then
// owns it.
QWidget* SetDebugDialog::addPage(const char* name)
{
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    stackedWidget->addWidget(page);
    return page;
}

// Creates the three top buttons, then the stack with its pages. Coordinates inside a page count
// from the stack's corner, so y = 0 on a page is y = 70 in the dialog.
void SetDebugDialog::InitDialog()
{
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    auto* back = new VXLPushButton(this);
    back->setObjectName(QStringLiteral("pushButton_Back"));
    back->move(7, 4);
    pushButton_left = new VXLPushButton(this);
    pushButton_left->setObjectName(QStringLiteral("pushButton_left"));
    pushButton_left->move(243, 4);
    pushButton_right = new VXLPushButton(this);
    pushButton_right->setObjectName(QStringLiteral("pushButton_right"));
    pushButton_right->move(361, 4);
    const QString captions[] = {m_strBack, m_strPageUp, m_strPageNext};
    VXLPushButton* top[] = {back, pushButton_left, pushButton_right};
    for (int i = 0; i < 3; ++i) {
        top[i]->setPicName(QStringLiteral(":/images_43/menu"));
        top[i]->setText(captions[i]);
        top[i]->setFont(font, false);
    }
    connect(back, &VXLPushButton::clicked, this, &SetDebugDialog::exit);
    connect(pushButton_left, &VXLPushButton::clicked, this, &SetDebugDialog::pageup);
    connect(pushButton_right, &VXLPushButton::clicked, this, &SetDebugDialog::pagenext);

    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 70, 480, 202);

    QWidget* page = addPage("page");
    addCaption(page, "label_temp", tr("温度"), {10, 5, 160, 40});
    label_PT100 = addValue(page, "label_PT100", {175, 5, 150, 40});
    doubleSpinBox_tempadjust = new QDoubleSpinBox(page);
    doubleSpinBox_tempadjust->setObjectName(QStringLiteral("doubleSpinBox_tempadjust"));
    doubleSpinBox_tempadjust->setRange(-9.0, 9.0);
    doubleSpinBox_tempadjust->setDecimals(2);
    doubleSpinBox_tempadjust->setButtonSymbols(QAbstractSpinBox::NoButtons);
    doubleSpinBox_tempadjust->setStyleSheet(kBoxStyle);
    doubleSpinBox_tempadjust->setFont(valueFont());
    doubleSpinBox_tempadjust->setGeometry(10, 55, 110, 40);
    addCaption(page, "label", tr("范围:-9.00至9.00"), {130, 55, 340, 40});
    addButton(page, "pushButton_Tempadjust_hand", tr("温度校正"), &SetDebugDialog::TempAdjust_hand,
              7, 110);
    lineEdit = addLine(page, "lineEdit", false, {250, 112, 220, 40});
    lineEdit->setStyleSheet(kBoxStyle);
    // Replaces the value font set by addLine(), because this field shows a translated result text
    // and not a number.
    lineEdit->setFont(font);

    page = addPage("page_2");
    addCaption(page, "label_speed", tr("电机速度"), {10, 0, 150, 40});
    label_BLDCspeed = addValue(page, "label_BLDCspeed", {170, 0, 150, 40});
    addButton(page, "pushButton_1200", QStringLiteral("1200"), &SetDebugDialog::BLDC_1200, 7, 45);
    addButton(page, "pushButton_600", QStringLiteral("600"), &SetDebugDialog::BLDC_600, 243, 45);
    addButton(page, "pushButton_150", QStringLiteral("150"), &SetDebugDialog::BLDC_150, 7, 95);
    addButton(page, "pushButton_halt", tr("电机停止"), &SetDebugDialog::BLDC_Halt, 243, 95);
    addButton(page, "pushButton_chamerin", tr("进  舱"), &SetDebugDialog::Chamber_In, 7, 145);
    addButton(page, "pushButton_chamerout", tr("出  舱"), &SetDebugDialog::Chamber_Out, 243, 145);

    page = addPage("page_3");
    spinBox_ir = new QSpinBox(page);
    spinBox_ir->setObjectName(QStringLiteral("spinBox_ir"));
    // The limits keep the level non-zero and within one byte, so the later casts to unsigned short
    // lose nothing.
    spinBox_ir->setRange(1, 255);
    spinBox_ir->setButtonSymbols(QAbstractSpinBox::NoButtons);
    spinBox_ir->setStyleSheet(kBoxStyle);
    spinBox_ir->setFont(valueFont());
    spinBox_ir->setGeometry(10, 5, 220, 40);
    addButton(page, "pushButton_ir", tr("IR设置"), &SetDebugDialog::DA_IR_SetValue, 7, 150);
    addButton(page, "pushButton_correction", tr("读取定位"), &SetDebugDialog::Read_Correction, 243,
              3);
    addButton(page, "pushButton_save", tr("保存配置"), &SetDebugDialog::Save_Parameter, 243, 150);
    textEdit = new QTextEdit(page);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setEnabled(false);
    textEdit->setFont(valueFont(FONT_SIZE_TEXTEDIT));
    textEdit->setGeometry(10, 52, 460, 94);

    // Stands at index 3, between page_3 and page_4: paging follows the order of the addPage()
    // calls, not the numbers in the names.
    page = addPage("page_7");
    addCaption(page, "label_ningxue", tr("凝血参数设置"), {10, 0, 460, 40});
    addCaption(page, "label_zero", tr("零点"), {10, 45, 90, 40});
    lineEdit_zero = addLine(page, "lineEdit_zero", false, {100, 45, 120, 40});
    addCaption(page, "label_delay", tr("延时"), {240, 45, 90, 40});
    lineEdit_delay = addLine(page, "lineEdit_delay", false, {330, 45, 120, 40});
    addButton(page, "pushButton_auto", tr("自动调试"), &SetDebugDialog::Coagulation_autotest, 125,
              120);

    page = addPage("page_4");
    addButton(page, "pushButton_clock", tr("正向启动"), &SetDebugDialog::BLDC_Rotate_Clockwise, 7,
              10);
    addButton(page, "pushButton_unclock", tr("反向启动"), &SetDebugDialog::BLDC_Rotate_Unclockwise,
              243, 10);
    addButton(page, "pushButton_stop", tr("电机停止"), &SetDebugDialog::BLDC_Halt, 7, 70);
    addButton(page, "pushButton_chamerin_2", tr("进  舱"), &SetDebugDialog::Chamber_In, 7, 130);
    addButton(page, "pushButton_chamerout_2", tr("出  舱"), &SetDebugDialog::Chamber_Out, 243, 130);

    page = addPage("page_5");
    addCaption(page, "label_cur", tr("检测值"), {10, 10, 150, 40});
    label_currect = addValue(page, "label_currect", {170, 10, 150, 40});
    addCaption(page, "label_fac", tr("出厂值"), {10, 60, 150, 40});
    label_facinf = addValue(page, "label_facinf", {170, 60, 150, 40});
    addButton(page, "pushButton_LED", tr("LED测试"), &SetDebugDialog::LEDChk, 125, 120);

    page = addPage("page_6");
    addCaption(page, "label_test", tr("氙灯测试"), {10, 10, 460, 40});
    addButton(page, "pushButton_force", tr("强制曝光"), &SetDebugDialog::XENONFlash_Force, 125, 60);
    addButton(page, "pushButton_chamerin_3", tr("进  舱"), &SetDebugDialog::Chamber_In, 7, 130);
    addButton(page, "pushButton_chamerout_3", tr("出  舱"), &SetDebugDialog::Chamber_Out, 243, 130);

    page = addPage("page_8");
    addCaption(page, "label_ningxue_2", tr("凝血参数设置"), {10, 0, 460, 40});
    addCaption(page, "label_delay1", tr("延时"), {10, 45, 90, 40});
    lineEdit_delay1 = addLine(page, "lineEdit_delay1", true, {100, 45, 120, 40});
    addCaption(page, "label_zero1", tr("零点"), {240, 45, 90, 40});
    lineEdit_zero1 = addLine(page, "lineEdit_zero1", true, {330, 45, 120, 40});
    addButton(page, "pushButton_manual", tr("手动调试"), &SetDebugDialog::Coagulation_mantest, 125,
              120);

    // Opens on index 2, page_3, with the IR level and the position reading.
    stackedWidget->setCurrentIndex(2);
}

// Refreshing the arrows on each paint also covers the first display, as the constructor does not
// call updatePageButtons().
void SetDebugDialog::paintEvent(QPaintEvent* event)
{
    updatePageButtons();
    BaseStyleDialog::paintEvent(event);
}

// Hides the arrow that would lead past either end. kPages has to match the number of addPage()
// calls, now eight; otherwise the last pages cannot be reached or the right arrow stays visible at
// the end.
void SetDebugDialog::updatePageButtons()
{
    const int index = stackedWidget->currentIndex();
    pushButton_left->setVisible(index != 0);
    pushButton_right->setVisible(index != kPages - 1);
}

// exec() returns only when the box is closed. The sequences rely on this: exchangeDisc() holds the
// drawer out until the operator confirms.
void SetDebugDialog::box(const QString& text, int type)
{
    myMessageBox message(text, type, QString());
    message.exec();
}

// Runs on each timer tick. All three temperatures are kept in m_temps, but only the first is
// displayed.
void SetDebugDialog::updateTime()
{
    const TempValues temps = m_bench->temperatures();
    m_temps[0] = temps.temp1;
    m_temps[1] = temps.temp2;
    m_temps[2] = temps.temp3;
    label_PT100->setText(NumberFormat::number(m_temps[0], 'g', 6));
    label_BLDCspeed->setText(QString::number(m_bench->speed()));
}

void SetDebugDialog::pageup()
{
    if (stackedWidget->currentIndex() > 0)
        stackedWidget->setCurrentIndex(stackedWidget->currentIndex() - 1);
    updatePageButtons();
}

void SetDebugDialog::pagenext()
{
    if (stackedWidget->currentIndex() < kPages - 1)
        stackedWidget->setCurrentIndex(stackedWidget->currentIndex() + 1);
    updatePageButtons();
}

// Shared guard of the manual start buttons. Only chamber state 0 counts as closed, and the disc is
// asked about after that. Each refusal shows its own message, so callers just return.
bool SetDebugDialog::readyToSpin()
{
    if (m_bench->chamberState() != 0) {
        box(tr("请关闭舱门!"));
        return false;
    }
    if (!m_bench->hasPanel()) {
        box(tr("请放入盘片!"));
        return false;
    }
    return true;
}

// Starts the rotor and remembers which speed Read_Correction() must find. The target is written
// after the guard, so a refused start leaves the previous target and tolerance in force.
void SetDebugDialog::spin(unsigned short rpm, int target, int tolerance)
{
    if (!readyToSpin())
        return;
    m_bench->spin(rpm);
    m_targetSpeed = target;
    m_speedTolerance = tolerance;
}

void SetDebugDialog::BLDC_1200()
{
    spin(1200, 1200, 50);
}

void SetDebugDialog::BLDC_600()
{
    spin(600, 600, 30);
}

void SetDebugDialog::BLDC_150()
{
    spin(150, 150, 20);
}

// Starts without going through spin(), so the target and tolerance stay those of the last 1200,
// 600 or 150 start.
void SetDebugDialog::BLDC_Rotate_Clockwise()
{
    if (!readyToSpin())
        return;
    m_bench->spin(kDirectionSpeed);
}

void SetDebugDialog::BLDC_Rotate_Unclockwise()
{
    if (!readyToSpin())
        return;
    m_bench->spin(kDirectionSpeed, false);
}

void SetDebugDialog::BLDC_Halt()
{
    m_bench->halt();
}

// The drawer may move only while the rotor stands. This button sends the command and reports no
// outcome, unlike drawerIn(), which waits for the result of the move.
void SetDebugDialog::Chamber_In()
{
    if (m_bench->rotating()) {
        box(tr("请停止电机转动!"));
        return;
    }
    m_bench->drawerIn();
}

void SetDebugDialog::Chamber_Out()
{
    if (m_bench->rotating()) {
        box(tr("请停止电机转动!"));
        return;
    }
    m_bench->drawerOut();
}

// The old result is cleared before the question, so cancelling leaves the field empty instead of
// showing an earlier success. Only an answer of 1 goes on.
void SetDebugDialog::TempAdjust_hand()
{
    lineEdit->clear();
    myMessageBox ask(tr("是否进行温度校正?"), 2, QString());
    if (ask.exec() != 1)
        return;
    lineEdit->setText(EngineeringDebug::correctTemperature(doubleSpinBox_tempadjust->value())
                          ? tr("校正成功")
                          : tr("校正失败"));
}

// Sends the level to the board without storing it; Save_Parameter() does the storing.
void SetDebugDialog::DA_IR_SetValue()
{
    m_bench->setLevel(DebugBench::kIrChannel, static_cast<unsigned short>(spinBox_ir->value()));
    box(tr("设置成功!"));
}

// The save changes only the IR level of the stored parameters: a
// coagulation adjustment since the panel opened keeps its values.
void SetDebugDialog::Save_Parameter()
{
    // Starts from a fresh read of the stored parameters, not from m_mcuCfg, which dates from the
    // opening of the dialog.
    CfgSettingIni* settings = CfgSettingIni::Instance();
    McuCfg stored = settings->getMcucfg();
    stored.ir = static_cast<unsigned short>(spinBox_ir->value());
    m_mcuCfg.ir = stored.ir;
    settings->setMcucfg(stored);
    // The reading taken at the saved level becomes the new factory threshold, the figure LEDChk()
    // later shows beside its own measurement. Level and threshold therefore have to be renewed
    // together.
    const int reading = m_bench->irReference(stored.ir);
    FacInf factory = settings->getFacInf();
    factory.IR_threshold = static_cast<quint16>(reading);
    settings->setFacInf(factory);
    DeviceSettingIni::Instance()->setCheckirerr(0);
    box(tr("保存成功!"));
}

void SetDebugDialog::XENONFlash_Force()
{
    m_bench->forceFlash();
}

// Halts the rotor and waits for standstill, for at most kRotorStandMs. On false the message has
// already been shown.
bool SetDebugDialog::rotorStands(int pauseMs)
{
    if (m_bench->haltUntilStanding(pauseMs, kRotorStandMs))
        return true;
    box(tr("请停止电机转动!"));
    return false;
}

// Any outcome other than Reached counts as a fault and shows code 0202; drawerIn() does the same
// with 0203.
bool SetDebugDialog::drawerOut()
{
    if (m_bench->moveDrawerOut() == DrawerMove::Outcome::Reached)
        return true;
    box(tr("故障码：0202!"));
    return false;
}

bool SetDebugDialog::drawerIn()
{
    if (m_bench->moveDrawerIn() == DrawerMove::Outcome::Reached)
        return true;
    box(tr("故障码：0203!"));
    return false;
}

// Stops the rotor, moves the drawer out and takes one LED reading at the stored IR level. Both
// labels are emptied first, so a run that breaks off leaves no figures from an earlier one. The
// factory value is filled in only together with a reading, so the two can be compared.
void SetDebugDialog::LEDChk()
{
    label_currect->clear();
    label_facinf->clear();
    CfgSettingIni* settings = CfgSettingIni::Instance();
    const FacInf factory = settings->getFacInf();
    const McuCfg fresh = settings->getMcucfg();
    if (!rotorStands(kLedPauseMs))
        return;
    if (!drawerOut())
        return;
    const std::optional<int> reading = m_bench->ledReading(fresh.ir);
    if (reading) {
        label_currect->setText(QString::number(*reading));
        label_facinf->setText(QString::number(factory.IR_threshold));
    }
    if (!reading)
        box(tr("故障码：0214!"));
}

void SetDebugDialog::Read_Correction()
{
    textEdit->clear();
    const int speed = m_bench->speed();
    // Positions are read only at the speed last requested, limits included: after the 1200 button,
    // 1150 to 1250 passes; after 600, 570 to 630. Outside that, a speed of 0 asks for the motor to
    // be started and anything else is reported as abnormal.
    if (speed < m_targetSpeed - m_speedTolerance || speed > m_targetSpeed + m_speedTolerance) {
        box(speed == 0 ? tr("请启动电机!") : tr("电机异常!"));
        return;
    }
    const QVector<int> values = m_bench->positionList();
    QStringList texts;
    for (int v : values)
        texts << QString::number(v);
    textEdit->setText(texts.join(QLatin1Char(',')));
}

// Takes the first correction value; an empty result gives 0.
int SetDebugDialog::Readcorrection()
{
    return m_bench->readCorrection().value(0);
}

// Chooses the contact text: a non-zero machine type names only the local dealer, type 0 with a
// Chinese interface names the service channel, and type 0 in other languages adds the stored
// service mail address.
void SetDebugDialog::contactBox()
{
    myMessageBoxtwo contact(QString(), 1, QString(), QString(), QString(), QString());
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    QString text;
    if (settings->getMachinetype() != 0)
        text = tr("请联系当地经销商。");
    else if (InterfaceLanguage::current() == InterfaceLanguage::CH)
        text = QStringLiteral("请联系官微《Vextal客户服务中心》。");
    else
        text = tr("请联系当地经销商或") + settings->getServiceMail() + QStringLiteral("。");
    contact.setprompt(text, 1);
    contact.exec();
}

void SetDebugDialog::versionBox(const QString& prompt)
{
    myMessageBoxtwo outdated(QString(), 1, QString(), QString(), QString(), QString());
    outdated.setprompt(prompt, 1);
    outdated.exec();
}

// May be called repeatedly: the pointer is cleared, so a second call from another exit path or
// from the destructor does nothing. deleteLater() leaves the deletion to the event loop.
void SetDebugDialog::closeWaitWidget()
{
    if (!m_waitWidget)
        return;
    m_waitWidget->close();
    m_waitWidget->deleteLater();
    m_waitWidget = nullptr;
}

// Tunes the IR level until the position reading at 1200 rpm lies in its
// window; false (after the contact box and the stop sequence) when the
// level leaves its limits or takes too many steps.
bool SetDebugDialog::coagulationIr(McuCfg& cfg)
{
    using namespace CoagulationAdjust;
    int reading = Readcorrection();
    int level = cfg.ir;
    // A reading inside the window from the start skips the loop and keeps the level. Otherwise
    // each round moves the level by one, up when the reading is too low and down when it is too
    // high, then reads again. The step limit also ends a search that jumps back and forth across
    // the window.
    for (int changes = 0; reading < kReadingLow || reading > kReadingHigh; ++changes) {
        if (level < kLevelLow || level > kLevelHigh || changes >= kMaxLevelChanges) {
            contactBox();
            Coagulation_Stop();
            return false;
        }
        level += reading < kReadingLow ? 1 : -1;
        m_bench->setLevel(DebugBench::kIrChannel, static_cast<unsigned short>(level));
        reading = Readcorrection();
    }
    // Changes only the caller's copy; Coagulation_autotest() stores it after verification.
    cfg.ir = static_cast<unsigned short>(level);
    return true;
}

// Works on a local McuCfg and stores it only at the end, so a run that fails leaves the stored
// parameters as they were, although the board has by then received trial values. The version
// checks come before the wait widget is created and need no clean-up; every later exit closes it
// directly or through a helper.
void SetDebugDialog::Coagulation_autotest()
{
    using namespace CoagulationAdjust;
    if (!boardFirmwareReady(m_bench->boardVersion())) {
        versionBox(tr("当前硬件1版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件1"
                      "版本升级。"));
        return;
    }
    if (!fpgaImageReady(m_bench->fpgaVersion(), DeviceSettingIni::Instance()->getFPGA())) {
        versionBox(tr("当前硬件2版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬件2"
                      "版本升级。"));
        return;
    }
    m_waitWidget = new PleaseWaitWidget(tr("请等待"), 0);
    m_waitWidget->show();
    // Lets the wait widget appear before the long blocking steps begin.
    QCoreApplication::processEvents();
    if (m_bench->rotating()) {
        box(tr("请停止电机转动!"));
        closeWaitWidget();
        return;
    }
    // On a drawer fault exchangeDisc() has already closed the wait widget.
    if (!exchangeDisc(tr("请放入盘片!")))
        return;
    // Asked only after the drawer is back in, since the operator may have confirmed the prompt
    // without inserting a disc.
    if (!m_bench->hasPanel()) {
        box(tr("未放入盘片!"));
        closeWaitWidget();
        return;
    }
    // Goes straight to the bench: the rotor, drawer and disc conditions have just been established
    // above.
    m_bench->spin(1200);
    Clock::sleep(kSpinUpMs);
    McuCfg cfg = CfgSettingIni::Instance()->getMcucfg();
    // On false the contact box and the stop sequence have already run.
    if (!coagulationIr(cfg))
        return;
    // Zero and delay are determined at 600 rpm, after the IR level is settled, because their
    // readings are taken with that level.
    m_bench->spin(600);
    Clock::sleep(kSpinUpMs);
    // The zero lies a fixed distance below the position reading. It goes to the board before the
    // scan, so that the flashes below are measured with it.
    cfg.zero_600 = static_cast<unsigned short>(Readcorrection() - kZeroBelowReading);
    m_bench->flashZero(cfg.zero_600);
    QMap<int, int> scan;
    // Tries each delay in turn and records the flash maximum under it; the map keeps the pairs
    // sorted by delay for chooseDelay().
    for (int d = kDelayFirst; d <= kDelayLast; d += kDelayStep) {
        m_bench->flashDelay(static_cast<unsigned short>(d));
        scan.insert(d, m_bench->flashMaximum());
    }
    cfg.xdelay_600 = static_cast<unsigned short>(chooseDelay(scan, cfg.xdelay_600));
    // The scan left its last trial delay on the board, so the chosen one has to be sent before the
    // verification flashes.
    m_bench->flashDelay(cfg.xdelay_600);
    QVector<int> maxima;
    for (int round = 0; round < kVerifyRounds; ++round)
        maxima << m_bench->flashMaximum();
    if (!verified(maxima, cfg.wl1id)) {
        contactBox();
        Coagulation_Stop();
        return;
    }
    // Stores IR level, zero and delay together, then brings the fields of both coagulation pages
    // up to date.
    CfgSettingIni::Instance()->setMcucfg(cfg);
    lineEdit_delay->setText(QString::number(cfg.xdelay_600));
    lineEdit_delay1->setText(QString::number(cfg.xdelay_600));
    lineEdit_zero->setText(QString::number(cfg.zero_600));
    lineEdit_zero1->setText(QString::number(cfg.zero_600));
    DeviceSettingIni::Instance()->setCoagulation(1);
    box(tr("调试成功!"));
    // Also needed after success: it stops the rotor, has the disc taken out and closes the wait
    // widget.
    Coagulation_Stop();
}

// Closing step of the automatic adjustment, on success and on failure. The rotor must stand before
// the drawer moves; if it does not, the drawer stays where it is. The widget is closed here only
// when exchangeDisc() succeeds, as that method closes it itself on a fault.
void SetDebugDialog::Coagulation_Stop()
{
    if (!m_bench->stopAndWait(kRotorStandMs)) {
        box(tr("请停止电机转动!"));
        closeWaitWidget();
        return;
    }
    if (exchangeDisc(tr("请取出盘片!")))
        closeWaitWidget();
}

// The drawer out, the prompt, the drawer in; false (the wait widget
// closed) after a drawer fault.
bool SetDebugDialog::exchangeDisc(const QString& prompt)
{
    Clock::sleep(kBeforeDrawerOutMs);
    if (!drawerOut()) {
        closeWaitWidget();
        return false;
    }
    box(prompt);
    if (!drawerIn()) {
        closeWaitWidget();
        return false;
    }
    return true;
}

// Stores the typed delay and zero over a fresh copy of the parameters, leaving the IR level and
// the rest unchanged. Text that is not a whole number is read as 0. Nothing is sent to the board
// here.
void SetDebugDialog::Coagulation_mantest()
{
    CfgSettingIni* settings = CfgSettingIni::Instance();
    McuCfg cfg = settings->getMcucfg();
    cfg.xdelay_600 = static_cast<unsigned short>(lineEdit_delay1->text().toInt());
    cfg.zero_600 = static_cast<unsigned short>(lineEdit_zero1->text().toInt());
    settings->setMcucfg(cfg);
    DeviceSettingIni::Instance()->setCoagulation(1);
    box(tr("保存成功!"));
}

// A turning rotor is told to halt, without waiting for standstill, and finsh() is emitted before
// the dialog closes.
void SetDebugDialog::exit()
{
    if (m_bench->rotating())
        m_bench->halt();
    emit finsh();
    close();
}
