/*
 * Lays out the species as pages of buttons and opens the age chooser for the one tapped. The
 * species list is read once, in the constructor; display() makes the buttons from it, and a tap
 * comes back through the signal mapper as an index that buttonClicked() looks up in the same list.
 * The two arrow buttons turn the pages, and paintEvent() decides which of them can be seen.
 */
#include "refrange/ui/rrselectvarietydialog.h"

#include "refrange/referencerangeinterface.h"
#include "refrange/ui/rrselectagedialog.h"
#include "refrange/ui/screenparts.h"
#include "widgets/fonts.h"
#include "widgets/pagebuttons.h"
#include "widgets/vxlpushbutton.h"

#include <QButtonGroup>
#include <QSignalMapper>
#include <QStackedWidget>
#include <QTextBrowser>

void RRSelectVarietyDialog::Form::setupUi(QDialog* dialog)
{
    pushButton_Back = ScreenParts::button(dialog, "pushButton_Back", 7, 4, ScreenParts::kMenu);
    pushButton_left = ScreenParts::button(dialog, "pushButton_left", 125, 4, ScreenParts::kMenu);
    pushButton_right = ScreenParts::button(dialog, "pushButton_right", 243, 4, ScreenParts::kMenu);
    stackedWidget = new QStackedWidget(dialog);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 90, 480, 138);
    textBrowser = new QTextBrowser(dialog);
    textBrowser->setObjectName(QStringLiteral("textBrowser"));
    textBrowser->setGeometry(10, 230, 460, 42);
    textBrowser->setStyleSheet(
        QStringLiteral("border: 0px;\nbackground-color: rgb(230, 230, 230);"));
    textBrowser->setFrameShadow(QFrame::Plain);
    textBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBrowser->setTextInteractionFlags(Qt::NoTextInteraction);
    QObject::connect(pushButton_Back, &VXLPushButton::clicked, dialog, &QDialog::close);
}

// m_species must stay as it is after display(): the button indexes refer to it, so reordering or
// refilling the list without rebuilding the pages would open the wrong species.
RRSelectVarietyDialog::RRSelectVarietyDialog(QWidget* parent)
    : BaseStyleDialog(parent), m_group(new QButtonGroup(this)),
      m_species(ReferenceRangeInterface::Instance()->getSpecies()),
      m_mapper(new QSignalMapper(this))
{
    ui.setupUi(this);
    connect(ui.pushButton_left, &VXLPushButton::clicked, this, &RRSelectVarietyDialog::pageup);
    connect(ui.pushButton_right, &VXLPushButton::clicked, this, &RRSelectVarietyDialog::pagenext);
    InitDialog();
    connect(m_mapper, &QSignalMapper::mappedInt, this, &RRSelectVarietyDialog::buttonClicked);
    display();
}

RRSelectVarietyDialog::~RRSelectVarietyDialog() = default;

void RRSelectVarietyDialog::InitDialog()
{
    ScreenParts::caption(ui.pushButton_Back, tr("返 回"));
    ScreenParts::caption(ui.pushButton_left, tr("上 一 页"));
    ScreenParts::caption(ui.pushButton_right, tr("下 一 页"));
    ui.textBrowser->setFont(Fonts::languageFont(FONT_SIZE_SMALL));
    // The translated sentence is parsed as HTML, so a translation that contains characters such as
    // < or & has to write them as entities.
    ui.textBrowser->insertHtml(
        QStringLiteral("<html><body><p  align=center style=\"color:black\">") +
        tr("出厂参考范围数据仅供参考，请依据具体使用场景调整和建立适合的参考范围。") +
        QStringLiteral("</body></html>"));
}

void RRSelectVarietyDialog::display()
{
    ScreenParts::addSpeciesPages(ui.stackedWidget, m_species, m_group, m_mapper);
}

void RRSelectVarietyDialog::buttonClicked(int index)
{
    // The null backup species tells the age chooser that no deleted species is named: a species
    // picked here is already in the list in force.
    RRSelectAgeDialog age(RangePages::speciesOnButton(m_species, index), QString(), this);
    age.exec();
}

void RRSelectVarietyDialog::pageup()
{
    PageButtons::step(ui.stackedWidget, -1);
}

void RRSelectVarietyDialog::pagenext()
{
    PageButtons::step(ui.stackedWidget, 1);
}

void RRSelectVarietyDialog::paintEvent(QPaintEvent* event)
{
    // Worked out from the current page at each repaint, so pageup() and pagenext() do not have to
    // update the arrows themselves.
    PageButtons::hideAtEnds(ui.pushButton_left, ui.pushButton_right, ui.stackedWidget);
    BaseStyleDialog::paintEvent(event);
}
