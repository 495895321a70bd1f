/*
 * Lets the user choose a set number of tests from pages of toggle buttons. The constructor builds
 * the pages from one table, dresses the buttons and connects them. Each click then updates both
 * the button's picture and m_chosen, which keeps the order of choosing, and Next accepts only when
 * the number is right. The caller reads the list after acceptance; it holds the table's names, not
 * the captions.
 */
#include "selecttestsdialog.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "widgets/fonts.h"
#include "widgets/mymessagebox.h"
#include "widgets/vxlpushbutton.h"

#include <QLabel>
#include <QStackedWidget>

#include <iterator>

namespace {

const char kPlain[] = ":/images_43/pushbuttonoption";
const char kChosen[] = ":/images_43/pushbuttonoption_ok";

// Each test name must be unique: it is the key in m_buttons, and a repeated one would replace the
// earlier button there.
struct TestButton
{
    const char* objectName;
    const char* test; // the name sent, and the caption but for urea
};

// Four tests a page, in page order.
const TestButton kTests[] = {
    {"pushButton_ALB", "ALB"},   {"pushButton_PHOS", "P"},    {"pushButton_ALP", "ALP"},
    {"pushButton_TP", "TP"},     {"pushButton_AMY", "AMY"},   {"pushButton_CRE", "CRE"},
    {"pushButton_Ca", "Ca"},     {"pushButton_CHOL", "CHOL"}, {"pushButton_CK", "CK"},
    {"pushButton_GLU", "GLU"},   {"pushButton_ALT", "ALT"},   {"pushButton_BUN", "BUN"},
    {"pushButton_TBIL", "TBIL"},
};

constexpr int kPerPage = 4;
// One name for each page: 13 tests at 4 a page need 4, the last page holding TBIL alone. A 17th
// test would need a fifth name here and a new limit in updatePageButtons.
const char* const kPageNames[] = {"page", "page_2", "page_3", "page_4"};

} // namespace

SelectTestsDialog::SelectTestsDialog(int count, QWidget* parent)
    : BaseStyleDialog(parent), m_count(count)
{
    // buildForm has to come first, because the next two calls walk the m_buttons it fills.
    buildForm();
    InitDialog();
    ConnectSignalSlot();
    m_chosen.clear();
}

SelectTestsDialog::~SelectTestsDialog() = default;

void SelectTestsDialog::buildForm()
{
    resize(480, 272);
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(30, 70, 231, 31);
    pushButton_left = VXLPushButton::formButton(this, "pushButton_left", QRect(125, 4, 112, 63));
    pushButton_right = VXLPushButton::formButton(this, "pushButton_right", QRect(243, 4, 112, 63));
    pushButton_Next = VXLPushButton::formButton(this, "pushButton_Next", QRect(361, 4, 112, 63));
    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(0, 129, 480, 91);
    stackedWidget->setStyleSheet(QString());
    QWidget* page = nullptr;
    const int total = int(std::size(kTests));
    for (int i = 0; i < total; ++i) {
        // The slot gives column and row. Ca has i = 6, so it is on page_2 in slot 2, at x 7 and y
        // 47; CRE has i = 5, slot 1, at x 243 and y 0.
        const int slot = i % kPerPage;
        if (slot == 0) {
            page = new QWidget;
            page->setObjectName(QLatin1String(kPageNames[i / kPerPage]));
            // The page is made without a parent; the stacked widget takes ownership here.
            stackedWidget->addWidget(page);
        }
        const QRect rect(slot % 2 ? 243 : 7, slot / 2 ? 47 : 0, 230, 44);
        m_buttons.insert(QLatin1String(kTests[i].test),
                         VXLPushButton::formButton(page, kTests[i].objectName, rect));
    }
    connect(pushButton_Next, &VXLPushButton::clicked, this, &SelectTestsDialog::Slot_Next);
    connect(pushButton_left, &VXLPushButton::clicked, this, &SelectTestsDialog::pageup);
    connect(pushButton_right, &VXLPushButton::clicked, this, &SelectTestsDialog::pagenext);
    stackedWidget->setCurrentIndex(0);
}

void SelectTestsDialog::InitDialog()
{
    m_nextText = tr("下 一 步");
    m_upText = tr("上 一 页");
    m_downText = tr("下 一 页");
    const QFont font = Fonts::languageFont(FONT_SIZE_CH);
    const std::pair<VXLPushButton*, QString> navigation[] = {
        {pushButton_Next, m_nextText}, {pushButton_left, m_upText}, {pushButton_right, m_downText}};
    for (const auto& [button, caption] : navigation) {
        button->setPicName(QStringLiteral(":/images_43/menu"));
        button->setText(caption);
        button->setFont(font, false);
    }
    const QFont testFont = Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_CH);
    const bool urea = DeviceSettingIni::Instance()->getBUN() == 1;
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        it.value()->setPicName(QLatin1String(kPlain));
        it.value()->setFont(testFont, false);
        // Only the caption changes to UREA; the key, and so the name returned, stays BUN.
        it.value()->setText(it.key() == QLatin1String("BUN") && urea ? QStringLiteral("UREA")
                                                                     : it.key());
    }
    const bool chinese = InterfaceLanguage::current() == InterfaceLanguage::CH;
    label->setFont(Fonts::languageFont(chinese ? FONT_SIZE_CH : FONT_SIZE_EN));
    // Any other count leaves the label empty.
    if (m_count == 2)
        label->setText(tr("请任意选择两个项目:"));
    else if (m_count == 3)
        label->setText(tr("请任意选择三个项目:"));
}

void SelectTestsDialog::ConnectSignalSlot()
{
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        const QString name = it.key();
        // The name is captured by value, since the loop's variable is gone by the time of a click.
        connect(it.value(), &VXLPushButton::clicked, this,
                [this, name] { Slot_ButtonClicked(name); });
    }
}

QStringList SelectTestsDialog::GetChkedTestList() const
{
    return m_chosen;
}

// A second click takes a test back. Once the number is reached, clicks on further tests do
// nothing: with a count of 2 and ALB and TP chosen, CK is ignored until one of them is released.
void SelectTestsDialog::Slot_ButtonClicked(QString name)
{
    VXLPushButton* button = m_buttons.value(name);
    if (!button)
        return;
    if (m_chosen.contains(name)) {
        button->setPicName(QLatin1String(kPlain));
        m_chosen.removeAll(name);
    } else if (m_chosen.size() < m_count) {
        button->setPicName(QLatin1String(kChosen));
        m_chosen.append(name);
    }
}

bool SelectTestsDialog::confirm(const QString& text)
{
    myMessageBox box(text, 2, QString());
    return box.exec() == 1;
}

// A count of 2 or 3 asks for confirmation with the names in the order chosen, and declining keeps
// the dialog open with the choice intact. Other counts accept at once.
void SelectTestsDialog::Slot_Next()
{
    if (m_chosen.size() == m_count) {
        if (m_count == 2) {
            if (confirm(tr("确定检测%1 %2").arg(m_chosen.at(0), m_chosen.at(1))))
                accept();
        } else if (m_count == 3) {
            if (confirm(tr("确定检测%1 %2 %3").arg(m_chosen.at(0), m_chosen.at(1), m_chosen.at(2))))
                accept();
        } else {
            accept();
        }
        return;
    }
    const QString question = m_count == 2   ? tr("请选择两个项目!")
                             : m_count == 3 ? tr("请选择三个项目!")
                                            : QString();
    // Reached with too few tests chosen. Confirming the message returns to the choice, anything
    // else rejects the dialog; without a message nothing happens.
    if (!question.isEmpty() && !confirm(question))
        reject();
}

void SelectTestsDialog::pageup()
{
    if (stackedWidget->currentIndex() >= 1)
        stackedWidget->setCurrentIndex(stackedWidget->currentIndex() - 1);
    updatePageButtons();
}

void SelectTestsDialog::pagenext()
{
    if (stackedWidget->currentIndex() < stackedWidget->count() - 1)
        stackedWidget->setCurrentIndex(stackedWidget->currentIndex() + 1);
    updatePageButtons();
}

// The constructor does not set the paging buttons, so it is the first paint that hides the left
// one on the first page.
void SelectTestsDialog::paintEvent(QPaintEvent* event)
{
    updatePageButtons();
    BaseStyleDialog::paintEvent(event);
}

void SelectTestsDialog::updatePageButtons()
{
    const int index = stackedWidget->currentIndex();
    pushButton_left->setVisible(index != 0);
    // Hides the button on index 3, the last of the four pages. The limit is fixed and does not
    // follow the table.
    pushButton_right->setVisible(index <= 2);
}
