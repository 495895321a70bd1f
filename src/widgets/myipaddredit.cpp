/*
 * Shows an IPv4 address as four octet fields with dots between them and joins the fields back into
 * one string. An address set from code is checked as a whole before it is split. A change in a
 * field arrives through that field's signals and leaves as a signal carrying the complete text.
 * The constructor chains the fields so that the focus can pass from octet to octet.
 */
#include "myipaddredit.h"

#include "widgets/fonts.h"
#include "widgets/myippartlineedit.h"

#include <QLabel>
#include <QRegularExpression>

namespace {

using E = MyIpAddrEdit;

const QPoint kFieldOffsets[] = {
    {E::LINEEDIT_GEOMETRY_X0, E::LINEEDIT_GEOMETRY_Y0},
    {E::LINEEDIT_GEOMETRY_X1, E::LINEEDIT_GEOMETRY_Y1},
    {E::LINEEDIT_GEOMETRY_X2, E::LINEEDIT_GEOMETRY_Y2},
    {E::LINEEDIT_GEOMETRY_X3, E::LINEEDIT_GEOMETRY_Y3},
};

// The first dot sits one pixel lower than the other two.
const QPoint kDotOffsets[] = {
    {E::LABEL_GEOMETRY_X0, E::LABEL_GEOMETRY_Y0},
    {E::LABEL_GEOMETRY_X1, E::LABEL_GEOMETRY_Y1},
    {E::LABEL_GEOMETRY_X2, E::LABEL_GEOMETRY_Y2},
};

const QRegularExpression& addressPattern()
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral(R"(((2[0-4]\d|25[0-5]|[01]?\d\d?)\.){3}(2[0-4]\d|25[0-5]|[01]?\d\d?))")));
    return pattern;
}

} // namespace

MyIpAddrEdit::MyIpAddrEdit(QWidget* parent) : QWidget(parent)
{
    for (auto& part : m_parts)
        part = new MyIpPartLineEdit(this);
    const QFont font = Fonts::font(QStringLiteral("Noto Sans"), FONT_SIZE_EN);
    // Created after the fields, so the dots lie above them: the first dot, at x 47, is inside the
    // first field, which covers 0 to 49.
    for (auto& dot : m_dots) {
        dot = new QLabel(this);
        dot->setFont(font);
    }
    for (int i = 0; i + 1 < PARTS; ++i) {
        QWidget::setTabOrder(m_parts[i], m_parts[i + 1]);
        m_parts[i]->setNextField(m_parts[i + 1]);
    }
    for (MyIpPartLineEdit* part : m_parts) {
        connect(part, &QLineEdit::textChanged, this, &MyIpAddrEdit::textchangedslot);
        connect(part, &QLineEdit::textEdited, this, &MyIpAddrEdit::texteditedslot);
    }
}

void MyIpAddrEdit::setGeometry(int x, int y)
{
    for (int i = 0; i < PARTS; ++i)
        m_parts[i]->setGeometry(QRect(QPoint(x, y) + kFieldOffsets[i],
                                      QSize(LINEEDIT_GEOMETRY_W, LINEEDIT_GEOMETRY_H)));
    for (int i = 0; i + 1 < PARTS; ++i) {
        m_dots[i]->setGeometry(
            QRect(QPoint(x, y) + kDotOffsets[i], QSize(LABEL_GEOMETRY_W, LABEL_GEOMETRY_H)));
        m_dots[i]->setText(QStringLiteral("."));
        m_dots[i]->setAlignment(Qt::AlignCenter);
    }
}

void MyIpAddrEdit::settext(const QString& ip)
{
    // Without a match these four empty strings remain, so at(i) below stays in range.
    QStringList parts(PARTS);
    if (addressPattern().match(ip).hasMatch())
        parts = ip.split(QLatin1Char('.'));
    for (int i = 0; i < PARTS; ++i)
        m_parts[i]->setText(parts.at(i));
}

QString MyIpAddrEdit::text() const
{
    // Empty fields keep their dots, so an empty editor gives "..." and not an empty string.
    return QStringLiteral("%1.%2.%3.%4")
        .arg(m_parts[0]->text(), m_parts[1]->text(), m_parts[2]->text(), m_parts[3]->text());
}

void MyIpAddrEdit::setStyleSheet(const QString& sheet)
{
    for (MyIpPartLineEdit* part : m_parts)
        part->setStyleSheet(sheet);
}

void MyIpAddrEdit::textchangedslot(QString)
{
    emit textchanged(text());
}

void MyIpAddrEdit::texteditedslot(QString)
{
    emit textedited(text());
}
