#include "basestyledialog.h"

#include <QKeyEvent>

BaseStyleDialog::BaseStyleDialog(QWidget* parent) : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BaseStyleDialog"));
    resize(480, 272);
    // The rule selects on the class, which every screen inherits, so a screen
    // that takes a name of its own keeps the picture. A screen with a parent
    // is drawn inside its parent's window: without a background of its own
    // the screen beneath would show through. The palette fill covers a
    // screen whose own style sheet replaces this one.
    setStyleSheet(
        QStringLiteral("\nBaseStyleDialog{background-image: url(:/images_43/background.png);}"));
    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(true);
    setWindowTitle(tr("Dialog"));
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::FramelessWindowHint);
    move(0, 0);
}

BaseStyleDialog::~BaseStyleDialog() = default;

void BaseStyleDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
