#pragma once

#include "export/reporttext.h"
#include "store/analyzeresult.h"

#include <QPointer>
#include <QString>

class A4Page;
class PleaseWaitWidget;
class QWidget;

// The A4 report of a stored record, drawn at fixed 300 dpi coordinates by
// the interface language: a biochemistry page (record type 1) with its
// patient block, result rows with range bars and the clinical meaning of
// every test, which may run onto further pages; any other record type gets
// the immune page with its result tips and band explanations. Both end with
// the footer on the last page. Texts are translated in the context
// "OutputSelectDialog". The patient block and footer show `header` as it
// stands ("未知" included). `unitType` is left at the unit kind of the last
// biochemistry value.
namespace StoredA4 {

void draw(A4Page& page, const AnalyzeResult& record, int recordType,
          const ReportText::Header& header, int& unitType);

// Writes the report as "./report.pdf" under the busy overlay "打印中" of
// `owner`; the overlay stays up, in `overlay`, until the caller has printed.
void save(QWidget* owner, const AnalyzeResult& record, int recordType,
          const ReportText::Header& header, int& unitType, QPointer<PleaseWaitWidget>& overlay);

} // namespace StoredA4
