#include "basestyledialog.h"

#include "vxlpushbutton.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

const char kBackground[] = ":/images_43/background.png";

} // namespace

BaseStyleDialog::BaseStyleDialog(QWidget* parent) : BaseStyleDialog(parent, Background::StyleSheet)
{
}

BaseStyleDialog::BaseStyleDialog(QWidget* parent, Background background)
    : QDialog(parent), m_background(background)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BaseStyleDialog"));
    resize(480, 272);
    // The rule selects on the class, which every screen inherits, so a screen
    // that takes a name of its own keeps the picture. A screen with a parent
    // is drawn inside its parent's window: without a background of its own
    // the screen beneath would show through. The palette fill covers a
    // screen whose own style sheet replaces this one.
    if (background == Background::StyleSheet) {
        setStyleSheet(QStringLiteral("\nBaseStyleDialog{background-image: url(%1);}")
                          .arg(QLatin1String(kBackground)));
        setAttribute(Qt::WA_StyledBackground);
    }
    setAutoFillBackground(true);
    setWindowTitle(tr("Dialog"));
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::FramelessWindowHint);
    move(0, 0);
}

BaseStyleDialog::~BaseStyleDialog() = default;

void BaseStyleDialog::paintEvent(QPaintEvent* event)
{
    if (m_background == Background::StyleSheet) {
        QDialog::paintEvent(event);
        return;
    }
    // Where the style sheet would put it, from the cache the pictures were
    // decoded into while the program started.
    QPainter painter(this);
    painter.drawTiledPixmap(rect(), VXLPushButton::picture(QLatin1String(kBackground)));
}

void BaseStyleDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
