#pragma once

#include "run/testsession.h"
#include "testflow/scanbeep.h"
#include "widgets/basestyledialog.h"

#include <QHash>
#include <QString>

class VXLPushButton;

// What the four card-code screens share: the back (or, in quick mode,
// cancel) button and the prompt, the project table, and the card check with
// its boxes. A screen arms its code source and gives the re-arm that
// follows a refused card (rescan()).
//
// The check copies the decoded card and its code into the road's session
// first, then refuses an expired or used card or an unknown project, asks
// to confirm the test and the card's incubation, and in quick mode takes
// the species from the card. Accepted means the session holds a valid,
// unused card whose test was confirmed.
class ImmCodeDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    ImmCodeDialog(TestSession& session, QWidget* parent);
    ~ImmCodeDialog() override;

    // Fills the project table with the 22 names in the interface language.
    void InsertProjectENZHHash();

    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_SMALL = 17;

protected slots:
    // The card check on the decoded card.
    void next();

protected:
    enum class Outcome
    {
        Rescan,
        Back,
        Accept,
    };

    void paintEvent(QPaintEvent* event) override;
    // Clears the card record and re-arms the source after a refusal.
    virtual void rescan() = 0;
    VXLPushButton* backButton() const { return pushButton_back; }
    // Beeps on the FPGA when the volume setting is on; off 300 ms later,
    // or when the screen goes first.
    void beep();

private:
    void InitDialog();
    Outcome check();
    Outcome confirm(const ImmCodeInfo& card);

    VXLPushButton* pushButton_back = nullptr;
    TestSession& m_session;
    QHash<int, QString> m_projects;
    QString m_backText;
    QString m_cancelText;
    bool m_checking = false;
    ScanBeeper m_beeper;
};
