#pragma once

#include "disc/correctinfo.h"
#include "disc/dravikcode.h"
#include "run/disccodecheck.h"
#include "run/projectinfo.h"
#include "run/testsession.h"
#include "screens/codescreen.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QVector>

// What the four disc-code screens share: the panel tables and the
// disc-code check with its boxes. A screen gives its code source's re-arm
// operation (scanAgain()) and the kinds of the boxes that differ between
// them.
//
// The check reads the decoded code once, as a copy, when it starts: every
// field it acts on, the diluent flag included, belongs to the disc being
// checked even when a reader decodes another code meanwhile.
class DiscCodeDialog : public CodeScreen
{
    Q_OBJECT

public:
    // Which refusals ask "是"/"否" (Rescan / Back) rather than one answer
    // (Rescan); the others are alike on every screen.
    struct BoxKinds
    {
        bool expiredAsks = false;
        bool foilBagAsks = false;
        bool usedAsks = false;
        bool wrongCodeAsks = false;
    };

    DiscCodeDialog(BoxKinds kinds, int& ignored, int& lot, ProjectInfo& project,
                   QVector<CorrectInfo>& corrections, TestSession& session, QWidget* parent);
    ~DiscCodeDialog() override;

    // The resource path of a panel's script for the code being checked.
    QString getProjectName(int id) const;
    // The display-name table comes from the database layer.
    void InsertProjectENZHHash() {}

protected:
    // The script path goes to the log (the serial scanner's screen does it).
    bool logScriptPath = false;
    // Whether a misread now handled came before a code the source took
    // next: re-arming would forget that code, whose own signal follows.
    static bool codeTakenSinceMisread();

private:
    QString prompt() const override;
    Outcome checkDecoded() override;
    void InitDialog();
    Outcome check(const DravikCode& code);
    Outcome refuse(DiscCodeCheck::Refusal refusal, int panelId);
    Outcome load(const DravikCode& code);
    Outcome confirm(const DravikCode& code, const QString& name);
    Outcome rescanOrBack(bool asks, const QString& text);
    Outcome wrongCode();

    ProjectInfo& m_project;
    QMap<int, QString> m_names;
    int& m_ignored;
    int& m_lot;
    QVector<CorrectInfo>& m_corrections;
    // Read for the sample type; the decoded disc's identity goes into it.
    TestSession& m_session;
    QHash<int, QString> m_displayNames;
    QString m_backText;
    BoxKinds m_kinds;
    int m_codeVersion = 0;
};
