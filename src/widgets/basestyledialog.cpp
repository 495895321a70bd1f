#include "basestyledialog.h"

BaseStyleDialog::BaseStyleDialog(QWidget* parent) : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BaseStyleDialog"));
    resize(480, 272);
    setStyleSheet(QStringLiteral(
        "\nQDialog#BaseStyleDialog{background-image: url(:/images_43/background.png);}"));
    setWindowTitle(tr("Dialog"));
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::FramelessWindowHint);
    move(0, 0);
}

BaseStyleDialog::~BaseStyleDialog() = default;
