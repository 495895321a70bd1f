/*
 * Edits three lines of report header text, loading them from DeviceSettingIni on construction and
 * writing them back on closing. The hospital and dealer fields share one QuenorIM keyboard, which
 * talks to the dialog through signals: it asks for the current text with gettextIm, gets it
 * through linetext, and delivers the result with setCommitString. Both directions pick the field
 * by focus at that moment.
 */
#include "organizationcustomdialog.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "settings/ui/settingspage.h"
#include "widgets/fonts.h"
#include "widgets/inputpanelrouter.h"
#include "widgets/quenorim.h"
#include "widgets/vxlpushbutton.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// Fields start at x 140, exactly where the 140-pixel labels end, and a label and its field take
// the same y. Rows 50 apart with a height of 40 leave a gap of 10.
QLineEdit* headerField(QWidget* parent, const char* name, int y)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(140, y, 300, 40);
    field->setStyleSheet(QStringLiteral("border-radius: 5px;  border: 1px solid gray;"));
    return field;
}

QLabel* headerLabel(QWidget* parent, const char* name, const QString& text, int y)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(0, y, 140, 40);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Languages 6 and 7 get a smaller label font; the fields keep kFontSize in every language.
int labelSize()
{
    switch (InterfaceLanguage::current()) {
    case 6:
        return 18;
    case 7:
        return 17;
    default:
        return SettingsPage::kFontSize;
    }
}

} // namespace

OrganizationCustomDialog::OrganizationCustomDialog(QWidget* parent)
    : BaseStyleDialog(parent), m_backText(tr("返 回"))
{
    setWindowTitle(tr("Dialog"));
    lineEdit_hospital = headerField(this, "lineEdit_hospital", 100);
    pushButton_back = SettingsPage::menuButton(this, "pushButton_back", m_backText, 7);
    label_hospital = headerLabel(this, "label_hospital", tr("医院名称："), 100);
    label_phone = headerLabel(this, "label_phone", tr("手机号："), 150);
    lineEdit_phone = headerField(this, "lineEdit_phone", 150);
    label_dealer = headerLabel(this, "label_dealer", tr("经销商公司名："), 200);
    lineEdit_dealer = headerField(this, "lineEdit_dealer", 200);
    connect(pushButton_back, &VXLPushButton::clicked, this, &QDialog::close);
    // Runs last because it sets fonts, focus and texts on the widgets created above.
    InitDialog();
}

void OrganizationCustomDialog::InitDialog()
{
    const QFont font = Fonts::languageFont(SettingsPage::kFontSize);
    for (QLineEdit* field : {lineEdit_hospital, lineEdit_phone, lineEdit_dealer})
        field->setFont(font);
    const QFont labels = Fonts::languageFont(labelSize());
    for (QLabel* label : {label_hospital, label_phone, label_dealer})
        label->setFont(labels);
    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the dialog itself passes on to the hospital field.
    setFocusProxy(lineEdit_hospital);
    // One keyboard serves two fields. The phone field is not attached to it, and keyboardField()
    // leaves that field out as well.
    auto* keyboard = new QuenorIM(true);
    InputPanelRouter::setInputContext(lineEdit_hospital, keyboard);
    InputPanelRouter::setInputContext(lineEdit_dealer, keyboard);
    connect(keyboard, &QuenorIM::setCommitString, this, &OrganizationCustomDialog::setCommitString);
    connect(keyboard, &QuenorIM::gettextIm, this, &OrganizationCustomDialog::sendsystext);
    connect(this, &OrganizationCustomDialog::linetext, keyboard, &QuenorIM::Imlinetext);
    const HosptialInfo header = DeviceSettingIni::Instance()->getHosptialinfo();
    lineEdit_hospital->setText(header.reporttitle);
    lineEdit_phone->setText(header.phone);
    lineEdit_dealer->setText(header.dealer);
}

QLineEdit* OrganizationCustomDialog::keyboardField() const
{
    if (lineEdit_hospital->hasFocus())
        return lineEdit_hospital;
    if (lineEdit_dealer->hasFocus())
        return lineEdit_dealer;
    return nullptr;
}

void OrganizationCustomDialog::setCommitString(QString str)
{
    // The committed text replaces the whole content of the field. With the focus elsewhere, for
    // example in the phone field, it is dropped.
    if (QLineEdit* field = keyboardField())
        field->setText(str);
}

void OrganizationCustomDialog::sendsystext()
{
    // Answers the keyboard's request with the focused field's text; without such a field no answer
    // is sent.
    if (QLineEdit* field = keyboardField())
        emit linetext(field->text());
}

void OrganizationCustomDialog::closeEvent(QCloseEvent* event)
{
    // All three texts are written whether or not they changed, and an empty field is stored as an
    // empty text.
    HosptialInfo header;
    header.reporttitle = lineEdit_hospital->text();
    header.phone = lineEdit_phone->text();
    header.dealer = lineEdit_dealer->text();
    DeviceSettingIni::Instance()->setHosptialinfo(header);
    event->accept();
}
