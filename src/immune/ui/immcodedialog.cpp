/*
 * Turns a decoded card code into one of three outcomes: back, rescan or accept. checkDecoded()
 * fills the session and lets the first failed test decide, so a later test may rely on the earlier
 * ones; a card that passes them goes on to confirm(). The project table filled at construction
 * serves both the test for a known project and the name shown in the question.
 */
#include "immcodedialog.h"

#include "disc/dravikcode.h"
#include "immune/immcardcheck.h"
#include "platform/clock.h"
#include "store/sqliteinterface.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/vxlpushbutton.h"

namespace {

// "是" rescans, anything else goes back.
bool rescanAsked(const QString& text)
{
    myMessageBox box(text, 2, QString());
    return box.exec() == 1;
}

} // namespace

ImmCodeDialog::ImmCodeDialog(TestSession& session, QWidget* parent)
    : CodeScreen(QRect(7, 4, 118, 66), parent), m_session(session)
{
    setWindowTitle(tr("Dialog"));
    InitDialog();
    InsertProjectENZHHash();
    // The dialog deletes itself on close, so it must be created on the heap.
    setAttribute(Qt::WA_DeleteOnClose);
}

ImmCodeDialog::~ImmCodeDialog() = default;

void ImmCodeDialog::InitDialog()
{
    m_backText = tr("返 回");
    m_cancelText = tr("取 消 检 测");
    VXLPushButton* back = backButton();
    back->setPicName(QStringLiteral(":/images_43/menu"));
    if (m_session.immuneMode != 0) {
        back->setText(m_cancelText);
        back->move(361, 4);
    } else {
        back->setText(m_backText);
    }
    back->setFont(Fonts::languageFont(FONT_SIZE_MIDDLE), false);
}

void ImmCodeDialog::InsertProjectENZHHash()
{
    m_projects = ImmCardCheck::projectNames();
}

QString ImmCodeDialog::prompt() const
{
    return tr("请扫描检测卡信息");
}

ImmCodeDialog::Outcome ImmCodeDialog::checkDecoded()
{
    const DravikCode decoded = DravikCode::current();
    // These fields are written before any test, so a refused card stays in the session until
    // another scan overwrites it; they count only after Accept.
    m_session.card = decoded.imminfo;
    m_session.record.qrcode = decoded.immcode;
    const ImmCodeInfo card = m_session.card;

    if (ImmCardCheck::expired(card.date, Clock::now().date())) {
        qInfo().noquote() << "card refused: 0212, made" << card.date;
        myMessageBoxtwo box(tr("故障码：0212"), 2, tr("检测卡已过期,请更换检测卡"), QString(),
                            QString(), QString());
        box.seterr();
        return box.exec() == 1 ? Outcome::Rescan : Outcome::Back;
    }
    const PanelLotIndex identity = ImmCardCheck::identityOf(card);
    // Serial 0 skips the database lookup, so such a card is not refused as used.
    if (card.serial != 0 && SqliteInterface::Instance()->isImmPanelLotIndexDuplicate(identity))
        return rescanAsked(tr("检测卡二维码已使用过,请勿重复扫描")) ? Outcome::Rescan
                                                                    : Outcome::Back;
    m_session.disc = identity;
    // Without this test confirm() would ask about an empty name, as value() yields an empty string
    // for an unknown index.
    if (!m_projects.contains(card.projectindex))
        return rescanAsked(tr("二维码信息有误,请重新扫描")) ? Outcome::Rescan : Outcome::Back;
    return confirm(card);
}

ImmCodeDialog::Outcome ImmCodeDialog::confirm(const ImmCodeInfo& card)
{
    myMessageBox question(tr("确定检测\"%1\"").arg(m_projects.value(card.projectindex)), 2,
                          QString());
    if (question.exec() != 1)
        return Outcome::Back;
    const bool quick = m_session.immuneMode == ImmCardCheck::Quick;
    const QString text = ImmCardCheck::prompt(
        card.projectindex, quick ? ImmCardCheck::Quick : ImmCardCheck::Standard, card.testtime);
    // No text means there is nothing to confirm; the species step is skipped too.
    if (text.isEmpty())
        return Outcome::Accept;
    myMessageBoxtwo box(QString(), 2, QString(), QString(), QString(), QString());
    box.setprompt(text, 1);
    if (box.exec() != 1)
        return Outcome::Back;
    // Set only after the prompt is confirmed, so declining leaves the patient unchanged; an empty
    // species keeps the present one.
    const QString species = ImmCardCheck::quickSpecies(card.projectindex);
    if (quick && !species.isEmpty())
        m_session.patient.setSpecies(species);
    return Outcome::Accept;
}
