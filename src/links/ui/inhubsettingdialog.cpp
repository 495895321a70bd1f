/*
 * Shows the stored hub choice in a 480 by 272 dialog and writes a changed one back. The
 * constructor builds the widgets, fills them from the settings and connects the signals last. A
 * save goes from the radio button and the two fields through InHubSettings::choice to
 * InHubSettings::store, and Signal_ConnectTypeChanged follows if store returns true. In the other
 * direction, an address that reaches Slot_OnGetNetInHub goes into the fields and is stored without
 * a save.
 */
#include "inhubsettingdialog.h"

#include "config/devicesettingini.h"
#include "links/inhubsettings.h"
#include "widgets/fonts.h"
#include "widgets/formwidgets.h"
#include "widgets/mymessagebox.h"
#include "widgets/vxlpushbutton.h"

#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {

const char kFieldStyle[] = "border-radius: 5px;  border: 1px solid gray;";
// Matches four dotted numbers of 0 to 255. Leading zeros pass up to three digits, so "007" fits as
// one part while "256" does not.
const char kIpPattern[] = "^((25[0-5]|2[0-4][0-9]|[0-1]?[0-9]?[0-9])\\.){3}"
                          "(25[0-5]|2[0-4][0-9]|[0-1]?[0-9]?[0-9])$";

// Radio buttons with the same parent exclude each other in Qt, so the parent passed here decides
// the group.
QRadioButton* formRadio(QWidget* parent, const char* name, const QRect& rect)
{
    auto* radio = new QRadioButton(parent);
    radio->setObjectName(QLatin1String(name));
    radio->setGeometry(rect);
    return radio;
}

} // namespace

void Ui_InHubSettingDialog::setupUi(QDialog* dialog)
{
    dialog->resize(480, 272);
    pushButton_Back = VXLPushButton::formButton(dialog, "pushButton_Back", QRect(7, 4, 112, 63));
    label_TargetPort = FormWidgets::label(dialog, "label_TargetPort", QRect(10, 200, 131, 21));
    lineEdit_TargetIP = FormWidgets::field(dialog, "lineEdit_TargetIP", QRect(150, 150, 200, 35),
                                           QLatin1String(kFieldStyle));
    groupBox = new QGroupBox(dialog);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setGeometry(10, 80, 461, 41);
    // Positions are relative to the group box: (80, 10) inside a box at (10, 80) appears at (90,
    // 90) on the dialog.
    radioButton_Auto = formRadio(groupBox, "radioButton_Auto", QRect(80, 10, 131, 21));
    radioButton_Manual = formRadio(groupBox, "radioButton_Manual", QRect(260, 10, 141, 21));
    label_TargetIP = FormWidgets::label(dialog, "label_TargetIP", QRect(10, 160, 131, 21));
    lineEdit_TargetPort = FormWidgets::field(dialog, "lineEdit_TargetPort",
                                             QRect(150, 190, 200, 35), QLatin1String(kFieldStyle));
    pushButton_Save = VXLPushButton::formButton(dialog, "pushButton_Save", QRect(361, 4, 112, 63));
}

InHubSettingDialog::InHubSettingDialog(QWidget* parent)
    : BaseStyleDialog(parent), ui(new Ui_InHubSettingDialog)
{
    // The struct's pointers hold no valid value until setupUi has run, so it comes before the two
    // calls that use them.
    ui->setupUi(this);
    InitDialog();
    SetSoltFunction();
}

InHubSettingDialog::~InHubSettingDialog()
{
    // Frees the struct alone; it has no destructor of its own, and child widgets go with their
    // parent.
    delete ui;
}

void InHubSettingDialog::InitDialog()
{
    const QString menu = QStringLiteral(":/images_43/menu");
    const QFont font = Fonts::languageFont(FONT_SIZE);
    ui->pushButton_Back->setPicName(menu);
    ui->pushButton_Back->setText(tr("返 回"));
    ui->pushButton_Back->setFont(font, false);
    ui->pushButton_Save->setPicName(menu);
    ui->pushButton_Save->setText(tr("保 存"));
    ui->pushButton_Save->setFont(font, false);
    ui->radioButton_Auto->setText(tr("自动"));
    ui->radioButton_Manual->setText(tr("手动"));
    ui->label_TargetIP->setText(tr("IP"));
    ui->label_TargetPort->setText(tr("端口号"));
    const QList<QWidget*> texts = {ui->radioButton_Auto,  ui->radioButton_Manual,
                                   ui->label_TargetIP,    ui->label_TargetPort,
                                   ui->lineEdit_TargetIP, ui->lineEdit_TargetPort};
    for (QWidget* widget : texts)
        widget->setFont(font);

    // The validators stop typed characters that cannot lead to a match, such as a final 6 after
    // "6553" in the port. Text set by setText is not checked.
    ui->lineEdit_TargetIP->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QLatin1String(kIpPattern)), this));
    ui->lineEdit_TargetPort->setValidator(new QIntValidator(0, 65535, this));

    const NetInHubInfo info = DeviceSettingIni::Instance()->getInHubInfo();
    // Any stored value other than Manual is shown as automatic.
    const bool manual = info.ConnectType == InHubSettings::Manual;
    ui->radioButton_Manual->setChecked(manual);
    ui->radioButton_Auto->setChecked(!manual);
    // Needed here because setChecked does not emit clicked, which is what the radio slots listen
    // to.
    SetEditEnable(manual);
    ui->lineEdit_TargetIP->setText(info.IP);
    ui->lineEdit_TargetPort->setText(QString::number(info.Port));
}

void InHubSettingDialog::SetSoltFunction()
{
    connect(ui->pushButton_Back, &VXLPushButton::clicked, this, &QDialog::close);
    connect(ui->pushButton_Save, &VXLPushButton::clicked, this,
            &InHubSettingDialog::Slot_OnSaveClicked);
    connect(ui->radioButton_Auto, &QRadioButton::clicked, this,
            &InHubSettingDialog::Slot_OnRadioAutoClicked);
    connect(ui->radioButton_Manual, &QRadioButton::clicked, this,
            &InHubSettingDialog::Slot_OnRadioManualClicked);
    InHubSettings::joinLanManager(this, &InHubSettingDialog::Signal_ConnectTypeChanged,
                                  &InHubSettingDialog::Slot_OnGetNetInHub);
}

// Disabled fields refuse typing but still take setText, so a hub address can appear in automatic
// mode too. The result is true in both cases.
bool InHubSettingDialog::SetEditEnable(bool enable)
{
    ui->lineEdit_TargetIP->setEnabled(enable);
    ui->lineEdit_TargetPort->setEnabled(enable);
    return true;
}

void InHubSettingDialog::Slot_OnSaveClicked()
{
    const NetInHubInfo info =
        InHubSettings::choice(ui->radioButton_Manual->isChecked(), ui->lineEdit_TargetIP->text(),
                              ui->lineEdit_TargetPort->text());
    // The signal goes out before the box below opens, so it does not wait for the operator to
    // close it.
    if (InHubSettings::store(info))
        emit Signal_ConnectTypeChanged(info.ConnectType, info.IP, info.Port);
    myMessageBox box(tr("保存成功"), 1, QString());
    box.exec();
}

// Changes what can be typed and nothing else: the text stays, and the choice is stored when Save
// is tapped.
void InHubSettingDialog::Slot_OnRadioAutoClicked()
{
    SetEditEnable(false);
}

void InHubSettingDialog::Slot_OnRadioManualClicked()
{
    SetEditEnable(true);
}

// Leaves the radio buttons as they are and replaces the text in both modes.
void InHubSettingDialog::Slot_OnGetNetInHub(QString strIp, int iPort)
{
    ui->lineEdit_TargetIP->setText(strIp);
    ui->lineEdit_TargetPort->setText(QString::number(iPort));
    InHubSettings::storeHubAddress(strIp, iPort);
}
