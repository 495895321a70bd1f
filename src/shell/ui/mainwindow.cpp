/*
 * Runs the home screen: its keys, clock, notice line, fault text and link icons, and the ways from
 * there into the tests. The constructor builds the layout, shows the window and only then connects
 * the services; slower work waits for the first paint. The test keys are made from functionList,
 * so a change of that list needs updateuserArea() to show. Timers drive the clock, the notice and
 * the calibration request, while service signals mostly change a key or cause a repaint that reads
 * the state afresh.
 */
#include "mainwindow.h"

#include "cloud/calibrationdownload.h"
#include "cloud/networkstate.h"
#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "config/noticescroll.h"
#include "config/startmode.h"
#include "immune/ui/immcheckdialog.h"
#include "instrument/motorspeedrecord.h"
#include "platform/clock.h"
#include "report/ui/tipdialog.h"
#include "run/testactivity.h"
#include "selfcheck/selfchkcode.h"
#include "settings/ui/datetimesetdialog.h"
#include "shell/homedevices.h"
#include "shell/homerules.h"
#include "shell/homeservices.h"
#include "shell/immunestation.h"
#include "shell/servicecontact.h"
#include "shell/ui/homefonts.h"
#include "store/analyzeresult.h"
#include "store/sqliteinterface.h"
#include "store/usersession.h"
#include "testflow/runend.h"
#include "testflow/ui/immuneroad.h"
#include "testflow/ui/testroad.h"
#include "update/updateprompts.h"
#include "widgets/fonts.h"
#include "widgets/quenorpinyin.h"
#include "widgets/vxlpushbutton.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>

#include <utility>

namespace {

// Name of the dynamic property that ties a page button to its function type. Clicks are sorted by
// it and SetImmShow() finds the immune key by it, so every page button must carry it.
const char kFunctionType[] = "functionType";

// The texts of the form are not bold, whatever the form's own font is.
QFont plain(QFont font)
{
    font.setWeight(QFont::Normal);
    return font;
}

// Gives the full path with its extension, for VXLPushButton::picture(); setPicName() is given
// paths without one.
QString picturePath(const char* name)
{
    return QStringLiteral(":/images_43/%1.png").arg(QLatin1String(name));
}

} // namespace

MainWindow::MainWindow(QWidget* parent, std::optional<bool> usersOn)
    : QMainWindow(parent), immuneStation(new ImmuneStation(this)),
      updatePrompts(new UpdatePrompts(this)), immuneRoad(std::make_unique<ImmuneRoad>(this, flow)),
      startUsersOn(usersOn)
{
    connectTestFlow();
    // The module's state answer is a hardware wait. The layout below may
    // already start it.
    immWaitTimer.setInterval(Clock::scaled(IMMUNE_WAIT_MS));
    connect(&immWaitTimer, &QTimer::timeout, this, &MainWindow::updateTime1);
    // Listen for the module's start-up code before the layout reads the kept
    // one: a code that comes in between would otherwise reach neither.
    connect(immuneStation, &ImmuneStation::reported, this, &MainWindow::Geterrcode);
    connect(immuneStation, &ImmuneStation::stateAnswered, this, &MainWindow::getState);
    setupUi(this);
    InitDialog();
    InsertMap();
    // Taken before the first updateTime(), which passes it to the reboot rule as the start of this
    // session.
    startTime = quint32(AnalyzeResult::GetTimestamp(Clock::now()));
    qDebug() << "start time:" << startTime;
    updateTime();
    setFocusPolicy(Qt::NoFocus);
    QPalette background = palette();
    background.setBrush(QPalette::Window,
                        QBrush(VXLPushButton::picture(picturePath("background"))));
    setPalette(background);
    setAutoFillBackground(true);

    // The filter sees the key's presses and releases before the key does, which is how a long
    // press is told from a click.
    pushButton_Aging->installEventFilter(this);
    connect(this, &MainWindow::Signal_AgingButtonLongPressed, this,
            &MainWindow::MWChamberInOutAging);
    connect(&clockTimer, &QTimer::timeout, this, &MainWindow::updateTime);
    clockTimer.start(CLOCK_STEP_MS);
    connect(&noticeTimer, &QTimer::timeout, this, &MainWindow::updateTime2);
    noticeTimer.start(NOTICE_STEP_MS);
    // The panel's whole screen.
    show();

    remindSponge();
    connectServices();
    Update();
    speedRecord = TestRoad::newSpeedRecord();
    // A clock standing in 1970 or 2000 is taken as never set, so the operator is asked for the
    // date and time before the calibration timer starts.
    const int year = Clock::now().date().year();
    if (year == 2000 || year == 1970)
        setDateTime();
    connect(&calibrationTimer, &QTimer::timeout, this, &MainWindow::Slots_requestCalibrateData);
    calibrationTimer.start(CALIBRATION_STEP_MS);
}

MainWindow::~MainWindow()
{
    // The recorder is stopped and waited for before it is deleted, as its thread must not run on a
    // destroyed object.
    Stopspeedrecord();
    delete speedRecord;
}

void MainWindow::InitDialog()
{
    wifiPicture = VXLPushButton::picture(picturePath("wifi"));
    n3gPicture = VXLPushButton::picture(picturePath("3g"));
    wifiOffPicture = VXLPushButton::picture(picturePath("wifidis"));
    n3gOffPicture = VXLPushButton::picture(picturePath("3gdis"));
    lisPicture = VXLPushButton::picture(picturePath("LIS-connected"));
    lisOffPicture = VXLPushButton::picture(picturePath("LIS-unconnected"));
    setButtonPictures();
    // The page stack has to exist before MWinit(), which fills it with the test keys.
    pages = new QStackedWidget(Ui_Main::centralWidget);
    pages->setGeometry(0, 110, 480, 101);
    MWinit();
    // Changing the flags of a visible window hides it in Qt, so this belongs before the
    // constructor's show().
    setWindowFlags(Qt::Dialog);
    move(0, 0);
    // The panel is the whole screen; on a larger host screen the window keeps its size.
    setFixedSize(480, 272);
    label->setFont(HomeFonts::clock());
    const QColor grey(96, 93, 92);
    // Each label's own palette is copied and only its text colour changed, so its other colours
    // stay as they were.
    for (QLabel* text : {label, label_user}) {
        QPalette p = text->palette();
        p.setColor(QPalette::WindowText, grey);
        text->setPalette(p);
    }
    QPalette red = label_2->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    label_2->setPalette(red);
}

void MainWindow::setButtonPictures()
{
    const std::pair<VXLPushButton*, const char*> pictures[] = {
        {pushButton_Debug, "button1"},   {pushButton_debugAging, "button1"},
        {pushButton_Set, "set"},         {pushButton_Net, "button1"},
        {pushButton_Report, "search"},   {pushButton_Exit, "exit"},
        {pushButton_Quality, "Quality"}, {pushButton_Help, "help"},
        {pushButton_Aging, "button1"},   {pushButton_SwitchUser, "switchuser"},
        {pushButton_ErrInfo, "button1"}};
    for (const auto& [button, picture] : pictures)
        button->setPicName(QStringLiteral(":/images_43/") + QLatin1String(picture));
    // Every key with a picture above has its action here; a new key needs an entry in both tables.
    const std::pair<VXLPushButton*, void (MainWindow::*)()> actions[] = {
        {pushButton_Debug, &MainWindow::MWDebug},
        {pushButton_debugAging, &MainWindow::MWDebugAging},
        {pushButton_Set, &MainWindow::MWSet},
        {pushButton_Net, &MainWindow::MWNet},
        {pushButton_Report, &MainWindow::MWReport},
        {pushButton_Exit, &MainWindow::MWExit},
        {pushButton_Quality, &MainWindow::MWQCChk},
        {pushButton_Help, &MainWindow::MWHelp},
        {pushButton_Aging, &MainWindow::MWAging},
        {pushButton_SwitchUser, &MainWindow::MWSwitchUser},
        {pushButton_ErrInfo, &MainWindow::MWErrInfo}};
    for (const auto& [button, action] : actions)
        connect(button, &VXLPushButton::clicked, this, action);
}

void MainWindow::connectServices()
{
    connectImmuneRoad();
    devices = new HomeDevices(this);
    HomeDevices::addEventReceiver(this);
    connect(devices, &HomeDevices::camerasChanged, this, qOverload<>(&QWidget::update));

    HomeServices& services = HomeServices::instance();
    // The service is known here only as a QObject, so signals and slots are matched by name at run
    // time; a misspelt or changed signature fails with a warning, not at compile time. The queued
    // connections let the server's call return before the home screen acts, which may open
    // dialogs.
    if (QObject* http = services.httpServer) {
        connect(http, SIGNAL(Signals_StartHttpProject()), this, SLOT(Slots_StartHttpProject()),
                Qt::QueuedConnection);
        connect(http, SIGNAL(Signals_CancelHttpProject()), this, SLOT(Slots_CancelHttpProject()),
                Qt::QueuedConnection);
        connect(http, SIGNAL(Signals_SetIsQC(bool)), this, SLOT(Slots_SetIsQC(bool)),
                Qt::QueuedConnection);
        connect(http, SIGNAL(signal_showDebug()), this, SLOT(MWDebug()), Qt::QueuedConnection);
    }

    connect(updatePrompts, &UpdatePrompts::newVersion, this, &MainWindow::Slots_findNewVersion);
    connect(updatePrompts, &UpdatePrompts::installed, this, &MainWindow::Slots_updateSuccessed);
    connect(updatePrompts, &UpdatePrompts::installFailed, this, &MainWindow::Slots_updateFailed);
    connect(updatePrompts, &UpdatePrompts::immuneCableLost, this, &MainWindow::Slots_STM32comclose);
    connect(updatePrompts, &UpdatePrompts::immuneLinkFaulted, this, &MainWindow::Slots_STM32comerr);
    // Called after the connections above, so whatever it announces already has a receiver.
    updatePrompts->listen();
    connect(devices, &HomeDevices::immunePortLost, this, &MainWindow::getimm);
    // Each of these signals leads to the same repaint, since paintNetwork() asks for the current
    // state itself. A service that isn't there is skipped, and the unique connection keeps a
    // repeated call from connecting twice.
    const std::pair<QObject*, const char*> states[] = {
        {services.cellular, SIGNAL(Signals_3gConnected())},
        {services.wifi, SIGNAL(Signals_WiFiDHCP())},
        {services.mqtt, SIGNAL(Signals_MQTT_wifiDisconnected())},
        {services.mqtt, SIGNAL(Signals_MQTT_3gDisconnected())},
        {services.lisLink, SIGNAL(connectsuccuss())},
        {services.lisLink, SIGNAL(netdisconnect())}};
    for (const auto& [service, signal] : states) {
        if (service)
            connect(service, signal, this, SLOT(Slots_MQTT_state()), Qt::UniqueConnection);
    }
    if (services.mqtt)
        UpdatePrompts::downloadWhenAnnounced(services.mqtt);
}

void MainWindow::connectImmuneRoad()
{
    // The notice line stands still during an immune test. start() without an argument takes up the
    // interval that the constructor set.
    connect(immuneRoad.get(), &ImmuneRoad::roadBegan, &noticeTimer, &QTimer::stop);
    connect(immuneRoad.get(), &ImmuneRoad::roadEnded, &noticeTimer, qOverload<>(&QTimer::start));
    connect(immuneRoad.get(), &ImmuneRoad::immuneButtonEnabled, this, &MainWindow::SetImmShow);
}

// The rule works on a copy of the kept sponge month and may change it; comparing the copy with the
// kept value shows whether there is something to write. With no reminder due, the new values wait
// in the members until afterFirstPaint() calls keepMarks().
void MainWindow::remindSponge()
{
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    const Sponge kept = settings->getSpongetips();
    Sponge sponge = kept;
    const bool due = HomeRules::spongeReminderDue(sponge, Clock::now().date());
    if (sponge.year != kept.year || sponge.month != kept.month) {
        spongeMoved = true;
        spongeYear = sponge.year;
        spongeMonth = sponge.month;
    }
    // A different version mark alone also calls for a write, even if the month stayed the same.
    marksDue = spongeMoved || settings->getVersion() != kVersionMark;
    if (!due)
        return;
    // A reminder is kept before it shows.
    keepMarks();
    TipDialog tip(QStringLiteral("Sponge"), 0, nullptr);
    tip.exec();
}

// Every change to the settings, the same value too, rewrites the whole file
// and syncs it to the flash, longer than a frame; a change held in memory is
// written at the next turn of the event loop. So the sponge month and the
// version mark go in one write, only when one of them changed, and unless a
// reminder shows, once the screen has painted (on a first start both change).
void MainWindow::keepMarks()
{
    // The flag is cleared as it is read, so when a reminder has already written the marks, the
    // call after the first paint does nothing.
    if (!std::exchange(marksDue, false))
        return;
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    if (std::exchange(spongeMoved, false))
        settings->setSpongetips({spongeYear, spongeMonth});
    settings->setVersion(kVersionMark);
}

void MainWindow::setLanguage(int code)
{
    // A code outside CH to KO is ignored and the current language stays.
    if (code >= InterfaceLanguage::CH && code <= InterfaceLanguage::KO)
        InterfaceLanguage::set(code);
}

void MainWindow::setTranslator(QTranslator* value)
{
    translator = value;
}

// The order matters: the list is rebuilt after the start mode's layout, the keys are made from the
// list, and the module's kept report comes last because SetImmShow() works on keys that exist.
// With no report kept, the immune key stays as it was built.
void MainWindow::MWinit()
{
    const bool immunePresent = ImmuneStation::present();
    layoutForStartMode();
    rebuildFunctionList(immunePresent);
    updateuserArea();
    if (!immunePresent)
        return;
    // A report is stored and announced when it arrives; here the screen only
    // shows the kept state again.
    const QString kept = ImmuneStation::keptReport();
    if (kept == QLatin1String("0000"))
        immuneWell();
    else if (!kept.isEmpty())
        SetImmShow(false);
    update();
}

void MainWindow::layoutForStartMode()
{
    for (VXLPushButton* b :
         {pushButton_Set, pushButton_Exit, pushButton_Report, pushButton_Quality, pushButton_Help})
        b->show();
    // Each look at the database opens it and reads its schema: the first
    // layout takes the answer start-up read a moment before.
    const std::optional<bool> known = std::exchange(startUsersOn, std::nullopt);
    // The start-up answer serves one layout only; exchange() empties it, so later layouts ask the
    // database and pick up a changed user setting.
    const bool users = known ? *known : SqliteInterface::GetIsOpenInfo();
    pushButton_SwitchUser->setVisible(users);
    label_user->setVisible(users);
    const QList<QWidget*> service{pushButton_Aging, pushButton_Net, pushButton_Debug,
                                  pushButton_debugAging, pushButton_ErrInfo};
    // Type 0 hides the service keys; type 1 shows them and gives up the notice line; type 3 hides
    // them and also greys out the quality key. Other types leave the widgets as they are.
    switch (StartMode::type()) {
    case 0:
        for (QWidget* w : service)
            w->hide();
        break;
    case 1:
        for (QWidget* w : service)
            w->show();
        label_2->hide();
        break;
    case 3:
        for (QWidget* w : service)
            w->hide();
        pushButton_Quality->setEnabled(false);
        pushButton_Quality->setPicName(QStringLiteral(":/images_43/Quality_X"));
        break;
    default:
        break;
    }
}

// The order of the appends is the order of the keys on the page. In Chinese with start type 0 and
// the module present this gives three entries; in another language just biochemistry; in another
// language with start type 3 none, and then no page is made.
void MainWindow::rebuildFunctionList(bool immunePresent)
{
    functionList.clear();
    if (StartMode::type() != 3)
        functionList.append({FUNCTION_BIOCHEMISTRY, functionText(FUNCTION_BIOCHEMISTRY)});
    if (InterfaceLanguage::current() == InterfaceLanguage::CH) {
        if (immunePresent)
            functionList.append({FUNCTION_IMMUNE, functionText(FUNCTION_IMMUNE)});
        functionList.append({FUNCTION_NEWPRODUCTS, functionText(FUNCTION_NEWPRODUCTS)});
    }
}

// Throws away all pages and builds them again from functionList. The old keys are disconnected and
// forgotten first, so no later loop touches them, and deleteLater() leaves them alive until
// control is back in the event loop, in case one of them is still handling a click.
bool MainWindow::updateuserArea()
{
    for (VXLPushButton* button : std::as_const(pageButtons))
        disconnect(button, &VXLPushButton::clicked, this, &MainWindow::slots_checkButton);
    pageButtons.clear();
    while (pages->count() > 0) {
        QWidget* page = pages->widget(0);
        pages->removeWidget(page);
        page->deleteLater();
    }
    const QFont font = HomeFonts::pageKeys();
    const int n = functionList.size();
    // Counts pages by their first entry, so a last page that is only partly filled is still made
    // and an empty list makes none.
    for (int p = 0; p * BUTTONS_PER_PAGE < n; ++p) {
        auto* page = new QWidget;
        auto* grid = new QGridLayout(page);
        // Two 230-pixel buttons a row, 7 pixels from the screen's edges.
        grid->setContentsMargins(7, 7, 7, 2);
        // Two keys fill the width exactly: 7 + 230 + 6 + 230 + 7 = 480.
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(4);
        for (int k = 0; k < BUTTONS_PER_PAGE && p * BUTTONS_PER_PAGE + k < n; ++k) {
            const Struct_FunctionButtonInfo& entry = functionList.at(p * BUTTONS_PER_PAGE + k);
            auto* button = new VXLPushButton(page);
            // The font before the caption: the caption is fitted once.
            button->setFont(font, false);
            button->setPicName(QStringLiteral(":/images_43/button"));
            button->setText(entry.text);
            button->setProperty(kFunctionType, int(entry.type));
            pageButtons.append(button);
            // Fills row by row with two columns: the third key, k = 2, goes to row 1, column 0.
            grid->addWidget(button, k / 2, k % 2, Qt::AlignLeft | Qt::AlignTop);
        }
        pages->addWidget(page);
    }
    pages->setCurrentIndex(0);
    for (VXLPushButton* button : std::as_const(pageButtons))
        connect(button, &VXLPushButton::clicked, this, &MainWindow::slots_checkButton);
    return true;
}

// Takes out the first entry of this type; the loop ends there because removal shifts the later
// indexes. The keys are rebuilt even if no entry matched.
bool MainWindow::deleteButtonByfunction(Enum_FunctionType type)
{
    for (int i = 0; i < functionList.size(); ++i) {
        if (functionList.at(i).type == type) {
            functionList.remove(i);
            break;
        }
    }
    return updateuserArea();
}

bool MainWindow::HideAllButton()
{
    for (VXLPushButton* button : std::as_const(pageButtons))
        button->hide();
    return true;
}

bool MainWindow::UpdateButtonByPageIndex(int page)
{
    HideAllButton();
    const int first = BUTTONS_PER_PAGE * page;
    // Capped at the list's size, so a page that is only partly filled leaves its spare keys
    // hidden.
    const int end = qMin(first + BUTTONS_PER_PAGE, int(functionList.size()));
    for (int j = 0; j < end - first && j < pageButtons.size(); ++j) {
        VXLPushButton* button = pageButtons.at(j);
        button->show();
        button->setText(functionList.at(first + j).text);
        button->setProperty(kFunctionType, int(functionList.at(first + j).type));
    }
    return true;
}

// One slot serves all page keys: sender() tells which was clicked and its property says what to
// open. Called directly, not through a signal, it has no sender and only logs.
void MainWindow::slots_checkButton()
{
    auto* button = qobject_cast<VXLPushButton*>(sender());
    if (!button) {
        qDebug() << "!pButton = true";
        return;
    }
    switch (button->property(kFunctionType).toInt()) {
    case FUNCTION_BIOCHEMISTRY:
        MWBioNewCheck();
        break;
    case FUNCTION_IMMUNE:
        MWImmNewCheck();
        break;
    case FUNCTION_NEWPRODUCTS:
        MWNewProducts();
        break;
    default:
        break;
    }
}

// Enables or greys the immune key where it stands. If there is no such key, enabling adds one at
// the end of the list and rebuilds the pages, while disabling has nothing to do.
bool MainWindow::SetImmShow(bool enable)
{
    for (VXLPushButton* button : std::as_const(pageButtons)) {
        if (button->property(kFunctionType).toInt() != FUNCTION_IMMUNE)
            continue;
        button->setEnabled(enable);
        button->setPicName(enable ? QStringLiteral(":/images_43/button")
                                  : QStringLiteral(":/images_43/button_x"));
        return true;
    }
    if (enable) {
        functionList.append({FUNCTION_IMMUNE, functionText(FUNCTION_IMMUNE)});
        updateuserArea();
    }
    return true;
}

// A lost port removes the immune key altogether, whereas a fault report only greys it.
void MainWindow::getimm()
{
    deleteButtonByfunction(FUNCTION_IMMUNE);
}

void MainWindow::updateTime1()
{
    // The timer would repeat, so it is stopped at its first timeout; the immune key is then
    // offered.
    immWaitTimer.stop();
    SetImmShow(true);
}

QString MainWindow::userText() const
{
    return tr("账户") + tr("：") + UserSession::user().name;
}

void MainWindow::translateLanguage()
{
    UpdateButtonByPageIndex(pageIndex);
    // The order has to match that of serviceTexts(), as captions are assigned by index, and there
    // must be a key here for every caption.
    VXLPushButton* const service[] = {pushButton_Debug, pushButton_debugAging, pushButton_Net,
                                      pushButton_Aging, pushButton_ErrInfo};
    const QStringList captions = serviceTexts();
    const QFont serviceFont = HomeFonts::serviceKeys();
    for (int i = 0; i < captions.size(); ++i) {
        service[i]->setFont(serviceFont, false);
        service[i]->setText(captions.at(i));
    }
    label_user->setText(userText());
    const QFont pageFont = HomeFonts::pageKeys();
    for (VXLPushButton* button : std::as_const(pageButtons))
        button->setFont(pageFont, false);
    label_2->setFont(HomeFonts::notice());
    label_user->setFont(HomeFonts::account());
}

void MainWindow::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed; texts set in code have to be
    // set again by hand.
    if (event->type() == QEvent::LanguageChange)
        translateLanguage();
    QMainWindow::changeEvent(event);
}

void MainWindow::Slots_SwitchUser()
{
    label_user->setText(userText());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != pushButton_Aging)
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        // The press is noted but passed on, so the key still takes on its pressed look and a short
        // press remains an ordinary click.
        agingPressTime = static_cast<QMouseEvent*>(event)->timestamp();
        return false;
    }
    // Long means strictly more than AGING_LONG_PRESS_MS between the two event timestamps; a
    // release at exactly that limit still counts as a click. Zero stands for no press noted.
    if (event->type() != QEvent::MouseButtonRelease || agingPressTime == 0 ||
        static_cast<QMouseEvent*>(event)->timestamp() - agingPressTime <=
            ulong(AGING_LONG_PRESS_MS))
        return false;
    // Cleared before the signal, so that one press can't trigger the action twice.
    agingPressTime = 0;
    emit Signal_AgingButtonLongPressed();
    // The release is taken, so no click follows; the button lets go of its
    // pressed look as when the finger slides off.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(pushButton_Aging, &leave);
    event->ignore();
    return true;
}

void MainWindow::updateTime()
{
    const QDateTime now = Clock::now();
    label->setText(HomeRules::clockText(now, InterfaceLanguage::current()));
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    // A running test of either kind is passed to the reboot rule together with the last reboot
    // time and this session's start.
    const bool testing = TestActivity::biochemistry() || TestActivity::immune();
    if (HomeRules::rebootOfferDue(now, testing, settings->getLastReboottime(), startTime)) {
        // Written before the offer shows, so the time is on record whether the operator accepts or
        // cancels.
        settings->setReboottime(int(AnalyzeResult::GetTimestamp(now)));
        offerReboot();
    }
}

void MainWindow::updateTime2()
{
    // A fault takes the notice's place until it is gone.
    if (!faultCodesText().isEmpty()) {
        // Returning here leaves the scroll position alone, so the fault does not use up any of the
        // notice.
        label_2->clear();
        return;
    }
    int position = NoticeScroll::position();
    // noticeLine() may move position on, so the value the line was drawn from is kept; moveOn()
    // needs both.
    const int shown = position;
    label_2->setText(HomeRules::noticeLine(DeviceSettingIni::Instance()->getMessage(), position));
    NoticeScroll::moveOn(shown, position);
}

void MainWindow::Slots_MQTT_state()
{
    // repaint() draws at once, unlike update(), so the icon changes before the slot returns.
    repaint();
}

void MainWindow::Slots_requestCalibrateData()
{
    CalibrationDownload::Instance()->requestCalibrateData(0);
}

void MainWindow::setDateTime()
{
    auto* dialog = new DateTimeSetDialog(1, this);
    dialog->exec();
    // The dialog has the home screen as parent and would otherwise stay in memory until that is
    // destroyed.
    dialog->deleteLater();
}

// Fills the tables of codes that count as faults, with their texts. They are cleared first, so a
// repeated call leaves no stale entries.
void MainWindow::InsertMap()
{
    selfChkTable.clear();
    immSelfChkTable.clear();
    for (int code : HomeRules::selfCheckCodes())
        selfChkTable.insert(code, HomeRules::codeText(code));
    for (int code : HomeRules::immuneCodes())
        immSelfChkTable.insert(code, HomeRules::codeText(code));
}

// Worked out anew on each call from the current self-check codes. Both the notice line and the
// painted fault text rely on it, so they agree on whether there is a fault.
QString MainWindow::faultCodesText() const
{
    return HomeRules::faultCodes(selfChkTable, int(selfchk_code.load()), immSelfChkTable,
                                 immselfchk_code.load());
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    QPainter painter(this);
    paintFault(painter);
    paintNetwork(painter);
    // Only the first paint queues the follow-up work, and queuing it lets this paint finish before
    // anything slow begins.
    if (std::exchange(firstPaint, false))
        QMetaObject::invokeMethod(this, &MainWindow::afterFirstPaint, Qt::QueuedConnection);
}

// Work that waits on the hardware or the flash, started once the home screen
// shows. Start-up has assigned the ports before; a home screen built without
// it offers them now: the immunoassay module's handshake waits seconds for an
// answer. The calibration request reads the service account from the
// settings file, whose every opening syncs a lock file to the flash.
void MainWindow::afterFirstPaint()
{
    // Has no effect if the sponge reminder already had the marks written.
    keepMarks();
    // The operator's first pinyin keyboard opens from here: its dictionary is
    // read and its captions fitted meanwhile, off the GUI thread (not beside
    // the screen's build).
    QuenorPinyin::readAhead();
    HomeDevices::assignPendingPorts();
    Slots_requestCalibrateData();
}

// The free band under the test page's last row, above the clock and the
// service buttons, left of the exit button.
QRect MainWindow::faultBand() const
{
    // The stack's top edge of 110 plus 7 gives 117 when no key shows. A visible key whose lower
    // edge is at 160 moves the top to 164.
    int top = pages->geometry().top() + 7;
    for (VXLPushButton* button : pageButtons) {
        if (button->isVisibleTo(this))
            top = qMax(top, button->mapTo(this, QPoint(0, button->height())).y() + 4);
    }
    int bottom = label->geometry().top();
    // Service keys that show limit the band as well: with the clock line at 220 and such a key at
    // 212, the band ends at 212, which makes it 48 high for a top of 164.
    for (VXLPushButton* service : {pushButton_ErrInfo, pushButton_debugAging}) {
        if (service->isVisibleTo(this))
            bottom = qMin(bottom, service->geometry().top());
    }
    return QRect(0, top, pushButton_Exit->geometry().left() - 4, bottom - top);
}

// The fault code and whom to contact, in the band where the notice line
// scrolls otherwise; lines that do not fit one under the other share the first.
void MainWindow::paintFault(QPainter& painter)
{
    const QString codes = faultCodesText();
    if (codes.isEmpty())
        return;
    QStringList lines{tr("故障码:%1").arg(codes), ServiceContact::firstLine(),
                      ServiceContact::secondLine()};
    // The second contact line is often empty and would otherwise take up height in the sum below.
    lines.removeAll(QString());
    const bool chinese = InterfaceLanguage::current() == InterfaceLanguage::CH;
    const QFont font =
        plain(Fonts::languageFont(chinese ? FAULT_FONT_SIZE_CH : FAULT_FONT_SIZE_EN));
    const int pitch = QFontMetrics(font).height();
    const QRect band = faultBand();
    // For example, three lines of 20 pixels need 60 and do not fit a band of 48, so the code moves
    // in front of the first contact line and two lines of 40 remain. A single line is left as it
    // is, because there is nothing to join it to.
    if (lines.size() > 1 && lines.size() * pitch > band.height()) {
        const QString code = lines.takeFirst();
        lines.first().prepend(code + QStringLiteral("  "));
    }
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Centres the block: 40 pixels of text in a band of 48 start 4 pixels below its top.
    int y = band.top() + (band.height() - int(lines.size()) * pitch) / 2;
    for (const QString& line : std::as_const(lines)) {
        painter.drawText(QRect(band.left(), y, band.width(), pitch), Qt::AlignCenter, line);
        y += pitch;
    }
}

void MainWindow::paintNetwork(QPainter& painter)
{
    const bool chinese = InterfaceLanguage::current() == InterfaceLanguage::CH;
    // Type 0 shows Wi-Fi as connected, type 1 the cellular link, anything else neither. The greyed
    // cellular icon appears only in Chinese, but a live cellular link is shown in every language.
    switch (NetworkState::netType()) {
    case 0:
        painter.drawPixmap(WIFI_POS_X, WIFI_POS_Y, wifiPicture);
        if (chinese)
            painter.drawPixmap(N3G_POS_X, N3G_POS_Y, n3gOffPicture);
        break;
    case 1:
        painter.drawPixmap(N3G_POS_X, N3G_POS_Y, n3gPicture);
        painter.drawPixmap(WIFI_POS_X, WIFI_POS_Y, wifiOffPicture);
        break;
    default:
        painter.drawPixmap(WIFI_POS_X, WIFI_POS_Y, wifiOffPicture);
        if (chinese)
            painter.drawPixmap(N3G_POS_X, N3G_POS_Y, n3gOffPicture);
        break;
    }
    // The query is a callable that may not have been set, so it is tested before it is called;
    // unset counts as not connected.
    const auto& connected = HomeServices::instance().lisConnected;
    painter.drawPixmap(LIS_POS_X, LIS_POS_Y, connected && connected() ? lisPicture : lisOffPicture);
}

void MainWindow::Startspeedrecord()
{
    // A recorder that is already running is left alone, so repeated calls are harmless.
    if (speedRecord && !speedRecord->isRunning())
        speedRecord->Start();
}

void MainWindow::Stopspeedrecord()
{
    if (speedRecord && speedRecord->isRunning()) {
        speedRecord->Stop();
        // wait() blocks the caller until the thread has ended, which the destructor relies on
        // before deleting it.
        speedRecord->wait();
    }
}

bool MainWindow::CheckPanel()
{
    // The disc check is given the home screen's own recorder, the one that Startspeedrecord() and
    // Stopspeedrecord() control.
    return TestRoad::spinForDisc(speedRecord);
}

bool MainWindow::ChkCameraExist()
{
    return TestRoad::codeSourceReady();
}

void MainWindow::Slots_SetIsQC(bool value)
{
    // Kept in flow, which the immune road also received at construction, so the PC's choice is
    // there when a test starts.
    flow.setRemoteQC(value);
}
