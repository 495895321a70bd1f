/*
 * Shows the settings as pages of buttons and runs what belongs to the pressed one.
 * translateLanguage() fills m_entries, UpdateButtonByPageIndex() puts one page of them on a fixed
 * set of buttons and stamps each with its setting type, and slots_checkButton() reads that type
 * back, asks for the password if needed and calls the slot found by kindOf(). After m_entries
 * changes, UpdateButtonByPageIndex() has to run again, because the cursor's count and the buttons'
 * types are only refreshed there.
 */
#include "systemsettingdialog.h"

#include "cloud/ui/networksetdialog.h"
#include "cloud/ui/wificonfiguredialog.h"
#include "config/interfacelanguage.h"
#include "config/startmode.h"
#include "links/ui/inhubsettingdialog.h"
#include "links/ui/netlisdialog.h"
#include "platform/systempaths.h"
#include "service/ui/setdebugdialog.h"
#include "settings/devicelinks.h"
#include "settings/serviceactions.h"
#include "settings/settinghub.h"
#include "settings/touchcalibration.h"
#include "settings/ui/baudratedialog.h"
#include "settings/ui/checkcustomdialog.h"
#include "settings/ui/databasedialog.h"
#include "settings/ui/datetimeselectdialog.h"
#include "settings/ui/datetimesetdialog.h"
#include "settings/ui/deviceinfodialog.h"
#include "settings/ui/inputpassworddialog.h"
#include "settings/ui/operatesetdialog.h"
#include "settings/ui/sampletypeselectdialog.h"
#include "settings/ui/setlanguagedialog.h"
#include "settings/ui/settinguserinfodialog.h"
#include "settings/ui/soundsetdialog.h"
#include "update/ui/immdeviceinfodialog.h"
#include "widgets/choosergrid.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/pagebuttons.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/showlongpicturedialog.h"
#include "widgets/tscalibratedialog.h"
#include "widgets/vxlpushbutton.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QGridLayout>
#include <QMouseEvent>

// Searches the table from the top, so the first row with the type wins. The table is built once
// and must outlive language changes, so it holds untranslated text: QT_TRANSLATE_NOOP only marks a
// string for translation, and entryOf() looks it up later. A new setting type needs a row here, or
// its button has no caption and does nothing.
const SystemSettingDialog::EntryKind* SystemSettingDialog::kindOf(int type)
{
    // Every setting type: its button text and the slot it runs. The order
    // of the listing and the password rule are SettingHub's.
    static const EntryKind kEntries[] = {
        {SettingHub::DeviceInfo, QT_TRANSLATE_NOOP("SystemSettingDialog", "生化设备信息"),
         &SystemSettingDialog::showDeviceInfo},
        {SettingHub::DateTime, QT_TRANSLATE_NOOP("SystemSettingDialog", "日期时间"),
         &SystemSettingDialog::setDateTime},
        {SettingHub::Communication, QT_TRANSLATE_NOOP("SystemSettingDialog", "通  讯"),
         &SystemSettingDialog::setCommunication},
        {SettingHub::Sound, QT_TRANSLATE_NOOP("SystemSettingDialog", "声音设置"),
         &SystemSettingDialog::setSound},
        {SettingHub::Language, QT_TRANSLATE_NOOP("SystemSettingDialog", "语言设置"),
         &SystemSettingDialog::setLanguage},
        {SettingHub::Baud, QT_TRANSLATE_NOOP("SystemSettingDialog", "波特率设置"),
         &SystemSettingDialog::setBaud},
        {SettingHub::Report, QT_TRANSLATE_NOOP("SystemSettingDialog", " 报告单 "),
         &SystemSettingDialog::setReport},
        {SettingHub::SampleType, QT_TRANSLATE_NOOP("SystemSettingDialog", "样本类型"),
         &SystemSettingDialog::sampleCustom},
        {SettingHub::ParameterRestore, QT_TRANSLATE_NOOP("SystemSettingDialog", "恢复参数"),
         &SystemSettingDialog::setReset},
        {SettingHub::Database, QT_TRANSLATE_NOOP("SystemSettingDialog", "数据库"),
         &SystemSettingDialog::databaseOperation},
        {SettingHub::Operation, QT_TRANSLATE_NOOP("SystemSettingDialog", "操作设置"),
         &SystemSettingDialog::setOperate},
        {SettingHub::Debug, QT_TRANSLATE_NOOP("SystemSettingDialog", "调  试"),
         &SystemSettingDialog::setDebug},
        {SettingHub::FactoryReset, QT_TRANSLATE_NOOP("SystemSettingDialog", "恢复出厂"),
         &SystemSettingDialog::RestoreToFac},
        {SettingHub::Rights, QT_TRANSLATE_NOOP("SystemSettingDialog", "权限管理"),
         &SystemSettingDialog::setRightsManagement},
        {SettingHub::Lis, QT_TRANSLATE_NOOP("SystemSettingDialog", "LIS设置"),
         &SystemSettingDialog::setNetLis},
        {SettingHub::CalibrationRecords, QT_TRANSLATE_NOOP("SystemSettingDialog", "定标修改"),
         &SystemSettingDialog::setCalibrate},
        {SettingHub::CalibrationImport, QT_TRANSLATE_NOOP("SystemSettingDialog", "更新定标"),
         &SystemSettingDialog::setUpdatecalibrate},
        {SettingHub::TouchCalibration, QT_TRANSLATE_NOOP("SystemSettingDialog", "触摸屏校准"),
         &SystemSettingDialog::calibratetouchscreen},
        {SettingHub::ImmuneDeviceInfo, QT_TRANSLATE_NOOP("SystemSettingDialog", "免疫设备信息"),
         &SystemSettingDialog::showImmDeviceInfo},
        {SettingHub::ReagentPrice, QT_TRANSLATE_NOOP("SystemSettingDialog", "试剂价格"),
         &SystemSettingDialog::MWProductsIntroductions},
        {SettingHub::LanSettings, QT_TRANSLATE_NOOP("SystemSettingDialog", "局域网设置"),
         &SystemSettingDialog::InHubSetting},
    };
    for (const EntryKind& kind : kEntries)
        if (kind.type == type)
            return &kind;
    return nullptr;
}

// Translates at the moment of the call, in the same context the table is marked with, so
// rebuilding the entries after a language change gives the new captions. A type without a row
// keeps its number and gets an empty text.
Struct_SettingButtonInfo SystemSettingDialog::entryOf(int type)
{
    const EntryKind* kind = kindOf(type);
    return {type,
            kind ? QCoreApplication::translate("SystemSettingDialog", kind->text) : QString()};
}

namespace {

// Used in the member initializers, so the top buttons exist before the constructor body runs.
// Picture, caption and font are left to translateLanguage(), which sets them again on each
// language change.
VXLPushButton* topButton(QWidget* parent, const char* name, int x)
{
    auto* button = new VXLPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->move(x, 4);
    return button;
}

} // namespace

SystemSettingDialog::SystemSettingDialog(QTranslator* translator, QWidget* parent)
    : BaseStyleDialog(parent), m_back(topButton(this, "pushButton_Back", 7)),
      m_pageUp(topButton(this, "pushButton_up", 243)),
      m_pageDown(topButton(this, "pushButton_down", 361)), m_translator(translator)
{
    setObjectName(QStringLiteral("SystemSettingDialog"));
    resize(480, 272);
    setWindowTitle(tr("Dialog"));
    connect(m_back, &VXLPushButton::clicked, this, &QDialog::close);
    connect(m_pageUp, &VXLPushButton::clicked, this, &SystemSettingDialog::pageup);
    connect(m_pageDown, &VXLPushButton::clicked, this, &SystemSettingDialog::pagenext);
    InitDialog();
}

// The background rule of the base selects on its object name.
void SystemSettingDialog::InitDialog()
{
    // Has to come first: it fills m_entries, which the paging at the end needs. m_buttons is still
    // empty at this point, so its font loop does nothing and the new buttons get their font below.
    translateLanguage();
    QGridLayout* grid = ChooserGrid::make(this, 2);
    for (int i = 0; i < SettingHub::kButtonsPerPage; ++i) {
        auto* button = new VXLPushButton(this);
        button->setPicName(QStringLiteral(":/images_43/button"));
        button->setFont(Fonts::languageFont(FONT_SIZE_MIDDLE), false);
        // Fills the two columns row by row: button 2 goes to row 1, column 0, and button 3 to row
        // 1, column 1.
        grid->addWidget(button, i / 2, i % 2);
        connect(button, &VXLPushButton::clicked, this, &SystemSettingDialog::slots_checkButton,
                Qt::UniqueConnection);
        // The position in m_buttons is the position on the page, which UpdateButtonByPageIndex()
        // relies on.
        m_buttons.append(button);
    }
    // Gives the new buttons their captions and types, and hides those without an entry.
    UpdateButtonByPageIndex(m_cursor.page());
}

// Builds captions and entries from nothing, both at start and after a language change. Entries
// added by a corner press are dropped with the rest unless entryTypes() lists them, so the corner
// must be pressed again. The grid buttons only get a new font here; their texts follow in
// UpdateButtonByPageIndex().
void SystemSettingDialog::translateLanguage()
{
    m_backText = tr("返 回");
    m_pageUpText = tr("上 一 页");
    m_pageDownText = tr("下 一 页");
    m_entries.clear();
    // Asked anew on each rebuild, so a change in the module's state shows up in the list only
    // after the next one.
    const bool immuneOpen = DeviceLinks::immuneModuleOpen();
    for (int type :
         SettingHub::entryTypes(InterfaceLanguage::current(), StartMode::type(), immuneOpen))
        m_entries.append(entryOf(type));
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    const QList<QPair<VXLPushButton*, QString>> tops{
        {m_back, m_backText}, {m_pageUp, m_pageUpText}, {m_pageDown, m_pageDownText}};
    for (const auto& [button, text] : tops) {
        button->setPicName(QStringLiteral(":/images_43/menu"));
        button->setText(text);
        button->setFont(font, false);
    }
    for (VXLPushButton* button : std::as_const(m_buttons))
        button->setFont(font, false);
}

int SystemSettingDialog::getTotalPage() const
{
    return SettingHub::pageCount(m_entries.size());
}

int SystemSettingDialog::currentPage() const
{
    return m_cursor.page();
}

// Puts the entries from first() up to, but not including, end() on the buttons. With first() 4 and
// end() 6, entries 4 and 5 go to buttons 0 and 1, while buttons 2 and 3 stay hidden.
void SystemSettingDialog::UpdateButtonByPageIndex(int page)
{
    // Hiding all of them first keeps a short last page from showing leftovers of the page before.
    for (VXLPushButton* button : std::as_const(m_buttons))
        button->hide();
    // The number of entries may have changed through a language change or a corner press, so the
    // cursor is given it on each call.
    m_cursor.setCount(int(m_entries.size()));
    m_cursor.setPage(page);
    for (int i = m_cursor.first(); i < m_cursor.end(); ++i) {
        VXLPushButton* button = m_buttons.at(i - m_cursor.first());
        button->setText(m_entries.at(i).text);
        // The type travels with the button, so slots_checkButton() needs neither the page nor the
        // position to know what was pressed.
        button->setProperty("settingType", m_entries.at(i).settingType);
        button->show();
    }
    // The repaint also brings the page buttons up to date, as paintEvent() decides whether they
    // show.
    update();
}

void SystemSettingDialog::pagenext()
{
    // On the last page a press changes nothing.
    if (m_cursor.hasNext())
        UpdateButtonByPageIndex(m_cursor.page() + 1);
}

void SystemSettingDialog::pageup()
{
    if (m_cursor.hasPrevious())
        UpdateButtonByPageIndex(m_cursor.page() - 1);
}

void SystemSettingDialog::paintEvent(QPaintEvent* event)
{
    // Done at paint time from the cursor alone, so no paging method has to handle the two buttons
    // itself.
    PageButtons::hideAtEnds(m_pageUp, m_pageDown, m_cursor);
    BaseStyleDialog::paintEvent(event);
}

void SystemSettingDialog::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (SettingHub::inHiddenArea(at.x(), at.y())) {
        // Adds only the types not listed yet, so pressing the corner twice makes no duplicates.
        // New entries go to the end of the list; the current page is kept, and they may only come
        // into view on a later one.
        for (int type : SettingHub::hiddenTypes()) {
            const bool listed =
                std::any_of(m_entries.cbegin(), m_entries.cend(),
                            [type](const auto& e) { return e.settingType == type; });
            if (!listed)
                m_entries.append(entryOf(type));
        }
        UpdateButtonByPageIndex(m_cursor.page());
    }
    // The base sees the press in either case, whether or not it hit the corner.
    BaseStyleDialog::mousePressEvent(event);
}

void SystemSettingDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The entries must be rebuilt before the buttons are refilled, or the old captions would
        // be shown again. The signal goes out last, when this screen is already in the new
        // language.
        translateLanguage();
        UpdateButtonByPageIndex(m_cursor.page());
        emit changeLanguage();
    }
    BaseStyleDialog::changeEvent(event);
}

// One slot serves the whole grid: sender() tells which button was pressed, and its type leads to
// the table row whose member pointer is called on this dialog. It therefore works only when
// started by a button's signal; a direct call finds no sender and returns.
void SystemSettingDialog::slots_checkButton()
{
    auto* button = qobject_cast<VXLPushButton*>(sender());
    if (!button) {
        qCritical() << "!pButton = true";
        return;
    }
    const int type = button->property("settingType").toInt();
    const EntryKind* kind = kindOf(type);
    if (!kind)
        return;
    // The password page opens only for types that need it, because the second test is skipped when
    // the first is false. A refusal leaves without running the slot.
    if (SettingHub::needsServicePassword(type, InterfaceLanguage::current()) &&
        !servicePasswordAccepted())
        return;
    (this->*kind->slot)();
}

// The call returns only when the page is closed. Pages have this dialog as parent, so without
// deleteLater() each visit would leave one more page in memory until the settings are destroyed;
// deferring the deletion lets the page finish its own event handling first.
void SystemSettingDialog::runPage(QDialog* page)
{
    page->exec();
    page->deleteLater();
}

bool SystemSettingDialog::servicePasswordAccepted()
{
    auto* dialog = new InputPasswordDialog(this);
    // Only the result 1 counts; leaving the page with another result is a refusal. The result is
    // kept in a local, so the dialog is released on both outcomes.
    const bool accepted = dialog->exec() == 1;
    dialog->deleteLater();
    return accepted;
}

bool SystemSettingDialog::confirmed(const QString& question)
{
    myMessageBox box(question, 2, QString());
    // Each result other than 1 counts as no, and the callers then leave without acting.
    return box.exec() == 1;
}

void SystemSettingDialog::tell(const QString& message)
{
    myMessageBox box(message, 1, QString());
    box.exec();
}

void SystemSettingDialog::showDeviceInfo()
{
    // Sent before the page opens, since runPage() blocks and receivers would otherwise hear of it
    // only after the page was closed.
    emit updatePageOpened();
    runPage(new DeviceInfoDialog(this));
}

void SystemSettingDialog::setDateTime()
{
    runPage(new DateTimeSetDialog(0, this));
}

void SystemSettingDialog::setCommunication()
{
    // Interface language 1 gets the network page, each other language the WiFi page.
    if (InterfaceLanguage::current() == 1)
        runPage(new NetworkSetDialog(this));
    else
        runPage(new WiFiConfigureDialog(this));
}

void SystemSettingDialog::setSound()
{
    runPage(new SoundSetDialog(this));
}

void SystemSettingDialog::setLanguage()
{
    // Can live on the stack because exec() returns only when the page is done; no deferred release
    // is needed.
    SetLanguageDialog page(m_translator, this);
    page.exec();
}

void SystemSettingDialog::setBaud()
{
    runPage(new BaudrateDialog(this));
}

void SystemSettingDialog::setReport()
{
    runPage(new CheckCustomDialog(this));
}

void SystemSettingDialog::sampleCustom()
{
    runPage(new SampleTypeSelectDialog(this));
}

void SystemSettingDialog::databaseOperation()
{
    // Held in a local because the signal must be connected before runPage() blocks.
    auto* page = new DatabaseDialog(this);
    // Leaving the database page leaves the settings too.
    connect(page, &DatabaseDialog::finsh, this, &QDialog::close);
    runPage(page);
}

void SystemSettingDialog::setOperate()
{
    runPage(new OperateSetDialog(this));
}

void SystemSettingDialog::setDebug()
{
    runPage(new SetDebugDialog(this));
}

void SystemSettingDialog::setRightsManagement()
{
    runPage(new SettingUserInfoDialog(this));
}

void SystemSettingDialog::setNetLis()
{
    runPage(new netlisDialog(this));
}

void SystemSettingDialog::showImmDeviceInfo()
{
    emit updatePageOpened();
    runPage(new ImmDeviceInfoDialog(this));
}

void SystemSettingDialog::InHubSetting()
{
    runPage(new InHubSettingDialog(this));
}

void SystemSettingDialog::RestoreToFac()
{
    // Without a yes nothing is reset; after it, the whole job is left to factoryReset().
    if (!confirmed(tr("将恢复至出厂设置，是否恢复")))
        return;
    ServiceActions::factoryReset();
}

void SystemSettingDialog::setReset()
{
    if (!confirmed(tr("参数将恢复至出厂，是否恢复")))
        return;
    // The parameters are restored before the reboot is requested, so the device comes up again
    // after the restore, not in the middle of it.
    ServiceActions::restoreParameters();
    qDebug() << "Factory Reset";
    ServiceActions::endWithReboot();
}

// Looks for the stick, then for the file on it, and only then imports. Each of the first two steps
// ends with its own message, so the wait notice appears only when there is a file to read.
void SystemSettingDialog::setUpdatecalibrate()
{
    const QString stick = DeviceLinks::stickFolder();
    if (stick.isEmpty()) {
        tell(tr("请插入U盘"));
        return;
    }
    // The mapped path is used for both the check and the import, so both refer to the same file.
    const QString file = SystemPaths::map(ServiceActions::calibrationFileOn(stick));
    if (!QFile::exists(file)) {
        tell(tr("未找到定标文件"));
        return;
    }
    m_wait = new PleaseWaitWidget(tr("请等待"), 0);
    m_wait->show();
    // The import keeps this thread busy until it returns; without handling events here the wait
    // notice would not be painted in time.
    QCoreApplication::processEvents();
    const ServiceActions::ImportResult result = ServiceActions::importCalibration(file);
    // Closed before the result is told, because tell() blocks and the notice would stay on screen
    // behind its box.
    closeWait();
    tell(importMessage(result));
}

// Saved leaves the switch for the success text at the end. A new failure value needs its own case,
// or it would be reported as a success.
QString SystemSettingDialog::importMessage(ServiceActions::ImportResult result)
{
    switch (result) {
    case ServiceActions::ImportResult::OpenFailed:
        return tr("文件打开失败");
    case ServiceActions::ImportResult::ParseFailed:
        return tr("文件解析失败");
    case ServiceActions::ImportResult::SaveFailed:
        return tr("更新失败");
    case ServiceActions::ImportResult::Saved:
        break;
    }
    return tr("更新成功");
}

// m_wait is a QPointer and turns null when the widget is destroyed, so the test also covers a
// notice that is already gone. A second call does nothing.
void SystemSettingDialog::closeWait()
{
    if (m_wait)
        m_wait->close();
    m_wait = nullptr;
}

void SystemSettingDialog::setCalibrate()
{
    runPage(new DateTimeSelectDialog(this));
}

void SystemSettingDialog::calibratetouchscreen()
{
    if (!confirmed(tr("开始进行屏幕校准？")))
        return;
    // Started before the page opens, as runPage() returns only after the calibration page is
    // closed. Declining the question leaves the reading unstarted.
    TouchCalibration::startReading();
    runPage(new TsCalibrateDialog(true, this));
}

void SystemSettingDialog::MWProductsIntroductions()
{
    runPage(new ShowLongPictureDialog(QStringLiteral("productsIntroductions"), this));
}
