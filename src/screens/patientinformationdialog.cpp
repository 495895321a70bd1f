/*
 * Collects a patient's data on two pages and writes it into a record held by reference.
 * Construction builds the widgets, then gives them texts, fonts and a keyboard, and last starts
 * the ID reader. Input arrives by signals: the reader fills the ID, the pickers set species and
 * sex, and the keyboard serves whichever name field has the focus. The record stays untouched
 * until Pagenext() confirms the last page; cancel() leaves without writing it. The scan routing is
 * shared with the rest of the program, so it is switched back on confirm and again in the
 * destructor.
 */
#include "patientinformationdialog.h"

#include "checkcanceldialog.h"
#include "selectsexdialog.h"
#include "store/patientinfo.h"

#include "config/interfacelanguage.h"
#include "instrument/scanrouting.h"
#include "refrange/referencerangeinterface.h"
#include "screens/immselectspeciesdialog.h"
#include "testflow/patientidreader.h"
#include "testflow/scanbeep.h"
#include "widgets/fonts.h"
#include "widgets/inputpanelrouter.h"
#include "widgets/mymessagebox.h"
#include "widgets/quenorim.h"
#include "widgets/vxlpushbutton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSharedPointer>
#include <QStackedWidget>
#include <QTimer>

namespace {

// The values are the positions of the entries in the unit box. InitDialog() has to add the entries
// in this order, because ageInDays() chooses its factor by the index.
enum AgeUnit
{
    Years = 0,
    Months = 1,
    Days = 2
};

// The fields carry a rounded grey border only: the picture the original
// form names is not among the program's resources.
const char kFieldStyle[] = "border-radius: 5px;  border: 1px solid gray;";

QLabel* fieldLabel(QWidget* page, const char* name, const QRect& rect)
{
    auto* label = new QLabel(page);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit* field(QWidget* page, const char* name, const QRect& rect)
{
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(rect);
    edit->setFrame(false);
    edit->setStyleSheet(QLatin1String(kFieldStyle));
    return edit;
}

// Sets the text colour for all three colour groups, so the label stays red when the window is
// inactive or the label disabled. It starts from the label's own palette to keep the other
// colours.
void paintRed(QLabel* label)
{
    QPalette palette = label->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, Qt::red);
    label->setPalette(palette);
}

} // namespace

PatientInformationDialog::PatientInformationDialog(const RunEnd& run, PatientInfo& patient,
                                                   QWidget* parent)
    : PatientInformationDialog(patient, 0, parent)
{
    // Set only after the delegated constructor has run, so buildForm(), InitDialog() and
    // chooseReader() must not rely on it. The form keeps just the address: the run has to outlive
    // it.
    m_run = &run;
}

PatientInformationDialog::PatientInformationDialog(PatientInfo& patient, int speciesMode,
                                                   QWidget* parent)
    : BaseStyleDialog(parent), m_patient(patient), m_speciesMode(speciesMode)
{
    // The order matters: InitDialog() fills widgets that buildForm() creates, and the reader comes
    // last because its signals write into the ID field.
    buildForm();
    InitDialog();
    chooseReader();
}

PatientInformationDialog::~PatientInformationDialog()
{
    // After a confirm or a cancel this is the second stop, so the reader's stop() has to tolerate
    // being repeated.
    stopReader();
    // Nothing takes IDs any more: the readers deliver disc codes again.
    ScanRouting::setPatientIds(false);
}

void PatientInformationDialog::buildForm()
{
    resize(480, 272);
    pushButton_cancel = VXLPushButton::formButton(this, "pushButton_cancel", QRect(7, 4, 112, 63));
    pushButton_Up = VXLPushButton::formButton(this, "pushButton_Up", QRect(125, 4, 112, 63));
    pushButton_Next = VXLPushButton::formButton(this, "pushButton_Next", QRect(243, 4, 112, 63));
    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 75, 480, 197);
    // Both pages are made without a parent; addWidget() below hands them to the stacked widget,
    // which then owns them. Their order there gives the indexes 0 and 1 that the paging uses.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    auto* page2 = new QWidget;
    page2->setObjectName(QStringLiteral("page_2"));
    stackedWidget->addWidget(page);
    stackedWidget->addWidget(page2);

    label_species = fieldLabel(page, "label_species", QRect(0, 5, 170, 42));
    pushButton_species =
        VXLPushButton::formButton(page, "pushButton_species", QRect(175, 5, 227, 42));
    label_petname = fieldLabel(page, "label_petname", QRect(0, 53, 170, 42));
    lineEdit_petname = field(page, "lineEdit_petname", QRect(175, 53, 227, 42));
    label_age = fieldLabel(page, "label_age", QRect(0, 100, 170, 42));
    lineEdit_age = field(page, "lineEdit_age", QRect(175, 100, 100, 42));
    comboBox = new QComboBox(page);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->setGeometry(275, 100, 127, 42);
    comboBox->setStyleSheet(QStringLiteral("QComboBox{border-radius: 5px;  border: 1px solid "
                                           "gray;}QComboBox::drop-down{width:30px;}"));
    label_id = fieldLabel(page, "label_id", QRect(0, 147, 170, 42));
    lineEdit_id = field(page, "lineEdit_id", QRect(175, 147, 227, 42));

    label_mastername = fieldLabel(page2, "label_mastername", QRect(0, 53, 170, 42));
    lineEdit_mastername = field(page2, "lineEdit_mastername", QRect(175, 53, 227, 42));
    label_sex = fieldLabel(page2, "label_sex", QRect(0, 100, 170, 42));
    pushButton_sex = VXLPushButton::formButton(page2, "pushButton_sex", QRect(175, 100, 227, 42));
    label = new QLabel(page2);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(20, 170, 460, 21);

    connect(pushButton_Up, &VXLPushButton::clicked, this, &PatientInformationDialog::Pageup);
    connect(pushButton_Next, &VXLPushButton::clicked, this, &PatientInformationDialog::Pagenext);
    connect(pushButton_cancel, &VXLPushButton::clicked, this, &PatientInformationDialog::cancel);
    connect(pushButton_sex, &VXLPushButton::clicked, this, &PatientInformationDialog::setSex);
    connect(pushButton_species, &VXLPushButton::clicked, this,
            &PatientInformationDialog::setSpecies);
    // Focus given to the form goes on to the pet name, so the keyboard slots, which go by focus,
    // have a field to serve.
    setFocusProxy(lineEdit_petname);
    stackedWidget->setCurrentIndex(0);
}

void PatientInformationDialog::InitDialog()
{
    m_upText = tr("上 一 步");
    m_nextText = tr("下 一 步");
    m_cancelText = tr("取 消 检 测");
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    const std::pair<VXLPushButton*, QString> buttons[] = {{pushButton_cancel, m_cancelText},
                                                          {pushButton_Up, m_upText},
                                                          {pushButton_Next, m_nextText}};
    for (const auto& [button, caption] : buttons) {
        button->setPicName(QStringLiteral(":/images_43/menu"));
        button->setText(caption);
        button->setFont(font, false);
    }
    for (VXLPushButton* button : {pushButton_species, pushButton_sex}) {
        button->setPicName(QStringLiteral(":/images_43/input"));
        button->setFont(font, false);
    }
    const std::pair<QLabel*, QString> labels[] = {
        {label_species, tr("*宠物种类：")},   {label_petname, tr("宠物昵称：")},
        {label_age, tr("*宠物年龄：")},       {label_id, tr("病  历  号：")},
        {label_mastername, tr("主人姓名：")}, {label_sex, tr("宠物性别：")}};
    for (const auto& [fieldLabel, text] : labels) {
        fieldLabel->setText(text);
        fieldLabel->setFont(font);
    }
    const bool chinese = InterfaceLanguage::current() == InterfaceLanguage::CH;
    label->setText(tr("带 * 为必填选项"));
    label->setFont(Fonts::languageFont(chinese ? FONT_SIZE_MIDDLE : FONT_SIZE_SMALL));
    for (QLabel* required : {label, label_species, label_age})
        paintRed(required);
    lineEdit_petname->setFont(font);
    lineEdit_mastername->setFont(font);
    const QFont digits = Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_MIDDLE);
    lineEdit_id->setFont(digits);
    lineEdit_age->setFont(digits);
    comboBox->setFont(font);
    comboBox->addItems({tr("岁"), tr("月"), tr("天")});
    pushButton_Up->hide();

    // The name fields take letters (pinyin in Chinese); ID and age keep the
    // application's number panel.
    auto* keyboard = new QuenorIM(true);
    InputPanelRouter::setInputContext(lineEdit_petname, keyboard);
    InputPanelRouter::setInputContext(lineEdit_mastername, keyboard);
    // One keyboard serves both name fields. Its finished text comes in through setCommitString();
    // when it asks for the field's present text, sendsystext() answers by emitting linetext, which
    // goes back to the keyboard.
    connect(keyboard, &QuenorIM::setCommitString, this, &PatientInformationDialog::setCommitString);
    connect(keyboard, &QuenorIM::gettextIm, this, &PatientInformationDialog::sendsystext);
    connect(this, &PatientInformationDialog::linetext, keyboard, &QuenorIM::Imlinetext);
    // The species is the one value taken over from the record, so confirming without opening the
    // picker writes the same species back. The form's other fields do not load what the record
    // holds.
    setspecies(m_patient.getSpecies());
}

void PatientInformationDialog::chooseReader()
{
    m_reader = new PatientIdReader(this);
    // Connected before start(), so that an ID delivered straight away is not lost. A typed ID is
    // only entered, while a scanned one also beeps.
    connect(m_reader, &PatientIdReader::typed, this, &PatientInformationDialog::settext);
    connect(m_reader, &PatientIdReader::scanned, this, &PatientInformationDialog::settext_qrctrl);
    m_reader->start();
}

void PatientInformationDialog::stopReader()
{
    m_reader->stop();
}

void PatientInformationDialog::paintEvent(QPaintEvent* event)
{
    updateButtons();
    BaseStyleDialog::paintEvent(event);
}

void PatientInformationDialog::updateButtons()
{
    // The first page has nothing to go back to. Next stays on both pages, since on the last one it
    // confirms the form.
    pushButton_Up->setVisible(stackedWidget->currentIndex() != 0);
    pushButton_Next->show();
}

void PatientInformationDialog::settext(QString text)
{
    lineEdit_id->setText(text);
}

void PatientInformationDialog::settext_qrctrl(QString text)
{
    // A timer ends the beep instead of a wait here, so the ID appears at once and the form stays
    // responsive. When start() returns false, no stop is scheduled.
    if (ScanBeep::start())
        QTimer::singleShot(ScanBeep::kBeepMs, this, &PatientInformationDialog::setvolume);
    lineEdit_id->setText(text);
}

void PatientInformationDialog::setvolume()
{
    ScanBeep::stop();
}

// Replaces the whole text of the focused name field instead of adding to it, which fits the
// keyboard being given the field's present text by sendsystext(). With the focus elsewhere the
// text is dropped.
void PatientInformationDialog::setCommitString(QString text)
{
    QWidget* focused = focusWidget();
    if (focused == lineEdit_petname)
        lineEdit_petname->setText(text);
    else if (focused == lineEdit_mastername)
        lineEdit_mastername->setText(text);
}

void PatientInformationDialog::sendsystext()
{
    QWidget* focused = focusWidget();
    if (focused == lineEdit_petname)
        emit linetext(lineEdit_petname->text());
    else if (focused == lineEdit_mastername)
        emit linetext(lineEdit_mastername->text());
}

void PatientInformationDialog::sendtext()
{
    emit linetext(lineEdit_id->text());
}

// Opens the picker; setsex(), which differs only in case, takes its answer. The answer arrives
// while exec() runs, and the shared pointer frees the picker when this method returns.
void PatientInformationDialog::setSex()
{
    QSharedPointer<SelectSexDialog> picker(new SelectSexDialog(this));
    connect(picker.data(), &SelectSexDialog::sendsex, this, &PatientInformationDialog::setsex);
    picker->exec();
}

void PatientInformationDialog::setsex(QString sex)
{
    // The code is kept for the record, and the button shows its translated name. An empty code
    // means unknown; a code outside these four is stored too but leaves the caption as it was.
    m_sex = sex;
    if (sex == QLatin1String("male"))
        pushButton_sex->setText(tr("雄性"));
    else if (sex == QLatin1String("female"))
        pushButton_sex->setText(tr("雌性"));
    else if (sex == QLatin1String("neuter"))
        pushButton_sex->setText(tr("中性"));
    else if (sex.isEmpty())
        pushButton_sex->setText(tr("未知"));
}

void PatientInformationDialog::setSpecies()
{
    // The picker deletes itself when it closes.
    auto* picker = new ImmSelectSpeciesDialog(m_speciesMode, this);
    connect(picker, &ImmSelectSpeciesDialog::sendspecies, this,
            &PatientInformationDialog::setspecies);
    // The result of exec() is not used, since the choice comes by signal. Closing without a choice
    // leaves the species as it was.
    picker->exec();
}

void PatientInformationDialog::setspecies(QString species)
{
    m_species = species;
    pushButton_species->setText(ReferenceRangeInterface::getSpeciesShowName(species));
}

void PatientInformationDialog::Pageup()
{
    if (stackedWidget->currentIndex() >= 1)
        stackedWidget->setCurrentIndex(stackedWidget->currentIndex() - 1);
    updateButtons();
}

// Converts the entered age with fixed lengths of 365 days a year and 30 days a month: 2 years give
// 730, 3 months give 90, and 5 days stay 5. Text that is not a whole number, or is too large for
// an int, counts as 0, because toInt() returns 0 on failure.
int PatientInformationDialog::ageInDays() const
{
    const int n = lineEdit_age->text().toInt(nullptr, 10);
    switch (comboBox->currentIndex()) {
    case Years:
        return 365 * n;
    case Months:
        return 30 * n;
    default:
        return n;
    }
}

void PatientInformationDialog::Pagenext()
{
    // With two pages this branch runs at index 0 only: it turns the page, provided the age field
    // is not empty. At index 1 the code below confirms the form.
    if (stackedWidget->currentIndex() < stackedWidget->count() - 1) {
        if (lineEdit_age->text().isEmpty()) {
            myMessageBox box(tr("请输入宠物年龄"), 1, QString());
            box.exec();
            return;
        }
        stackedWidget->setCurrentIndex(stackedWidget->currentIndex() + 1);
        updateButtons();
        return;
    }
    // This is a reference to the caller's own record, so the setters change it in place. They all
    // run before the signal, and a receiver sees the complete patient.
    PatientInfo& patient = m_patient;
    patient.setSpecies(m_species);
    patient.setPetName(lineEdit_petname->text());
    patient.setMasterName(lineEdit_mastername->text());
    patient.setAge(ageInDays());
    patient.setID(lineEdit_id->text());
    patient.setSex(m_sex);
    emit patientConfirmed(patient);
    stopReader();
    ScanRouting::setPatientIds(false);
    // Comes last because accept() emits finished(), the signal that releases a report held back by
    // PatientFormHold. By then the record must be filled and handed over.
    accept();
}

void PatientInformationDialog::cancel()
{
    // A form built through the protected constructor has no run to watch, so the button does
    // nothing here; a subclass brings its own cancel by overriding this slot.
    if (!m_run)
        return;
    myMessageBox box(tr("确定取消检测?确定后盘片将作废!"), 2, QString());
    // Only a result of 1 goes on; with anything else the form stays open, its reader still running
    // and the entries kept.
    if (box.exec() != 1)
        return;
    // Stopped ahead of the wait, whose event loop would otherwise still deliver scanned IDs to the
    // form. The scan routing is left to the destructor on this path.
    stopReader();
    // Has to come before the wait: the wait only watches the run and does not ask it to stop. If
    // no receiver stopped the run, exec() below would last until the run ended by itself.
    emit cancelConfirmed();
    CheckCancelDialog wait(*m_run, this);
    wait.exec();
    // A void disc has nothing left to type for: the form goes, and with it
    // the report's wait for it.
    reject();
}
