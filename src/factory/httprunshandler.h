#pragma once

#include "factory/httpcommand.h"
#include "run/testsession.h"

#include <QMutex>
#include <QObject>

// The panel script a control PC asked for: a file name in "DRAVIK_Project";
// empty for the panel of the disc code the device already holds.
struct HttpProjectInfo
{
    QString dvkFileName;
};

// "ControlProject", "SetPatientInfo", "GetProjectStatus" and
// "GetProjectResult": the remote road's test as the PC describes, starts,
// cancels and reads it. The road itself runs on the home screen, which the
// signals reach.
class HttpRunsHandler : public QObject
{
    Q_OBJECT

public:
    explicit HttpRunsHandler(QObject* parent = nullptr);

    void registerIn(HttpCommandTable& table);

    HttpProjectInfo project() const { return m_project; }
    void setProject(const HttpProjectInfo& project) { m_project = project; }
    TestSession session() const;
    void setRecord(const AnalyzeResult& record);
    AnalyzeResult record() const;

signals:
    void startRequested();
    void cancelRequested();
    void qcChosen(bool isQC);

private:
    void handleControlProject(const HttpRequest& request, QReturn& reply);
    void handleSetPatientInfo(const HttpRequest& request, QReturn& reply);
    void handleGetProjectStatus(const HttpRequest& request, QReturn& reply);
    void handleGetProjectResult(const HttpRequest& request, QReturn& reply);
    // Takes the patient (type 0) or the control (type 1) the details
    // describe; false when their keys are incomplete.
    bool describe(int type, const QVariantMap& details);

    HttpProjectInfo m_project;
    // The request handlers and the remote road meet here.
    mutable QMutex m_lock;
    TestSession m_session;
};
