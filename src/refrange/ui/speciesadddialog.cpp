/*
 * Takes a name for a new species, has SpeciesNaming judge it, and passes an accepted name to the
 * age-group screen. The text field is fed by an on-screen keyboard through signals in both
 * directions. An empty or taken name brings a message and leaves the operator on this screen with
 * the text untouched. Nothing is written to the range store here; the store is only asked for its
 * current and its deleted species.
 */
#include "refrange/ui/speciesadddialog.h"

#include "config/interfacelanguage.h"
#include "refrange/referencerangeinterface.h"
#include "refrange/speciesnaming.h"
#include "refrange/ui/rrselectagedialog.h"
#include "refrange/ui/screenparts.h"
#include "widgets/fonts.h"
#include "widgets/inputpanelrouter.h"
#include "widgets/mymessagebox.h"
#include "widgets/quenorim.h"
#include "widgets/vxlpushbutton.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPainter>

namespace {

// The built-in species keys, whose names in the UI language a new name is
// compared with; the Chinese texts are the keys themselves.
const char* const kBuiltinKeys[] = {
    QT_TRANSLATE_NOOP("SpeciesAddDialog", "猫"),   QT_TRANSLATE_NOOP("SpeciesAddDialog", "狗"),
    QT_TRANSLATE_NOOP("SpeciesAddDialog", "马"),   QT_TRANSLATE_NOOP("SpeciesAddDialog", "奶牛"),
    QT_TRANSLATE_NOOP("SpeciesAddDialog", "牛"),   QT_TRANSLATE_NOOP("SpeciesAddDialog", "兔子"),
    QT_TRANSLATE_NOOP("SpeciesAddDialog", "大象"), QT_TRANSLATE_NOOP("SpeciesAddDialog", "山羊"),
    QT_TRANSLATE_NOOP("SpeciesAddDialog", "猴子"), QT_TRANSLATE_NOOP("SpeciesAddDialog", "绵羊"),
    QT_TRANSLATE_NOOP("SpeciesAddDialog", "猪"),   QT_TRANSLATE_NOOP("SpeciesAddDialog", "大鼠"),
    QT_TRANSLATE_NOOP("SpeciesAddDialog", "小鼠"),
};

// Looks the key up among the built-in ones and gives its name in the UI language, or an empty
// string for a species the operator added. It is handed to SpeciesNaming::check as a callback.
// Without a loaded translation, translate() returns the source text, so the key itself comes back.
QString builtinName(const QString& key)
{
    for (const char* builtin : kBuiltinKeys) {
        if (key == QString::fromUtf8(builtin))
            return QCoreApplication::translate("SpeciesAddDialog", builtin);
    }
    return {};
}

void inform(const QString& text)
{
    // The box is modal, so the caller goes on only after the operator has dismissed it.
    myMessageBox box(text, 1, QString(), nullptr);
    box.exec();
}

} // namespace

void SpeciesAddDialog::Form::setupUi(QDialog* dialog)
{
    pushButton_Back = ScreenParts::button(dialog, "pushButton_Back", 7, 4, ScreenParts::kMenu);
    pushButton_Next = ScreenParts::button(dialog, "pushButton_Next", 243, 4, ScreenParts::kMenu);
    lineEdit = new QLineEdit(dialog);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setGeometry(90, 150, 300, 40);
    lineEdit->setStyleSheet(QStringLiteral("border-radius: 5px;  border: 1px solid gray;\n"));
    lineEdit->setFrame(false);
    // InitDialog later replaces this font with that of the UI language.
    lineEdit->setFont(Fonts::font(QStringLiteral("Times New Roman"), 18));
    QObject::connect(pushButton_Back, &VXLPushButton::clicked, dialog, &QDialog::close);
}

SpeciesAddDialog::SpeciesAddDialog(QWidget* parent) : BaseStyleDialog(parent)
{
    ui.setupUi(this);
    connect(ui.pushButton_Next, &VXLPushButton::clicked, this, &SpeciesAddDialog::next);
    InitDialog();
}

SpeciesAddDialog::~SpeciesAddDialog() = default;

void SpeciesAddDialog::InitDialog()
{
    ScreenParts::caption(ui.pushButton_Back, tr("返 回"));
    ScreenParts::caption(ui.pushButton_Next, tr("下 一 步"));
    ui.lineEdit->setFont(Fonts::languageFont(FONT_SIZE_MIDDLE));
    auto* keyboard = new QuenorIM(true);
    InputPanelRouter::setInputContext(ui.lineEdit, keyboard);
    // The committed string replaces the whole content of the field, it is not inserted at the
    // cursor.
    connect(keyboard, &QuenorIM::setCommitString, ui.lineEdit, &QLineEdit::setText);
    // The keyboard asks for the present text with gettextIm; sendtext answers through linetext,
    // which comes back to the keyboard at Imlinetext. Both connections are needed for the round
    // trip.
    connect(keyboard, &QuenorIM::gettextIm, this, &SpeciesAddDialog::sendtext);
    connect(this, &SpeciesAddDialog::linetext, keyboard, &QuenorIM::Imlinetext);
    setFocus(Qt::OtherFocusReason);
    // Focus given to the dialog goes on to the text field.
    setFocusProxy(ui.lineEdit);
}

void SpeciesAddDialog::sendtext()
{
    emit linetext(ui.lineEdit->text());
}

void SpeciesAddDialog::next()
{
    ReferenceRangeInterface* store = ReferenceRangeInterface::Instance();
    // The check gets the text as typed, whether the UI is Chinese, the species in use and the
    // deleted ones. From here on the code uses the name in the outcome, not the field's text.
    const SpeciesNaming::Outcome outcome = SpeciesNaming::check(
        ui.lineEdit->text(), InterfaceLanguage::current() == InterfaceLanguage::CH,
        store->getSpecies(), store->getbackupSpeciesList(), builtinName);
    if (outcome.kind == SpeciesNaming::Outcome::Empty) {
        inform(tr("请输入新增种类名称"));
        return;
    }
    if (outcome.kind == SpeciesNaming::Outcome::Exists) {
        inform(tr("已有'%1'种类").arg(outcome.name));
        return;
    }
    RRSelectAgeDialog age(outcome.name, outcome.backupSpecies, this);
    // A result other than 0 closes this screen as well; 0 keeps it open for another name. The
    // field is cleared in both cases.
    if (age.exec() != 0)
        close();
    ui.lineEdit->setText(QString());
}

void SpeciesAddDialog::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so that its background does not cover the prompt.
    BaseStyleDialog::paintEvent(event);
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    painter.setFont(Fonts::languageFont(FONT_SIZE_MIDDLE));
    // The y position is the text's baseline: 135 puts the prompt just above the field, whose top
    // is at 150.
    painter.drawText(TEXT_POS_X, TEXT_POS_Y, tr("请输入新增种类:"));
}
