/*
 * Builds six sample buttons from one table and turns a click into the patient's sample type. Each
 * button's slot passes its fixed source text to choose(), which translates it, stores it in the
 * session and accepts. Leaving by the back button stores nothing.
 */
#include "immselectswatchtypedialog.h"

#include "config/interfacelanguage.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

ImmSelectSwatchTypeDialog::ImmSelectSwatchTypeDialog(TestSession& session, QWidget* parent)
    : BaseStyleDialog(parent), m_session(session)
{
    resize(480, 272);
    setWindowTitle(tr("Dialog"));
    m_backText = tr("返 回");
    m_cancelText = tr("取 消 检 测");
    pushButton_back = VXLPushButton::formButton(this, "pushButton_back", QRect(7, 4, 112, 63));
    pushButton_back->setPicName(QStringLiteral(":/images_43/menu"));
    const bool quick = m_session.immuneMode != 0;
    pushButton_back->setText(quick ? m_cancelText : m_backText);
    // The button moves to the right edge: 361 + 112 = 473 leaves 7 of the 480 pixels free, the
    // same margin as on the left.
    if (quick)
        pushButton_back->move(361, 4);
    pushButton_back->setFont(Fonts::languageFont(FONT_SIZE_MIDDLE), false);
    connect(pushButton_back, &VXLPushButton::clicked, this, &QDialog::close);

    const int language = InterfaceLanguage::current();
    // The row holds the address of the member pointer, so the loop can store the new button in the
    // right member, and the slot to connect to it.
    struct Row
    {
        VXLPushButton** button;
        const char* name;
        QPoint at;
        QString caption;
        bool small;
        void (ImmSelectSwatchTypeDialog::*slot)();
    };
    // Two columns of 230 pixels start at 7 and 243, which leaves a gap of 6; rows are 47 apart for
    // a height of 44. Two long captions take the small font in one language each.
    const Row rows[] = {
        {&pushButton_whole,
         "pushButton_whole",
         {7, 105},
         tr("全  血"),
         false,
         &ImmSelectSwatchTypeDialog::selectwhole},
        {&pushButton_serum,
         "pushButton_serum",
         {243, 105},
         tr("血  清"),
         false,
         &ImmSelectSwatchTypeDialog::selectserum},
        {&pushButton_plasm,
         "pushButton_plasm",
         {7, 152},
         tr("血  浆"),
         false,
         &ImmSelectSwatchTypeDialog::selectplasm},
        {&pushButton_stool,
         "pushButton_stool",
         {243, 152},
         tr("粪  便"),
         false,
         &ImmSelectSwatchTypeDialog::selectstool},
        {&pushButton_cell,
         "pushButton_cell",
         {7, 199},
         tr("结膜上皮细胞 "),
         language == 7,
         &ImmSelectSwatchTypeDialog::selectcell},
        {&pushButton_oral,
         "pushButton_oral",
         {243, 199},
         tr("口腔上皮细胞 "),
         language == 6,
         &ImmSelectSwatchTypeDialog::selectoral},
    };
    for (const Row& row : rows) {
        auto* button = VXLPushButton::formButton(this, row.name, QRect(row.at, QSize(230, 44)));
        button->setPicName(QStringLiteral(":/images_43/button"));
        button->setText(row.caption);
        button->setFont(Fonts::languageFont(row.small ? FONT_SIZE_SMALL : FONT_SIZE_MIDDLE), false);
        connect(button, &VXLPushButton::clicked, this, row.slot);
        *row.button = button;
    }
    setAttribute(Qt::WA_DeleteOnClose);
}

ImmSelectSwatchTypeDialog::~ImmSelectSwatchTypeDialog() = default;

// The argument must be a literal marked with QT_TR_NOOP, since the translation tools cannot
// extract text from a variable passed to tr(). The type is stored before accept(), so it is in
// place when the caller resumes.
void ImmSelectSwatchTypeDialog::choose(const char* sampleType)
{
    m_session.patient.setSwatchType(tr(sampleType));
    accept();
}

void ImmSelectSwatchTypeDialog::selectwhole()
{
    // The stored text has no padding spaces, unlike the button's caption, so the two are separate
    // translation entries.
    choose(QT_TR_NOOP("全血"));
}

void ImmSelectSwatchTypeDialog::selectserum()
{
    choose(QT_TR_NOOP("血清"));
}

void ImmSelectSwatchTypeDialog::selectplasm()
{
    choose(QT_TR_NOOP("血浆"));
}

void ImmSelectSwatchTypeDialog::selectstool()
{
    choose(QT_TR_NOOP("粪便"));
}

void ImmSelectSwatchTypeDialog::selectcell()
{
    choose(QT_TR_NOOP("结膜上皮细胞"));
}

void ImmSelectSwatchTypeDialog::selectoral()
{
    choose(QT_TR_NOOP("口腔上皮细胞"));
}
