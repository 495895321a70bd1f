/*
 * Asks or explains one thing before a test, with m_kind choosing the captions, the pictures and
 * what the buttons do. InitDialog() prepares the widgets for the kind, and paintEvent() draws the
 * background and, for two of the kinds, the words. The instruction kind has two pages, and
 * showPage() keeps m_page, the visible buttons and the painting in step. Both ways out, pagenext()
 * and jump(), call storeFlag() before they end the dialog.
 */
#include "paneltypehelpdialog.h"

#include "config/devicesettingini.h"
#include "config/interfacelanguage.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QCheckBox>
#include <QPainter>
#include <QTextBrowser>

namespace {

// Holds untranslated source strings. They are only marked for translation here and looked up by
// tr() at the time of use, so the marked context has to stay equal to the class name.
struct InstructionPage
{
    const char* title;
    const char* text;
};

// The words of the two disc-instruction pages. The pictures carry only the
// drawing and the page number, so that every language reads its own words.
const InstructionPage kInstructionPages[] = {
    {QT_TRANSLATE_NOOP("PanelTypeHelpDialog", "释放稀释液"),
     QT_TRANSLATE_NOOP("PanelTypeHelpDialog",
                       "将盘片平放在桌面上，用拇指按压稀释液按钮，直到听到“咔”的一声，"
                       "稀释液即被释放。")},
    {QT_TRANSLATE_NOOP("PanelTypeHelpDialog", "加入样本"),
     QT_TRANSLATE_NOOP("PanelTypeHelpDialog",
                       "用移液器吸取样本，垂直插入加样孔，缓慢注入至样本腔加满，不要产生气泡。")},
};

// The free part of the pictures' white card, right of the drawing; the colours
// are the picture pack's heading blue and ink.
const QRect kInstructionText(148, 92, 308, 128);

} // namespace

PanelTypeHelpDialog::PanelTypeHelpDialog(int kind, QWidget* parent) : QDialog(parent), m_kind(kind)
{
    setObjectName(QStringLiteral("PanelTypeHelpDialog"));
    resize(480, 272);
    // Set before the dialog is shown, since changing window flags hides a visible widget.
    setWindowFlags(Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Dialog"));
    move(0, 0);
    checkBox = new QCheckBox(this);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    checkBox->setGeometry(271, 230, 200, 30);
    checkBox->setFocusPolicy(Qt::NoFocus);
    pushButton_Jump = VXLPushButton::formButton(this, "pushButton_Jump", QRect(7, 4, 112, 63));
    pushButton_up = VXLPushButton::formButton(this, "pushButton_up", QRect(243, 4, 112, 63));
    pushButton_next = VXLPushButton::formButton(this, "pushButton_next", QRect(361, 4, 112, 63));
    m_browser = new QTextBrowser(this);
    m_browser->setGeometry(30, 110, 420, 100);
    m_browser->setFrameShape(QFrame::NoFrame);
    m_browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_browser->setTextInteractionFlags(Qt::NoTextInteraction);
    // The transparent background lets the picture drawn by paintEvent() show through behind the
    // sentence.
    m_browser->setStyleSheet(
        QStringLiteral("QTextBrowser{border: 0px;background-color: rgba(255, 255, 255, 0);}"));
    // Stays hidden unless InitDialog() finds the Centrifuged kind, the one that puts text into it.
    m_browser->hide();
    // The dialog opens on page 0, which has no page before it.
    pushButton_up->hide();
    connect(pushButton_Jump, &VXLPushButton::clicked, this, &PanelTypeHelpDialog::jump);
    connect(pushButton_up, &VXLPushButton::clicked, this, &PanelTypeHelpDialog::pageup);
    connect(pushButton_next, &VXLPushButton::clicked, this, &PanelTypeHelpDialog::pagenext);
    InitDialog();
}

PanelTypeHelpDialog::~PanelTypeHelpDialog() = default;

void PanelTypeHelpDialog::InitDialog()
{
    const bool chinese = InterfaceLanguage::current() == InterfaceLanguage::CH;
    const bool pages = m_kind == Instructions;
    // The same two buttons serve both uses: skip and next for the instructions, no and yes for the
    // questions.
    m_skipText = pages ? tr("跳  过") : tr("否");
    m_backText = tr("上 一 步");
    m_nextText = pages ? tr("下 一 步") : tr("是");
    const QFont font = Fonts::languageFont(FONT_SIZE_MIDDLE);
    // Copies the captions, so the three text members must be set before this point.
    const std::pair<VXLPushButton*, QString> buttons[] = {
        {pushButton_Jump, m_skipText}, {pushButton_up, m_backText}, {pushButton_next, m_nextText}};
    for (const auto& [button, caption] : buttons) {
        button->setPicName(QStringLiteral(":/images_43/menu"));
        button->setText(caption);
        button->setFont(font, false);
    }
    checkBox->setText(tr("不再提示"));
    checkBox->setFont(Fonts::languageFont(FONT_SIZE_CHECKBOX));
    // Each arg(40) fills the lowest-numbered marker left, so the width comes first and the height
    // second. The last call then fills %3 and %4 with the two pictures.
    checkBox->setStyleSheet(QStringLiteral("QCheckBox::indicator{width:%1px;height:%2px;} "
                                           "QCheckBox::indicator:checked{image: url(%3)} "
                                           "QCheckBox::indicator:unchecked{image: url(%4)}")
                                .arg(40)
                                .arg(40)
                                .arg(QStringLiteral(":/images_43/checkbox_checked.png"),
                                     QStringLiteral(":/images_43/checkbox_unchecked.png")));
    m_browser->setFont(Fonts::languageFont(chinese ? FONT_SIZE_MIDDLE : FONT_SIZE_SMALL));
    // Only the instructions need a second picture. For the questions m_second stays a null pixmap,
    // which paintEvent() does not draw for them.
    if (pages) {
        m_first = VXLPushButton::picture(QStringLiteral(":/images_43/panelhelp1.png"));
        m_second = VXLPushButton::picture(QStringLiteral(":/images_43/panelhelp2.png"));
    } else {
        m_first = VXLPushButton::picture(QStringLiteral(":/images_43/background.png"));
    }
    if (m_kind == Centrifuged) {
        // Asked of Chinese operators only, so the sentence is not translated.
        m_browser->setText(QStringLiteral("样本是否已在不低于4000转/分下离心10分钟？如不满10分钟，"
                                          "请点击【否】返回并选择全血模式。"));
        m_browser->show();
    }
}

void PanelTypeHelpDialog::storeFlag()
{
    // An unticked box leaves the stored flag as it is; this dialog never writes 0.
    // OperateSetDialog can set the same flags back to 0.
    if (!checkBox->isChecked())
        return;
    DeviceSettingIni* settings = DeviceSettingIni::Instance();
    switch (m_kind) {
    case BlueFilm:
        settings->setBluefilmPrompt(1);
        break;
    case Instructions:
        settings->setPanelTypeHelpIsNeed(1);
        break;
    case Centrifuged:
        settings->setSwatchtype(1);
        break;
    default:
        break;
    }
}

void PanelTypeHelpDialog::showPage(int page)
{
    // Set before repaint(), because paintEvent() chooses the picture and the words by m_page.
    m_page = page;
    pushButton_up->setVisible(page == 1);
    pushButton_Jump->setVisible(page == 0);
    // Hiding the box keeps its tick, so a tick made on page 0 is still stored when the dialog is
    // accepted from page 1.
    checkBox->setVisible(page == 0);
    repaint();
}

void PanelTypeHelpDialog::pagenext()
{
    // The first press on the instructions just turns the page. The second press, or the first one
    // on a question, stores the flag and accepts.
    if (m_kind == Instructions && m_page == 0) {
        showPage(1);
        return;
    }
    storeFlag();
    accept();
}

void PanelTypeHelpDialog::jump()
{
    // Stored before the dialog ends, and also on a "no": a ticked box counts whatever the answer.
    storeFlag();
    if (m_kind == Instructions)
        accept();
    else
        reject();
}

void PanelTypeHelpDialog::pageup()
{
    // The button for this is visible on page 1 alone, so the page before is 0.
    showPage(0);
}

void PanelTypeHelpDialog::paintEvent(QPaintEvent*)
{
    // paintInstruction() borrows this painter by reference, as a widget can have just one active
    // painter at a time.
    QPainter painter(this);
    if (m_kind == Instructions) {
        painter.drawPixmap(0, 0, m_page == 0 ? m_first : m_second);
        paintInstruction(painter);
        return;
    }
    painter.drawPixmap(0, 0, m_first);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // The Centrifuged sentence is not painted here; it stands in m_browser, a child widget drawn
    // above this picture.
    if (m_kind == BlueFilm) {
        const bool chinese = InterfaceLanguage::current() == InterfaceLanguage::CH;
        painter.setFont(Fonts::languageFont(chinese ? FONT_SIZE_MIDDLE : FONT_SIZE_SMALL));
        painter.drawText(QRect(0, 120, 480, 25), Qt::AlignCenter, tr("盘片是否已撕掉蓝色膜?"));
    }
}

QString PanelTypeHelpDialog::instructionTitle(int page)
{
    // Out-of-range pages are clamped instead of reading past the array: -1 gives page 0 and 5
    // gives page 1.
    return tr(kInstructionPages[qBound(0, page, 1)].title);
}

QString PanelTypeHelpDialog::instructionText(int page)
{
    return tr(kInstructionPages[qBound(0, page, 1)].text);
}

// Draws the title at the top of the card and the text in the space that is left, shrinking the
// text font as needed.
void PanelTypeHelpDialog::paintInstruction(QPainter& painter) const
{
    QFont titleFont = Fonts::languageFont(FONT_SIZE_MIDDLE);
    titleFont.setBold(true);
    const QFontMetrics titleMetrics(titleFont);
    // Measured with the same font, width and wrap flag as the drawing below, so a title that wraps
    // to two lines pushes the body down by its real height.
    const QRect title =
        titleMetrics.boundingRect(kInstructionText, Qt::TextWordWrap, instructionTitle(m_page));
    painter.setFont(titleFont);
    painter.setPen(QColor(25, 84, 131));
    painter.drawText(kInstructionText, Qt::TextWordWrap, instructionTitle(m_page));
    // The longer languages step the text down until it fits the card.
    const QRect body = kInstructionText.adjusted(0, title.height() + 6, 0, 0);
    // A title 22 high moves the body's top from 92 to 120 and leaves 100 of the 128 pixels. Sizes
    // are tried from 15 downwards; 9 is taken even if the text is still too tall, which ends the
    // loop.
    for (int size = FONT_SIZE_SMALL - 2;; --size) {
        const QFont font = Fonts::languageFont(size);
        const QRect needed =
            QFontMetrics(font).boundingRect(body, Qt::TextWordWrap, instructionText(m_page));
        if (needed.height() <= body.height() || size <= 9) {
            painter.setFont(font);
            break;
        }
    }
    painter.setPen(QColor(0x1E, 0x2A, 0x35));
    painter.drawText(body, Qt::TextWordWrap, instructionText(m_page));
}
