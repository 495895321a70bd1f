/*
 * Turns a run-error code or one of the two tip names into the title, fault line and advice shown
 * to the operator. The wording sits in one constant table; of() looks up the row, translates its
 * texts and chooses the advice by the row's Advice value. Callers read the repeat count with
 * repeatCounter() first and pass it to of(), which itself reads no settings. A new code needs a
 * row in the table and, if its advice depends on repeats, a branch in repeatCounter() as well.
 */
#include "tiptexts.h"

#include "config/devicesettingini.h"

namespace {

// Decides which text of() gives as advice. Only ByRepeats looks at the repeat count, and only Own
// reads the row's `own` text.
enum Advice
{
    NewDisc,   // test again with a new disc
    ByRepeats, // a new disc first; the service when the fault comes again
    Service,   // only the service can help
    Own        // the entry's own advice
};

// The texts are kept as untranslated source strings: QT_TRANSLATE_NOOP only marks them for the
// translation tools, and of() translates them at each call, so they follow the translator
// installed at that time.
struct Entry
{
    // Compared as a whole string, leading zero included: "0214" and "02141" are two different
    // rows.
    const char* kind;
    const char* fault;
    Advice advice;
    const char* own; // the advice of an entry with its own
};

// One row per run-error code (the disc checks' codes in priority order,
// then the codes of the other failure kinds) and the two tips.
const Entry kEntries[] = {
    {"0206", QT_TRANSLATE_NOOP("TipDialog", "电机转速异常"), Own,
     QT_TRANSLATE_NOOP("TipDialog", "请关机重启仪器后，使用新盘片重新检测。")},
    {"0214", QT_TRANSLATE_NOOP("TipDialog", "光学窗口脏污"), ByRepeats, nullptr},
    {"0215", QT_TRANSLATE_NOOP("TipDialog", "软件运行异常"), ByRepeats, nullptr},
    {"0216", QT_TRANSLATE_NOOP("TipDialog", "软件运行异常"), ByRepeats, nullptr},
    {"02081", QT_TRANSLATE_NOOP("TipDialog", "血样量不足，或微小凝块堵塞通道"), Own,
     QT_TRANSLATE_NOOP("TipDialog", "请确认加样量充足、样本无凝块后，使用新盘片重新检测。")},
    {"02082", QT_TRANSLATE_NOOP("TipDialog", "样本与稀释液加反，或两者加样量不足"), Own,
     QT_TRANSLATE_NOOP("TipDialog", "请按说明书加入样本和稀释液后，使用新盘片重新检测。")},
    {"0209", QT_TRANSLATE_NOOP("TipDialog", "稀释液量不足"), Own,
     QT_TRANSLATE_NOOP("TipDialog", "请加入足量稀释液后，使用新盘片重新检测。")},
    {"0233", QT_TRANSLATE_NOOP("TipDialog", "盘片异常"), NewDisc, nullptr},
    {"0210", QT_TRANSLATE_NOOP("TipDialog", "盘片异常"), NewDisc, nullptr},
    {"0231", QT_TRANSLATE_NOOP("TipDialog", "样本严重溶血"), Own,
     QT_TRANSLATE_NOOP("TipDialog", "请重新采集样本后，使用新盘片重新检测。")},
    {"0236", QT_TRANSLATE_NOOP("TipDialog", "光源故障"), Service, nullptr},
    {"0232", QT_TRANSLATE_NOOP("TipDialog", "样本严重脂血"), Own,
     QT_TRANSLATE_NOOP("TipDialog", "请重新采集样本后，使用新盘片重新检测。")},
    {"0235", QT_TRANSLATE_NOOP("TipDialog", "样本凝集或红细胞压积过高，堵塞通道"), Own,
     QT_TRANSLATE_NOOP("TipDialog", "请重新采集抗凝样本，或离心后取血浆，使用新盘片重新检测。")},
    {"0234", QT_TRANSLATE_NOOP("TipDialog", "盘片异常，疑似运输或储存温度超出2-8℃"), Own,
     QT_TRANSLATE_NOOP("TipDialog", "请使用2-8℃储存的新盘片重新检测。")},
    {"0211", QT_TRANSLATE_NOOP("TipDialog", "盘片异常"), NewDisc, nullptr},
    {"02141", QT_TRANSLATE_NOOP("TipDialog", "稀释液过多"), Own,
     QT_TRANSLATE_NOOP("TipDialog", "请按说明书加入定量稀释液后，使用新盘片重新检测。")},
    {"0237", QT_TRANSLATE_NOOP("TipDialog", "样本异常，干扰氨测试"), Own,
     QT_TRANSLATE_NOOP("TipDialog", "请重新采集样本后，使用新盘片重新检测。")},
    {"0238", QT_TRANSLATE_NOOP("TipDialog", "全盘数值异常，疑似样本稀释超过1:1"), Own,
     QT_TRANSLATE_NOOP("TipDialog", "请使用未经稀释的样本，以新盘片重新检测。")},
    {"0207", QT_TRANSLATE_NOOP("TipDialog", "软件异常"), ByRepeats, nullptr},
    {"0239", QT_TRANSLATE_NOOP("TipDialog", "检测数据异常"), NewDisc, nullptr},
    {"0213", QT_TRANSLATE_NOOP("TipDialog", "温度异常"), Own,
     QT_TRANSLATE_NOOP("TipDialog",
                       "请在15℃以上的环境中使用仪器，待温度稳定后使用新盘片重新检测。")},
    {"0508", QT_TRANSLATE_NOOP("TipDialog", "未检测到盘片"), Own,
     QT_TRANSLATE_NOOP("TipDialog", "请放入盘片后重新检测。")},
    {"0509", QT_TRANSLATE_NOOP("TipDialog", "检测异常中止"), NewDisc, nullptr},
    {TipTexts::kCancel, QT_TRANSLATE_NOOP("TipDialog", "检测已取消"), Own,
     QT_TRANSLATE_NOOP("TipDialog", "本次检测已取消，已使用的盘片不能再次检测。")},
    {TipTexts::kSponge, QT_TRANSLATE_NOOP("TipDialog", "每月保养提醒"), Own,
     QT_TRANSLATE_NOOP("TipDialog", "请用清洁海绵擦拭光学窗口和仓门，以保证检测结果准确。")},
};

// The first matching row wins, so a second row with the same code would never be found. The
// pointer goes into the constant table and stays valid; null means that the code has no row.
const Entry* find(const QString& kind)
{
    for (const Entry& entry : kEntries) {
        if (kind == QLatin1String(entry.kind))
            return &entry;
    }
    return nullptr;
}

bool isTip(const QString& kind)
{
    return kind == QLatin1String(TipTexts::kCancel) || kind == QLatin1String(TipTexts::kSponge);
}

} // namespace

TipTexts::Tip TipTexts::of(const QString& kind, int repeats)
{
    Tip tip;
    // Everything but the two tips counts as a fault, an empty or unknown code too.
    tip.isFault = !isTip(kind);
    // The condition groups as (empty or tip) ? general title : code title. An empty kind thus gets
    // the general title although isFault stays true.
    tip.title = kind.isEmpty() || !tip.isFault ? tr("温馨提示") : tr("故障码：%1").arg(kind);
    const QString newDisc = tr("请使用新盘片重新检测。");
    const QString service = tr("故障重复出现，请联系售后服务。");
    const Entry* entry = find(kind);
    if (!entry) {
        // A code without an entry, or none at all (a run that failed outside
        // the disc checks).
        tip.fault = kind.isEmpty() ? tr("检测失败") : QString();
        // An unknown code such as "0999" is shown by its title alone, with an empty fault line,
        // while an empty kind gets a fault line in place of a code. Both share this advice, since
        // no row is there to choose one.
        tip.advice = tr("请使用新盘片重新检测，如故障仍然出现，请联系售后服务。");
        return tip;
    }
    // The context must be the "TipDialog" used in the table's QT_TRANSLATE_NOOP, or the lookup
    // finds no translation and returns the source text.
    tip.fault = QCoreApplication::translate("TipDialog", entry->fault);
    switch (entry->advice) {
    case NewDisc:
        tip.advice = newDisc;
        break;
    case ByRepeats:
        // For "0214" a count of 0 or 1 asks for a new disc, 2 or more sends the operator to the
        // service.
        tip.advice = repeats >= 2 ? service : newDisc;
        break;
    case Service:
        // Differs from `service` above, which says that the fault has come back; here the first
        // occurrence is enough.
        tip.advice = tr("请联系售后服务。");
        break;
    case Own:
        // A row marked Own must bring its text, as the others hold nullptr there.
        tip.advice = QCoreApplication::translate("TipDialog", entry->own);
        break;
    }
    return tip;
}

// The codes here are the same four that the table marks ByRepeats. A ByRepeats row without a
// branch here would get 0 and so advise a new disc every time.
int TipTexts::repeatCounter(const QString& kind)
{
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    if (kind == QLatin1String("0214"))
        return settings->getCheck0214error();
    if (kind == QLatin1String("0215"))
        return settings->getCheck0215error();
    if (kind == QLatin1String("0216"))
        return settings->getCheck0216error();
    if (kind == QLatin1String("0207"))
        return settings->getCheck0207error();
    return 0;
}

QStringList TipTexts::kinds()
{
    QStringList all;
    // In table order, with the two tips at the end.
    for (const Entry& entry : kEntries)
        all << QLatin1String(entry.kind);
    return all;
}
