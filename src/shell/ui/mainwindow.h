#pragma once

#include "shell/ui/ui_main.h"
#include "testflow/testflow.h"
#include "update/updatetype.h"

#include <QHash>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <QVector>

#include <memory>
#include <optional>

class CheckDialog;
class HomeDevices;
class ImmuneRoad;
class ImmuneStation;
struct LinkedList;
class MotorSpeedRecord;
class PleaseWaitWidget;
struct PreparedRun;
class QDialog;
class QStackedWidget;
class QTranslator;
class UpdatePrompts;

// The kinds of the home screen's test buttons.
enum Enum_FunctionType
{
    FUNCTION_BIOCHEMISTRY = 0,
    FUNCTION_NEWPRODUCTS = 5,
    FUNCTION_IMMUNE = 6
};

// One test button of the home screen.
struct Struct_FunctionButtonInfo
{
    Enum_FunctionType type;
    QString text;
};

// The home screen: the one main window from the end of start-up until the
// program ends. It shows the clock, the network and LIS state, the user,
// the notice line and the fault line, offers the fixed buttons and a page
// of test buttons, and keeps the timers of the idle device: the clock with
// the nightly reboot offer, the notice scroller, the periodic calibration
// download and the immunoassay module's state wait. Every task runs from
// here as dialogs; the test roads, the update prompts and the remote runs
// keep their own state, and the devices are reached through core pieces.
class MainWindow : public QMainWindow, public Ui::Main
{
    Q_OBJECT

public:
    // `usersOn`: whether user management is on, as start-up read it for the
    // login; the first layout reads the database when it is not given.
    explicit MainWindow(QWidget* parent = nullptr, std::optional<bool> usersOn = {});
    ~MainWindow() override;

    // Takes `code` as the interface language when it is 1 to 13.
    void setLanguage(int code);
    // The installed translation, handed to the settings screen.
    void setTranslator(QTranslator* translator);
    // Relabels and refonts the screen for the interface language.
    void translateLanguage();
    // The caption of a test button in the interface language.
    static QString functionText(Enum_FunctionType type);
    // The captions of the service keys: debug, production aging, network,
    // aging, error information.
    static QStringList serviceTexts();

    // The immune test button: enabled or disabled; enabling adds it when
    // the page has none.
    bool SetImmShow(bool enable);
    // The test pages.
    bool deleteButtonByfunction(Enum_FunctionType type);
    bool updateuserArea();
    bool UpdateButtonByPageIndex(int page);
    bool HideAllButton();
    const QVector<Struct_FunctionButtonInfo>& functions() const { return functionList; }
    const QVector<VXLPushButton*>& pageButtonList() const { return pageButtons; }

    // Services of the test roads.
    void Startspeedrecord();
    bool CheckPanel();
    bool ChkCameraExist();
    // The date and time screen in its start-up mode, run modally.
    void setDateTime();
    // Fills the fault-code tables of the fault line.
    void InsertMap();
    // The fault line's codes as the window paints them.
    QString faultCodesText() const;
    // Powers off: the power-off screen, then wait for the power to be cut.
    void shutdown();
    // Offers a downloaded update package that waits to be installed.
    void Update();

    // The hand-over of the test roads: checks the disc in the rotor, has the
    // test flow start the run, and runs the run screen (with the control-lot
    // screen of a QC run) and through it the report.
    void handOver(PreparedRun& run);
    // The test roads start here.
    void MWBioNewCheck();
    void MWImmNewCheck();
    void MWNewProducts();

    static const int LIS_POS_X = 28;
    static const int WIFI_POS_X = 60;
    static const int N3G_POS_X = 92;
    static const int LIS_POS_Y = 80;
    static const int WIFI_POS_Y = 80;
    static const int N3G_POS_Y = 80;
    static const int FAULT_FONT_SIZE_CH = 16;
    static const int FAULT_FONT_SIZE_EN = 15;
    static const int FONT_SIZE_BUTTON = 20;
    static const int FONT_SIZE_LABEL1 = 15;
    static const int FONT_SIZE_LABEL2 = 14;
    static const int FONT_SIZE_NOTICE_CH = 16;
    static const int BUTTONS_PER_PAGE = 4;
    // A press on the aging button held longer than this opens the drawer aging.
    static const int AGING_LONG_PRESS_MS = 1000;
    static const int IMMUNE_WAIT_MS = 6000;
    static const int NOTICE_STEP_MS = 500;
    static const int CLOCK_STEP_MS = 30000;
    static const int CALIBRATION_STEP_MS = 600000;
    static const int UPDATE_SETTLE_MS = 3000;
    // The settings layout the home screen marks in the settings file.
    static const int kVersionMark = 3;

signals:
    void Signal_AgingButtonLongPressed();

public slots:
    void Slots_StartHttpProject();
    void Slots_CancelHttpProject();
    void Slots_SetIsQC(bool isQC);
    // Lays the screen out for the start mode and rebuilds the test pages.
    void MWinit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void updateTime();
    void MWDebug();
    void MWReport();
    void MWSet();
    void MWExit();
    void MWAging();
    void MWNet();
    void MWErrInfo();
    void MWDebugAging();
    void MWChamberInOutAging();
    void MWQCChk();
    void MWHelp();
    void MWSwitchUser();
    void Slots_findNewVersion(updateType type, const QString& notes);
    void Slots_updateSuccessed(updateType type);
    void Slots_updateFailed(updateType type);
    void Slots_Uptate();
    void getimm();
    void Geterrcode(QString err);
    void getState(int state);
    void updateTime1();
    void Slots_STM32comclose();
    void Slots_STM32comerr();
    void Stopspeedrecord();
    void Slots_MQTT_state();
    void updateTime2();
    void Slots_requestCalibrateData();
    void Slots_SwitchUser();
    void slots_checkButton();

private:
    void InitDialog();
    void connectServices();
    void beginRoad();
    // Shows the sponge reminder when due; a moved month is kept with the
    // version mark (keepMarks).
    void remindSponge();
    void keepMarks();
    void afterFirstPaint();
    void layoutForStartMode();
    void rebuildFunctionList(bool immunePresent);
    void setButtonPictures();
    // Opens a non-modal screen as the current one, releasing the previous one.
    void openScreen(QDialog* dialog);
    // Runs a modal screen and releases it afterwards.
    void runModal(QDialog* dialog);
    QString userText() const;
    void offerReboot();
    // The immune module's start-up report.
    void immuneWell();
    void immuneFault(const QString& err);
    // Appends a screen to the biochemistry road's chain and returns its node.
    LinkedList* InsertLinkedList(QDialog* dialog);
    void connectImmuneRoad();
    // The reports the test flow asks for, and the PC's runs it starts.
    void connectTestFlow();
    void showRemoteRun(const std::shared_ptr<BiochemistryEnd>& run);
    QRect faultBand() const;
    void paintFault(QPainter& painter);
    void paintNetwork(QPainter& painter);
    // The update prompts.
    bool askToUpdate(const QString& text, const QString& notes);
    void startInstall(updateType kind);
    void endInstall(updateType kind, bool succeeded, const QString& message);
    void immuneInstallerLost(const QString& message);

    // Built first: the module's start-up report may come while the screen
    // is laid out.
    ImmuneStation* immuneStation;
    UpdatePrompts* updatePrompts;
    // Every test starts, is cancelled and ends through it; the roads and
    // the run screens below hold it.
    TestFlow flow;
    // A member rather than a child: the run screen it keeps is a child of
    // this window and must go before the window's children do.
    std::unique_ptr<ImmuneRoad> immuneRoad;
    // Built with the services' connections, once the screen is up.
    HomeDevices* devices = nullptr;
    QTimer clockTimer;
    QSharedPointer<QDialog> currentDialog;
    ulong agingPressTime = 0;
    QTranslator* translator = nullptr;
    QHash<int, QString> selfChkTable;
    QHash<int, QString> immSelfChkTable;
    QPointer<PleaseWaitWidget> updateWait;
    updateType updateKind = UPDATE_NONE;
    MotorSpeedRecord* speedRecord = nullptr;
    QTimer immWaitTimer;
    QPixmap wifiPicture;
    QPixmap n3gPicture;
    QPixmap wifiOffPicture;
    QPixmap n3gOffPicture;
    QPixmap lisPicture;
    QPixmap lisOffPicture;
    QTimer noticeTimer;
    QTimer calibrationTimer;
    QVector<Struct_FunctionButtonInfo> functionList;
    QVector<VXLPushButton*> pageButtons;
    int pageIndex = 0;
    QStackedWidget* pages = nullptr;
    quint32 startTime = 0;
    // The run screen of the biochemistry test in progress (the new-test
    // button shows it again while the run goes on).
    QSharedPointer<CheckDialog> checkDialog;
    // The biochemistry road's chain, built anew by every road.
    LinkedList* bioChain = nullptr;
    bool firstPaint = true;
    // Start-up's answer for the first layout (layoutForStartMode).
    std::optional<bool> startUsersOn;
    // What the settings file is to keep (keepMarks): the version mark, and
    // the sponge month when it moved.
    bool marksDue = false;
    bool spongeMoved = false;
    int spongeYear = 0;
    int spongeMonth = 0;
};
