/*
 * Presents a title, four information lines, an input field and a text browser in one dialog, and
 * switches between layouts by moving these same widgets. The constructor fills the labels and
 * applies the fault layout; the password and prompt methods then rearrange the rows through shared
 * tables of y positions. A prompt is turned into HTML, inserted into the browser and shrunk until
 * it fits. Text, colours and layout are set by separate calls, and some of them depend on what was
 * set before.
 */
#include "mymessageboxtwo.h"

#include "config/interfacelanguage.h"
#include "widgets/fonts.h"
#include "widgets/vxlpushbutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

using Box = myMessageBoxtwo;

const char* const kBackground = ":/images_43/background.png";
const char* const kButtonPicture = ":/images_43/menu";

// y of the title and the four information lines of each layout; a row
// marked kUnchanged stays where it is.
const int kUnchanged = -1;
// One layout. The entries follow the order of the labels returned by rows(), so the two must be
// changed together.
struct Rows
{
    int y[5];
};
const Rows kFaultRows = {{Box::LABELTITLE_GEOMETRY_Y, Box::LABELINFO1_GEOMETRY_Y,
                          Box::LABELINFO2_GEOMETRY_Y, Box::LABELINFO3_GEOMETRY_Y,
                          Box::LABELINFO4_GEOMETRY_Y}};
const Rows kFaultTwoLineRows = {{Box::LABELTITLE_GEOMETRY1_Y, Box::LABELINFO1_GEOMETRY1_Y,
                                 Box::LABELINFO2_GEOMETRY_Y, Box::LABELINFO3_GEOMETRY_Y,
                                 Box::LABELINFO4_GEOMETRY_Y}};
const Rows kPasswordRows = {{Box::LABELTITLE_GEOMETRY2_Y, Box::LABELINFO1_GEOMETRY2_Y,
                             Box::LABELINFO2_GEOMETRY1_Y, Box::LABELINFO3_GEOMETRY1_Y,
                             Box::LABELINFO4_GEOMETRY1_Y}};
const Rows kPromptLeftRows = {
    {Box::LABELTITLE_GEOMETRY4_Y, Box::LABELINFO1_GEOMETRY3_Y, kUnchanged, kUnchanged, kUnchanged}};
const Rows kPromptChineseRows = {
    {Box::LABELTITLE_GEOMETRY1_Y, kUnchanged, kUnchanged, kUnchanged, kUnchanged}};
const Rows kPromptOtherRows = {
    {Box::LABELTITLE_GEOMETRY3_Y, kUnchanged, kUnchanged, kUnchanged, kUnchanged}};

// Rows that are left out keep the position of the previous layout, so the result can depend on the
// calls made before.
void placeRows(const std::array<QLabel*, 5>& labels, const Rows& rows)
{
    for (int i = 0; i < 5; ++i) {
        if (rows.y[i] != kUnchanged)
            labels[i]->setGeometry(Box::LABEL_GEOMETRY_X, rows.y[i], Box::LABEL_GEOMETRY_W,
                                   Box::LABEL_GEOMETRY_H);
    }
}

bool chinese()
{
    return InterfaceLanguage::current() == InterfaceLanguage::CH;
}

QFont labelFont()
{
    return Fonts::languageFont(chinese() ? Box::FONT_SIZE_CH : Box::FONT_SIZE_EN);
}

// Works on a copy of the widget's own palette, so its other colours are kept. WindowText is the
// role a QLabel draws its text in.
void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The opening of the prompt paragraph by mode; the paragraph stays open.
QString promptOpening(int mode)
{
    switch (mode) {
    case 0:
        return QStringLiteral("<p  align=center style=\"color:red\">");
    case 1:
        return QStringLiteral("<p  align=center style=\"color:black\">");
    case 2:
        return QStringLiteral("<p  align=left style=\"color:black\">");
    // An empty opening tells setprompt() to leave the text out.
    default:
        return QString();
    }
}

} // namespace

myMessageBoxtwo::myMessageBoxtwo(const QString& title, int type, const QString& info1,
                                 const QString& info2, const QString& info3, const QString& info4,
                                 QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setGeometry(GEOMETRY_X, GEOMETRY_Y, GEOMETRY_W, GEOMETRY_H);
    setObjectName(QStringLiteral("myMessageBoxtwo"));
    setStyleSheet(QStringLiteral("QDialog#myMessageBoxtwo{background-image: url(%1);}")
                      .arg(QLatin1String(kBackground)));
    m_labelTitle.reset(makeLabel(title, "labelTitle", true));
    m_labelInfo1.reset(makeLabel(info1, "labelInfo1", true));
    m_labelInfo2.reset(makeLabel(info2, "labelInfo2", true));
    m_labelInfo3.reset(makeLabel(info3, "labelInfo3", true));
    // The last line has no room below it: it stays one line and a long one
    // is set smaller rather than cut at the screen's edges.
    m_labelInfo4.reset(makeLabel(QString(), "labelInfo4", false));
    // Set through the setter and not by makeLabel(), because the font size of this line depends on
    // its text.
    settextinfo4(info4);
    setposition();

    // Placed relative to the title label: with the title at y 145 in the password layout, the
    // field appears at (125, 145) on the dialog.
    lineEdit.reset(new QLineEdit(m_labelTitle.data()));
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setGeometry(LINEEDIT_GEOMETRY_X, LINEEDIT_GEOMETRY_Y, LINEEDIT_GEOMETRY_W,
                          LINEEDIT_GEOMETRY_H);
    lineEdit->setFont(Fonts::font(QStringLiteral("Noto Sans"), LINEEDIT_FONT_SIZE_EN));
    lineEdit->hide();

    m_captionYes = tr("是");
    m_captionNo = tr("否");
    buildTextBrowser();
    // Type 2 passes both tests and gets two buttons; a type other than 1 or 2 gets none.
    if (type == 1 || type == 2) {
        m_button1 = VXLPushButton::captioned(this, QLatin1String(kButtonPicture), m_captionYes,
                                             QPoint(PUSHBUTTON1_POS_X, PUSHBUTTON1_POS_Y),
                                             FONT_SIZE_MIDDLE);
        m_button1->setObjectName(QStringLiteral("pushButton1"));
        connect(m_button1, &VXLPushButton::clicked, this, &myMessageBoxtwo::button1_clicked);
    }
    if (type == 2) {
        m_button2 = VXLPushButton::captioned(this, QLatin1String(kButtonPicture), m_captionNo,
                                             QPoint(PUSHBUTTON2_POS_X, PUSHBUTTON2_POS_Y),
                                             FONT_SIZE_MIDDLE);
        m_button2->setObjectName(QStringLiteral("pushButton2"));
        connect(m_button2, &VXLPushButton::clicked, this, &myMessageBoxtwo::button2_clicked);
    }
}

myMessageBoxtwo::~myMessageBoxtwo()
{
    // The line edit is a child of the title label: release it first, so the
    // label does not delete it behind its shared pointer's back.
    lineEdit.reset();
    // Each label is deleted while the dialog still exists and so leaves its list of children;
    // otherwise the QDialog destructor would delete it again.
    m_labelTitle.reset();
    m_labelInfo1.reset();
    m_labelInfo2.reset();
    m_labelInfo3.reset();
    m_labelInfo4.reset();
    m_textBrowser.reset();
    delete m_button1;
    delete m_button2;
}

// The label gets no geometry here; placeRows() supplies it. The caller puts the returned pointer
// into a shared pointer.
QLabel* myMessageBoxtwo::makeLabel(const QString& text, const char* name, bool wordWrap)
{
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setFont(labelFont());
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(wordWrap);
    return label;
}

void myMessageBoxtwo::buildTextBrowser()
{
    m_textBrowser.reset(new QTextBrowser(this));
    m_textBrowser->setObjectName(QStringLiteral("textBrowser"));
    placeTextBrowser(TEXTBROWER_GEOMETRY_Y, TEXTBROWER_GEOMETRY_H);
    m_textBrowser->setFrameShadow(QFrame::Plain);
    m_textBrowser->verticalScrollBar()->hide();
    m_textBrowser->setTextInteractionFlags(Qt::NoTextInteraction);
    // No border and a fully transparent background let the dialog's picture show through behind
    // the prompt.
    m_textBrowser->setStyleSheet(
        QStringLiteral("QTextBrowser{border: 0px;background-color: rgba(255, 255, 255, 0);}"));
    m_textBrowser->setFont(labelFont());
    m_textBrowser->hide();
}

std::array<QLabel*, 5> myMessageBoxtwo::rows() const
{
    return {m_labelTitle.data(), m_labelInfo1.data(), m_labelInfo2.data(), m_labelInfo3.data(),
            m_labelInfo4.data()};
}

void myMessageBoxtwo::placeTextBrowser(int y, int height)
{
    m_textBrowser->setGeometry(TEXTBROWER_GEOMETRY_X, y, TEXTBROWER_GEOMETRY_W, height);
}

void myMessageBoxtwo::settitle(const QString& text)
{
    m_labelTitle->setText(text);
    // Overrides an earlier colour choice: after setmypalette() the title is black, and a later
    // settitle() turns it red again.
    setTextColour(m_labelTitle.data(), Qt::red);
}

void myMessageBoxtwo::settextinfo1(const QString& text)
{
    m_labelInfo1->setText(text);
}

void myMessageBoxtwo::settextinfo2(const QString& text)
{
    m_labelInfo2->setText(text);
}

void myMessageBoxtwo::settextinfo3(const QString& text)
{
    m_labelInfo3->setText(text);
}

void myMessageBoxtwo::settextinfo4(const QString& text)
{
    // The text has 480 - 2 * 5 = 470 pixels. The fitting starts from the full label font each
    // time, so a short text after a long one is not held to the smaller size.
    m_labelInfo4->setFont(Fonts::fitted(labelFont(), text, LABEL_GEOMETRY_W - 2 * TEXT_MARGIN));
    m_labelInfo4->setText(text);
}

void myMessageBoxtwo::setposition()
{
    if (m_labelInfo2->text().isEmpty()) {
        placeRows(rows(), kFaultRows);
        if (m_textBrowser) {
            placeTextBrowser(TEXTBROWER_GEOMETRY_Y, TEXTBROWER_GEOMETRY_H);
            m_textBrowser->hide();
        }
    } else {
        placeRows(rows(), kFaultTwoLineRows);
    }
}

void myMessageBoxtwo::setpassword()
{
    // Moves the rows and masks the input but does not show the field, which starts hidden;
    // setLineEditVisible(true) does that.
    placeRows(rows(), kPasswordRows);
    // What the administrator types is not shown to whoever stands nearby.
    lineEdit->setEchoMode(QLineEdit::Password);
}

void myMessageBoxtwo::setLineEditVisible(bool visible)
{
    lineEdit->setVisible(visible);
}

void myMessageBoxtwo::colour(const QColor& title, const QColor& info)
{
    setTextColour(m_labelTitle.data(), title);
    for (QLabel* label :
         {m_labelInfo1.data(), m_labelInfo2.data(), m_labelInfo3.data(), m_labelInfo4.data()})
        setTextColour(label, info);
}

void myMessageBoxtwo::seterr()
{
    colour(Qt::red, Qt::black);
}

void myMessageBoxtwo::setmypalette()
{
    colour(Qt::black, Qt::red);
}

void myMessageBoxtwo::setprompt(const QString& text, int mode)
{
    // Mode 2 takes its layout in every language; for the other modes the language decides.
    if (mode == 2) {
        m_textBrowser->setFont(Fonts::languageFont(FONT_SIZE_PROMPT));
        placeRows(rows(), kPromptLeftRows);
        // The browser covers y 130 to 269 and so ends inside the 272 pixel high dialog.
        placeTextBrowser(TEXTBROWER_GEOMETRY1_Y, TEXTBROWER_GEOMETRY1_H);
    } else if (chinese()) {
        // The browser is not moved here: after construction it is at y 140 with a height of 130.
        placeRows(rows(), kPromptChineseRows);
    } else {
        placeRows(rows(), kPromptOtherRows);
        placeTextBrowser(TEXTBROWER_GEOMETRY2_Y, TEXTBROWER_GEOMETRY1_H);
    }
    m_textBrowser->show();
    QString body = text;
    // HTML treats a line break in the source as a space, so each one becomes an explicit break.
    body.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    const QString opening = promptOpening(mode);
    QString html = QStringLiteral("<html><body>");
    // An unknown mode adds no text, yet the rows have been placed and the browser shown by then.
    if (!opening.isEmpty())
        html += opening + body;
    html += QStringLiteral("</body></html>");
    m_textBrowser->insertHtml(html);
    // Has to follow the insertion, since it measures the document as it stands.
    fitPrompt();
}

// The browser shows no scroll bar and takes no finger: a prompt taller than
// it steps its font down until it fits, and it is shown from its start.
void myMessageBoxtwo::fitPrompt()
{
    QTextDocument* document = m_textBrowser->document();
    const int frame = 2 * m_textBrowser->frameWidth();
    const auto tooTall = [&] {
        // The height depends on where the lines wrap, so the width inside the frame is set before
        // each measurement.
        document->setTextWidth(m_textBrowser->width() - frame);
        return document->size().height() > m_textBrowser->height() - frame;
    };
    QFont font = m_textBrowser->font();
    // A font of 15 points can take four steps, to 14, 13, 12 and 11. At 11 the loop ends without
    // measuring, even if the text is still too tall.
    while (font.pointSize() > SMALLEST_PROMPT_SIZE && tooTall()) {
        font.setPointSize(font.pointSize() - 1);
        m_textBrowser->setFont(font);
    }
    // Inserting leaves the cursor behind the new text; moving it also scrolls the view back to the
    // top.
    m_textBrowser->moveCursor(QTextCursor::Start);
}

void myMessageBoxtwo::button1_clicked()
{
    // Only ends exec(); the input field keeps its text, so the caller can still read it while the
    // box exists.
    accept();
}

void myMessageBoxtwo::button2_clicked()
{
    reject();
}
