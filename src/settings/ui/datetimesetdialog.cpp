/*
 * Shows the current date and time and lets the user replace them by hand. A 100 ms timer copies
 * Clock::now() into the date button and the three fields for as long as refresh is true. Focusing
 * a field or opening the calendar clears the flag, and from then on the shown texts are the user's
 * entry. Save reads those texts back, hands them to ClockSetting::apply and, on success, lets the
 * timer run the display again. In mode 1, Exit refuses to close until ClockSet reports that the
 * clock was set.
 */
#include "datetimesetdialog.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "platform/clock.h"
#include "platform/clockset.h"
#include "settings/clocksetting.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/qcustomcalendarwidget.h"
#include "widgets/vxlpushbutton.h"

#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// The caller gives only the horizontal alignment; vertical centring is added here, so captions
// line up with the 36-pixel fields beside them.
QLabel* makeLabel(QDialog* dialog, const char* name, const QRect& rect, Qt::Alignment align)
{
    auto* label = new QLabel(dialog);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

QLineEdit* makeField(QDialog* dialog, const char* name, int x)
{
    auto* field = new QLineEdit(dialog);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(x, 190, 56, 36);
    field->setAlignment(Qt::AlignCenter);
    return field;
}

// Pads to two places with a zero, so 7 becomes "07" and 45 stays "45".
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

void Ui_DateTimeSetDialog::setupUi(QDialog* dialog)
{
    dialog->resize(480, 272);
    pushButton_Back = VXLPushButton::formButton(dialog, "pushButton_Back", QRect(7, 4, 112, 63));
    pushButton_save = VXLPushButton::formButton(dialog, "pushButton_save", QRect(361, 4, 112, 63));
    pushButton_auto = VXLPushButton::formButton(dialog, "pushButton_auto", QRect(7, 80, 230, 44));
    label_date = makeLabel(dialog, "label_date", QRect(20, 140, 110, 36), Qt::AlignRight);
    pushButton_date = new QPushButton(dialog);
    pushButton_date->setObjectName(QStringLiteral("pushButton_date"));
    pushButton_date->setGeometry(136, 140, 200, 36);
    // Without focus, a press on the date button leaves the keyboard focus where it was.
    pushButton_date->setFocusPolicy(Qt::NoFocus);
    pushButton_date->setStyleSheet(
        QStringLiteral("background-color: rgb(255, 255, 255); border: 1px solid gray;"));
    label_time = makeLabel(dialog, "label_time", QRect(20, 190, 110, 36), Qt::AlignRight);
    lineEdit_hour = makeField(dialog, "lineEdit_hour", 136);
    label_hour = makeLabel(dialog, "label_hour", QRect(194, 190, 40, 36), Qt::AlignCenter);
    lineEdit_minute = makeField(dialog, "lineEdit_minute", 236);
    label_minute = makeLabel(dialog, "label_minute", QRect(294, 190, 40, 36), Qt::AlignCenter);
    lineEdit_second = makeField(dialog, "lineEdit_second", 336);
    label_second = makeLabel(dialog, "label_second", QRect(394, 190, 40, 36), Qt::AlignCenter);
}

DateTimeSetDialog::DateTimeSetDialog(int mode, QWidget* parent)
    : BaseStyleDialog(parent), ui(new Ui_DateTimeSetDialog), m_mode(mode)
{
    ui->setupUi(this);
    setWindowTitle(tr("Dialog"));
    backText = tr("返 回");
    saveText = tr("保 存");
    ui->pushButton_Back->setPicName(QStringLiteral(":/images_43/menu"));
    ui->pushButton_save->setPicName(QStringLiteral(":/images_43/menu"));
    ui->pushButton_Back->setText(backText);
    ui->pushButton_save->setText(saveText);
    ui->pushButton_auto->setText(tr("自动同步"));
    ui->label_date->setText(tr("日期："));
    ui->label_time->setText(tr("时间："));
    ui->label_hour->setText(tr("时"));
    ui->label_minute->setText(tr("分"));
    ui->label_second->setText(tr("秒"));
    setFonts();
    // Fills the fields at once; the timer's first tick comes only REFRESH_MS after its start.
    updatetime();
    if (m_mode == 1)
        ui->pushButton_auto->hide();

    // Created after the form's widgets as a child of the dialog, so it can cover them; it stays
    // hidden until setdate() shows it.
    calendar = new QCustomCalendarWidget(this);
    calendar->move(CALEDAR_X, CALEDAR_Y);
    calendar->setGridVisible(false);
    calendar->hide();
    connect(calendar, &QCalendarWidget::clicked, this, &DateTimeSetDialog::Pushclick);

    // The stored setting replaces the member's default of 1 before the button picture is chosen.
    timeState = DeviceSettingIni::Instance()->getTimeState();
    showTimeState();

    connect(ui->pushButton_Back, &VXLPushButton::clicked, this, &DateTimeSetDialog::Exit);
    connect(ui->pushButton_save, &VXLPushButton::clicked, this, &DateTimeSetDialog::Save);
    connect(ui->pushButton_auto, &VXLPushButton::clicked, this, &DateTimeSetDialog::settimestate);
    connect(ui->pushButton_date, &QPushButton::clicked, this, &DateTimeSetDialog::setdate);
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &DateTimeSetDialog::updatetime);
    timer->start(REFRESH_MS);
    // The fields' events pass through eventFilter() first, which is how the dialog learns that the
    // user has started to edit.
    for (QLineEdit* field : {ui->lineEdit_hour, ui->lineEdit_minute, ui->lineEdit_second})
        field->installEventFilter(this);
}

DateTimeSetDialog::~DateTimeSetDialog()
{
    // The struct is no QObject, so Qt does not delete it. The widgets it points to are children of
    // the dialog and go with it.
    delete ui;
}

void DateTimeSetDialog::setFonts()
{
    const QFont buttons = Fonts::languageFont(FONT_SIZE);
    for (VXLPushButton* button : {ui->pushButton_Back, ui->pushButton_save, ui->pushButton_auto})
        button->setFont(buttons, false);
    // Interface language 1 uses size 19 for labels and fields, the other languages 16; the three
    // menu buttons keep 19 in every language.
    const int size = InterfaceLanguage::current() == 1 ? FONT_SIZE : FONT_SMALL;
    const QFont labels = Fonts::languageFont(size);
    for (QLabel* label :
         {ui->label_date, ui->label_time, ui->label_hour, ui->label_minute, ui->label_second})
        label->setFont(labels);
    const QFont fields = Fonts::font(QStringLiteral("Noto Sans"), size);
    ui->pushButton_date->setFont(fields);
    for (QLineEdit* field : {ui->lineEdit_hour, ui->lineEdit_minute, ui->lineEdit_second})
        field->setFont(fields);
}

void DateTimeSetDialog::showTimeState()
{
    ui->pushButton_auto->setPicName(timeState == 1
                                        ? QStringLiteral(":/images_43/pushbuttonoption_ok")
                                        : QStringLiteral(":/images_43/pushbuttonoption"));
}

void DateTimeSetDialog::updatetime()
{
    // Without this test the next tick, at most 100 ms later, would overwrite what the user typed
    // or picked.
    if (!refresh)
        return;
    // One reading serves all four texts, so a change at midnight cannot pair the old day with the
    // new hour.
    const QDateTime now = Clock::now();
    ui->pushButton_date->setText(
        now.date().toString(ClockSetting::dateFormat(InterfaceLanguage::current())));
    ui->lineEdit_hour->setText(twoDigits(now.time().hour()));
    ui->lineEdit_minute->setText(twoDigits(now.time().minute()));
    ui->lineEdit_second->setText(twoDigits(now.time().second()));
}

bool DateTimeSetDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        refresh = false;
    // The event is only observed; passing it on lets the field take the focus as usual.
    return BaseStyleDialog::eventFilter(watched, event);
}

void DateTimeSetDialog::setdate()
{
    // This freezes the time fields too, not only the date. The calendar opens on the current day,
    // even if another day was picked before.
    refresh = false;
    calendar->setSelectedDate(Clock::now().date());
    calendar->show();
    calendar->raise();
}

void DateTimeSetDialog::Pushclick(QDate date)
{
    // The button's text is the only place the picked day is kept. Save() parses it with this same
    // format, so both must change together.
    ui->pushButton_date->setText(
        date.toString(ClockSetting::dateFormat(InterfaceLanguage::current())));
    calendar->hide();
}

void DateTimeSetDialog::settimestate()
{
    // A stored 1 becomes 0, and any other value becomes 1. The choice is written to the settings
    // immediately and does not wait for Save().
    timeState = timeState == 1 ? 0 : 1;
    showTimeState();
    DeviceSettingIni::Instance()->setTimeState(timeState);
}

void DateTimeSetDialog::Save()
{
    // Text that does not match the format gives an invalid QDate, which is passed on to apply() as
    // it is.
    const QDate date = QDate::fromString(ui->pushButton_date->text(),
                                         ClockSetting::dateFormat(InterfaceLanguage::current()));
    // After a refusal refresh is left unchanged, so an edited entry stays on the screen to be
    // corrected.
    if (!ClockSetting::apply(date, ui->lineEdit_hour->text(), ui->lineEdit_minute->text(),
                             ui->lineEdit_second->text())) {
        myMessageBox box(tr("系统日期及时间异常，请调整至当前日期、时间。"), 1, QString());
        box.exec();
        return;
    }
    // Set before the message box, whose own event loop keeps the timer running, so the clock
    // already moves again behind the message.
    refresh = true;
    ClockSet::markSet();
    qDebug() << "set datetime";
    myMessageBox box(tr("保存成功!"), 1, QString());
    box.exec();
}

void DateTimeSetDialog::Exit()
{
    // Only mode 1 asks whether the clock was set. In other modes the page closes at once and an
    // unsaved entry is dropped.
    if (m_mode == 1 && !ClockSet::wasSet()) {
        myMessageBoxtwo box(QString(), 1, QString(), QString(), QString(), QString());
        box.setprompt(tr("系统日期及时间异常，请调整至当前日期、时间。"), 1);
        box.exec();
        return;
    }
    close();
}
