#pragma once

#include <QWidget>

class MyIpPartLineEdit;
class QLabel;

// An IPv4 address in dotted-quad form, as four octet fields with a dot
// between each two. The whole address is offered through text() and the two
// signals: textchanged after any change of a field, textedited only after
// the user's own edits.
class MyIpAddrEdit : public QWidget
{
    Q_OBJECT

public:
    explicit MyIpAddrEdit(QWidget* parent = nullptr);

    using QWidget::setGeometry;
    // Places the fields and dots with their top-left corner at (x, y) inside
    // the editor; the editor itself keeps its place and size.
    void setGeometry(int x, int y);
    // Fills the fields from a dotted-quad address; anything else empties them.
    void settext(const QString& ip);
    QString text() const;
    // Styles the four fields only.
    void setStyleSheet(const QString& sheet);

    static const int FONT_SIZE_EN = 15;
    static const int LINEEDIT_GEOMETRY_X0 = 0;
    static const int LINEEDIT_GEOMETRY_X1 = 50;
    static const int LINEEDIT_GEOMETRY_X2 = 100;
    static const int LINEEDIT_GEOMETRY_X3 = 150;
    static const int LINEEDIT_GEOMETRY_Y0 = 0;
    static const int LINEEDIT_GEOMETRY_Y1 = 0;
    static const int LINEEDIT_GEOMETRY_Y2 = 0;
    static const int LINEEDIT_GEOMETRY_Y3 = 0;
    static const int LINEEDIT_GEOMETRY_W = 50;
    static const int LINEEDIT_GEOMETRY_H = 35;
    static const int LABEL_GEOMETRY_X0 = 47;
    static const int LABEL_GEOMETRY_X1 = 97;
    static const int LABEL_GEOMETRY_X2 = 147;
    static const int LABEL_GEOMETRY_Y0 = 1;
    static const int LABEL_GEOMETRY_Y1 = 0;
    static const int LABEL_GEOMETRY_Y2 = 0;
    static const int LABEL_GEOMETRY_W = 2;
    static const int LABEL_GEOMETRY_H = 33;

signals:
    void textchanged(QString ip);
    void textedited(QString ip);

private slots:
    void textchangedslot(QString text);
    void texteditedslot(QString text);

private:
    static const int PARTS = 4;
    MyIpPartLineEdit* m_parts[PARTS];
    QLabel* m_dots[PARTS - 1];
};
