#pragma once

#include "run/testsession.h"
#include "screens/codescreen.h"

#include <QHash>
#include <QString>

// What the four card-code screens share: the back (or, in quick mode,
// cancel) button, the project table, and the card check with its boxes. A
// screen arms its code source and gives the re-arm that follows a refused
// card (scanAgain()).
//
// The check copies the decoded card and its code into the road's session
// first, then refuses an expired or used card or an unknown project, asks
// to confirm the test and the card's incubation, and in quick mode takes
// the species from the card. Accepted means the session holds a valid,
// unused card whose test was confirmed.
class ImmCodeDialog : public CodeScreen
{
    Q_OBJECT

public:
    ImmCodeDialog(TestSession& session, QWidget* parent);
    ~ImmCodeDialog() override;

    // Fills the project table with the 22 names in the interface language.
    void InsertProjectENZHHash();

private:
    QString prompt() const override;
    Outcome checkDecoded() override;
    void InitDialog();
    Outcome confirm(const ImmCodeInfo& card);

    TestSession& m_session;
    QHash<int, QString> m_projects;
    QString m_backText;
    QString m_cancelText;
};
