#include "myippartlineedit.h"

#include "widgets/fonts.h"

#include <QIntValidator>
#include <QKeyEvent>

namespace {

const int kTop = 255;
const int kFontSize = 15;

// Qt 6's integer validator lets a value above the top through as
// intermediate while it has no more digits than the top; an octet refuses
// such a keystroke outright, so 25 followed by 6 stays 25.
class OctetValidator : public QIntValidator
{
public:
    explicit OctetValidator(QObject* parent) : QIntValidator(0, kTop, parent) {}

    State validate(QString& input, int& pos) const override
    {
        const State state = QIntValidator::validate(input, pos);
        bool ok = false;
        const int value = input.toInt(&ok);
        return state == Intermediate && ok && value > kTop ? Invalid : state;
    }
};

} // namespace

MyIpPartLineEdit::MyIpPartLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(3);
    setFrame(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setFont(Fonts::font(QStringLiteral("Noto Sans"), kFontSize));
    setValidator(new OctetValidator(this));
    connect(this, &QLineEdit::textEdited, this, &MyIpPartLineEdit::text_edited);
}

void MyIpPartLineEdit::focusNext()
{
    if (!m_next)
        return;
    m_next->setFocus(Qt::OtherFocusReason);
    m_next->selectAll();
}

void MyIpPartLineEdit::text_edited(const QString& text)
{
    QIntValidator validator(0, kTop);
    QString input = text;
    int pos = 0;
    if (validator.validate(input, pos) != QValidator::Acceptable || text.size() < 2)
        return;
    // Two digits up to 25 may still take a third; from 26 on they cannot.
    if (text.size() == 2 && text.toInt() <= 25)
        return;
    focusNext();
}

void MyIpPartLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Period)
        focusNext();
    QLineEdit::keyPressEvent(event);
}

void MyIpPartLineEdit::focusInEvent(QFocusEvent* event)
{
    selectAll();
    QLineEdit::focusInEvent(event);
}
