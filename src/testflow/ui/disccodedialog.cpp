/*
 * Checks a decoded disc code and turns the result into Accept, Rescan or Back. check() takes the
 * first refusal found and lets refuse() explain it; a code without one passes through load(),
 * which fills the project and the corrections, and then confirm(), which asks the operator.
 * Project, lot, corrections and session are references to the caller's objects, so these must
 * outlive the dialog. Backing out in confirm() leaves in them what load() wrote.
 */
#include "disccodedialog.h"

#include "config/interfacelanguage.h"
#include "platform/clock.h"
#include "store/sqliteinterface.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/vxlpushbutton.h"

#include <QDebug>

using DiscCodeCheck::PanelGroup;
using DiscCodeCheck::Refusal;

namespace {

int oneAnswer(const QString& text)
{
    myMessageBox box(text, 1, QString());
    return box.exec();
}

int twoAnswers(const QString& text)
{
    myMessageBox box(text, 2, QString());
    return box.exec();
}

// The upgrade and commissioning prompts: one answer, black centred text.
int upgradePrompt(const QString& text)
{
    myMessageBoxtwo box(QString(), 1, QString(), QString(), QString(), QString());
    box.setprompt(text, 1);
    return box.exec();
}

} // namespace

DiscCodeDialog::DiscCodeDialog(BoxKinds kinds, int& ignored, int& lot, ProjectInfo& project,
                               QVector<CorrectInfo>& corrections, TestSession& session,
                               QWidget* parent)
    : CodeScreen(QRect(7, 4, 112, 63), parent), m_project(project), m_ignored(ignored), m_lot(lot),
      m_corrections(corrections), m_session(session), m_kinds(kinds)
{
    setWindowTitle(tr("Dialog"));
    InitDialog();
    SqliteInterface::Instance()->getProjectName(m_names);
    SqliteInterface::Instance()->getProjectENZHHash(m_displayNames);
    // Closing deletes the dialog, so it has to be created with new and its pointer not used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
}

DiscCodeDialog::~DiscCodeDialog() = default;

void DiscCodeDialog::InitDialog()
{
    m_backText = tr("返 回");
    backButton()->setPicName(QStringLiteral(":/images_43/menu"));
    backButton()->setText(m_backText);
    backButton()->setFont(Fonts::languageFont(FONT_SIZE_MIDDLE), false);
}

QString DiscCodeDialog::getProjectName(int id) const
{
    return DiscCodeCheck::scriptPath(id, m_names, m_codeVersion);
}

QString DiscCodeDialog::prompt() const
{
    return tr("请扫描盘片信息");
}

bool DiscCodeDialog::codeTakenSinceMisread()
{
    return DravikCode::current().valid;
}

DiscCodeDialog::Outcome DiscCodeDialog::checkDecoded()
{
    return check(DravikCode::current());
}

DiscCodeDialog::Outcome DiscCodeDialog::check(const DravikCode& code)
{
    // Stored ahead of load(), because getProjectName() builds the script path from it.
    m_codeVersion = code.codeversion;
    const Refusal refusal =
        DiscCodeCheck::firstRefusal(code, Clock::now().date(), DiscCodeCheck::currentDevice());
    if (refusal == Refusal::Expired)
        return refuse(refusal, code.panelid);
    // The caller keeps the lot of a disc refused from here on.
    m_lot = code.lot;
    if (refusal != Refusal::None)
        return refuse(refusal, code.panelid);
    return load(code);
}

// Shows the box that fits the refusal and maps the answer to an outcome. Version and commissioning
// refusals take one answer and give Back, as scanning the same disc again would not clear them;
// the other refusals leave room for a rescan.
DiscCodeDialog::Outcome DiscCodeDialog::refuse(Refusal refusal, int panelId)
{
    switch (refusal) {
    case Refusal::Expired: {
        myMessageBoxtwo box(tr("故障码：0212"), m_kinds.expiredAsks ? 2 : 1,
                            tr("盘片已过期,请更换盘片"), QString(), QString(), QString());
        box.seterr();
        const int answer = box.exec();
        // With one button, however the box is closed, the outcome is Rescan. With two, only answer
        // 1 rescans and the rest go back.
        return !m_kinds.expiredAsks || answer == 1 ? Outcome::Rescan : Outcome::Back;
    }
    case Refusal::NewerVersion:
        upgradePrompt(
            tr("当前软件版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成软件升级。"));
        return Outcome::Back;
    case Refusal::Demo:
        return rescanOrBack(true, tr("演示二维码无法使用，请重新扫描"));
    case Refusal::FoilBag:
        return rescanOrBack(m_kinds.foilBagAsks, tr("请扫描铝箔袋上二维码"));
    case Refusal::Used:
        return rescanOrBack(m_kinds.usedAsks, tr("盘片二维码已使用过,请勿重复扫描"));
    case Refusal::Board606:
        upgradePrompt(tr("当前硬件1版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬"
                         "件1版本升级。"));
        return Outcome::Back;
    case Refusal::Fpga:
        upgradePrompt(tr("当前硬件2版本不是最新版，为不影响使用，请前往“系统设置”→“设备信息”完成硬"
                         "件2版本升级。"));
        return Outcome::Back;
    case Refusal::Commissioning:
        // The panel decides only the wording; both texts end in Back.
        upgradePrompt(
            panelId == DiscCodeCheck::kCoagulationPanel
                ? tr("首次使用“凝血四项检测盘片”前需对设备做调试，请使用调试盘a并参照“调试盘a使用说"
                     "明”完成调试。")
                : tr("首次使用“凝血检查盘片(4)"
                     "”前需对设备做调试，请使用调试盘a并参照“调试盘a使用说明”完成调试。"));
        return Outcome::Back;
    // check() calls refuse() only for a real refusal, so this case just completes the switch.
    case Refusal::None:
        break;
    }
    return Outcome::Rescan;
}

DiscCodeDialog::Outcome DiscCodeDialog::rescanOrBack(bool asks, const QString& text)
{
    if (!asks) {
        oneAnswer(text);
        return Outcome::Rescan;
    }
    return twoAnswers(text) == 1 ? Outcome::Rescan : Outcome::Back;
}

// Empties the corrections first, so a failed load leaves the caller none from this disc or an
// earlier one.
DiscCodeDialog::Outcome DiscCodeDialog::wrongCode()
{
    m_corrections.clear();
    return rescanOrBack(m_kinds.wrongCodeAsks, tr("二维码信息有误,请重新扫描"));
}

DiscCodeDialog::Outcome DiscCodeDialog::load(const DravikCode& code)
{
    // Set before loadFile(), which needs the variant from it. The identity stays in the session
    // even if loading then fails.
    m_session.disc = DiscCodeCheck::identityOf(code);
    QString path = getProjectName(code.panelid);
    if (logScriptPath)
        qDebug() << path;
    // The loop below appends, so without this a rescan would add its entries behind those of the
    // disc before.
    m_corrections.clear();
    if (!m_project.loadFile(path, m_session.disc.variant))
        return wrongCode();
    m_project.panelid = code.panelid;
    m_project.codeversion = code.codeversion;
    // The shorter list sets the count: 12 corrections for 10 tests give 10 entries, while 8
    // corrections give 8 and the last two tests get none.
    const int n = qMin(code.correctinfos.size(), m_project.tests.size());
    for (int i = 0; i < n; ++i) {
        CorrectInfo entry;
        entry.k = code.correctinfos.at(i).k;
        entry.b = code.correctinfos.at(i).b;
        m_corrections.append(entry);
    }
    // The question in confirm() needs a name, so a panel without one counts as a wrong code
    // although its script has loaded.
    if (!m_displayNames.contains(code.panelid))
        return wrongCode();
    return confirm(code, m_displayNames.value(code.panelid));
}

// Panels of the group Other get a plain question; the rest get a box that can also carry advice
// for the session's sample type. Only answer 1 goes on to Accept.
DiscCodeDialog::Outcome DiscCodeDialog::confirm(const DravikCode& code, const QString& name)
{
    const QString question = tr("确定检测\"%1\"?").arg(name);
    const PanelGroup group = DiscCodeCheck::groupOf(code.panelid);
    int answer = 0;
    if (group == PanelGroup::Other) {
        answer = twoAnswers(question);
    } else {
        myMessageBoxtwo box(question, 2, QString(), QString(), QString(), QString());
        // The first character is read below, so adviceOf() must not return null; an empty text
        // adds no advice to the box.
        const char* advice = DiscCodeCheck::adviceOf(group, m_session.sampleType);
        if (*advice)
            box.setprompt(tr(advice), 0);
        answer = box.exec();
    }
    if (answer != 1)
        return Outcome::Back;
    // The reminder needs a group that asks for diluent and a paneltype of 0 as well. Its answer is
    // not read, so the disc is accepted however the box is closed.
    if (DiscCodeCheck::asksDiluent(group) && code.paneltype == 0 &&
        InterfaceLanguage::current() == InterfaceLanguage::CH) {
        // Shown only under the Chinese interface, as it stands.
        myMessageBoxtwo box(QStringLiteral("此试剂盘需要加入稀释液进行检测"), 1,
                            QStringLiteral("请确认是否加入合格的灭菌注射用水"), QString(),
                            QString(), QString());
        box.exec();
    }
    return Outcome::Accept;
}
