#pragma once

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPointer>

class InputContext;
#include <QWidget>

// Qt 4 gave every widget an input context and sent it the requests for a
// software input panel; this filter on the application does the same on
// Qt 6, which hands those requests to no filter. A left-button release on a
// line edit (a spin box's own line edit counts as the spin box) makes a
// QEvent::RequestSoftwareInputPanel: one tap on a field opens its keyboard,
// as an operator of a touch screen expects. The request goes to the field's
// own context, else to the application-wide one.
class InputPanelRouter : public QObject
{
    Q_OBJECT

public:
    // Takes the place of QWidget::setInputContext: the field becomes the
    // context's owner; one context may serve several fields.
    static void setInputContext(QWidget* field, InputContext* context);
    static InputContext* inputContext(const QWidget* field);
    // Takes the place of QApplication::setInputContext; installs the filter
    // on the application on first use.
    static void setApplicationContext(InputContext* context);
    static InputContext* applicationContext();
    // A panel request (QEvent::RequestSoftwareInputPanel or
    // CloseSoftwareInputPanel) for a widget, as its context decides.
    static bool sendPanelRequest(QWidget* widget, QEvent::Type type);
    // The field a widget stands for: a spin box's line edit is the spin box.
    static QWidget* fieldOf(QWidget* widget);

    // Whether a focus change takes the operator away from an open keyboard
    // or panel: the focus went to a widget outside it. The field of the
    // last panel request does not count. A quick tap in a window that is
    // not active yet (the form under a keyboard that has just closed) opens
    // the keyboard on the release, and the window system activates the
    // form only after that, which puts the focus into the tapped field
    // under the open keyboard: closing then made the tap a mere focus.
    static bool focusLeaves(const QWidget* keyboard, QWidget* newFocus);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Forgets every field's context and the application's.
    static void resetInstanceForTest();

private:
    InputPanelRouter();
    static InputPanelRouter* instance();
    bool route(QWidget* field, QEvent* event);

    QHash<const QWidget*, QPointer<InputContext>> m_contexts;
    QPointer<InputContext> m_applicationContext;
    QPointer<QWidget> m_requestingField;
};
