#include "numberinputpanelcontext.h"

#include "fieldtext.h"
#include "numberinputpanel.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QPointer>

namespace {

constexpr int kFirstSpecialKey = 0x01000000;

bool isNumberField(QWidget* widget)
{
    return widget->inherits("QLineEdit") || widget->inherits("QDoubleSpinBox") ||
           widget->inherits("QSpinBox");
}

} // namespace

NumberInputPanelContext::NumberInputPanelContext() : InputContext(nullptr) {}

// Made at the first field that asks for it: start-up sets the context before
// any screen shows, and the panel's pictures need not be decoded by then.
NumberInputPanel* NumberInputPanelContext::panel()
{
    if (m_panel)
        return m_panel;
    m_panel = new NumberInputPanel;
    m_panel->move(0, 0);
    // The panel is a window of its own over a form that is often a modal
    // dialog: without modality of its own its keys would be blocked.
    m_panel->setWindowModality(Qt::ApplicationModal);
    connect(m_panel, &NumberInputPanel::sendNumber, this, &NumberInputPanelContext::sendCharacter,
            Qt::DirectConnection);
    return m_panel;
}

QString NumberInputPanelContext::identifierName()
{
    return QStringLiteral("NumberInput");
}

QString NumberInputPanelContext::language()
{
    return QStringLiteral("number input");
}

void NumberInputPanelContext::reset() {}

bool NumberInputPanelContext::isComposing() const
{
    return true;
}

bool NumberInputPanelContext::filterEvent(const QEvent* event)
{
    if (event->type() == QEvent::CloseSoftwareInputPanel) {
        if (m_panel)
            m_panel->hide();
        return true;
    }
    if (event->type() != QEvent::RequestSoftwareInputPanel)
        return false;
    QWidget* field = focusWidget();
    if (!field) {
        qDebug() << "filterEvent return false";
        return false;
    }
    NumberInputPanel* shown = panel();
    shown->setEchoMode(FieldText::echoMode(field));
    shown->setlinetext(FieldText::text(field));
    shown->setVisible(true);
    shown->SelectAll();
    return true;
}

int NumberInputPanelContext::keyCodeFor(const QString& text)
{
    const int value = text.toInt();
    return value > 0 && value < kFirstSpecialKey ? value : 0;
}

// The field takes the whole text as typed input, so its own validator,
// input mask and maximum length decide what it keeps.
void NumberInputPanelContext::sendCharacter(QString character)
{
    QPointer<QWidget> field = focusWidget();
    if (!field || !isNumberField(field))
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->clear();
    else
        static_cast<QAbstractSpinBox*>(field.data())->clear();
    if (!field)
        return;
    QKeyEvent event(QEvent::KeyPress, keyCodeFor(character), Qt::NoModifier, character, false, 1);
    QCoreApplication::sendEvent(field, &event);
}
