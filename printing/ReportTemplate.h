#pragma once
// The base of the printed reports: one run opens a job on the shared printer through
// the print dialog, hands its page to the report through a fixed series of events,
// and marks the job finished. A cancelled dialog raises no event and prints nothing.
// The job completes when the page is let go: at the next run, or with the report.
#include <memory>

class Page;
class QObject;

class ReportTemplate {
public:
    ReportTemplate() = default;
    virtual ~ReportTemplate();
    ReportTemplate(const ReportTemplate&) = delete;
    ReportTemplate& operator=(const ReportTemplate&) = delete;

    virtual void Run(bool withDialog, QObject* parent);

protected:
    // The events, raised in this order: margins, headers, footers, columns, title, body.
    virtual void Event_DefineMargins() {}
    virtual void Event_DefineHeaders() {}
    virtual void Event_DefineFooters() {}
    virtual void Event_DefineColumns() {}
    virtual void Event_DrawTitle() {}
    virtual void Event_DrawBody() {}

    std::shared_ptr<Page> myPage;
};
