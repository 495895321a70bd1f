#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QEvent;
#include <QWidget>

// An input method context as the screens know it: a field asks for its
// software input panel (QEvent::RequestSoftwareInputPanel) or for closing
// it (QEvent::CloseSoftwareInputPanel), and the context decides what opens.
// Qt 6 has no such class; InputPanelRouter hands the two requests to the
// context of the field, or to the application-wide one.
class InputContext : public QObject
{
    Q_OBJECT

public:
    explicit InputContext(QObject* parent = nullptr);

    virtual QString identifierName() = 0;
    virtual QString language() = 0;
    virtual void reset() = 0;
    virtual bool isComposing() const = 0;
    // True when the event was handled (consumed).
    virtual bool filterEvent(const QEvent* event) = 0;

    // The field whose request this context is serving; null once the field
    // is gone.
    QWidget* focusWidget() const { return m_focusWidget; }
    void setFocusWidget(QWidget* widget) { m_focusWidget = widget; }

private:
    QPointer<QWidget> m_focusWidget;
};
