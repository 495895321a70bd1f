#pragma once

#include "disc/correctinfo.h"
#include "disc/dravikcode.h"
#include "run/projectinfo.h"
#include "run/testsession.h"
#include "testflow/disccodecheck.h"
#include "testflow/scanbeep.h"
#include "widgets/basestyledialog.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QVector>

class VXLPushButton;

// What the four disc-code screens share: the back button and the prompt,
// the panel tables, and the disc-code check with its boxes. A screen gives
// its code source's re-arm operation (rearm()) and the kinds of the boxes
// that differ between them.
//
// The check reads the decoded code once, as a copy, when it starts: every
// field it acts on, the diluent flag included, belongs to the disc being
// checked even when a reader decodes another code meanwhile.
class DiscCodeDialog : public BaseStyleDialog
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

    static const int TEXT_SHOWMSG_GEOMETRY_X = 0;
    static const int TEXT_SHOWMSG_GEOMETRY_Y = 140;
    static const int TEXT_SHOWMSG_GEOMETRY_W = 480;
    static const int TEXT_SHOWMSG_GEOMETRY_H = 25;
    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_SMALL = 17;

protected slots:
    // The disc-code check on the decoded code.
    void next();

protected:
    enum class Outcome
    {
        Rescan,
        Back,
        Accept,
    };

    void paintEvent(QPaintEvent* event) override;
    // Re-arms the code source after a refusal whose outcome is Rescan.
    virtual void rearm() = 0;
    // The script path goes to the log (the serial scanner's screen does it).
    bool logScriptPath = false;
    VXLPushButton* backButton() const { return pushButton_back; }
    // Beeps on the FPGA when the volume setting is on; off 300 ms later.
    void beep();
    // Whether a misread now handled came before a code the source took
    // next: re-arming would forget that code, whose own signal follows.
    static bool codeTakenSinceMisread();

private:
    void InitDialog();
    Outcome check(const DravikCode& code);
    Outcome refuse(DiscCodeCheck::Refusal refusal, int panelId);
    Outcome load(const DravikCode& code);
    Outcome confirm(const DravikCode& code, const QString& name);
    Outcome rescanOrBack(bool asks, const QString& text);
    Outcome wrongCode();

    VXLPushButton* pushButton_back = nullptr;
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
    bool m_checking = false;
    ScanBeeper m_beeper;
};
