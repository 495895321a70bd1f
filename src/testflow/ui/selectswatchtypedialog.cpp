/*
 * Lets the user pick the sample type and records it in the session as a text and a code. The
 * constructor creates the buttons, and InitDialog then dresses them and arranges them by what is
 * offered. Serum and plasma pass through a prompt first, whole blood does not; all three end in
 * the same method, which writes the session and accepts.
 */
#include "selectswatchtypedialog.h"

#include "config/interfacelanguage.h"
#include "settings/ui/paneltypehelpdialog.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

SelectSwatchTypeDialog::SelectSwatchTypeDialog(SampleTypeSelect& offered, TestSession& session,
                                               QWidget* parent)
    : BaseStyleDialog(parent), ui(new Form), m_offered(offered), m_session(session)
{
    resize(480, 272);
    ui->pushButton_back = VXLPushButton::formButton(this, "pushButton_back", QRect(7, 4, 112, 63));
    ui->pushButton_plasm =
        VXLPushButton::formButton(this, "pushButton_plasm", QRect(7, 176, 230, 44));
    ui->pushButton_serum =
        VXLPushButton::formButton(this, "pushButton_serum", QRect(243, 129, 230, 44));
    ui->pushButton_whole =
        VXLPushButton::formButton(this, "pushButton_whole", QRect(7, 129, 230, 44));
    connect(ui->pushButton_whole, &VXLPushButton::clicked, this,
            &SelectSwatchTypeDialog::selectwhole);
    connect(ui->pushButton_serum, &VXLPushButton::clicked, this,
            &SelectSwatchTypeDialog::selectserum);
    connect(ui->pushButton_plasm, &VXLPushButton::clicked, this,
            &SelectSwatchTypeDialog::selectplasm);
    connect(ui->pushButton_back, &VXLPushButton::clicked, this, &SelectSwatchTypeDialog::close);
    setAttribute(Qt::WA_DeleteOnClose);
    InitDialog();
}

SelectSwatchTypeDialog::~SelectSwatchTypeDialog()
{
    // Frees only the struct of pointers; it has no destructor that would touch the buttons.
    delete ui;
}

void SelectSwatchTypeDialog::InitDialog()
{
    m_backText = tr("返 回");
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    // These captions are spaced for the buttons. The texts stored in the session have no spaces,
    // so they are separate translation entries.
    const std::pair<VXLPushButton*, QString> buttons[] = {{ui->pushButton_back, m_backText},
                                                          {ui->pushButton_plasm, tr("血  浆")},
                                                          {ui->pushButton_serum, tr("血  清")},
                                                          {ui->pushButton_whole, tr("全  血")}};
    for (const auto& [button, caption] : buttons) {
        button->setPicName(button == ui->pushButton_back ? QStringLiteral(":/images_43/menu")
                                                         : QStringLiteral(":/images_43/button"));
        button->setText(caption);
        button->setFont(font, false);
    }
    // One of serum and plasma: both buttons on one row.
    if (m_offered.Serum == 1 && m_offered.Plasma == 0) {
        // Serum 1 and plasma 0: the two buttons left move from y 129 to 142. With both flags at 1
        // neither branch runs, and the three buttons keep their two rows.
        ui->pushButton_plasm->hide();
        ui->pushButton_whole->move(7, 142);
        ui->pushButton_serum->move(243, 142);
    } else if (m_offered.Serum == 0 && m_offered.Plasma == 1) {
        ui->pushButton_serum->hide();
        ui->pushButton_whole->move(7, 142);
        // Plasma moves from the lower left to the right-hand place that serum has given up.
        ui->pushButton_plasm->move(243, 142);
    }
}

// The text follows the interface language, the code does not.
void SelectSwatchTypeDialog::choose(const QString& text, int code)
{
    m_session.patient.setSwatchType(text);
    m_session.sampleType = code;
    accept();
}

// Asks only under Chinese and while the setting differs from 1. After a refusal the chooser stays
// open and the session is unchanged.
bool SelectSwatchTypeDialog::serumPromptAccepted()
{
    if (InterfaceLanguage::current() != InterfaceLanguage::CH ||
        DeviceSettingIni::Instance()->getSwatchtype() == 1)
        return true;
    PanelTypeHelpDialog prompt(PanelTypeHelpDialog::Centrifuged, this);
    return prompt.exec() == QDialog::Accepted;
}

void SelectSwatchTypeDialog::selectwhole()
{
    choose(tr("全血"), WHOLE_BLOOD);
}

void SelectSwatchTypeDialog::selectserum()
{
    if (serumPromptAccepted())
        choose(tr("血清"), SERUM);
}

void SelectSwatchTypeDialog::selectplasm()
{
    if (serumPromptAccepted())
        choose(tr("血浆"), PLASMA);
}
